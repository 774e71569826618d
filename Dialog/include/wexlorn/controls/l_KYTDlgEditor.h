#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class l_KYTDlgMfcEditor;
class l_KYTDlgMfcRichEditor;

namespace wexlorn {
class EntryHistory;
class EditorWindow;
}  // namespace wexlorn

/// The letter of an editor: its committed and shown texts, the checks of what is typed, the commit, the value in a
/// unit, the history of entries and the text model of its lines and selection.
///
/// The committed text is the value that the application sees; the shown text is the last window text that passed the
/// checks. A commit makes the first the second.
class WEXLORN_API l_KYTDlgEditor : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t Text = 0x40;
    /// The size asked for in characters and lines, and the character limit.
    static constexpr std::uint64_t TextSize = 0x1000;
    /// The user may have moved the selection.
    static constexpr std::uint64_t SelectionCheck = 0x2000;
    static constexpr std::uint64_t FirstColumn = 0x2000000;
    static constexpr std::uint64_t FirstLine = 0x8000000;
    static constexpr std::uint64_t ScrollBars = 0x10000000;
    static constexpr std::uint64_t Colour = 0x20000000;
    static constexpr std::uint64_t RichFont = 0x40000000;
    static constexpr std::uint64_t ReadOnly = 0x80000000;
    static constexpr std::uint64_t Focus = 0x100000000;
  };

  /// The codes that reach `DispatchEvent`: the control's own and those that the editor window sends for its keys.
  enum Code : int {
    kKilledFocus = 0x200,  ///< EN_KILLFOCUS
    kChanged = 0x300,      ///< EN_CHANGE, which a rich-edit window sends on typing
    kUpdated = 0x400,      ///< EN_UPDATE, which the edit window sends on typing
    kEnter = 0x401,
    kTab = 0x402,
    kUp = 0x403,
    kDown = 0x404,
  };

  /// Scroll-bar needs of a multi-line editor.
  static constexpr int kNoHorizontalBarNeeded = 0x1;
  static constexpr int kNoVerticalBarNeeded = 0x2;

  using TextCallback = KYTDlgEditor::TextCallback;
  using KeyCallback = KYTDlgEditorProtected::KeyCallback;

  l_KYTDlgEditor(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgEditor() override;

  /// The editor behind one of the library's editor windows; null for any other window.
  static l_KYTDlgEditor* OfWindow(HWND window);
  /// Whether the window is an editor window of the library, an editor's or another widget's.
  static bool IsEditorWindow(HWND window);

  /// The style bits that a creation style gives an editor: a consistent subset.
  static KYTULONG64 FilterCreationStyle(KYTULONG64 style);
  /// Puts a CR before each line feed that lacks one.
  static KYTUnicodeString FormatStringForWindows(const KYTUnicodeString& text);
  /// Internal positions of a text from those of a rich-edit window, which counts a line break as one.
  static void TranslatePositionsFromRichEditRefToInternalRef(const KYTUnicodeString& text, int richStart, int richEnd,
                                                             int& start, int& end);

  bool IsMultiLine() const { return HasStyle(KYTDlgEdtMultiline); }
  bool IsReadOnly() const { return HasStyle(KYTDlgEdtReadOnly); }
  bool IsPassword() const { return HasStyle(KYTDlgEdtPassword); }
  bool IsRich() const { return HasStyle(KYTDlgEdtRichText); }

  // Texts and values

  KYTUnicodeString& GetText();
  const KYTUnicodeString& GetShownText() const { return _shown; }
  void SetText(const KYTUnicodeString& text, bool notify);
  double GetValue() const { return HasStyle(KYTDlgEdtDouble) ? _value : 0.0; }
  void SetValue(double value, bool notify);
  int GetIntegerValue() const;
  void SetIntegerValue(int value, bool notify);
  float GetFloatValue() const;
  void SetFloatValue(float value, bool notify);
  /// Writes the committed text from the value, in the editor's unit and format.
  void WriteDouble();

  // Lines, selection, scrolling

  int GetLineCount() const;
  void SetLineCount(int count);
  void GetLine(KYTUnicodeString& line, int number) const;
  int SetLine(const KYTUnicodeString& text, int number);
  int SetLines(const KYTUnicodeString* lines, int count, int append);
  void ClearLine(int number);
  void GetSelection(int& start, int& end);
  void SetSelection(int start, int end);
  void SetSelectionAll();
  /// Sends the selection change notification.
  void SelectionChanged();
  int GetFirstLine();
  int SetFirstLine(int line);
  int GetFirstColumn();
  int SetFirstColumn(int column);
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const { return _visibleHeight; }
  void SetMaxCharacterWidth(int characters);
  int GetMaxCharacterWidth() const { return _maxCharacters; }
  int GetScrollBarNeeds() const { return _scrollBarNeeds; }

  void SetReadOnly(bool readOnly);
  void SetTabChangesFocusFlag(bool changesFocus) { _keepsTab = !changesFocus; }
  bool KeepsTab() const { return _keepsTab; }
  void SetColor(unsigned char red, unsigned char green, unsigned char blue);

  // Callbacks and keys

  void SetVerifyCallback(TextCallback callback, void* data);
  void SetInputCallback(TextCallback callback, void* data);
  void SetTabCallback(KeyCallback callback, void* data);
  void SetEnterCallback(KeyCallback callback, void* data);
  void SetEscapeCallback(KeyCallback callback, void* data);
  /// Each calls its callback with `key` and answers true, or answers false without one.
  bool CallTabCallback(int key);
  bool CallEnterCallback(int key);
  bool CallEscapeCallback(int key);
  void SetShiftEnterActive(bool active) { _shiftEnterActive = active; }
  bool IsShiftEnterActive() const { return _shiftEnterActive; }
  void SetQuickEditMode(bool active) { _quickEditMode = active; }
  bool IsQuickEditMode() const { return _quickEditMode; }
  void RequestFocus() { RequestChange(Change::Focus); }
  void SetWcsManagement(unsigned char) {}

  /// Keys in the accelerator code form; those that Windows lacks are skipped.
  void SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count);
  /// With Shift for `flags` bit 4 and Ctrl for bit 8; Alt as the keyboard holds it now.
  bool IsKeystrokeToSteal(UINT key, UINT flags) const;
  /// The windows of the built editors that take the focus when the user types elsewhere, in building order.
  static std::vector<HWND> _focusThieves;
  /// Where the focus goes back when a thief goes.
  static HWND _focusBeforeTheft;

  KYTNotification* GetKeyboardCtrlNotification(char letter) const;
  static auto* GetEditModifyNotification() { return wexlorn::Pooled<KYTDlgEditModifyNotification>(); }
  static auto* GetEditModifyExtNotification() { return wexlorn::Pooled<KYTDlgEditModifyExtNotification>(); }
  static auto* GetEditFocusInNotification() { return wexlorn::Pooled<KYTDlgEditFocusInNotification>(); }
  static auto* GetEditFocusOutNotification() { return wexlorn::Pooled<KYTDlgEditFocusOutNotification>(); }
  static auto* GetSelectionChangeNotification() { return wexlorn::Pooled<KYTDlgSelectionChangeNotification>(); }

  // History

  /// Show the entry before or after the one shown, as Up and Down do.
  void StackUpAction();
  void StackDownAction();
  /// A click in a single-line field may offer the entries in a list; none is shown.
  void OpenStackList(CPoint) {}

  // Rich text

  void SetFontName(const KYTUnicodeString& name);
  void SetFontHeightInPixels(int pixels);
  void SetFontHeight(int twentiethsOfPoint);
  void SetFontColor(unsigned char red, unsigned char green, unsigned char blue);
  void SetTextColor(unsigned char red, unsigned char green, unsigned char blue, int start, int end);
  float getZoom() const;
  void GetTextImage(int definition, int& width, int& height, unsigned char*& pixels);
  /// The ascent of `face` made at `height` pixels; 0 when it cannot be made.
  static int GetFontAscent(const KYTUnicodeString& face, int height, HDC dc);
  /// The font height whose ascent comes closest to `ascent`.
  static int GetFontSizeFromAscent(const KYTUnicodeString& face, int ascent);

  // The letter's part in the tree

  bool IsUndefinedSensitivityAuthorized() const override { return true; }
  void InitContextualMenuContents(KYTDlgContextualMenu*) override {}
  void Build() override;
  void UnBuild() override;
  void DeleteCWnd() override;
  CWnd* GetCWnd() const override;
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  using l_KYTDlgControl::GetRectDimensions;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  void BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) override;
  void SetInputText(const KYTUnicodeString& text) override;
  KYTUnicodeString& GetInputText() override;
  void ActivateInput(void*) override;
  l_KYTDialog* GetFirstEditable() override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  /// What the window tells its letter.
  wexlorn::EditorWindow* Window() const;
  void WindowGotFocus();
  void WindowLostFocus();
  /// Before a key or a paste changes the text: the selection to give back when the change is refused.
  void NoteSelectionBeforeEdit();
  /// A key or a move of the mouse in the focused window may have moved the selection: the update looks.
  void OnSelectionChange() { RequestChange(Change::SelectionCheck); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  static constexpr int kMostCallbackDepth = 3;

  /// Every change of the committed text goes through these two, which keep the index of its lines.
  void SetCommitted(const KYTUnicodeString& text);
  void AppendCommitted(std::wstring_view tail);
  /// Brings the positions of the line feeds up to the end of the committed text.
  void IndexLines() const;
  int FeedCount() const;

  bool IsBuiltWithWindow() const { return IsBuilt() && Window(); }
  /// Runs the pending changes now, as the getters of the window's state need.
  void RunPendingUpdate();
  void RequestText();
  bool Validate();
  bool Check(const KYTUnicodeString& candidate);
  void Refuse();
  bool Commit(int code);
  bool CommitDouble(bool forced);
  void UpdateStack();
  /// Shows a recalled entry; the next commit notifies, whatever it holds.
  void UpdateEditor(const KYTUnicodeString& entry);
  bool IsKeptHistory() const;
  int CallTextCallback(TextCallback callback, void* data, const KYTUnicodeString& text);
  KYTUnicodeString WithoutCR(const KYTUnicodeString& text) const;

  void ApplyText();
  void ApplySensitivityAndText();
  void ApplyTextSize();
  void ApplyScrollBars();
  void ApplyFirstLine();
  void ApplyReadOnly();
  void ApplyRichFont();
  void CheckSelection();
  void ComputeTextSize(bool afterResize);
  /// Computes the needs, and asks for the bars to follow when they changed.
  void RefreshScrollBarNeeds(bool afterResize);
  /// What the older layout adds to the cells of the text, at the build and in later updates.
  struct Margins {
    int width;
    int height;
    /// The height's for an editor named "pEditor".
    int namedHeight;
  };
  static constexpr Margins kBuildMargins = {.width = 4, .height = 5, .namedHeight = 5};
  static constexpr Margins kUpdateMargins = {.width = 16, .height = 5, .namedHeight = 10};
  CSize SizeForText(const Margins& margins) const;
  /// The editor's own size, which the layout may change.
  void AskSize(CSize size);
  /// The visible characters and lines of a size that the layout gave.
  void CountVisibleText();
  void SendCharacterLimit();
  /// The host of a dialog box of that style, laid out to the pixel, gave the editor its size.
  bool IsPlacedByHost(KYTULONG64 dialogStyle) const;
  /// The height of a line of the window's font; 0 without window.
  int WindowLineHeight() const;
  void LeaveFocusThieves();
  DWORD NativeStyle() const;
  void MakeNativeWindow();

  int _visibleWidth = 10;
  int _visibleHeight = 1;
  CSize _askedSize;
  int _firstLine = 0;
  int _firstColumn = 0;
  int _maxCharacters = 0x7FFFFFFF;
  int _scrollBarNeeds = -1;
  int _textColumns = 0;
  int _textLines = 0;
  int _explicitLineCount = 0;
  KYTUnicodeString _committed;
  /// The positions of the line feeds of the committed text, up to `_indexed` characters, so that appending a line and
  /// reading one take a time that does not grow with the text.
  mutable std::vector<int> _feeds;
  mutable int _indexed = 0;
  KYTUnicodeString _shown;
  KYTUnicodeString _withoutCR;
  TextCallback _verify = nullptr;
  void* _verifyData = nullptr;
  TextCallback _input = nullptr;
  void* _inputData = nullptr;
  double _value = 0;
  COLORREF _background = RGB(255, 255, 255);
  bool _inUpdate = false;
  std::unique_ptr<wexlorn::EntryHistory> _history;
  int _selectionStart = 0;
  int _selectionEnd = -1;
  int _editStart = 0;
  int _editEnd = 0;
  std::vector<unsigned long> _stealKeys;
  KYTUnicodeString _fontName;
  int _fontHeight = -1;
  COLORREF _fontColour = 0;
  bool _fontColourSet = false;
  bool _firstUpdate = true;
  bool _shiftEnterActive = false;
  bool _quickEditMode = false;
  bool _forceNotify = false;
  int _callbackDepth = 0;
  bool _setInsideCallback = false;
  KeyCallback _tab = nullptr;
  void* _tabData = nullptr;
  KeyCallback _enter = nullptr;
  void* _enterData = nullptr;
  KeyCallback _escape = nullptr;
  void* _escapeData = nullptr;
  bool _keepsTab = true;
  bool _validating = false;
  struct PendingColour {
    int start;
    int end;
    COLORREF colour;
  };
  std::vector<PendingColour> _pendingColours;
};
