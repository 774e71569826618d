// The MDI children of the main window: their activation, arrangement and states, and their count.
#include <algorithm>
#include <span>

#include "core/Switches.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

/// The bits of the mode of MDITile and MDICascade.
constexpr int kTileHorizontally = 0x1;
constexpr int kTileModeBits = 0x3;
constexpr int kSkipDisabled = 0x4;
/// One-eyed MDI counts its hidden filler tab among the children.
constexpr int kLeastChildrenToStepThrough = 3;

/// Whether a child that the main window is to restore, activate or minimize is still at work under it. One that a
/// callback destroyed since it was asked for keeps its window until it is freed, hidden, and the system would show it
/// again, with the remains of its widgets.
bool IsChildAtWork(const l_KYTDlgDialog* child, const l_KYTDialog& document) {
  return child && child->GetParent() == &document && child->IsBuilt() && child->GetHwnd();
}

/// Activates the child in the MDI client, unless a callback has taken it away.
void ActivateIfAtWork(const l_KYTDlgDialog& child, const l_KYTDlgDocument& document) {
  if (!IsChildAtWork(&child, document)) return;
  SendMessageW(document.GetMDIClientHwnd(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child.GetHwnd()), 0);
}

}  // namespace

bool l_KYTDlgDocument::sOneEyedMDI = false;

KYTDlgDialog* l_KYTDlgDocument::PublicDialogOf(const l_KYTDlgDialog* dialog) {
  return dialog ? dynamic_cast<KYTDlgDialog*>(dialog->GetAPIObject()) : nullptr;
}

HWND l_KYTDlgDocument::GetMDIClientHwnd() const {
  return _mdiFrame ? _mdiFrame->GetMDIClient() : nullptr;
}

const KYTString& l_KYTDlgDocument::GetBackgroundImageName() {
  static const KYTString name = [] {
    if (!l_KYTInteractiveApplication::LookY2) return KYTString();
    if (SwitchMatches<"BRUMOBACKGROUND">(KYTUnicodeString("NO"))) return KYTString();
    KYTString image;
    if (const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication)
      image = application->GetApplicationBackground();
    if (image.IsEmpty()) image = l_KYTDlgRsc::GetString("ClientMDIBackground.icon.Windows", KYTString());
    return image;
  }();
  return name;
}

bool l_KYTDlgDocument::IsOneEyedMDI() const {
  const bool signature = l_KYTInteractiveApplication::KYTAfrQ7Signature() ||
                         l_KYTInteractiveApplication::KYTAfrQ7SignatureOnlyTopSignature();
  return _oneEyedMDI && signature && l_KYTInteractiveApplication::IsTabbedMDI();
}

void l_KYTDlgDocument::SetOneEyedMDI(bool oneEyed) {
  _oneEyedMDI = oneEyed;
  sOneEyedMDI = oneEyed;
}

l_KYTDlgDialog* l_KYTDlgDocument::MDIChildOf(KYTDlgDialog* dialog) const {
  l_KYTDialog* letter = LetterOf(dialog);
  if (!letter || !letter->IsAKindOf(Kind::Dialog) || letter->GetParent() != this) return nullptr;
  auto* child = static_cast<l_KYTDlgDialog*>(letter);
  return child->IsMDIChild() ? child : nullptr;
}

std::vector<l_KYTDlgDialog*> l_KYTDlgDocument::MDIChildren() const {
  std::vector<l_KYTDlgDialog*> children;
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAKindOf(Kind::Dialog) && child->HasStyle(KYTDlgWndChildMDI))
      children.push_back(static_cast<l_KYTDlgDialog*>(child));
  }
  return children;
}

l_KYTDlgDialog* l_KYTDlgDocument::ActiveMDIChild() const {
  const HWND active = _mdiFrame ? _mdiFrame->MDIGetActive() : nullptr;
  const auto* window = CWnd::FromHandleAs<l_KYTDlgMfcDialogMDI>(active);
  return window ? window->GetDialog() : nullptr;
}

bool l_KYTDlgDocument::IsActiveChildMaximized() const {
  BOOL maximized = FALSE;
  return _mdiFrame && _mdiFrame->MDIGetActive(&maximized) && maximized;
}

KYTDlgDialog* l_KYTDlgDocument::MDIGetActive() const {
  return PublicDialogOf(ActiveMDIChild());
}

