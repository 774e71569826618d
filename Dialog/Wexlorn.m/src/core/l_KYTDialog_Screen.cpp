#include <algorithm>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

// TODO(core): MakeRectVisible, CheckBoundaries, GetNearestMonitorRect, MakeHelpVisible, IsPartiallyOrTotallyHidden.

bool l_KYTDialog::IsPointInFamilyRect(const BPoint& point) const {
  if (!IsShown() || !GetHwnd()) return false;
  return GetCWnd()->GetWindowRect().PtInRect(point) ||
         std::ranges::any_of(GetChildren(),
                             [&](const l_KYTDialog* child) { return child->IsPointInFamilyRect(point); });
}

bool l_KYTDialog::LiesInFatherAt(CPoint screenPoint) const {
  return _built && !IsAnyOf(Kind::Menu, Kind::MenuItem) && GetHwnd() &&
         GetCWnd()->GetWindowRect().PtInRect(screenPoint);
}

void l_KYTDialog::FindDlgUnderCursor(CPoint screenPoint, l_KYTDlgList& found) {
  found.insertTail(this);
  if (!GetApplication()) return;

  // A window that shifts its contextual menus is shown somewhere else by the host, and its own windows may be hidden.
  const l_KYTDialog* window = GetWindowFather();
  const bool isTranslated = window && window->_contextualMenuOffset != CSize();
  const bool trustsStoredVisibility = GetApplication()->IsInitInASecondaryThread();
  for (l_KYTDialog* child : GetChildren()) {
    if (!child->LiesInFatherAt(screenPoint)) continue;
    const bool isVisible = child->IsShown() && (trustsStoredVisibility || child->GetCWnd()->IsWindowVisible());
    if (isVisible || isTranslated) child->FindDlgUnderCursor(screenPoint, found);
  }
}
