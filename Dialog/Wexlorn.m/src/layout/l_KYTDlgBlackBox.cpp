/*
 * Gives two dialog elements their native windows: a black box makes an empty one for callbacks to
 * fill, and a drawing area takes over a window that already stands inside its father's. In both,
 * Build does its one-time part first and then ends in update(0), where pending change flags are
 * worked off. The black box announces its window partway through Build, so its state is tested
 * again after the callbacks before it goes on.
 */
#include "wexlorn/layout/l_KYTDlgBlackBox.h"

#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

constexpr int kInitialSide = 200;
constexpr const char* kViewerFrame = "VQDFrameViewer";

}  // namespace

l_KYTDlgBlackBox::l_KYTDlgBlackBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDialog(father, name, object, style, Kind::BlackBox) {
  SetUpdateStateFlag(Change::Size);
  SetRectWidth(kInitialSide);
  SetRectHeight(kInitialSide);
}

l_KYTDlgBlackBox::~l_KYTDlgBlackBox() = default;

void l_KYTDlgBlackBox::Build() {
  const Hold hold(this);
  if (BeginBuild()) {
    auto& window = MakeWindow<l_KYTDlgMfcBlackBox>(this);
    // The callbacks hear of the window only once the system has made one.
    if (!window.Create(GetName(), CRect(0, 0, GetRectWidth(), GetRectHeight()), GetParent()->GetCWnd(), GetID())) {
      // A failed creation ends the build here, with no drop target, no notification and no update.
      return;
    }
    MakeDropTarget();
    SetUpdateStateFlag(Change::Visibility);
    // The callbacks find the native window made, and may put their own windows in it.
    Advise(GetCreateNotification());
    // A callback may have silenced or ended the element, so this is asked again after each round.
    if (GetKeepQuiet()) return;
    DispatchCallbacks(kWindowCreatedEvent);
    if (GetKeepQuiet()) return;
    Advise(GetVisibilityNotification());
    if (!IsBuilt()) return;
  }
  update(0);
}

KYTSysWidgetEx l_KYTDlgBlackBox::GetNativeWidgetEx() const {
  return {.kind = 1, .widget = GetCWnd()};
}

void l_KYTDlgBlackBox::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  if (TakeChange(Change::Visibility) && GetCWnd()) GetCWnd()->ShowWindow(IsShown() ? SW_SHOW : SW_HIDE);
  l_KYTDialog::update(forced);
}

l_KYTDlgMfcBlackBox::l_KYTDlgMfcBlackBox(l_KYTDlgBlackBox* letter) : l_KYTDlgMfcCommonClass(letter) {
  const l_KYTDialog* father = letter ? letter->GetParent() : nullptr;
  // A missing letter or father leaves the flag false.
  _noChildMouseTrap = father && father->GetName() == kViewerFrame;
}

BOOL l_KYTDlgMfcBlackBox::Create(const KYTUnicodeString& name, const CRect& rect, CWnd* parent, UINT id) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS);
  if (!className || !parent) return FALSE;
  DWORD style = WS_CHILD | WS_VISIBLE;
  // With this style the box's own painting leaves out the areas its child windows cover.
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  if (!CWnd::Create(className, name.c_str(), style, rect, parent, id)) return FALSE;
  MarkWindowTransparent(GetSafeHwnd(), true);
  return TRUE;
}

void l_KYTDlgMfcBlackBox::OnSetFocus(HWND previous) {
  // The child at the top of the Z order takes the focus, and the common handling runs only for a
  // box without children.
  if (const HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD)) {
    ::SetFocus(child);
    return;
  }
  l_KYTDlgMfcCommonClass::OnSetFocus(previous);
}

l_KYTDlgDrawingArea::l_KYTDlgDrawingArea(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                         KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::DrawingArea) {
  ReplaceStyle(~KYTULONG64{0}, 0);
}

l_KYTDlgDrawingArea::~l_KYTDlgDrawingArea() = default;

void l_KYTDlgDrawingArea::Build() {
  const Hold hold(this);
  const l_KYTDialog* father = GetParent();
  const HWND fatherWindow = father ? static_cast<HWND>(father->GetWindowHandle()) : nullptr;
  if (fatherWindow && !IsBuilt() && !GetKeepQuiet()) {
    EnsureResources();
    SetBuilt(true);
    idServer(this);
    // No window is made here: the first child window of the father's is adopted, so it has to
    // exist before Build runs.
    _adopted = CWnd::FromHandle(::GetWindow(fatherWindow, GW_CHILD));
    if (const HWND adopted = CWnd::HandleOf(_adopted)) {
      // Its own style, since the window around may not show yet.
      SetVisibility((GetWindowLongW(adopted, GWL_STYLE) & WS_VISIBLE) ? KYTDlgShow : KYTDlgHide);
      // The visibility was just read from the window, so there is nothing to apply back to it.
      ClearUpdateStateFlag(Change::Visibility);
      if (const std::wstring title = _adopted->GetWindowText(); !title.empty()) SetTitle(title.c_str());
    }
  }
  update(0);
}