bool l_KYTDlgDocument::Is2TimesMaximized() const {
  return _mdiFrame && _mdiFrame->GetSafeHwnd() && IsZoomed(_mdiFrame->GetSafeHwnd()) && IsActiveChildMaximized() &&
         _mdiClientWindowCount > 0;
}

void l_KYTDlgDocument::PauseMDIClientRedraw() {
  if (const HWND client = GetMDIClientHwnd()) SendMessageW(client, WM_SETREDRAW, FALSE, 0);
}

void l_KYTDlgDocument::ResumeMDIClientRedraw() {
  const HWND client = GetMDIClientHwnd();
  if (!client) return;
  SendMessageW(client, WM_SETREDRAW, TRUE, 0);
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) {
    RedrawWindow(client, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  } else {
    InvalidateRect(client, nullptr, TRUE);
  }
}

void l_KYTDlgDocument::UpdateMDIChildSizes() {
  for (l_KYTDlgDialog* child : MDIChildren()) child->updateSize();
}

void l_KYTDlgDocument::ChildIsNotMaximized() {
  if (IsBuildingAnyDocument()) return;
  const Hold hold(this);
  UnSetSpecialBackgroundColor();
  ConditionalShowRegularUI(true);
  // Inside the update, what it would ask for is done already or follows.
  if (_uiShowPending || _updating) return;
  const ScopedValue pending(_uiShowPending, true);
  update(0);
}

void l_KYTDlgDocument::ActiveMDIChildChanged() {
  DispatchCallbacks(KYTDlgDocumentProtected::ActiveMDIChildWindowChanged());
  if (l_KYTInteractiveApplication::IsTabbedMDI()) TabGroupsChanged();
}

// Activation

void l_KYTDlgDocument::MDIActivate(KYTDlgDialog* dialog, bool now) {
  if (!IsMDI()) return;
  l_KYTDlgDialog* child = MDIChildOf(dialog);
  if (!child) return;
  RequestChange(Change::MDIChildren);
  _mdiToActivate = child;
  if (!now) {
    _mdiActivatePending = true;
    return;
  }
  // A child that has no window yet is activated by the update that follows its build.
  _mdiActivatePending = !child->IsBuilt() || !child->GetHwnd();
  if (!_mdiActivatePending) ActivateNow(*child);
}

void l_KYTDlgDocument::ActivateNow(l_KYTDlgDialog& child) {
  const Hold hold(&child);
  const bool maximized = IsActiveChildMaximized();
  if (maximized) PauseMDIClientRedraw();
  // Laying out a child that was resized while another was active tells the host, which may delete it.
  child.updateSize();
  ActivateIfAtWork(child, *this);
  child.updateSize();
  if (maximized) ResumeMDIClientRedraw();
}

void l_KYTDlgDocument::MDIStep(bool previous) {
  if (!IsMDI() || !GetMDIClientHwnd()) return;
  if (_oneEyedMDI && _mdiClientWindowCount < kLeastChildrenToStepThrough) return;
  const Hold hold(this);
  const bool maximized = IsActiveChildMaximized();
  if (maximized) PauseMDIClientRedraw();
  SendMessageW(GetMDIClientHwnd(), WM_MDINEXT, 0, previous ? 1 : 0);
  if (!maximized) return;
  if (l_KYTDlgDialog* active = ActiveMDIChild()) active->updateSize();
  ResumeMDIClientRedraw();
}

// Arrangement, which tabbed MDI leaves to its tab groups

void l_KYTDlgDocument::MDICascade(int mode) {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI() || !GetMDIClientHwnd()) return;
  const Hold hold(this);
  ChildIsNotMaximized();
  const l_KYTDlgMfcDialogMDI::LibraryAction acting;
  SendMessageW(GetMDIClientHwnd(), WM_MDICASCADE, mode & kSkipDisabled ? MDITILE_SKIPDISABLED : 0, 0);
  UpdateMDIChildSizes();
}

void l_KYTDlgDocument::MDITile(int mode) {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI() || !GetMDIClientHwnd()) return;
  const Hold hold(this);
  ChildIsNotMaximized();
  UINT flags = mode & kTileHorizontally ? MDITILE_HORIZONTAL : MDITILE_VERTICAL;
  if (mode & kSkipDisabled) flags |= MDITILE_SKIPDISABLED;
  const l_KYTDlgMfcDialogMDI::LibraryAction acting;
  SendMessageW(GetMDIClientHwnd(), WM_MDITILE, flags, 0);
  UpdateMDIChildSizes();
}

