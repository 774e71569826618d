/*
 * Keeps an ordered list of tab pages and the index of the selected one, and mirrors both in a
 * native tab window. Methods that alter the list or the selection mostly just record a change;
 * update then carries the changes out in a fixed order: children, size, selection, titles. Pages
 * enter and leave the list themselves through addPage and removePage, so loops that can trigger
 * this run over a copy. The window addresses tabs by index, so its order has to match the page
 * list. A selection can also be saved to a replay record by page name and restored from it.
 */
#include "wexlorn/layout/l_KYTDlgTabContainer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "layout/ContainerTools.h"
#include "platform/record/KYTMarshal.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

/// What the strip and the frame add to the largest page.
constexpr CSize kChrome(18, 68);
// Width and height of a container that has no size yet and cannot derive one, because its pages
// measure nothing or its native window does not exist.
constexpr int kEmptySide = 200;
constexpr int kMissingPageCode = 10;
constexpr int kTraceLabelWidth = 21;

// Accepts count distinct values that all lie in 0..count-1, which is enough to make them a
// permutation. {2, 0, 1} passes; {0, 0, 1} fails at the repeated 0 and {0, 3, 1} at the 3. The
// count must not be negative, which the caller ensures by comparing it with the page count first.
bool IsPermutation(const int* order, int count) {
  std::vector<bool> seen(count, false);
  for (int place = 0; place < count; ++place) {
    // The range tests stand before the lookup, so seen is never indexed outside its bounds.
    if (order[place] < 0 || order[place] >= count || seen[order[place]]) return false;
    seen[order[place]] = true;
  }
  return true;
}

}  // namespace

l_KYTDlgTabContainer::l_KYTDlgTabContainer(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                           KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::TabContainer) {
  ReplaceStyle(KYTDlgFraNoTitle, style & KYTDlgFraNoTitle);
}

l_KYTDlgTabContainer::~l_KYTDlgTabContainer() = default;

// The cast relies on Build, which creates this container's window with exactly this type. The
// result can be null, so callers test it.
l_KYTDlgMfcTabContainer* l_KYTDlgTabContainer::GetContainerWindow() const {
  return static_cast<l_KYTDlgMfcTabContainer*>(GetCWnd());
}

l_KYTDlgTabPage* l_KYTDlgTabContainer::GetPagePtr(int index) const {
  return index >= 0 && index < GetPageCount() ? _pages[index] : nullptr;
}

const l_KYTDialog* l_KYTDlgTabContainer::GetSelectedPageLetter() const {
  return GetSelectedPagePtr();
}

// Compares addresses, not names, and answers kNoPage for a dialog that is not in the list.
int l_KYTDlgTabContainer::GetPageIndex(const l_KYTDialog* page) const {
  const auto found = std::ranges::find(_pages, page);
  return found == _pages.end() ? kNoPage : static_cast<int>(found - _pages.begin());
}

// Called by the constructor of a page and again when a page is reparented; a page already listed
// is not added twice.
void l_KYTDlgTabContainer::addPage(l_KYTDlgTabPage* page) {
  if (GetPageIndex(page) == kNoPage) _pages.push_back(page);
}

void l_KYTDlgTabContainer::removePage(l_KYTDlgTabPage* page) {
  const int index = GetPageIndex(page);
  if (index == kNoPage) return;
  _pages.erase(_pages.begin() + index);
  // Pages behind the removed one move down a place, so the index follows: with pages A, B, C and C
  // selected, removing A turns 2 into 1, still C. If the selected page itself goes, the index
  // stays and now means the page that came after it.
  if (_selected > index) --_selected;
  // The last page gone, its neighbour before it takes its place; with no page left nothing is selected.
  _selected = std::min(_selected, GetPageCount() - 1);
}

void l_KYTDlgTabContainer::Build() {
  const Hold hold(this);
  // Its strip and its pages take the commands; the container itself answers to no id.
  if (BeginBuild(ControlId::None)) {
    auto& window = MakeWindow<l_KYTDlgMfcTabContainer>(this);
    window.Create(GetName(), GetParent()->GetCWnd(), GetID());
    if (GetHwnd()) {
      window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
      MakeDropTarget();
    }
    // A size of 0 by 0 tells SizePages to derive the size from the pages.
    SetRectWidth(0);
    SetRectHeight(0);
    SetUpdateStateFlag(Change::Visibility | Change::Size);
  }
  // Reached whether or not a window was just made, so a repeated call still carries out pending
  // changes.
  update(0);
}

