#include "wexlorn/controls/l_KYTDlgMfcSpinnerEdit.h"

#include "wexlorn/controls/l_KYTDlgMfcSpinner.h"
#include "wexlorn/controls/l_KYTDlgSpinner.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

namespace {

/// The id of the command that the field sends its arrows window on Enter and Tab.
constexpr WORD kCommandId = 1;

}  // namespace

BOOL l_KYTDlgMfcSpinnerEdit::Create(DWORD style, const CRect& rect, UINT id) {
  return CEdit::Create(style, rect, &_arrows, id);
}

void l_KYTDlgMfcSpinnerEdit::OnCreateRefused() {
  if (l_KYTDialog* letter = _arrows.GetLetter()) letter->WindowRefused(*this);
}

BOOL l_KYTDlgMfcSpinnerEdit::PreCreateWindow(CREATESTRUCTW& creation) {
  return CEdit::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcSpinnerEdit", nullptr);
}

void l_KYTDlgMfcSpinnerEdit::OnKeyDown(UINT key, UINT, UINT) {
  const Watch alive(this);
  _arrows.HandleKey(key);
  if (alive) Default();
}

void l_KYTDlgMfcSpinnerEdit::OnKeyUp(UINT key, UINT, UINT) {
  const Watch alive(this);
  if (key == VK_RETURN || key == VK_TAB) {
    _arrows.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandId, l_KYTDlgSpinner::kTakeText),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
  if (!alive) return;
  if (key == VK_RETURN) {
    // The caret goes back to the start of the text, which the spinner has just written again.
    ::PostMessageW(GetSafeHwnd(), WM_KEYDOWN, VK_HOME, 0);
    ::PostMessageW(GetSafeHwnd(), WM_KEYUP, VK_HOME, 0);
  }
  Default();
}

void l_KYTDlgMfcSpinnerEdit::OnMouseMove(UINT keys, CPoint point) {
  Default();
  // The field lies at the arrows window's origin, so the point is the same there.
  _arrows.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
}

void l_KYTDlgMfcSpinnerEdit::OnSetFocus(HWND) {
  const Watch alive(this);
  Default();
  if (alive && _arrows.GetLetter()) _arrows.GetLetter()->MakeCtrlWithFocusVisible(this);
}
