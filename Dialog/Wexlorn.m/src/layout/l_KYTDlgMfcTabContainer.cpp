/*
 * Keeps a set of tab pages behind a strip of tabs, shows one page at a time, and draws the frame
 * round it. The pages and the strip's items are parallel lists, so an index means the same tab in
 * both and each change of order or number is made in both. A tab chosen in the strip comes back
 * through HideCurrentPage and ActivateCurrentPage to ShowPage, which tells the letter; SelectPage
 * goes the other way and brings the strip into line. Sizes flow outwards: RecalcLayout reads the
 * size of the current page and fits strip and container to it.
 */
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"

#include <algorithm>
#include <cmath>

#include "layout/ContainerTools.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// While one tab container lays out, the sizes that it gives make no other lay out.
bool sLayingOut = false;

constexpr UINT kKickIdle = 0x036A;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kY2Light = RGB(127, 157, 185);

// The constructor sets the margins by this answer and RecalcLayout asks again, so the answer has
// to stay the same during a container's life.
bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

int PageFrameWidth() {
  static const int width = ScaledUp(1);
  return width;
}

}  // namespace

BOOL l_KYTDlgMfcTabPage::Create(const CRect& rect, CWnd* parent, UINT id) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS | CS_PARENTDC);
  if (!className || !parent) return FALSE;
  // Without WS_VISIBLE the page starts hidden, and appears only when ShowPage or SelectPage shows
  // it.
  DWORD style = WS_CHILD;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  if (!CWnd::Create(className, L"", style, rect, parent, id)) return FALSE;
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetSafeHwnd(), true);
  return TRUE;
}

void l_KYTDlgMfcTabPage::DefaultPaint() {
  // The paint DC is needed even though nothing is drawn: it validates the update region, and
  // without it Windows would go on sending WM_PAINT.
  const CPaintDC dc(this);
  SetBkMode(dc, TRANSPARENT);
}

// Only the strip object is made here; its window waits for the first RecalcLayout that finds a
// page with a window.
l_KYTDlgMfcTabContainer::l_KYTDlgMfcTabContainer(l_KYTDlgTabContainer* letter)
    : l_KYTDlgMfcCommonClass(letter), _strip(std::make_unique<l_KYTDlgMfcTabControl>()) {
  if (IsNewerPath()) {
    _marginX = _marginY = ScaledUp(2);
  }
  if (letter) _current = letter->GetSelectedPage();
}

l_KYTDlgMfcTabContainer::~l_KYTDlgMfcTabContainer() {
  // The strip's WindowProc goes back to its container for every message, those of its destruction
  // included, so its window has to go while this object is still whole.
  if (_strip && _strip->GetSafeHwnd()) _strip->DestroyWindow();
}

l_KYTDlgTabContainer* l_KYTDlgMfcTabContainer::Container() const {
  return static_cast<l_KYTDlgTabContainer*>(GetLetter());
}

BOOL l_KYTDlgMfcTabContainer::Create(const KYTUnicodeString& name, CWnd* parent, UINT id) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS | CS_PARENTDC);
  if (!className || !parent) return FALSE;
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  // The size is provisional; RecalcLayout replaces it with one derived from the current page.
  if (!CWnd::Create(className, name.c_str(), style, CRect(0, 0, 30, 23), parent, id)) return FALSE;
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetSafeHwnd(), true);
  return TRUE;
}

int l_KYTDlgMfcTabContainer::IndexOf(const l_KYTDlgMfcTabPage* page) const {
  const auto found = std::ranges::find(_pages, page);
  return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

l_KYTDlgMfcTabPage* l_KYTDlgMfcTabContainer::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? _pages[index] : nullptr;
}

// Gives the page's place inside the container. An empty rectangle means no such page, or one
// without a window, and callers then leave placing and drawing alone.
CRect l_KYTDlgMfcTabContainer::PageRect(int index) const {
  const l_KYTDlgMfcTabPage* page = GetPage(index);
  return page && page->GetSafeHwnd() ? RectInParent(*page) : CRect();
}

void l_KYTDlgMfcTabContainer::AddPage(l_KYTDlgMfcTabPage* page) {
  _pages.push_back(page);
  // The container has to be set before AddItem, which asks it for the background colour of the new
  // item.
  _strip->SetContainer(this);
  _strip->AddItem(page->name);
  if (_current == -1) _current = 0;
  if (_pages.size() == 1 && GetSafeHwnd()) Invalidate();
}