void l_KYTDlgTabContainer::SetVisibility(unsigned long visibility) {
  l_KYTDlgBox::SetVisibility(visibility);
  const l_KYTDlgMfcTabContainer* window = GetContainerWindow();
  const l_KYTDlgMfcTabControl* strip = window ? window->GetTabControl() : nullptr;
  // A container shown with pages but without a native strip asks for another size pass, which
  // recalculates the window's layout.
  if (visibility == KYTDlgShow && strip && !strip->GetSafeHwnd() && !_pages.empty()) RequestChange(Change::Size);
}

void l_KYTDlgTabContainer::DeleteCWnd() {
  l_KYTDlgBox::DeleteCWnd();
}

// Takes the largest height and the largest width separately, possibly from different pages, and
// adds the chrome. Pages of 100 high by 300 wide and 150 high by 120 wide give 218 high by 318
// wide. If either pointer is null, neither value is written.
void l_KYTDlgTabContainer::GetMinRectDimensions(int* height, int* width) {
  if (!height || !width) return;
  int tallest = 0;
  int widest = 0;
  for (l_KYTDlgTabPage* page : _pages) {
    int pageHeight = 0;
    int pageWidth = 0;
    page->GetMinRectDimensions(&pageHeight, &pageWidth);
    tallest = std::max(tallest, pageHeight);
    widest = std::max(widest, pageWidth);
  }
  *height = tallest + kChrome.cy;
  *width = widest + kChrome.cx;
}

bool l_KYTDlgTabContainer::IsOpen() const {
  return HasStyle(KYTDlgShow) && HasStyle(KYTDlgEnable);
}

l_KYTDialog* l_KYTDlgTabContainer::GetFirstEditable() {
  l_KYTDlgTabPage* page = GetSelectedPagePtr();
  return page && IsOpen() ? page->GetFirstEditable() : nullptr;
}

void l_KYTDlgTabContainer::BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) {
  l_KYTDlgTabPage* page = GetSelectedPagePtr();
  // The link setting of an outer box arrives in linked and is kept, so the page is searched if
  // either that box or this container asks for it.
  linked |= static_cast<int>(GetStyle() & KYTDlgPowerInputLink);
  if (page && IsOpen() && linked) page->BuildPowerInputFieldList(fields, linked);
}

// The strip takes the tab stop, not the container around it, and only once it has a native window.
CWnd* l_KYTDlgTabContainer::GetTabstopCWnd() const {
  const l_KYTDlgMfcTabContainer* window = GetContainerWindow();
  return window && window->GetTabControl()->GetSafeHwnd() ? window->GetTabControl() : nullptr;
}

void l_KYTDlgTabContainer::FindDlgUnderCursor(CPoint screenPoint, l_KYTDlgList& found) {
  found.insertTail(this);
  // Whether the page shows is not asked: a translated menu, and an interface run on a secondary thread, also find the
  // objects of hidden windows.
  l_KYTDlgTabPage* page = GetSelectedPagePtr();
  // Both the point and the window rectangle are in screen coordinates. Only the selected page is
  // asked, because SizePages puts the pages on the same rectangle and the others would match too.
  if (page && page->GetCWnd() && page->GetCWnd()->GetWindowRect().PtInRect(screenPoint)) {
    page->FindDlgUnderCursor(screenPoint, found);
  }
}

void l_KYTDlgTabContainer::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgTabContainer"));
  l_KYTDlgBox::BuildSpeechDlgList(list);
}

void l_KYTDlgTabContainer::SetSelectedPage(int index, int notify) {
  if (index < 0 || index >= GetPageCount()) return;
  // The index is set before the notification goes out, so a listener already reads the new
  // selection.
  _selected = index;
  RequestChange(Change::Selection);
  if (notify) Advise(GetTabSelectNotification());
}

void l_KYTDlgTabContainer::SetSelectedPage(l_KYTDialog* page, int notify) {
  if (const int index = GetPageIndex(page); index != kNoPage) SetSelectedPage(index, notify);
}

void l_KYTDlgTabContainer::OnTabPageActivate(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  _selected = index;
  RequestChange(Change::Selection);
  // Here the notification depends on the container being built, not on a choice of the caller as
  // in SetSelectedPage.
  if (IsBuilt()) Advise(GetTabSelectNotification());
}

void l_KYTDlgTabContainer::RemoveAllPages() {
  if (_pages.empty()) return;
  const Hold hold(this);
  // Moving the selection from the first page to the last keeps it there while the pages go from
  // the front. With three pages it runs 2, 1, 0 on the same page until that one is removed too.
  if (_selected == 0) {
    _selected = GetPageCount() - 1;
    SetUpdateStateFlag(Change::Selection);
    update(0);
  }
  // Destroy makes each page remove itself from _pages, which would invalidate an iteration over
  // the list itself.
  for (l_KYTDlgTabPage* page : std::vector(_pages)) {
    page->Destroy(true);
    page->Reparent(nullptr);
  }
  _pages.clear();
  _selected = kNoPage;
  RequestChange(Change::Size);
}