void l_KYTDlgDocument::MDIIconArrange() {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI() || !GetMDIClientHwnd()) return;
  SendMessageW(GetMDIClientHwnd(), WM_MDIICONARRANGE, 0, 0);
}

void l_KYTDlgDocument::MDIMaximize(KYTDlgDialog* dialog) {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI()) return;
  l_KYTDlgDialog* child = MDIChildOf(dialog);
  if (!child) return;
  const Hold hold(child);
  child->SetMDIState(static_cast<int>(l_KYTDlgDialog::MDIState::Maximized));
  if (child->IsBuilt() && child->GetHwnd()) {
    ForgetPendingRestore(*child);
    PauseMDIClientRedraw();
    {
      const l_KYTDlgMfcDialogMDI::LibraryAction acting;
      SendMessageW(GetMDIClientHwnd(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->GetHwnd()), 0);
    }
    child->updateSize();
    ResumeMDIClientRedraw();
  }
  // A child that is built later comes maximized in a maximized frame all the same.
  if (_mdiFrame && IsZoomed(_mdiFrame->GetSafeHwnd())) ConditionalShowRegularUI(false);
}

void l_KYTDlgDocument::MDIMinimize(KYTDlgDialog* dialog) {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI()) return;
  l_KYTDlgDialog* child = MDIChildOf(dialog);
  if (!child) return;
  const Hold hold(child);
  child->SetMDIState(static_cast<int>(l_KYTDlgDialog::MDIState::Minimized));
  if (!child->IsBuilt() || !child->GetHwnd()) return;
  ForgetPendingRestore(*child);
  ChildIsNotMaximized();
  const l_KYTDlgMfcDialogMDI::LibraryAction acting;
  // Bringing the main window up to date lays the children out, and the host, told of their sizes, may delete this one.
  if (IsChildAtWork(child, *this)) ShowWindow(child->GetHwnd(), SW_MINIMIZE);
}

void l_KYTDlgDocument::MDIRestore(KYTDlgDialog* dialog) {
  if (!IsMDI() || l_KYTInteractiveApplication::IsTabbedMDI()) return;
  l_KYTDlgDialog* child = MDIChildOf(dialog);
  if (!child) return;
  child->SetMDIState(static_cast<int>(l_KYTDlgDialog::MDIState::Normal));
  if (!child->IsBuilt() || !child->GetHwnd()) return;
  UnSetSpecialBackgroundColor();
  ConditionalShowRegularUI(true);
  RequestChange(Change::MDIChildren);
  // Every child that asks is restored, and each once, however many ask before the update.
  const bool listed = std::ranges::any_of(_mdiToRestore, [child](const auto& each) { return each.Get() == child; });
  if (!listed) _mdiToRestore.emplace_back(child);
}

void l_KYTDlgDocument::ForgetPendingRestore(const l_KYTDlgDialog& child) {
  // A later maximize or minimize is what the host wants of the child, and the update must not undo it.
  std::erase_if(_mdiToRestore, [&child](const auto& each) { return each.Get() == &child; });
}

void l_KYTDlgDocument::RestorePendingChildren() {
  const std::vector<WeakLetter<l_KYTDlgDialog>> pending = std::exchange(_mdiToRestore, {});
  const l_KYTDlgMfcDialogMDI::LibraryAction acting;
  for (const WeakLetter<l_KYTDlgDialog>& each : pending) {
    const l_KYTDlgDialog* child = each.Get();
    if (!IsChildAtWork(child, *this) || !GetMDIClientHwnd()) continue;
    SendMessageW(GetMDIClientHwnd(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->GetHwnd()), 0);
  }
}

void l_KYTDlgDocument::UpdateMDIChildren() {
  const Hold hold(this);
  RestorePendingChildren();
  UpdateMDIChildSizes();
  l_KYTDlgDialog* child = std::exchange(_mdiToActivate, nullptr).Get();
  const bool pending = std::exchange(_mdiActivatePending, false);
  if (!IsChildAtWork(child, *this) || child == ActiveMDIChild() || !pending) return;
  const Hold held(child);
  const bool maximized = IsActiveChildMaximized() && IsShown();
  if (maximized) PauseMDIClientRedraw();
  child->updateSize();
  ActivateIfAtWork(*child, *this);
  if (maximized) ResumeMDIClientRedraw();
}

