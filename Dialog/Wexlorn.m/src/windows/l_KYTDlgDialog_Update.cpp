// The deferred update, and the size that follows from the content.
#include <algorithm>

#include "core/Trace.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

using namespace wexlorn;

namespace {

using Change = l_KYTDlgDialog::Change;

constexpr std::uint64_t kOwnChanges = Change::DefaultButton | Change::FocusTarget | Change::FocusAfterShowing |
                                      Change::Children | Change::Layout | Change::MenuBar | Change::ButtonStates |
                                      Change::Size | Change::Position | Change::Visibility | Change::ButtonTitles;

constexpr int kMarginUnits = 4;
/// A side that is left to the content.
constexpr int kComputedSide = -1;

CSize SizeOf(const l_KYTDlgLayoutManager& layout) {
  int width = 0;
  int height = 0;
  layout.getSize(width, height);
  return CSize(width, height);
}

CSize Larger(CSize a, CSize b) {
  return CSize(std::max(a.cx, b.cx), std::max(a.cy, b.cy));
}

CSize Smaller(CSize a, CSize b) {
  return CSize(std::min(a.cx, b.cx), std::min(a.cy, b.cy));
}

CSize LengthOf(const l_KYTDlgDialog::ButtonBar& bar) {
  return CSize(bar.bottom.cx, bar.right.cy);
}

CSize ThicknessOf(const l_KYTDlgDialog::ButtonBar& bar) {
  return CSize(bar.right.cx, bar.bottom.cy);
}

CSize WorkAreaSize() {
  CRect area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area.Size();
}

}  // namespace

void l_KYTDlgDialog::update(std::uint64_t forced) {
  if (!IsBuilt() || !GetHwnd()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);

  if (TakeContentChange() && HasStyle(KYTDlgWndAutoResize)) SetUpdateStateFlag(Change::Layout);
  if (IsMDIChild() && l_KYTInteractiveApplication::IsTabbedMDI() && TakeChange(Change::Title)) ShowTabTitle();
  if (TakeChange(Change::DefaultButton)) ApplyDefaultButton();
  if (TakeChange(Change::FocusTarget)) FocusTarget();
  const bool takesFocus = IsMDIChild() || !HasStyle(kNoActivationStyle);
  if (TakeChange(Change::FocusAfterShowing) && takesFocus && GetCWnd()->IsWindowVisible()) setFocusOnFirstEditable();
  const bool childrenBuilt = TakeChange(Change::Children);
  if (childrenBuilt) BuildChildren();
  if (!IsBuilt()) return;

  const bool laidOutAgain = TakeChange(Change::Layout);
  if (laidOutAgain) LayOutAgain();
  if (TakeChange(Change::MenuBar) && !IsMDIChild()) {
    l_KYTDlgBarMenu* bar = GetMenuBar();
    if (bar) bar->Build();
    SetMenu(GetHwnd(), bar ? bar->GetHmenu() : nullptr);
  }
  if (TakeChange(Change::ButtonStates)) ApplyButtonStates();
  if (TakeChange(Change::Size)) ComputeSize(laidOutAgain);
  if (TakeChange(Change::Position)) ApplyMove();
  const bool visibilityChanged = TakeChange(Change::Visibility);
  if (TakeChange(Change::ButtonTitles) && !HasStyle(KYTDlgWndNoButton)) ApplyButtonTitles();
  if (TakeChange(Change::EndResizing)) _resizing = false;
  if (TakeChange(Change::SpeechGrammar)) UpdateSpeechDlgGrammar();
  if (TakeChange(Change::MDIActivation)) Advise<KYTDlgMDIActivateNotification>();

  // What the host's callbacks have asked for since is for the next update: the base would drop it, or misapply it.
  const std::uint64_t askedSince = GetUpdateState() & kOwnChanges;
  ClearUpdateStateFlag(askedSince);
  l_KYTDlgWindow::update(forced & ~kOwnChanges);
  if (askedSince != 0) RequestChange(askedSince);

  if (IsBuilt() && (visibilityChanged || childrenBuilt)) ShowOrHide(visibilityChanged, childrenBuilt);
}

