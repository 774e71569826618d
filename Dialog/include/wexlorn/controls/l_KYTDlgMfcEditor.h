#pragma once

#include <string_view>

#include "platform/wnd/CEdit.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgEditor;

namespace wexlorn {

/// What the two windows of an editor share: the keys that walk the history and reach the father as commands, the
/// focus reports, the selection that the letter last applied or read, and the colours.
class WEXLORN_API EditorWindow {
 public:
  EditorWindow() = default;
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;
  virtual ~EditorWindow() = default;

  virtual CEdit& Edit() = 0;
  /// The rich-edit window counts a line break as one position.
  virtual bool IsRich() const = 0;

  void SetControlId(UINT id) { _controlId = id; }
  /// From now on focus changes go unreported.
  void MarkBeingDeleted() { _beingDeleted = true; }

  /// In window positions; -1 and -1 until one is set.
  void GetStoredSelection(int& start, int& end) const {
    start = _selectionStart;
    end = _selectionEnd;
  }
  void StoreSelection(int start, int end) {
    _selectionStart = start;
    _selectionEnd = end;
  }
  /// Selects the stored selection when the control's own differs.
  void CheckSelection();

  /// The background, and white or black text to suit it.
  void SetColors(unsigned char red, unsigned char green, unsigned char blue);
  /// The background, and the text in a colour of its own.
  void SetColors(COLORREF background, COLORREF text);
  /// The window text, which may be long.
  std::wstring GetText();

 protected:
  /// The editor letter behind the window, or null.
  virtual l_KYTDlgEditor* Editor() const = 0;

  /// What both windows do with the messages. Up and Down walk the history of a single-line editor, and then have no
  /// default processing.
  bool WalkHistory(UINT key);
  /// Enter, Tab, Up and Down reach the father as commands.
  void SendKeyCommand(UINT key);
  void AfterSetFocus();
  void AfterKillFocus();
  HBRUSH ColourFor(CDC* dc) const;
  void BeforeMessage(UINT message);
  /// Whether a field that does not scroll shows its text once `typed` replaces the selection.
  bool Fits(std::wstring_view typed);

 private:
  UINT _controlId = 0;
  COLORREF _background = RGB(255, 255, 255);
  COLORREF _text = 0;
  UniqueBrush _brush;
  bool _beingDeleted = false;
  int _selectionStart = -1;
  int _selectionEnd = -1;
};

/// One window class of an editor on top of the system's control `Base`.
template <class Base>
class EditorWindowOf : public l_KYTDlgMfcCommonClass<Base>, public EditorWindow {
 public:
  explicit EditorWindowOf(l_KYTDialog* letter) : l_KYTDlgMfcCommonClass<Base>(letter, Painter::System) {}
  ~EditorWindowOf() override { this->ForgetLetter(); }

  CEdit& Edit() override { return *this; }

 protected:
  l_KYTDlgEditor* Editor() const override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override {
    if (!WalkHistory(key)) Base::OnKeyDown(key, repeats, flags);
    SendKeyCommand(key);
  }
  void OnKeyUp(UINT key, UINT repeats, UINT flags) override {
    if (this->GetLetter()) Base::OnKeyUp(key, repeats, flags);
  }
  void OnSetFocus(HWND previous) override {
    Base::OnSetFocus(previous);
    AfterSetFocus();
  }
  void OnKillFocus(HWND next) override {
    Base::OnKillFocus(next);
    AfterKillFocus();
  }
  void OnLButtonDown(UINT keys, CPoint point) override;
  HBRUSH CtlColor(CDC* dc, UINT) override { return ColourFor(dc); }
  // The control paints itself in every look.
  void OnPaint() override { Base::OnPaint(); }
  BOOL OnEraseBkgnd(CDC* dc) override { return Base::OnEraseBkgnd(dc); }
  LRESULT OnPrint(CDC* dc, UINT flags) override { return Base::OnPrint(dc, flags); }
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override {
    return wexlorn::RenameWindowClass(creation, this->GetRuntimeClassName(), this->GetLetter());
  }
};

}  // namespace wexlorn

/// The window of an editor: the system's edit field.
class WEXLORN_API l_KYTDlgMfcEditor : public wexlorn::EditorWindowOf<CEdit> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcEditor, CEdit)
  using EditorWindowOf::EditorWindowOf;

  bool IsRich() const override { return false; }
};

/// The window of a rich editor, whose text has fonts and colours. Ctrl+V pastes plain text.
class WEXLORN_API l_KYTDlgMfcRichEditor : public wexlorn::EditorWindowOf<CRichEditCtrl> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcRichEditor, CRichEditCtrl)
  using EditorWindowOf::EditorWindowOf;

  bool IsRich() const override { return true; }
  BOOL PreTranslateMessage(MSG* message) override;
};
