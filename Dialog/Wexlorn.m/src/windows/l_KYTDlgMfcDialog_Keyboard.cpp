// What the dialog box does with input before its target sees it.
#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "core/DialogBoxChecker.h"
#include "core/Switches.h"
#include "platform/objects/KYTFillDictionary.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/lists/l_KYTDlgMfcMultiList.h"
#include "wexlorn/lists/l_KYTDlgMfcSelectorList.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"
#include "windows/KeyboardFocus.h"

using namespace wexlorn;

namespace {

bool IsHeld(int key) {
  return GetKeyState(key) < 0;
}

/// Ctrl+A in a selector list with multiple selection selects every line, and tells of it. Nothing for other windows.
std::optional<BOOL> SelectAllSelectorLines(HWND window) {
  if (!CWnd::FromHandleAs<l_KYTDlgMfcSelectorList>(window)) return std::nullopt;
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  if (!letter) return TRUE;
  if (!letter->IsAKindOf(Kind::SelectorList) || !letter->HasStyle(KYTDlgLstMultisel)) return std::nullopt;
  auto& list = static_cast<l_KYTDlgSelectorList&>(*letter);
  std::vector<int> all(static_cast<size_t>(list.GetLineCount()));
  std::iota(all.begin(), all.end(), 0);
  list.ClearSelect();
  list.SetSelect(all.data(), list.GetLineCount(), true);
  return TRUE;
}

bool IsDroppedCombo(HWND window) {
  return IsComboBoxWindow(window) && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0);
}

bool IsTextField(HWND window) {
  return (SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
}

bool IsEditingKey(WPARAM key) {
  const auto within = [key](WPARAM first, WPARAM last) { return key >= first && key <= last; };
  return within(VK_SPACE, VK_DOWN) || within(VK_INSERT, VK_DELETE) || within('0', '9') || within('A', 'Z') ||
         within(VK_NUMPAD0, VK_DIVIDE) || key == VK_CLEAR;
}

bool IsCursorKey(WPARAM key) {
  return key >= VK_PRIOR && key <= VK_DOWN;
}

/// A cursor key that leaves a field in quick edit mode closes the dialog box as OK does, unless OK is disabled. The
/// viewer of the active MDI child then takes the focus, and the key.
void EndQuickEdit(l_KYTDlgDialog& dialog, MSG& message) {
  const WeakLetter<l_KYTDlgDocument> document = dialog.GetDocumentWindow();
  if (const CWnd* ok = dialog.GetButtonWindow(KYTDlgWndOK)) {
    ok->SendMessage(BM_CLICK);
  } else {
    dialog.Advise<KYTDlgWindCloseNotification>();
  }
  const l_KYTDlgDialog* active = document ? document->ActiveMDIChild() : nullptr;
  const l_KYTDialog* viewer = active ? active->GetViewerAuxiliaryWindow() : nullptr;
  if (!viewer || !viewer->GetHwnd()) return;
  ::SetFocus(viewer->GetHwnd());
  message.hwnd = ::GetFocus();
}

std::optional<BOOL> TranslateInTextField(l_KYTDlgDialog& dialog, MSG& message) {
  const HWND field = message.hwnd;
  const WPARAM key = message.wParam;
  if (IsHeld(VK_CONTROL) && !IsHeld(VK_SHIFT) && !IsHeld(VK_MENU)) {
    BOOL result = FALSE;
    return FilterEditorControlKey(field, static_cast<UINT>(key), result) ? std::optional(result) : std::nullopt;
  }
  l_KYTDlgEditor* editor = l_KYTDlgEditor::OfWindow(field);
  const bool multiLine = GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE;
  const bool keepsEnter = multiLine && !(editor && editor->IsShiftEnterActive() && !IsHeld(VK_SHIFT));
  const bool keepsTab = multiLine && editor && editor->KeepsTab() && !IsHeld(VK_SHIFT);
  if (editor && editor->IsQuickEditMode() && IsCursorKey(key)) {
    const CWnd* ok = dialog.GetButtonWindow(KYTDlgWndOK);
    if (!(ok && !ok->IsWindowEnabled())) EndQuickEdit(dialog, message);
    return FALSE;
  }
  if (IsEditingKey(key) || (key == VK_RETURN && keepsEnter) || (key == VK_TAB && keepsTab)) return FALSE;
  return std::nullopt;
}

/// The editor's own callbacks for Tab, Escape and Enter, which hear of presses and of releases.
std::optional<BOOL> CallEditorKeyCallbacks(const MSG& message) {
  l_KYTDlgEditor* editor = l_KYTDlgEditor::OfWindow(message.hwnd);
  if (!editor) return std::nullopt;
  const l_KYTDialog::Hold hold(editor);
  const bool down = message.message == WM_KEYDOWN;
  const bool alt = IsHeld(VK_MENU);
  const bool ctrl = IsHeld(VK_CONTROL);
  const bool shift = IsHeld(VK_SHIFT);
  switch (message.wParam) {
    case VK_TAB:
      if (down && !alt && !ctrl && editor->CallTabCallback(shift)) return TRUE;
      break;
    case VK_ESCAPE:
      if (!alt && !ctrl && !shift && editor->CallEscapeCallback(down)) return TRUE;
      break;
    case VK_RETURN:
      if (!alt && !ctrl && !shift && (!editor->IsMultiLine() || editor->IsShiftEnterActive())) {
        editor->CallEnterCallback(down);
      }
      break;
    default: break;
  }
  return std::nullopt;
}

/// Ctrl+A in a multi-column list that takes several lines selects them all, and tells the host. A list window whose
/// letter is gone takes the key too.
bool SelectAllRows(HWND window) {
  if (!CWnd::FromHandleAs<l_KYTDlgMfcMultiList>(window)) return false;
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  if (!letter) return true;
  if (!letter->IsAKindOf(l_KYTDialog::Kind::MultiList) || !letter->HasStyle(KYTDlgLstMultisel)) return false;
  auto& list = static_cast<l_KYTDlgMultiList&>(*letter);
  std::vector<int> lines(static_cast<size_t>(list.GetLineCount()));
  std::iota(lines.begin(), lines.end(), 0);
  list.ClearSelect();
  if (!lines.empty()) list.SetSelect(lines.data(), static_cast<int>(lines.size()), true);
  return true;
}

}  // namespace