// Keeps the same page current when an earlier one goes: with three pages and _current 2, removing
// page 0 makes it 1, and the letter is told. When the current page itself goes, its right
// neighbour takes over, or the new last page: removing 2 of three shows min(2, 1) = 1. The strip's
// RemoveItem arrives at the same index by itself.
void l_KYTDlgMfcTabContainer::RemovePage(l_KYTDlgMfcTabPage* page) {
  const int index = IndexOf(page);
  if (index < 0) return;
  const bool wasCurrent = index == _current;
  _pages.erase(_pages.begin() + index);
  _strip->RemoveItem(index);
  if (_current > index) {
    --_current;
    if (Container()) Container()->SetSelectedPage(_current, false);
  }
  if (_pages.empty()) _current = -1;
  if (wasCurrent && GetSafeHwnd() && !_pages.empty()) ShowPage(std::min(index, GetPageCount() - 1), true);
  const l_KYTDlgWindow* window = Container() ? Container()->GetWindowFather() : nullptr;
  if (window && window->GetCWnd() && window->GetCWnd()->IsWindowVisible() && wasCurrent && !_pages.empty() &&
      _strip->GetSafeHwnd()) {
    _strip->SetFocus();
  }
  if (_pages.empty() && GetSafeHwnd()) l_KYTDialog::ClearWindow(this, true);
}

