// The order in which Tab goes through the controls.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinnerEdit.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// Windows whose tops round to the same multiple of this lie in one row.
constexpr int kRowHeight = 10;
constexpr KYTULONG64 kLogicalContainerStyle = 0x400000;
constexpr KYTULONG64 kHiddenToolBarStyle = 0x2000000;

std::pair<int, int> RowAndLeft(const CWnd* window) {
  // A top of 96 gives (96 + 5) / 10 = 10 and a top of 104 gives 10 as well, so both lie in one
  // row, while 105 gives 11. A missing window counts as row 0, left 0.
  const CRect rect = window ? window->GetWindowRect() : CRect();
  return {(rect.top + kRowHeight / 2) / kRowHeight, rect.left};
}

bool LiesInHiddenToolBar(const l_KYTDialog& letter) {
  for (const l_KYTDialog* ancestor = letter.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    // The style alone is not enough: the ancestor must also be of the named tool bar class.
    const char* className = ancestor->HasStyle(kHiddenToolBarStyle) ? ancestor->IsA() : nullptr;
    if (className && std::string_view(className) == "KYTFrmToolBar") return true;
  }
  return false;
}

bool LiesOnUnselectedPage(const l_KYTDialog& control) {
  // The climb stops at the nearest page or container. If a container comes first, the control lies
  // on no page of it and the answer is false.
  const l_KYTDialog* page = control.GetParent();
  while (page && !page->IsAnyOf(Kind::TabPage, Kind::TabContainer)) page = page->GetParent();
  const l_KYTDialog* container =
      page && page->IsAKindOf(Kind::TabPage) ? page->FindAncestor(Kind::TabContainer) : nullptr;
  const l_KYTDialog* selected = container ? container->GetSelectedPageLetter() : nullptr;
  return selected && selected->GetName() != page->GetName();
}

// The order of the tests matters. A foreign host is accepted even without WS_TABSTOP, and an icon
// box before its kind is checked further. In a hidden tool bar, edit-like windows still take the
// focus.
bool TakesTabStop(const l_KYTDialog& letter, const CWnd& tabStop, bool logicalVisibility) {
  if (letter.IsAKindOf(Kind::ForeignHost)) return true;
  if (!(tabStop.GetStyle() & WS_TABSTOP)) return false;
  if (letter.IsAKindOf(Kind::IconBox)) return true;
  if (!letter.IsAnyOf(Kind::Control, Kind::TabContainer)) return false;
  if (logicalVisibility && letter.IsAKindOf(Kind::Control) && LiesOnUnselectedPage(letter)) return false;
  return !LiesInHiddenToolBar(letter) || IsEditLikeWindow(tabStop.GetSafeHwnd());
}

}  // namespace

// These two lists are shared by all dialogs and filled in step: an entry of lstFocusGeo is the
// window whose position decides the place of the lstFocus entry with the same index.
l_KYTDlgList l_KYTDialog::lstFocus;
l_KYTDlgList l_KYTDialog::lstFocusGeo;

// Appends the tab stops below this object in tree order, without emptying the lists, which the
// outermost caller must do first.
void l_KYTDialog::FillFocusList(bool logicalVisibility) {
  // The parameter is a copy, so the switch to logical visibility holds for this container's
  // descendants and not for its brothers.
  if (IsAKindOf(Kind::Container) && HasStyle(kLogicalContainerStyle) && IsShown()) logicalVisibility = true;
  for (l_KYTDialog* child : GetChildren()) {
    CWnd* tabStop = child->IsBuilt() && !child->IsAnyOf(Kind::Window, Kind::Menu) ? child->GetTabstopCWnd() : nullptr;
    if (!tabStop) continue;
    const DWORD style = tabStop->GetStyle();
    // Logically, only a widget told to hide is hidden: one neither shown nor hidden still counts.
    const bool hidden = logicalVisibility ? child->GetVisibility() == KYTDlgHide : (style & WS_VISIBLE) == 0;
    // A disabled or hidden child is skipped together with everything inside it.
    if ((style & WS_DISABLED) || hidden) continue;

    if (TakesTabStop(*child, *tabStop, logicalVisibility)) {
      lstFocus.insertTail(tabStop);
      lstFocusGeo.insertTail(child->GetCWnd());
    }
    // Icon boxes and foreign hosts count as a single stop, so their children are not visited.
    if (!child->IsAnyOf(Kind::IconBox, Kind::ForeignHost)) child->FillFocusList(logicalVisibility);
  }
}

void l_KYTDialog::FillFocusListOrdered() {
  lstFocus.empty();
  lstFocusGeo.empty();
  FillFocusList(false);

  using Entry = std::pair<std::pair<int, int>, void*>;
  std::vector<Entry> entries;
  for (int index = 0; index < lstFocus.getCount(); ++index) {
    entries.emplace_back(RowAndLeft(static_cast<CWnd*>(lstFocusGeo[index])), lstFocus[index]);
  }
  // Controls at (top 12, left 200), (14, 20) and (40, 5) fall in rows 1, 1 and 4, so Tab visits
  // the one at left 20, then 200, then 5. A stable sort keeps tree order where row and left are
  // equal.
  std::ranges::stable_sort(entries, {}, &Entry::first);
  // The sorted order is written back to lstFocus alone. lstFocusGeo stays in tree order, so from
  // here on their indexes no longer match.
  std::ranges::transform(entries, lstFocus.begin(), &Entry::second);
}

// Scrolls the nearest suitable container so that the focused control comes into view. Nothing
// moves when the window's last event was its activation.
void l_KYTDialog::MakeCtrlWithFocusVisible(CWnd* focus) const {
  const l_KYTDlgWindow* window = IsAKindOf(Kind::Window) ? static_cast<const l_KYTDlgWindow*>(this) : GetWindowFather();
  if (!focus || !focus->GetSafeHwnd() || (window && window->GetLastCalledEvent() == l_KYTDlgWindow::ActivationEvent)) {
    return;
  }
  l_KYTDialog* container = nullptr;
  for (HWND above = ::GetParent(focus->GetSafeHwnd()); above && !container; above = ::GetParent(above)) {
    l_KYTDialog* letter = LetterLink::LetterOf(above);
    const bool scrolls = (GetWindowLongW(above, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
    // The handle must be the letter's own, since a letter can also be found from other windows
    // that belong to it.
    if (letter && letter->IsAKindOf(Kind::Container) && letter->GetHwnd() == above && scrolls &&
        letter->HasStyle(kLogicalContainerStyle)) {
      container = letter;
    }
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(WINDOWPLACEMENT);
  if (!container || !GetWindowPlacement(focus->GetSafeHwnd(), &placement)) return;

  // The field of a spinner lies inside the spinner's window, which stands for it.
  const auto standIn = [](HWND window) {
    const bool isField = CWnd::FromHandleAs<l_KYTDlgMfcSpinnerEdit>(window) != nullptr;
    return isField ? ::GetParent(window) : window;
  };
  const HWND shown = standIn(focus->GetSafeHwnd());
  CRect rect;
  ::GetWindowRect(shown, &rect);
  // If the window found at the centre is the control itself, it is visible enough. A control with
  // only its edges covered is thus left where it is.
  if (standIn(WindowFromPoint(rect.CenterPoint())) == shown) return;
  container->ScrollIntoView(rect);
}
