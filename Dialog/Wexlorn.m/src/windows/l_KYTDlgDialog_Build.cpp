// The making and the end of the native window.
#include <algorithm>

#include "core/Switches.h"
#include "platform/GdiPlus.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgMfcFrame.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"

using namespace wexlorn;

namespace {

// BuildPopup cuts the title to this many characters before it creates the window; substr leaves a
// shorter title as it is.
constexpr int kLongestTemplateCaption = 79;

// Without decoration the style stops at the popup, with no caption, sizing border or modal frame.
// A letter with none of the tested styles gets caption, system menu, sizing border and modal
// frame. The WS_MAXIMIZEBOX given here is provisional: ApplyFrameStyle sets both boxes again once
// the window exists.
DWORD TemplateStyle(const l_KYTDialog& letter) {
  DWORD style = WS_POPUP | WS_MAXIMIZEBOX;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  if (letter.HasStyle(KYTDlgWndNoDecoration)) return style;
  if (!letter.HasStyle(KYTDlgWndSmallDecoration)) style |= WS_CAPTION | WS_SYSMENU;
  if (!letter.HasStyle(KYTDlgWndNoResize)) style |= WS_THICKFRAME;
  return style | DS_MODALFRAME;
}

// The switch gives a percentage of transparency, turned into an alpha value: 30 becomes (100 - 30)
// * 255 / 100 = 178, and 100 becomes 0, which is invisible. Values outside 0 to 100 are clamped,
// and at 0 the window does not become a layered one at all.
void ApplyTransparency(CWnd& window) {
  constexpr int kPercent = 100;
  constexpr int kOpaque = 255;
  const int transparency = std::clamp(SwitchNumber<"KYTDlgDialogTransparency">().value_or(0), 0, kPercent);
  if (transparency == 0) return;
  // Windows takes layer attributes only for a window that has WS_EX_LAYERED, so the style must
  // come first.
  window.ModifyStyleEx(0, WS_EX_LAYERED);
  SetLayeredWindowAttributes(window.GetSafeHwnd(), 0, (kPercent - transparency) * kOpaque / kPercent, LWA_ALPHA);
}

}  // namespace

// The cast holds because BuildPopup makes the window of a popup as an l_KYTDlgMfcDialog. Other
// forms, and a popup without a handle, give null.
l_KYTDlgMfcDialog* l_KYTDlgDialog::GetPopup() const {
  return IsPopup() && GetHwnd() ? static_cast<l_KYTDlgMfcDialog*>(GetCWnd()) : nullptr;
}

// Only an embedded form gets its window here. For another form the call does nothing, and its
// window waits for BuildWindow, which DisplayBlocked for one calls when the box is not built yet.
void l_KYTDlgDialog::Build() {
  if (IsEmbedded()) BuildWindow();
}

void l_KYTDlgDialog::BuildWindow() {
  const Hold hold(this);
  // A second call while a window exists or is being made ends in a plain update. _building covers
  // the time in which the build itself sends notifications, whose handlers may come back here.
  if (GetCWnd() || !GetAPIObject() || GetKeepQuiet() || _building) return update(0);
  const ScopedValue building(_building, true);
  EnsureResources();

  // The MDI form is marked built before its window exists, and goes through its own steps.
  IsMDIChild() ? BuildMDIChild() : BuildPopupOrEmbedded();
  // The creation may have failed, or a handler may have ended the window during the build, so the
  // handle is asked for again before the system menu is touched.
  if (!GetHwnd() || GetKeepQuiet()) return;
  CreateClearConsoleSysMenuItem();
  CreateVirtualDPISysMenuItems();
}

void l_KYTDlgDialog::BuildPopupOrEmbedded() {
  if (IsPopup()) BuildPopup();
  if (IsEmbedded()) BuildEmbedded();
  // Neither build step returns a result; a missing handle is the sign that it failed, and the
  // letter then stays unbuilt.
  if (!GetHwnd()) return;

  // Handlers of this notification still find IsBuilt false, so a resize at this point only leaves
  // the Change::Size flag. The update that follows SetBuilt comes after them.
  Advise<KYTDlgCreateNotification>();
  if (GetKeepQuiet()) return;
  SetBuilt(true);
  update(0);
  if (IsPopup() && !HasStyle(kNoActivationStyle)) setFocusOnFirstEditable();
}