BOOL l_KYTDlgMfcDialog::PreTranslateMessage(MSG* message) {
  l_KYTDlgDialog* dialog = GetDialog();
  if (!message || !message->hwnd || !dialog) return FALSE;
  const bool isKeyDown = message->message == WM_KEYDOWN;
  if (isKeyDown && LOWORD(message->lParam) > 1) return FALSE;
  if (!IsWindowVisible() && !dialog->IsCtxMenuTranslated()) return FALSE;

  const l_KYTDialog::Hold hold(dialog);
  if (message->message == WM_SYSKEYDOWN && message->wParam == VK_F10 && IsHeld(VK_SHIFT)) OpenMenuAtTarget(*message);
  if (const std::optional<BOOL> answer = isKeyDown ? TranslateKeyDown(*message) : std::nullopt) return *answer;
  if (message->message == WM_KEYUP) {
    if (const std::optional<BOOL> answer = CallEditorKeyCallbacks(*message)) return *answer;
  }
  if (message->message == WM_SYSKEYDOWN && message->wParam == VK_F6 && IsHeld(VK_MENU) && FocusNextPanel()) return TRUE;
  RequestContextualMenu(*message, *this, *dialog, LeftButtonMenuPlace::Click);
  l_KYTDlgMfcLongHelp::HideOnButtonPress(message->message, message->hwnd);
  if (isKeyDown && message->wParam == 'J' && IsHeld(VK_CONTROL)) StartDeveloperTool(message->hwnd);

  CWnd* frame = GetEnabledFrame();
  return frame && frame->PreTranslateMessage(message);
}

