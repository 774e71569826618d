#include "windows/KeyboardFocus.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/LoadTime.h"
#include "platform/wnd/CMFCTabCtrl.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/controls/l_KYTDlgPushButton.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

using namespace wexlorn;

namespace {

/// Windows whose tops round to the same multiple of this lie in one row.
constexpr int kRowHeight = 10;

bool IsAmong(UINT key, std::string_view keys) {
  return std::ranges::any_of(keys, [key](char each) { return static_cast<UINT>(each) == key; });
}

std::pair<int, int> RowAndLeft(HWND window) {
  CRect rect;
  GetWindowRect(window, &rect);
  return {(rect.top + kRowHeight / 2) / kRowHeight, rect.left};
}

}  // namespace

bool FilterEditorControlKey(HWND window, UINT key, BOOL& result) {
  if (window && !IsAmong(key, "CKNSVX") && !IsAmong(key, "AFGHYZ")) return false;
  result = FALSE;
  if (!IsAmong(key, "AFGHYZ") || !l_KYTDlgEditor::IsEditorWindow(window)) return true;
  if (l_KYTDlgEditor* editor = l_KYTDlgEditor::OfWindow(window)) {
    const l_KYTDialog::Hold hold(editor);
    if (key == 'A' && !editor->IsReadOnly()) {
      editor->SetSelectionAll();
      editor->SelectionChanged();
    } else if (key != 'A') {
      editor->Advise(editor->GetKeyboardCtrlNotification(static_cast<char>(key)));
    }
  }
  result = TRUE;
  return true;
}

void CollectViewerWindows(HWND window, std::vector<HWND>& viewers) {
  if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window)) return;
  const HWND first = GetWindow(window, GW_CHILD);
  for (HWND child = first ? GetWindow(first, GW_HWNDLAST) : nullptr; child; child = GetWindow(child, GW_HWNDPREV)) {
    CollectViewerWindows(child, viewers);
  }
  const l_KYTDialog* letter = LetterLink::LetterOf(window);
  if (letter && letter->IsAKindOf(Kind::BlackBox)) viewers.push_back(window);
}

void SortWindowsByPosition(std::vector<HWND>& windows) {
  std::ranges::sort(windows, std::greater(), RowAndLeft);
}

bool LiesInHtmlView(HWND window, HWND top) {
  for (; window && window != top; window = GetParent(window)) {
    const CWnd* object = CWnd::FromHandlePermanent(window);
    if (object && std::string_view(object->GetRuntimeClass()->name).starts_with("l_KYTDlgMfcHtmlView")) return true;
  }
  return false;
}

UINT HeldKeyFlags() {
  constexpr std::pair<int, UINT> kFlags[] = {{VK_SHIFT, MK_SHIFT},
                                             {VK_CONTROL, MK_CONTROL},
                                             {VK_LBUTTON, MK_LBUTTON},
                                             {VK_MBUTTON, MK_MBUTTON},
                                             {VK_RBUTTON, MK_RBUTTON}};
  UINT flags = 0;
  for (const auto& [key, flag] : kFlags) {
    if (GetKeyState(key) < 0) flags |= flag;
  }
  return flags;
}

void RequestContextualMenu(const MSG& message, CWnd& owner, l_KYTDialog& letter, LeftButtonMenuPlace place) {
  const bool leftButton = message.message == WM_LBUTTONDOWN;
  if (!leftButton && message.message != wexlorn::AtLoad().contextualMenuMessage) return;
  const auto* button = CWnd::FromHandleAs<l_KYTDlgMfcPushButton>(message.hwnd);
  const l_KYTDialog* buttonLetter = button ? button->GetLetter() : nullptr;
  const bool opensUnderLeft =
      buttonLetter && buttonLetter->IsAKindOf(wexlorn::Kind::PushButton) &&
      static_cast<const l_KYTDlgPushButton*>(buttonLetter)->IsContextualMenuActiveUnderLeftButton();
  if (leftButton != opensUnderLeft) return;
  // A tab strip holds the mouse while a tab is pressed or its groups resized, and still opens its tab menu.
  if (!leftButton && GetCapture() && !CWnd::FromHandleAs<CMFCTabCtrl>(message.hwnd)) return;
  const HWND top = owner.GetSafeHwnd();
  // A press on the window itself, beside its controls, asks for the window's own menu, as one on a control asks for
  // the control's: otherwise a dialog box's own menu would open only from over one of its controls.
  if (message.hwnd != top && !IsChild(top, message.hwnd)) return;

  // The left button that opens a push button's menu is no button held with the request.
  const UINT keys = HeldKeyFlags() & (leftButton ? ~UINT{MK_LBUTTON} : ~UINT{0});
  POINT point{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  if (leftButton && place == LeftButtonMenuPlace::ButtonTop) {
    RECT client{};
    GetClientRect(message.hwnd, &client);
    point = {client.right / 2, 0};
  }
  MapWindowPoints(message.hwnd, top, &point, 1);
  letter.OpenContextualMenu(&owner, keys, CPoint(point.x, point.y));
}