void l_KYTDlgDialog::BuildPopup() {
  // Creating the window can send a move that writes the new coordinates into _rect through OnMove.
  // The position asked for is therefore kept here and put back below, unless _positionFlag leaves
  // the choice to the saved or default place.
  const DPOS position = {_rect.x, _rect.y};
  auto& window = MakeWindow<l_KYTDlgMfcDialog>(this);
  if (!window.CreateEmpty(TemplateStyle(*this), _title.View().substr(0, kLongestTemplateCaption), ChooseOwner()))
    return;
  idServer(this);
  if (!_positionFlag) {
    SetRectX(position.x);
    SetRectY(position.y);
  }
  // Without an owner to lie above, it is brought to the front once.
  if (!GetParent() || _topMost) {
    // SetTopMost overwrites _topMost, so the wish is kept in a local. Testing the member after the
    // first call would leave every such box above all others.
    const bool topMost = _topMost;
    SetTopMost(true);
    if (!topMost) SetTopMost(false);
  }
  if (const HICON icon = LoadWindowIcon()) window.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

  MakeDropTarget();
  sClassAtom = GetClassWord(GetHwnd(), GCW_ATOM);
  ApplyFrameStyle();
  ApplyTransparency(window);
  BuildButtons();
}

// The embedded form is a pane without border in the father's window.
void l_KYTDlgDialog::BuildEmbedded() {
  // A pane needs a father whose window already exists. Without one nothing is made, and
  // BuildPopupOrEmbedded stops at the missing handle.
  if (!GetParent() || !GetParent()->GetCWnd()) return;
  idServer(this);
  auto& window = MakeWindow<l_KYTDlgMfcFrame>(this, KYTDlgFraNoFrame);
  if (!window.Create(KYTUnicodeString(), GetParent()->GetCWnd(), GetID())) return;
  MakeDropTarget();
}

// The first rule that fits decides: no owner without a father, then the root of the full screen,
// then the popup father of the frame-project mode, and at last the choice of the base class.
HWND l_KYTDlgDialog::ChooseOwner() const {
  if (!GetParent()) return nullptr;
  if (const l_KYTDlgWindow* fullScreen = GetFullScreenWindowRoot()) return fullScreen->GetHwnd();
  // In the frame-project mode the main window's frame holds other frames, and the popups keep out of their way.
  l_KYTDlgDocument* document = GetDocumentWindow();
  const l_KYTDialog* father = GetParent();
  const bool inFrame =
      father == document || (father->IsAKindOf(Kind::Dialog) && father->HasStyle(kEmbeddedDialogStyle));
  if (document && inFrame && IsFrameProjectModeActive() && !HasStyle(kOwnedByFatherStyle)) {
    if (const CWnd* popupFather = document->GetPopupFatherCWnd()) return popupFather->GetSafeHwnd();
  }
  return l_KYTDlgWindow::ChooseOwner();
}

// Both box bits are cleared and the wanted ones set, so the maximize box of the template survives
// only with KYTDlgWndNoButton. Windows shows the question mark of WS_EX_CONTEXTHELP only in a
// caption without minimize and maximize boxes, which is why the help style sets them to 0.
void l_KYTDlgDialog::ApplyFrameStyle() {
  constexpr DWORD kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  DWORD boxes = HasStyle(KYTDlgWndNoButton) ? kBoxes : WS_MINIMIZEBOX;
  if (HasStyle(KYTDlgWndTitleBarHelp | KYTDlgWndNoResize)) boxes = 0;
  // Windows caches the frame of a window, so a change on a built one needs SWP_FRAMECHANGED to be
  // seen.
  const UINT refresh = IsBuilt() ? SWP_FRAMECHANGED : 0;
  GetCWnd()->ModifyStyle(kBoxes, boxes, refresh);
  GetCWnd()->ModifyStyleEx(WS_EX_CONTEXTHELP, HasStyle(KYTDlgWndTitleBarHelp) ? WS_EX_CONTEXTHELP : 0, refresh);
  if (HasStyle(KYTDlgWndPointerLocation)) SetUpdateStateFlag(Change::Position);
}

// The flag is kept even when there is no popup window; BuildPopup and ShowModeless read it later.
void l_KYTDlgDialog::SetTopMost(bool topMost) {
  _topMost = topMost;
  if (CWnd* window = GetPopup()) {
    window->SetWindowPos(topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void l_KYTDlgDialog::HideCWnd() {
  ModalReactivation();
  l_KYTDlgWindow::HideCWnd();
}

// Only the windows are freed. Titles and enabled flags stay in _buttons, so BuildButtons can make
// the buttons anew.
void l_KYTDlgDialog::ResetCWnd() {
  for (Button& button : _buttons) button.window.reset();
}

void l_KYTDlgDialog::DeleteCWnd() {
  // The buttons go first, because Windows destroys child windows together with their parent.
  ResetCWnd();
  ModalReactivation();
  // The end of the thread's main window would end the application.
  if (GetCWnd() && AfxGetMainWnd() == GetCWnd()) AfxGetThread()->SetMainWnd(nullptr);
  DeleteMDIChild();
  l_KYTDlgWindow::DeleteCWnd();
}