// Shift+F10 opens the contextual menus in the middle of the window that has the keys.
void l_KYTDlgMfcDialog::OpenMenuAtTarget(const MSG& message) {
  CRect rect;
  ::GetWindowRect(message.hwnd, &rect);
  const CPoint middle = ScreenToClient(CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
  UINT keys = MK_SHIFT;
  if (IsHeld(VK_CONTROL)) keys |= MK_CONTROL;
  if (IsHeld(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (IsHeld(VK_MBUTTON)) keys |= MK_MBUTTON;
  if (IsHeld(VK_RBUTTON)) keys |= MK_RBUTTON;
  GetDialog()->OpenContextualMenu(this, keys, middle);
}

bool l_KYTDlgMfcDialog::FocusNextPanel() {
  l_KYTDlgDocument* document = GetDialog()->GetDocumentWindow();
  if (!document) return false;
  l_KYTDlgList panels;
  document->GetPanelList(panels);
  const std::vector<l_KYTDlgDialog*> list = panels.Snapshot<l_KYTDlgDialog>();
  auto next =
      std::ranges::find_if(list, [this](const l_KYTDlgDialog* panel) { return panel->GetHwnd() == GetSafeHwnd(); });
  next = next == list.end() || next + 1 == list.end() ? list.begin() : next + 1;
  if (next != list.end() && (*next)->GetHwnd() && (*next)->GetCWnd()->IsWindowEnabled()) {
    (*next)->GetCWnd()->SetFocus();
    (*next)->setFocusOnFirstEditable();
    return true;
  }
  CWnd* frame = GetEnabledFrame();
  if (!frame) return false;
  frame->SetFocus();
  return true;
}

CWnd* l_KYTDlgMfcDialog::GetEnabledFrame() const {
  const l_KYTDlgDocument* document = GetDialog() ? GetDialog()->GetDocumentWindow() : nullptr;
  CWnd* frame = document && document->GetHwnd() ? document->GetCWnd()->GetParentOwner() : nullptr;
  return frame && frame != this && frame->IsWindowEnabled() ? frame : nullptr;
}

std::optional<BOOL> l_KYTDlgMfcDialog::TranslateKeyDown(MSG& message) {
  const WPARAM key = message.wParam;
  // The in-place editor of a list's cell ends with Return and Escape itself.
  const l_KYTDialog* owner = LetterOf(::GetParent(message.hwnd));
  if (owner && owner->IsAKindOf(Kind::MultiList)) return std::nullopt;
  if (IsTextField(message.hwnd)) {
    if (const std::optional<BOOL> answer = TranslateInTextField(*GetDialog(), message)) return answer;
  }
  if (const std::optional<BOOL> answer = CallEditorKeyCallbacks(message)) return answer;
  if (IsListViewWindow(message.hwnd)) StartRepaintTimer();
  if (key == 'A' && IsHeld(VK_CONTROL)) {
    if (const std::optional<BOOL> answer = SelectAllSelectorLines(message.hwnd)) return answer;
    if (SelectAllRows(message.hwnd)) {
      StartRepaintTimer();
      return TRUE;
    }
  }
  if (IsHeld(VK_CONTROL) || IsHeld(VK_MENU)) return std::nullopt;

  // The owner's window sees the keys of the windows that it owns too.
  if (key == VK_TAB && GetAncestor(message.hwnd, GA_ROOT) == GetSafeHwnd()) return TranslateTab();
  if (GetActiveWindow() != GetSafeHwnd()) return std::nullopt;
  if (key == VK_RETURN) return TranslateEnter(message.hwnd);
  if (key == VK_ESCAPE) return TranslateEscape(message.hwnd);
  const l_KYTDialog* target = key == VK_DELETE ? LetterOf(message.hwnd) : nullptr;
  if (target && target->IsAKindOf(Kind::MultiList)) return TRUE;
  return std::nullopt;
}

std::optional<BOOL> l_KYTDlgMfcDialog::TranslateTab() {
  l_KYTDlgDialog& dialog = *GetDialog();
  if (!IsDoubleBuffered()) dialog.ChangeCurrentDefaultPushButton(nullptr);
  dialog.FillFocusListOrdered();
  std::vector<HWND> stops;
  for (const CWnd* window : l_KYTDialog::lstFocus.As<CWnd>()) stops.push_back(window->GetSafeHwnd());
  for (const CWnd* button : dialog.GetButtonWindows()) {
    if (button->IsWindowEnabled()) stops.push_back(button->GetSafeHwnd());
  }
  if (stops.empty()) return std::nullopt;
  if (IsHeld(VK_SHIFT)) std::ranges::reverse(stops);

  HWND focus = GetFocus();
  if (const l_KYTDialog* host = LetterOf(::GetParent(focus)); host && host->IsAKindOf(Kind::BlackBox))
    focus = ::GetParent(focus);
  auto stop = std::ranges::find(stops, focus);
  if (stop == stops.end()) stop = std::ranges::find(stops, ::GetParent(focus));
  if (stop != stops.end()) ++stop;
  ::SetFocus(stop == stops.end() ? stops.front() : *stop);
  return TRUE;
}

std::optional<BOOL> l_KYTDlgMfcDialog::TranslateEnter(HWND target) {
  if (IsDroppedCombo(target)) return FALSE;
  const CWnd* button = GetDialog()->GetEnterPushButton();
  if (!button || !button->IsWindowEnabled()) return std::nullopt;
  button->SendMessage(BM_CLICK);
  return TRUE;
}

std::optional<BOOL> l_KYTDlgMfcDialog::TranslateEscape(HWND target) {
  l_KYTDlgDialog& dialog = *GetDialog();
  if (IsDroppedCombo(target) || dialog.GetIgnoreEscapeKey()) return FALSE;
  if (dialog.HasStyle(l_KYTDlgDialog::kOwnedByFatherStyle) || dialog.GetFullScreen()) return std::nullopt;

  // A button that was given another title may no longer mean "cancel".
  const CWnd* cancel = dialog.GetButtonWindow(KYTDlgWndCANCEL);
  if (cancel && Static && dialog.GetButtonTitle(l_KYTDlgDialog::Role::Cancel) == Static->dialogTexts.cancel) {
    if (cancel->IsWindowEnabled()) cancel->SendMessage(BM_CLICK);
  } else {
    dialog.close();
    dialog.SetResponse(l_KYTDlgDialog::Response::Cancel);
  }
  return TRUE;
}

void l_KYTDlgMfcDialog::StartDeveloperTool(HWND target) const {
  KYTDialog* object = GetDialog() ? GetDialog()->GetAPIObject() : nullptr;
  if (!object || LiesInHtmlView(target, GetSafeHwnd())) return;
  if (IsHeld(VK_SHIFT)) {
    KYTCreateExternalObject("KYTDlgDeclarativeDumpCmd", nullptr, "KYTDlgDeclarativeDump", object);
  } else if (IsSwitchSet<"CTD_KYTCOMMAND_MODE">() || l_KYTDialog::IsCapture()) {
    StartDialogBoxChecker(object, 0);
  }
}