void l_KYTDlgMfcTabContainer::PlaceBelowStrip(l_KYTDlgMfcTabPage& page) {
  if (_strip->GetSafeHwnd()) {
    // Only the stacking order changes: the page comes directly after the strip, so the strip stays
    // above it.
    page.SetWindowPos(_strip->GetSafeHwnd(), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  }
}

// Puts the page where the current one stands. It does not hide the former page; on a choice in the
// strip, HideCurrentPage has done that already.
bool l_KYTDlgMfcTabContainer::ShowPage(int index, bool notify) {
  // Has to be read before _current changes, since it is the former page's place that the new page
  // takes over.
  const CRect place = PageRect(_current);
  if (!place.IsRectEmpty()) l_KYTDialog::ClearWindow(this, false);
  _current = index;
  l_KYTDlgMfcTabPage* page = GetPage(index);
  // The index is kept although there is no window to show yet; CreateStrip shows the page later.
  if (!page || !page->GetSafeHwnd()) return true;
  if (!place.IsRectEmpty()) {
    page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceBelowStrip(*page);
  }
  page->ShowWindow(SW_SHOW);
  page->EnableWindow(TRUE);
  if (notify && Container()) Container()->OnTabPageActivate(_current);
  return true;
}

void l_KYTDlgMfcTabContainer::SelectPage(int index) {
  if (l_KYTDlgMfcTabPage* shown = GetPage(_current); shown && shown->GetSafeHwnd()) shown->ShowWindow(SW_HIDE);
  _current = index;
  l_KYTDlgMfcTabPage* page = GetPage(index);
  if (!page || !page->GetSafeHwnd()) return;
  if (const CRect place = PageRect(index); !place.IsRectEmpty()) {
    page->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceBelowStrip(*page);
  }
  page->ShowWindow(SW_SHOW);
  page->EnableWindow(TRUE);
  if (_strip->GetSafeHwnd()) {
    _strip->SetFocus();
    // The strip still holds the former index here, so the HideCurrentPage that it calls hides the
    // former page and not the one just shown.
    _strip->SetCurSel(_current, false);
  }
}

// Goes by the strip's selection and not by _current, because SelectPage has already moved _current
// when the strip calls this.
bool l_KYTDlgMfcTabContainer::HideCurrentPage() {
  if (!_strip) return false;
  if (l_KYTDlgMfcTabPage* page = GetPage(_strip->GetCurSel()); page && page->GetSafeHwnd()) page->ShowWindow(SW_HIDE);
  return true;
}

// The strip changes its selection before it calls this, so GetCurSel names the newly chosen tab. A
// page whose letter is disabled is refused.
bool l_KYTDlgMfcTabContainer::ActivateCurrentPage() {
  const int index = _strip->GetCurSel();
  const l_KYTDlgMfcTabPage* page = GetPage(index);
  const l_KYTDialog* letter = page ? page->GetLetter() : nullptr;
  if (!page || (letter && letter->GetSensitivity() == KYTDlgDisable)) return false;
  ShowPage(index, true);
  return true;
}

bool l_KYTDlgMfcTabContainer::CreateStrip() {
  ShowPage(_current, false);
  const l_KYTDlgMfcTabPage* page = GetPage(_current);
  if (!page || !page->GetSafeHwnd()) return false;
  if (!_strip->Create(l_KYTDlgMfcTabControl::kStyle, CRect(0, 0, 100, 10), this, l_KYTDlgMfcTabControl::kId))
    return false;
  // The first call could not stack the page under the strip, which had no window then; this one
  // does. The RecalcLayout that follows finds the strip's window and so does not come back here.
  ShowPage(_current, false);
  RecalcLayout();
  // The focus would activate a dialog box that is not shown yet, and take the keyboard from the one in use; the box
  // gives the focus to its first field when it appears.
  if (::IsWindowVisible(GetSafeHwnd())) _strip->SetFocus();
  _strip->SetCurSel(_current, false);
  return true;
}

// Works from the inside out: the page's size and the strip's height give the container's size. On
// the newer path with margins of 2, a page of 400 by 300 under a strip 30 high gives a container
// of 404 by 332, with the page at (2, 30).
void l_KYTDlgMfcTabContainer::RecalcLayout() {
  if (_pages.empty() || !_strip) return;
  const ScopedValue layingOut(sLayingOut, true);
  // A strip just made has been laid out by the nested call.
  if (!_strip->GetSafeHwnd() && CreateStrip()) return;
  const l_KYTDlgMfcTabPage* page = GetPage(_current);
  const CRect place = page && page->GetSafeHwnd() ? page->GetWindowRect() : CRect();
  const bool newer = IsNewerPath();
  const int width = place.Width() + 2 * _marginX + (newer ? 0 : 3);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (newer) {
    // The height of 0 is only a trigger: the strip's OnSize replaces it with the height that its
    // tabs need, which is why the height is read back afterwards.
    _strip->SetWindowPos(nullptr, 0, 0, width, 0, flags);
  } else {
    _strip->SetWindowPos(nullptr, _marginX, _marginY, width - 2 * _marginX, 0, flags);
  }
  const int stripHeight = _strip->GetWindowRect().Height();
  const int height = newer ? place.Height() + _marginY + stripHeight : place.Height() + 3 * _marginY + 4 + stripHeight;
  if (newer) {
    UINT sizing = SWP_NOMOVE | flags;
    if (l_KYTDlgVersioning::IsNoFlickeringActivated()) sizing |= SWP_NOCOPYBITS;
    SetWindowPos(nullptr, 0, 0, width, height, sizing);
  } else {
    CRect outer(0, 0, width, height);
    // Adds the borders that the window's styles call for, so that the client area, not the outer
    // window, gets the computed size.
    AdjustWindowRectEx(&outer, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOMOVE | flags);
  }
  if (l_KYTDlgMfcTabPage* current = GetPage(_current); current && current->GetSafeHwnd()) {
    if (newer) {
      current->SetWindowPos(nullptr, _marginX, stripHeight, place.Width(), place.Height(), flags);
    } else {
      // The width comes out as place.Width() again, because it takes off what was added above: two
      // margins and 3.
      current->SetWindowPos(nullptr, _marginX + 1, _marginY + stripHeight, width - 2 * _marginX - 3, place.Height(),
                            flags);
    }
  }
}

// Each entry of the order is an old index at its new position: pages A, B, C with {2, 0, 1} become
// C, A, B. Every old index has to occur exactly once; only the length is checked.
void l_KYTDlgMfcTabContainer::ReorderPages(const std::vector<int>& order) {
  // Only pages whose windows are all made can be put in another order.
  if (_pages.empty() || order.size() != _pages.size()) return;
  const l_KYTDlgMfcTabPage* current = GetPage(_strip->GetCurSel());
  std::vector<l_KYTDlgMfcTabPage*> pages;
  for (const int old : order) pages.push_back(_pages[old]);
  _pages = std::move(pages);
  _strip->ReorderItems(order);
  // The page that showed keeps showing; the letter's selection follows in its update.
  if (const int index = IndexOf(current); index >= 0) {
    _current = index;
    // The strip still holds the old index. If the page moved from 1 to 2, SetCurSel hides the page
    // that now stands at 1 and leaves the shown one alone.
    _strip->SetCurSel(index, false);
  }
  RecalcLayout();
}

void l_KYTDlgMfcTabContainer::SetPageTitle(int index, const KYTUnicodeString& text) {
  if (l_KYTDlgMfcTabPage* page = GetPage(index)) page->name = text;
  _strip->SetItemText(index, text);
}

void l_KYTDlgMfcTabContainer::SetPageSensitivity(l_KYTDlgMfcTabPage* page, bool enabled) {
  // For a page that is not held here IndexOf gives -1, which the strip ignores; the same goes for
  // icons and images.
  _strip->SetItemSensitivity(IndexOf(page), enabled);
}

void l_KYTDlgMfcTabContainer::SetPageIcon(l_KYTDlgMfcTabPage* page, const KYTString& name) {
  _strip->SetItemIcon(IndexOf(page), name);
}

void l_KYTDlgMfcTabContainer::SetPageImage(l_KYTDlgMfcTabPage* page, KBITMAP* image, KBITMAP* mask, int width,
                                           int height) {
  _strip->SetItemImage(IndexOf(page), image, mask, width, height);
}

// The system's highlight colour is used unless it is white under LookY2; then (127, 157, 185)
// takes its place, except in an MDI child, which keeps white.
COLORREF l_KYTDlgMfcTabContainer::GetBackgroundColor() const {
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  if (!l_KYTInteractiveApplication::LookY2 || light != kWhite) return light;
  const l_KYTDlgWindow* window = Container() ? Container()->GetWindowFather() : nullptr;
  const bool inMDIChild = window && window->IsAKindOf(Kind::Dialog) && window->HasStyle(KYTDlgWndChildMDI);
  return inMDIChild ? light : kY2Light;
}

void l_KYTDlgMfcTabContainer::OnActivate(UINT state, HWND other, BOOL minimized) {
  // Posted, not sent, so that it is handled after the activation has run its course.
  PostMessage(kKickIdle, 0, 0);
  l_KYTDlgMfcCommonClass::OnActivate(state, other, minimized);
}

void l_KYTDlgMfcTabContainer::OnSetFocus(HWND) {
  // The container is the tab stop, but the strip handles the keys, so the focus is passed on.
  if (_strip && _strip->GetSafeHwnd()) _strip->SetFocus();
}

void l_KYTDlgMfcTabContainer::OnSize(UINT type, int width, int height) {
  l_KYTDlgMfcCommonClass::OnSize(type, width, height);
  // RecalcLayout resizes this window and so brings about another OnSize; the flag keeps that one
  // from laying out again.
  if (_pages.empty() || sLayingOut || !_strip) return;
  RecalcLayout();
  _strip->SetCurSel(_current, false);
}

// Draws the frame on three sides, as the strip closes the top. For a page from (10, 30) to (410,
// 330) the light line runs at x = 9, the shadow at x = 410 and y = 331, and the dark line one
// pixel further out.
void l_KYTDlgMfcTabContainer::DefaultPaint() {
  const CPaintDC dc(this);
  SetBkMode(dc, TRANSPARENT);
  CRect page = PageRect(_current);
  if (page.IsRectEmpty()) return;
  page.InflateRect(1, 1);
  const auto line = [&dc](COLORREF colour, std::initializer_list<POINT> points) { DrawPolyline(dc, colour, points); };
  line(GetBackgroundColor(), {{page.left, page.top}, {page.left, page.bottom}});
  line(GetSysColor(COLOR_BTNSHADOW),
       {{page.left, page.bottom}, {page.right - 1, page.bottom}, {page.right - 1, page.top}});
  line(GetSysColor(COLOR_BTNTEXT),
       {{page.right, page.top}, {page.right, page.bottom + 1}, {page.left - 1, page.bottom + 1}});
}

// Draws the three-sided frame as filled bars, so that its thickness follows the scale. With w = 1
// and a page ending at x = 410, the shadow fills 410 to 411 and the dark bar 411 to 412.
bool l_KYTDlgMfcTabContainer::PrintHook(HDC dc) {
  const CRect page = PageRect(_current);
  if (page.IsRectEmpty()) return true;
  l_KYTDlgGdiplusGraphics graphics(dc);
  const int w = PageFrameWidth();
  graphics.FillRect(CRect(page.left - w, page.top, page.left, page.bottom), GetBackgroundColor());
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  graphics.FillRect(CRect(page.left - w, page.bottom, page.right + w, page.bottom + w), shadow);
  graphics.FillRect(CRect(page.right, page.top, page.right + w, page.bottom + w), shadow);
  const COLORREF dark = GetSysColor(COLOR_BTNTEXT);
  graphics.FillRect(CRect(page.left - w, page.bottom + w, page.right + 2 * w, page.bottom + 2 * w), dark);
  graphics.FillRect(CRect(page.right + w, page.top, page.right + 2 * w, page.bottom + 2 * w), dark);
  return true;
}