void l_KYTDlgDocument::ExtendedTile(KYTDlgDialog** dialogs, int count, int mode) {
  if (!IsMDI() || !dialogs || count < 1) return;
  const std::span listed(dialogs, static_cast<std::size_t>(count));
  if (l_KYTInteractiveApplication::IsTabbedMDI()) return ExtendedTileInGroups(listed, mode);
  const Hold hold(this);
  for (l_KYTDlgDialog* child : MDIChildren()) {
    KYTDlgDialog* object = PublicDialogOf(child);
    if (!object) continue;
    if (std::ranges::find(listed, object) != listed.end()) {
      MDIRestore(object);
    } else {
      MDIMinimize(object);
    }
  }
  // The restored children are tiled with the others, rather than restored over the tiling by the next update.
  RestorePendingChildren();
  MDITile((mode & kTileModeBits) | kSkipDisabled);
}

// The public interface

void KYTDlgDocument::MDIActivate(KYTDlgDialog* dialog) {
  if (_letter) Letter()->MDIActivate(dialog, true);
}

void KYTDlgDocument::MDICascade(int mode) {
  if (_letter) Letter()->MDICascade(mode);
}

void KYTDlgDocument::MDITile(int mode) {
  if (_letter) Letter()->MDITile(mode);
}

void KYTDlgDocument::MDIIconArrange() {
  if (_letter) Letter()->MDIIconArrange();
}

void KYTDlgDocument::MDINext() {
  if (_letter) Letter()->MDINext();
}

void KYTDlgDocument::MDIPrevious() {
  if (_letter) Letter()->MDIPrevious();
}

void KYTDlgDocument::MDIMaximize(KYTDlgDialog* dialog) {
  if (_letter) Letter()->MDIMaximize(dialog);
}

void KYTDlgDocument::MDIMinimize(KYTDlgDialog* dialog) {
  if (_letter) Letter()->MDIMinimize(dialog);
}

void KYTDlgDocument::MDIRestore(KYTDlgDialog* dialog) {
  if (_letter) Letter()->MDIRestore(dialog);
}

KYTDlgDialog* KYTDlgDocument::MDIGetActive() const {
  return _letter ? Letter()->MDIGetActive() : nullptr;
}

void l_KYTDlgDocument::TriggerMDIClientBorderPaint() {
  const HWND clientHandle = GetMDIClientHwnd();
  auto* client = CWnd::FromHandleAs<l_KYTDlgMfcClientMDI>(clientHandle);
  if (!client || (_mdiFrame->GetStyle() & WS_CHILD)) return;
  client->PaintBorder();
  if (_borderRepaintWindow) return;
  // A window over the bottom of the border, which goes at the next update, has the system paint that part again.
  const CRect window = client->GetWindowRect();
  const CRect inner = client->ClientToScreen(client->GetClientRect());
  static const wchar_t* const coverClass =
      AfxRegisterWndClass(CS_HREDRAW | CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW));
  auto cover = std::make_unique<CWnd>();
  if (!cover->CreateEx(0, coverClass, L"fake", WS_POPUP, window.left, inner.bottom, window.Width(),
                       window.bottom - inner.bottom, clientHandle, nullptr))
    return;
  cover->ShowWindow(SW_SHOWNOACTIVATE);
  _borderRepaintWindow = std::move(cover);
  RequestChange(Change::BorderRepaint);
}

KYTDialog* GetExpectedParentForDialogBoxChecker(KYTDialog* dialog) {
  if (!dialog) return nullptr;
  std::vector<l_KYTDlgDocument*> documents;
  for (l_KYTDlgWindow* window : l_KYTDlgWindow::sWindowsList.As<l_KYTDlgWindow>()) {
    if (window && window->IsAKindOf(l_KYTDialog::Kind::Document) && !window->GetParent())
      documents.push_back(static_cast<l_KYTDlgDocument*>(window));
  }
  if (documents.size() != 1 || !documents.front()->IsMDI()) return nullptr;
  const l_KYTDlgDialog* active = documents.front()->ActiveMDIChild();
  // A decorator hands its children to its own father, and stays their original one.
  const l_KYTDialog* father = active ? active->GetOriginalFather() : nullptr;
  return father && father->IsAKindOf(l_KYTDialog::Kind::Decorator) ? father->GetAPIObject() : nullptr;
}