// The selected page stays selected, wherever it goes.
void l_KYTDlgTabContainer::SwitchPages(const int* order, int count) {
  // order[place] is the present index of the page that goes to place. Pages A, B, C with {2, 0, 1}
  // become C, A, B, and a selection on A moves from 0 to 1.
  const auto rearranges = [&] { return order && count == GetPageCount() && IsPermutation(order, count); };
  if (!rearranges()) return;
  const Hold hold(this);
  // Pending changes are carried out first, so that the window has caught up with the list before
  // its tabs are rearranged.
  if (IsBuilt()) update(0);
  // What the update told the host may have taken pages away, and the order no longer fits.
  if (!rearranges()) return;
  // The page is remembered by address, because its index is about to mean another page.
  const l_KYTDlgTabPage* selected = GetSelectedPagePtr();
  std::vector<l_KYTDlgTabPage*> pages;
  for (int place = 0; place < count; ++place) pages.push_back(_pages[order[place]]);

  // Without a built window the child list is rearranged instead. Slots that hold pages receive the
  // pages in their new order and other children stay put: A, x, B, C becomes C, x, A, B.
  if (!IsBuilt()) {
    std::vector<l_KYTDialog*> children(GetChildren().begin(), GetChildren().end());
    for (l_KYTDialog*& child : children) {
      if (const int index = GetPageIndex(child); index != kNoPage) child = pages[index];
    }
    // Must follow the loop above, whose GetPageIndex calls need the old order.
    _pages = std::move(pages);
    ReorderChildren(children);
    if (selected) _selected = GetPageIndex(selected);
    return;
  }
  _pages = std::move(pages);
  if (selected) _selected = GetPageIndex(selected);
  if (l_KYTDlgMfcTabContainer* window = GetContainerWindow()) window->ReorderPages(std::vector(order, order + count));
  RequestChange(Change::Selection);
}

// The steps build on each other: BuildPages flags a new size, which the next step takes at once,
// and the selection is shown only after the pages have their place.
void l_KYTDlgTabContainer::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::Children, forced)) BuildPages();
  if (!IsBuilt()) return;
  if (TakeChange(Change::Size)) SizePages();
  if (TakeChange(Change::Selection)) ShowSelection();
  if (TakeChange(Change::Title) && GetContainerWindow()) {
    // A page requests a title change without saying which page it is, so the labels of all tabs
    // are set again.
    for (int index = 0; index < GetPageCount(); ++index) {
      GetContainerWindow()->SetPageTitle(index, _pages[index]->GetTitle());
    }
  }
  l_KYTDlgBox::update(forced);
}

void l_KYTDlgTabContainer::BuildPages() {
  // An index that names no page, as after a replay that did not find its page, falls back to the
  // first one.
  if ((_selected < 0 || _selected >= GetPageCount()) && !_pages.empty()) _selected = 0;
  for (l_KYTDlgTabPage* page : std::vector(_pages)) {
    if (!page->IsBuilt()) page->Build();
    if (CWnd* window = page->GetCWnd()) window->ShowWindow(page == GetSelectedPagePtr() ? SW_SHOW : SW_HIDE);
  }
  // Also builds the children that are not tab pages.
  ForEachChild(&l_KYTDialog::Build);
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgTabContainer::SizePages() {
  l_KYTDlgMfcTabContainer* window = GetContainerWindow();
  if (GetRectWidth() == 0 && GetRectHeight() == 0) {
    int width = 0;
    int height = 0;
    for (l_KYTDlgTabPage* page : _pages) {
      DRECT rect;
      page->GetRectDimensions(&rect);
      width = std::max(width, rect.dx);
      height = std::max(height, rect.dy);
    }
    for (l_KYTDlgTabPage* page : _pages) {
      if (CWnd* pageWindow = page->GetCWnd()) pageWindow->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER);
    }
    // With a native window, the frame is laid out around the resized pages and its outer size
    // becomes the container's size.
    if (width >= 1 && height >= 1 && window && window->GetSafeHwnd()) {
      window->RecalcLayout();
      const CRect own = window->GetWindowRect();
      SetRectWidth(own.Width());
      SetRectHeight(own.Height());
    } else {
      SetRectWidth(kEmptySide);
      SetRectHeight(kEmptySide);
    }
  }
  if (!window || !window->GetSafeHwnd()) return;
  {
    const auto changing = ChangingNativeWindow();
    window->SetWindowPos(nullptr, 0, 0, GetRectWidth(), GetRectHeight(), SWP_NOZORDER | SWP_NOMOVE);
  }
  window->RecalcLayout();
  const l_KYTDlgMfcTabPage* first = _pages.empty() ? nullptr : _pages.front()->GetPageWindow();
  if (first && first->GetSafeHwnd()) {
    const CRect place = RectInParent(*first);
    const CRect own = window->GetWindowRect();
    // The page absorbs the difference between the wanted and the actual outer size. If 400 is
    // wanted, the window measures 390 and the page 372, the page becomes 372 + 400 - 390 = 382
    // wide.
    const int width = place.Width() + GetRectWidth() - own.Width();
    const int height = place.Height() + GetRectHeight() - own.Height();
    // The first page's place goes to the other pages too, so switching tabs does not shift the
    // content.
    for (l_KYTDlgTabPage* page : std::vector(_pages))
      page->SetRectDimensions(place.left, place.top, height, width, true, true);
    if (_pages.size() == 1) window->Invalidate();
    window->RecalcLayout();
  }
}

