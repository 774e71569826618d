#include "wexlorn/controls/l_KYTDlgProgress.h"

#include <algorithm>

#include "core/Scaling.h"
#include "platform/wnd/TaskbarList.h"
#include "wexlorn/controls/l_KYTDlgMfcProgress.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// In 96-DPI units.
constexpr CSize kSize(350, 25);
/// Where the window is first made; the layout then gives it the letter's size.
constexpr CRect kInitialRect(0, 0, 350, 20);

/// The top-level window whose task-bar button shows the progress of `letter`, or null.
HWND TaskBarWindow(const l_KYTDialog& letter) {
  const l_KYTDlgWindow* mainWindow = letter.GetMainWindow();
  return mainWindow && mainWindow->GetHwnd() ? GetAncestor(mainWindow->GetHwnd(), GA_ROOT) : nullptr;
}

}  // namespace

bool l_KYTDlgProgress::sIsTaskBarProgressActive = false;

l_KYTDlgProgress::l_KYTDlgProgress(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Progress) {
  SetRectWidth(ToPixels(kSize.cx));
  SetRectHeight(ToPixels(kSize.cy));
}

l_KYTDlgMfcProgress* l_KYTDlgProgress::Bar() const {
  return static_cast<l_KYTDlgMfcProgress*>(GetCWnd());
}

// 64 bits hold every sum and difference of two positions.

void l_KYTDlgProgress::SetRange(int minimum, int maximum) {
  if (minimum >= maximum) return;
  _minimum = minimum;
  _maximum = maximum;
  const std::int64_t length = std::int64_t{maximum} - minimum;
  if (length < _step) _step = static_cast<int>(length);
  MoveTo(_position);
}

void l_KYTDlgProgress::GetRange(int* minimum, int* maximum) const {
  if (!minimum || !maximum) return;
  *minimum = _minimum;
  *maximum = _maximum;
}

void l_KYTDlgProgress::SetPos(int position) {
  MoveTo(position);
}

void l_KYTDlgProgress::OffsetPos(int delta) {
  MoveTo(std::int64_t{_position} + delta);
}

void l_KYTDlgProgress::StepIt() {
  MoveTo(std::int64_t{_position} + _step);
}

void l_KYTDlgProgress::SetStep(int step) {
  _step = static_cast<int>(std::min<std::int64_t>(step, std::int64_t{_maximum} - _minimum));
}

void l_KYTDlgProgress::MoveTo(std::int64_t position) {
  _position = static_cast<int>(std::clamp<std::int64_t>(position, _minimum, _maximum));
  RequestChange(Change::RangeAndPosition);
  ApplyAtOnce();
}

void l_KYTDlgProgress::SetSYPRange(const KYTDlgSYPInterval* range) {
  if (!range) return;
  const DPOS bounds = range->ExportInteger();
  SetRange(bounds.x, bounds.y);
}

KYTDlgSYPInterval* l_KYTDlgProgress::GetSYPRange() const {
  auto* range = new KYTDlgSYPInterval;
  range->ImportInteger({_minimum, _maximum});
  return range;
}

void l_KYTDlgProgress::refreshProgress() {
  ApplyAtOnce();
}

void l_KYTDlgProgress::ApplyAtOnce() {
  if (IsBuilt() && GetParent()) GetParent()->globalUpdate(0);
}

void l_KYTDlgProgress::SetVisibility(unsigned long visibility) {
  l_KYTDlgControl::SetVisibility(visibility);
  ApplyAtOnce();
}

void l_KYTDlgProgress::Build() {
  if (BeginBuild()) {
    auto& bar = MakeWindow<l_KYTDlgMfcProgress>(this);
    bar.Create(WS_CHILD, kInitialRect, GetParent()->GetCWnd(), GetID());
    MakeDropTarget();
    bar.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetUpdateStateFlag(Change::RangeAndPosition | Change::Visibility | Change::Size);
  }
  update(0);
}

void l_KYTDlgProgress::update(std::uint64_t forced) {
  if (!IsBuilt() || !Bar()) return;
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::RangeAndPosition)) ShowProgress();
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgProgress::ShowProgress() {
  l_KYTDlgMfcProgress& bar = *Bar();
  bar.SetRange32(_minimum, _maximum);
  bar.SetPos(_position);
  // A task that moves the bar from its own loop lets no paint message through.
  RedrawWindow(bar.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (!sIsTaskBarProgressActive) sIsTaskBarProgressActive = _taskBarOwner = true;
  if (_taskBarOwner) SetTaskBarProgress(true);
}

void l_KYTDlgProgress::SetTaskBarProgress(bool active) {
  const HWND target = TaskBarWindow(*this);
  ITaskbarList3* list = target ? SystemTaskbarList() : nullptr;
  if (!list) return;
  if (active && _minimum < _position && _position < _maximum) {
    list->SetProgressState(target, TBPF_NORMAL);
    list->SetProgressValue(target, static_cast<ULONGLONG>(std::int64_t{_position} - _minimum),
                           static_cast<ULONGLONG>(std::int64_t{_maximum} - _minimum));
    return;
  }
  sIsTaskBarProgressActive = _taskBarOwner = false;
  list->SetProgressState(target, TBPF_NOPROGRESS);
}

void l_KYTDlgProgress::DeleteCWnd() {
  const HWND target = TaskBarWindow(*this);
  if (ITaskbarList3* list = target ? SystemTaskbarList() : nullptr) {
    sIsTaskBarProgressActive = _taskBarOwner = false;
    list->SetProgressState(target, TBPF_NOPROGRESS);
  }
  l_KYTDlgControl::DeleteCWnd();
}
