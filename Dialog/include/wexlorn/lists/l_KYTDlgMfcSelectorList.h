#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CListBox.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgSelectorList;

/// The window of a selector list: the system's list box, with a search on the first characters of a line typed in a
/// row, the start of a drag from a line, the contextual line of a right press, and taps that act as Ctrl-clicks.
class WEXLORN_API l_KYTDlgMfcSelectorList : public l_KYTDlgMfcCommonClass<CListBox> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSelectorList, CListBox)

  /// Ends a type-ahead sequence that long after its last character.
  static constexpr UINT_PTR kTypeAheadTimer = 7045;
  static constexpr UINT kTypeAheadDelay = 500;

  explicit l_KYTDlgMfcSelectorList(l_KYTDlgSelectorList* letter);
  ~l_KYTDlgMfcSelectorList() override;

  /// Lets go of the Ctrl key that a tap pressed for the user, if it is still down.
  void ReleaseInjectedControl();
  /// True while a type-ahead search selects a line, which it reports itself.
  bool IsSearching() const { return _searching; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(CREATESTRUCTW* creation) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;
  void OnChar(UINT character, UINT repeats, UINT flags) override;
  void OnTimer(UINT_PTR id) override;
  void OnKillFocus(HWND next) override;
  // The control paints itself in every look.
  void OnPaint() override { CListBox::OnPaint(); }
  BOOL OnEraseBkgnd(CDC* dc) override { return CListBox::OnEraseBkgnd(dc); }
  LRESULT OnPrint(CDC* dc, UINT flags) override { return CListBox::OnPrint(dc, flags); }

 private:
  l_KYTDlgSelectorList* List() const;
  void TypeAhead(wchar_t character, bool repeated);
  void StartDrag(CPoint point);
  void OnGestureNotify(const GESTURENOTIFYSTRUCT& gesture);

  CPoint _pressPoint;
  bool _pressed = false;
  KYTUnicodeString _prefix;
  bool _injectedControl = false;
  bool _searching = false;
};