void l_KYTDlgTabContainer::ShowSelection() {
  l_KYTDlgMfcTabContainer* window = GetContainerWindow();
  if (!GetSelectedPagePtr() || !window || !window->GetSafeHwnd()) return;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) {
    window->Invalidate();
  } else {
    ClearWindow(window, false);
  }
  window->SelectPage(_selected);
  ModifyPowerInput();
  window->RecalcLayout();
  // GetFirstEditable yields null when the container is hidden or disabled, so such a container
  // does not take the focus.
  if (const l_KYTDialog* editable = GetFirstEditable(); editable && editable->GetHwnd())
    ::SetFocus(editable->GetHwnd());
}

int l_KYTDlgTabContainer::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || IsNoSaveState() || !IsOneOf<KYTDlgTabSelectNotification>(notification) ||
      !GetSelectedPagePtr()) {
    return KYTRecord::kNotSaved;
  }
  SaveStyle(stream, "KYTDlgTabContainer", GetStyle());
  // The name is stored instead of the index, so replay finds the page even if the pages stand in
  // another order. RestoreState reads in the same sequence: style, then page.
  SaveValues(stream, GetSelectedPagePtr()->GetName());
  return KYTRecord::kSaved;
}

int l_KYTDlgTabContainer::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || !IsOneOf<KYTDlgTabSelectNotification>(notification)) return KYTRecord::kNotRestored;
  ReplayCheck(RestoreStyle(stream));
  TraceRestore("KYTDlgTabContainer", *this, *notification, kTraceLabelWidth);
  stream.ReadNextLength();
  // The record may hold a page name or an index; the data type just read decides which branch
  // applies.
  if (stream.MshLastDataType() == KYTMarshal::kText) {
    const KYTString name = Restored<KYTString>(stream);
    const auto found =
        std::ranges::find_if(_pages, [&](const l_KYTDlgTabPage* page) { return page->GetName() == name; });
    if (found == _pages.end()) {
      Print("/REPLAY/ RestoreState ERROR : The TabPage selected in the recording step:%s:\n", name.c_str());
      Print("/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
      Print("/REPLAY/ RestoreState I am a TabContainer, my name is %s\n", GetName().c_str());
      Print("/REPLAY/ RestoreState My path : %s", GetName().c_str());
      for (const l_KYTDialog* father = GetParent(); father; father = father->GetParent()) {
        Print("->%s", father->GetName().c_str());
      }
      Print("\n");
      // The lines above already name the container and its path.
      ReportReplayCode(kMissingPageCode);
      _selected = kNoPage;
    } else {
      _selected = static_cast<int>(found - _pages.begin());
    }
    TraceRecord(2, "/REPLAY/ RestoreState                      _currentTabSelected= %d, %s\n", _selected, name.c_str());
  } else if (stream.MshLastDataType() == KYTMarshal::kInt) {
    _selected = Restored<int>(stream);
    TraceRecord(2, "/REPLAY/ RestoreState                      _currentTabSelected= %d\n", _selected);
  }
  ShowReplayBubble(*this, "Select number : " + std::to_string(_selected));
  // The index is final by now, so the listeners told below read the replayed selection, or none if
  // the page was not found.
  SetUpdateStateFlag(Change::Selection);
  registerDifferUpdate();
  Advise(GetTabSelectNotification());
  return KYTRecord::kRestored;
}
