#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

namespace {

constexpr UINT kLastMouseMessage = 0x20E;
constexpr UINT kEditorStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
constexpr UINT kEditorId = 1;

}  // namespace

namespace wexlorn {

bool StartTabRename(CMFCTabCtrl* tabs, int index) {
  if (!tabs || !tabs->GetSafeHwnd() || index < 0 || index >= tabs->GetTabsNum() || tabs->GetInPlaceEdit()) {
    return false;
  }
  CRect tab;
  if (!tabs->GetTabRect(index, tab) || tab.IsRectEmpty()) return false;
  const HWND window = tabs->GetTabWnd(index);
  auto* editor = new l_KYTDlgMfcTabInPlaceEditor(window);
  CRect rect = tabs->GetTabEditRect(index);
  rect.OffsetRect(tab.left + 1 - rect.left, 1);
  if (!editor->Create(kEditorStyle, rect, tabs, kEditorId)) {
    delete editor;
    return false;
  }
  std::wstring text = tabs->GetTabLabel(index);
  if (l_KYTDlgDialog* dialog = MDIChildDialog(window)) text = dialog->GetTitle().c_str();
  editor->SetWindowText(text.c_str());
  editor->SetFont(tabs->GetFont() ? tabs->GetFont() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  editor->SetSel(0, -1);
  editor->SetFocus();
  ::SetCapture(editor->GetSafeHwnd());
  tabs->SetInPlaceEdit(editor, index);
  return true;
}

void EndTabRename(CMFCTabCtrl* tabs) {
  if (!tabs || !tabs->GetInPlaceEdit()) return;
  if (!tabs->RenameTab()) ::MessageBeep(static_cast<UINT>(-1));
  tabs->EndInPlaceEdit(false);
}

}  // namespace wexlorn

BOOL l_KYTDlgMfcTabInPlaceEditor::PreCreateWindow(CREATESTRUCTW& creation) {
  return CEdit::PreCreateWindow(creation) &&
         wexlorn::RenameWindowClass(creation, "l_KYTDlgMfcTabInPlaceEditor", nullptr);
}

BOOL l_KYTDlgMfcTabInPlaceEditor::PreTranslateMessage(MSG* message) {
  if (message->message >= WM_MOUSEFIRST && message->message <= kLastMouseMessage) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (message->message == WM_MOUSEMOVE || GetClientRect().PtInRect(ScreenToClient(cursor))) return FALSE;
    Commit();
    ::ReleaseCapture();
    // The editor goes with the rename: nothing of it is touched afterwards.
    wexlorn::EndTabRename(CWnd::FromHandleAs<CMFCTabCtrl>(::GetParent(GetSafeHwnd())));
    return TRUE;
  }
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) Commit();
  return FALSE;
}

void l_KYTDlgMfcTabInPlaceEditor::OnKillFocus(HWND next) {
  // A rename that Enter, Escape or a click ended has let go of the editor already, and is not committed again.
  const auto* tabs = CWnd::FromHandleAs<CMFCTabCtrl>(::GetParent(GetSafeHwnd()));
  if (tabs && tabs->GetInPlaceEdit() == this) Commit();
  CEdit::OnKillFocus(next);
}

void l_KYTDlgMfcTabInPlaceEditor::Commit() {
  const std::wstring text = GetWindowText();
  if (std::wstring label; l_KYTDlgMfcDialogMDI::ShortenTabTitle(text, label)) SetWindowText(label.c_str());
  auto* child = CWnd::FromHandleAs<l_KYTDlgMfcDialogMDI>(_tabWindow);
  if (!child || !child->GetDialog()) return;
  child->SetWindowText(text.c_str());
  child->RenameFromTab(text);
}