void l_KYTDlgDialog::ShowTabTitle() {
  l_KYTDlgMfcDialogMDI* child = GetMDIChild();
  if (!child) return;
  const std::wstring whole(GetTitle().c_str());
  std::wstring shown = whole;
  // The filler tab keeps its title, whose length is its width.
  if (!_mdiFake) l_KYTDlgMfcDialogMDI::ShortenTabTitle(whole, shown);
  child->SetWindowText(shown.c_str());
  wexlorn::ShowTabLabel(*this, shown);
  if (const CWnd* frame = GetDocumentWindow() ? GetDocumentWindow()->GetFrameWnd() : nullptr)
    RedrawWindow(frame->GetSafeHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  child->SetTaskbarText(whole);
}

void l_KYTDlgDialog::BuildChildren() {
  ForEachChild([this](l_KYTDialog& child) {
    if (!child.IsBuilt() && child.IsAnyOf(Kind::Control, Kind::Box)) SetUpdateStateFlag(Change::Layout);
    child.Build();
  });
  SetUpdateStateFlag(Change::SpeechGrammar);
  const l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  if (layout.getNbTabs(Horizontal) == 0 && layout.getNbTabs(Vertical) == 0) SetDefaultAttachments();

  if (_building || HasStyle(kNoActivationStyle)) return;
  const HWND active = GetActiveWindow();
  setFocusOnFirstEditable();
  if (active && active != GetActiveWindow()) SetActiveWindow(active);
}

void l_KYTDlgDialog::LayOutAgain() {
  l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  if (layout.isFirstLayoutDone()) {
    const CSize present = SizeOf(layout);
    layout.updateSize(present.cx, present.cy, true);
    if (HasStyle(KYTDlgWndAutoResize)) {
      int width = 0;
      int height = 0;
      layout.getRequestedSize(width, height);
      const CSize growth = Larger(CSize(width, height), LengthOf(getButtonbarSize())) - present;
      SetRectWidth(_rect.dx + growth.cx);
      SetRectHeight(_rect.dy + growth.cy);
      ModifyPowerInput();
      GetCWnd()->Invalidate();
    }
  }
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgDialog::RequestUpdateLayout() {
  Print("### Warning: l_KYTDlgDialog::RequestUpdateLayout [%d %%] may be not fully implemented for %s\r\n",
        GetDPIScaleValue(), IsA() ? IsA() : "");
  ForEachChild(&l_KYTDialog::RequestUpdateLayout);
  if (GetLayoutManager()->isFirstLayoutDone()) RequestChange(Change::Layout);
}

CSize l_KYTDlgDialog::GetMargins() const {
  if (HasStyle(KYTDlgWndChildMDI | KYTDlgWndNoDecoration)) return {};
  return CSize(DialogUnitWidth(kMarginUnits), DialogUnitHeight(kMarginUnits));
}

CSize l_KYTDlgDialog::GetSurround(const ButtonBar& bar) const {
  return GetMargins() + ThicknessOf(bar);
}

CSize l_KYTDlgDialog::GetFrameThickness() const {
  CRect frame;
  if (HasStyle(KYTDlgWndNoDecoration)) return {};
  AdjustWindowRectEx(&frame, GetCWnd()->GetStyle(), IsPopup() && GetMenu(GetHwnd()), GetCWnd()->GetExStyle());
  return frame.Size();
}

void l_KYTDlgDialog::LayOutContent(CSize client, const ButtonBar& bar) {
  const CSize inner = client - GetSurround(bar);
  GetLayoutManager()->updateSize(inner.cx, inner.cy, false);
}

void l_KYTDlgDialog::ComputeSize(bool laidOutAgain) {
  l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  const ButtonBar bar = getButtonbarSize();
  if (layout.isFirstLayoutDone() && !laidOutAgain) {
    LayOutContent(GetClientSize(), bar);
  } else {
    layout.initX(GetMargins().cx);
    layout.initY(GetMargins().cy);
    layout.Layout();
    if (IsEmbedded()) LayOutContent(GetClientSize(), ButtonBar());
  }
  if (const CSize content = SizeOf(layout); HasStyle(KYTDlgWndKeepRatio) && content.cy > 0) {
    layout.SetRatioSize(static_cast<float>(content.cx) / static_cast<float>(content.cy));
    layout.KeepRatio(true);
  }

  const CSize frame = GetFrameThickness();
  const CSize client = FitToContent(bar, frame);
  SetRectWidth(client.cx);
  SetRectHeight(client.cy);
  positionButtons(client, bar);

  int leastWidth = 0;
  int leastHeight = 0;
  layout.getSize(leastWidth, leastHeight);
  layout.computeMinSize(leastWidth, leastHeight);
  const CSize least = CSize(leastWidth, leastHeight) + frame + ThicknessOf(bar);
  SetMinSize(least.cx, least.cy);

  const CSize outer = client + frame;
  GetCWnd()->SetWindowPos(nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (HasStyle(KYTDlgWndAutoResize) && !std::exchange(_placementPending, true)) SetUpdateStateFlag(Change::Visibility);
}

CSize l_KYTDlgDialog::FitToContent(const ButtonBar& bar, CSize frame) {
  const CSize wanted = SizeOf(*GetLayoutManager()) + GetSurround(bar);
  const CSize onScreen = KYTNlsTestIsActivated() ? wanted : Smaller(wanted, WorkAreaSize() - frame);
  if (onScreen != wanted) LayOutContent(onScreen, bar);

  const CSize computed = Larger(onScreen, LengthOf(bar));
  const CSize own = GetClientSize();
  if (own == CSize()) {
    LayOutContent(computed, bar);
    return computed;
  }
  if (!IsMDIChild() && own.cx <= computed.cx && own.cy <= computed.cy) return computed;

  const CSize size(own.cx == kComputedSide ? computed.cx : own.cx, own.cy == kComputedSide ? computed.cy : own.cy);
  LayOutContent(size, bar);
  return size;
}

void l_KYTDlgDialog::SetRatioSize(float ratio) {
  GetLayoutManager()->SetRatioSize(ratio);
}

float l_KYTDlgDialog::GetRatioSize() const {
  return GetLayoutManager()->GetRatioSize();
}

void l_KYTDlgDialog::KeepRatio(int keep) {
  GetLayoutManager()->KeepRatio(keep != 0);
}
