/*
 * Measures, places and scrolls a row of tabs, and turns clicks and keys into a choice of page. A
 * change to an item's content marks it unmeasured; LayoutItems then measures it and gives each tab
 * its rectangle, starting at _first, and hit testing reads those rectangles. Tabs scrolled off
 * have an empty rectangle and a tab cut at the right one narrower than its full width, and from
 * this the code tells whether arrows are needed. Each choice goes through SetCurSel, which has the
 * container hide the old page before the index changes and show the new one after.
 */
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"

#include <algorithm>
#include <cmath>

#include "core/RefusedWindows.h"
#include "layout/ContainerTools.h"
#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

constexpr UINT_PTR kScrollTimer = 15;
// In milliseconds. The timer repeats, so this is both the wait before the second scroll and the
// pace of those that follow.
constexpr UINT kScrollDelay = 500;

// The older path's tab metrics.
constexpr int kOlderGap = 2;
constexpr int kOlderInset = 2;
constexpr int kOlderTextMargin = 10;
constexpr int kOlderStripMargin = 3;

struct ArrowMetrics {
  int width = 0;  ///< Of both arrows together.
  int height = 0;
};

// Shared by all strips and zero until the first one is created.
ArrowMetrics sArrows;

// Takes the size from the system's left arrow bitmap, doubled in width for the pair: a bitmap of
// 16 by 16 gives 32 by 16. If the bitmap can't be loaded the width stays 0 and the next strip
// created tries again.
void MeasureArrows() {
  if (sArrows.width > 0) return;
  const HBITMAP arrow = LoadBitmapW(nullptr, MAKEINTRESOURCEW(OBM_LFARROW));
  BITMAP info{};
  if (arrow && GetObjectW(arrow, sizeof(info), &info)) sArrows = {.width = 2 * info.bmWidth, .height = info.bmHeight};
  if (arrow) DeleteObject(arrow);
}

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

}  // namespace

// LayoutItems cuts the rectangle of a tab that runs out of room but leaves fullWidth alone, so
// comparing the two reveals the cut.
bool l_KYTDlgMfcTabItem::IsFullyShown() const {
  return IsPlaced() && rect.Width() >= fullWidth;
}

l_KYTDlgMfcTabControl::l_KYTDlgMfcTabControl() = default;
l_KYTDlgMfcTabControl::~l_KYTDlgMfcTabControl() {
  // Done here, while the items still exist, because the messages sent during destruction come to
  // WindowProc, which tests them against the items.
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL l_KYTDlgMfcTabControl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  // Without a brush Windows paints no background of its own, which the transparent look needs.
  const HBRUSH brush = l_KYTInteractiveApplication::LookY2 ? nullptr : GetSysColorBrush(COLOR_BTNFACE);
  const wchar_t* className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW), brush);
  if (!className) return FALSE;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  if (!CreateEx(0, className, L"", style, rect, parent, id)) return FALSE;
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetSafeHwnd(), true);
  MeasureArrows();
  return TRUE;
}

void l_KYTDlgMfcTabControl::OnCreateRefused() {
  if (const l_KYTDialog* letter = _container ? _container->GetLetter() : nullptr) ReportRefusedWindow(*letter);
}

BOOL l_KYTDlgMfcTabControl::PreCreateWindow(CREATESTRUCTW& creation) {
  const l_KYTDialog* letter = _container ? _container->GetLetter() : nullptr;
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcTabControl", letter);
}

const l_KYTDlgMfcTabItem* l_KYTDlgMfcTabControl::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? _items[index].get() : nullptr;
}

void l_KYTDlgMfcTabControl::Repaint() {
  if (!GetSafeHwnd()) return;
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) {
    Invalidate();
  } else {
    l_KYTDialog::ClearWindow(this, true);
  }
}

// The new item is neither measured nor placed here; that happens at the next LayoutItems, for
// example from OnSize.
void l_KYTDlgMfcTabControl::AddItem(const KYTUnicodeString& text) {
  _items.push_back(
      std::make_unique<l_KYTDlgMfcTabItem>(text, _container ? _container->GetBackgroundColor() : COLORREF{0}));
}

void l_KYTDlgMfcTabControl::RemoveItem(int index) {
  if (!GetItem(index)) return;
  _items.erase(_items.begin() + index);
  // Keeps the same tab selected when an earlier one goes: with _current 2, removing tab 0 makes it
  // 1.
  if (_current > index) --_current;
  // The inner max keeps the upper bound from falling below 0 when the last tab goes, which
  // std::clamp does not allow. An empty strip thus has _current 0, where the container has -1.
  _current = std::clamp(_current, 0, std::max(0, GetItemCount() - 1));
  if (!GetSafeHwnd()) return;
  // The row goes back to its start, since the tabs that remain may now fit without scrolling.
  LayoutItems(0);
  _first = 0;
  Invalidate();
}

void l_KYTDlgMfcTabControl::ReorderItems(const std::vector<int>& order) {
  std::vector<std::unique_ptr<l_KYTDlgMfcTabItem>> items;
  // The items are moved out of the old list, so an index given twice would leave an empty pointer
  // in the new one. _current is not touched; the container sets it afterwards.
  for (const int old : order) items.push_back(std::move(_items[old]));
  _items = std::move(items);
  if (GetSafeHwnd()) SetFirstVisible(std::min(_first, GetItemCount() - 1));
}

l_KYTDlgMfcTabItem* l_KYTDlgMfcTabControl::Item(int index) {
  return index >= 0 && index < GetItemCount() ? _items[index].get() : nullptr;
}

// A tab whose content changed is measured and placed again.
void l_KYTDlgMfcTabControl::Remeasure(int index) {
  // The index is not checked here; the callers have found the item already.
  l_KYTDlgMfcTabItem& item = *_items[index];
  // MeasureItems passes over items that have a width, so the old one has to be wiped first.
  item.fullWidth = l_KYTDlgMfcTabItem::kUnmeasured;
  item.rect = CRect();
  if (!GetSafeHwnd()) return;
  SetFirstVisible(_first);
  EnsureVisible(index);
  l_KYTDialog::ClearWindow(this, true);
}

void l_KYTDlgMfcTabControl::SetItemText(int index, const KYTUnicodeString& text) {
  l_KYTDlgMfcTabItem* item = Item(index);
  if (!item || item->text == text) return;
  item->text = text;
  Remeasure(index);
}

void l_KYTDlgMfcTabControl::SetItemSensitivity(int index, bool enabled) {
  l_KYTDlgMfcTabItem* item = Item(index);
  if (!item || item->enabled == enabled) return;
  item->enabled = enabled;
  // Being enabled does not affect the width, so a repaint is enough.
  if (GetSafeHwnd()) Invalidate();
}

void l_KYTDlgMfcTabControl::SetItemImage(int index, KBITMAP* image, KBITMAP* mask, int width, int height) {
  l_KYTDlgMfcTabItem* item = Item(index);
  // The image pointer alone decides whether anything has changed; a new mask or size with the same
  // image is not taken over.
  if (!item || item->image == image) return;
  item->image = image;
  item->mask = mask;
  item->imageWidth = width;
  item->imageHeight = height;
  Remeasure(index);
}

void l_KYTDlgMfcTabControl::SetItemIcon(int index, const KYTString& name) {
  l_KYTDlgMfcTabItem* item = Item(index);
  if (!item) return;
  auto icon = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name, BITMAP_STYLE_NORMAL));
  if (icon.Get() == item->icon.Get()) return;
  item->icon = std::move(icon);
  // Cleared first, so that an item without an icon takes up no room for one.
  item->imageWidth = item->imageHeight = 0;
  if (item->icon) item->icon->GetSize(item->imageWidth, item->imageHeight);
  Remeasure(index);
}

// Selects a tab and has the container change pages. Choosing the selected tab again only scrolls
// it into view. A false result means that the container could not hide the old page, and the
// selection is then unchanged.
bool l_KYTDlgMfcTabControl::SetCurSel(int index, bool notify) {
  if (index == _current) {
    if (const l_KYTDlgMfcTabItem* item = GetItem(index); item && !item->IsFullyShown() && GetSafeHwnd()) {
      EnsureVisible(index);
    }
    return true;
  }
  // Has to come before _current changes, because the container asks GetCurSel which page to hide.
  if (!_container || !_container->HideCurrentPage()) return false;
  const int former = _current;
  _current = index;
  // Has to come after the change, because the container asks GetCurSel which page to show. Without
  // notify the caller sees to the page itself.
  if (notify) _container->ActivateCurrentPage();
  // Activating a page reaches the host, so the window is looked at again before it is used.
  if (!GetSafeHwnd()) return true;
  InvalidateElement(former, true);
  InvalidateElement(_current, true);
  EnsureVisible(_current);
  Invalidate();
  return true;
}

// Fills in the width of the items marked unmeasured and leaves the others. On the newer path at
// scale 1, a text 50 wide gives 3 + 50 + 20 = 73, an icon 16 wide adds 26 to make 99, and an icon
// without text gives 3 + 10 + 26 = 39.
void l_KYTDlgMfcTabControl::MeasureItems(HDC dc) {
  const bool newer = IsNewerPath();
  const int a = ScaledUp(10);
  for (auto& item : _items) {
    if (item->fullWidth != l_KYTDlgMfcTabItem::kUnmeasured) continue;
    const int text = item->text.GetLengthInChar() ? l_KYTDialog::SizeOfText(item->text, l_KYTDialog::hFont).cx : 0;
    if (newer) {
      item->fullWidth = ScaledUp(3) + (text ? text + 2 * a : a) + (item->imageWidth > 0 ? item->imageWidth + a : 0);
    } else {
      SIZE extent{};
      const SelectedObject font(dc, l_KYTDialog::hFont);
      GetTextExtentPoint32W(dc, item->text.c_str(), item->text.GetLengthInChar(), &extent);
      // A text 50 wide gives 70, and an image 16 wide brings it to 90. Only an image set by
      // SetItemImage counts here, not an icon.
      item->fullWidth = extent.cx + 2 * kOlderTextMargin + (item->image ? 4 + item->imageWidth : 0);
    }
  }
}

// Gives each tab its rectangle with the given tab leftmost, and sets the strip's height. It does
// not store the index in _first; that is up to the caller. An index out of range leaves the whole
// layout as it was.
void l_KYTDlgMfcTabControl::LayoutItems(int first) {
  if (first < 0 || first >= GetItemCount()) return;
  const bool newer = IsNewerPath();
  const HDC screen = GetDC(nullptr);
  const SelectedObject font(screen, l_KYTDialog::hFont);
  const int b = ScaledUp(4);
  const int c = ScaledUp(2);
  const int e = ScaledUp(1);
  if (newer) {
    const int letter = l_KYTDialog::SizeOfText("M", l_KYTDialog::hFont).cy;
    // At scale 1 a letter 16 high gives 8 + 16 + 4 = 28.
    _height = 2 * b + letter + 2 * c;
    for (const auto& item : _items) {
      if (item->imageHeight > letter) _height = item->imageHeight + 2 * b + 2 * c;
    }
  } else {
    SIZE letter{};
    GetTextExtentPoint32W(screen, L"M", 1, &letter);
    _height = letter.cy + 2 * (kOlderInset + kOlderStripMargin);
    for (const auto& item : _items) {
      if (item->imageHeight > letter.cy) _height = item->imageHeight + 2 * (kOlderInset + kOlderStripMargin);
    }
  }
  MeasureItems(screen);
  ReleaseDC(nullptr, screen);

  int x = newer ? e : kOlderGap;
  for (int index = 0; index < GetItemCount(); ++index) {
    l_KYTDlgMfcTabItem& item = *_items[index];
    if (index < first) {
      // The empty rectangle keeps clicks off a tab that is scrolled away and marks it as not
      // placed.
      item.rect = CRect();
    } else if (!newer) {
      item.rect = CRect(x, kOlderInset, x + item.fullWidth, _height - kOlderInset);
      x += item.fullWidth + kOlderGap;
    } else if (index == _current) {
      // The selected tab is wider and starts higher. At scale 1, a selected tab of full width 73
      // runs from x = 1 to 78 with its top at 1, and its neighbour starts at 78 with its top at 3.
      item.rect = CRect(x, e, x + item.fullWidth + 2 * c, _height);
      x += item.fullWidth + 2 * c;
    } else {
      item.rect = CRect(x, c + e, x + item.fullWidth, _height);
      x += item.fullWidth;
    }
  }

  const CRect client = GetClientRect();
  // Room for the arrows and a third of their width: with a client width of 300 and arrows 32 wide
  // the tabs end at 300 - 32 - 10 = 258.
  const int limit = client.right - sArrows.width - sArrows.width / 3;
  // An unscrolled row may use the full width, as it needs no arrows if it fits. A scrolled row
  // shows the arrows anyway, so it has to stay within the limit.
  if (_items.empty() || _items.back()->rect.right <= (first == 0 ? client.right : limit)) return;
  // Goes from the back: tabs that start beyond the limit are taken away, and the first one that
  // starts before it is cut there. With a limit of 258, a tab at 301 to 401 vanishes and one at
  // 201 to 301 is cut to 201 to 258.
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    if ((*item)->rect.left > limit) {
      (*item)->rect = CRect();
      continue;
    }
    (*item)->rect.right = limit;
    break;
  }
}

void l_KYTDlgMfcTabControl::SetFirstVisible(int first) {
  LayoutItems(first);
  _first = first;
}

void l_KYTDlgMfcTabControl::EnsureVisible(int index) {
  const l_KYTDlgMfcTabItem* item = GetItem(index);
  if (!item) return;
  const int start = _first;
  // Moves one tab at a time towards the index and lays out after each step, so the row scrolls no
  // further than needed. It ends at the latest when the tab is leftmost, even if the tab is too
  // wide to show in full.
  while (!item->IsFullyShown() && _first != index) {
    _first += index > start ? 1 : -1;
    LayoutItems(_first);
  }
  if (_first != start) Invalidate();
}

bool l_KYTDlgMfcTabControl::NeedsArrows() const {
  if (_items.empty()) return false;
  // With the first tab not placed the row is scrolled, so there is something to go back to.
  if (!_items.front()->IsPlaced()) return true;
  return !_items.back()->IsFullyShown();
}

void l_KYTDlgMfcTabControl::Scroll(int element) {
  if (element == kRightArrow) {
    if (_items.empty() || _items.back()->IsFullyShown()) return;
    ++_first;
  } else if (element == kLeftArrow) {
    if (_items.empty() || _items.front()->IsPlaced()) return;
    --_first;
  }
  LayoutItems(_first);
  Repaint();
}

// Gives a tab's index, an arrow or kNothing. The arrows share one rectangle split in the middle:
// from 268 to 300, x = 283 is the left arrow and x = 284 the right one.
int l_KYTDlgMfcTabControl::HitTest(CPoint point) const {
  if (NeedsArrows() && _arrows.PtInRect(point)) {
    return point.x < _arrows.left + _arrows.Width() / 2 ? kLeftArrow : kRightArrow;
  }
  for (int index = 0; index < GetItemCount(); ++index) {
    if (_items[index]->rect.PtInRect(point)) return index;
  }
  return kNothing;
}

void l_KYTDlgMfcTabControl::SetPressedElement(int element) {
  if (element == kNonePressed) {
    ReleaseCapture();
    KillTimer(GetSafeHwnd(), kScrollTimer);
    // Has to come before _pressed is reset, as it still needs to know which arrow to redraw.
    InvalidateElement(_pressed, false);
    _pressed = kNonePressed;
    _pressedOutside = false;
    return;
  }
  if (element == kLeftArrow || element == kRightArrow) {
    // The capture brings the button's release here even when the mouse has left the strip;
    // otherwise the timer would scroll on.
    SetCapture(GetSafeHwnd());
    SetTimer(GetSafeHwnd(), kScrollTimer, kScrollDelay, nullptr);
    _pressedOutside = false;
    _pressed = element;
    InvalidateElement(element, false);
    return;
  }
  _pressed = element;
}

void l_KYTDlgMfcTabControl::InvalidateElement(int element, bool grow) {
  if (element == kLeftArrow || element == kRightArrow) {
    InvalidateRect(GetSafeHwnd(), &_arrows, FALSE);
    return;
  }
  const l_KYTDlgMfcTabItem* item = GetItem(element);
  if (!item) return;
  CRect rect = item->rect;
  if (!IsNewerPath()) {
    // Takes in the gap beside the tab and the inset above and below it, which lie outside its
    // rectangle.
    rect.InflateRect(kOlderGap, kOlderInset);
    if (grow) ++rect.bottom;
  }
  InvalidateRect(GetSafeHwnd(), &rect, TRUE);
}

// A right click chooses a tab as a left click does.
BOOL l_KYTDlgMfcTabControl::PreTranslateMessage(MSG* message) {
  if (message->message == WM_RBUTTONDOWN && message->hwnd == GetSafeHwnd()) {
    // The halves are read as signed, because coordinates may be negative.
    const CPoint point(static_cast<short>(LOWORD(message->lParam)), static_cast<short>(HIWORD(message->lParam)));
    OnLButtonDown(static_cast<UINT>(message->wParam), point);
  }
  return CWnd::PreTranslateMessage(message);
}

// Each tab shows the short help of its own page.
LRESULT l_KYTDlgMfcTabControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto* container = _container ? static_cast<l_KYTDlgTabContainer*>(_container->GetLetter()) : nullptr;
  // A click on a tab reaches the host, which may end the container meanwhile.
  const l_KYTDialog::Hold hold(container);
  CPoint cursor;
  // The cursor's position is asked for, as most messages carry none in their parameters.
  GetCursorPos(&cursor);
  CPoint point = cursor;
  ::ScreenToClient(GetSafeHwnd(), &point);
  const int index = HitTest(point);
  l_KYTDlgTabPage* page = container && index >= 0 ? container->GetPagePtr(index) : nullptr;
  if (const l_KYTDlgMfcTabItem* item = GetItem(index); page && item && page->GetCWnd()) {
    // A copy, because the mapping to screen coordinates overwrites it and the item has to keep its
    // own.
    CRect tab = item->rect;
    ::MapWindowPoints(GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&tab), 2);
    l_KYTDlgMfcShortHelp::TrapMessage(message, this, page, wParam, lParam, &tab, true);
  } else {
    l_KYTDlgMfcShortHelp::TrapMessage(message, this, container, wParam, lParam, nullptr, true);
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void l_KYTDlgMfcTabControl::OnLButtonDown(UINT, CPoint point) {
  const int element = HitTest(point);
  if (const l_KYTDlgMfcTabItem* item = GetItem(element)) {
    // Disabled tabs are refused here and in SelectNeighbour; SetCurSel itself does not check.
    if (item->enabled) SetCurSel(element, true);
  } else if (element == kLeftArrow || element == kRightArrow) {
    // An arrow that has nothing more to reveal neither scrolls nor takes the capture. The items
    // can't be empty here, since HitTest reports an arrow only when there are tabs.
    const bool stuck = element == kLeftArrow ? _items.front()->IsPlaced() : _items.back()->IsFullyShown();
    if (!stuck) {
      // The first scroll comes with the press; the timer sees to the following ones.
      Scroll(element);
      SetPressedElement(element);
    }
  }
  if (GetSafeHwnd()) SetFocus();
}

void l_KYTDlgMfcTabControl::OnMouseMove(UINT keys, CPoint point) {
  if (GetCapture() != GetSafeHwnd() || (_pressed != kLeftArrow && _pressed != kRightArrow)) return;
  const bool outside = HitTest(point) != _pressed;
  // Only crossing the arrow's edge counts. Leaving it stops the timer; coming back scrolls at once
  // and starts the timer again.
  if (outside == _pressedOutside) return;
  if (outside) {
    KillTimer(GetSafeHwnd(), kScrollTimer);
  } else {
    SetTimer(GetSafeHwnd(), kScrollTimer, kScrollDelay, nullptr);
    Scroll(_pressed);
  }
  _pressedOutside = outside;
  InvalidateElement(_pressed, false);
  CWnd::OnMouseMove(keys, point);
}

void l_KYTDlgMfcTabControl::OnLButtonUp(UINT, CPoint) {
  if (_pressed == kLeftArrow || _pressed == kRightArrow) SetPressedElement(kNonePressed);
}

void l_KYTDlgMfcTabControl::OnTimer(UINT_PTR id) {
  // At the end of the row Scroll returns without doing anything, though the timer runs until the
  // button is released.
  if (id == kScrollTimer) Scroll(_pressed);
}

UINT l_KYTDlgMfcTabControl::OnGetDlgCode() {
  // Without this flag a dialog box would use the arrow keys to move the focus, and OnKeyDown would
  // not see them.
  return CWnd::OnGetDlgCode() | DLGC_WANTARROWS;
}

// Climbs from the container's letter to the nearest dialog that has a viewer window, and gives it
// both the focus and the key. False means that none was found and the key is still to be handled.
bool l_KYTDlgMfcTabControl::PassKeyToViewer(UINT key, UINT repeats, UINT flags) {
  for (l_KYTDialog* letter = _container ? _container->GetLetter() : nullptr; letter; letter = letter->GetParent()) {
    if (!letter->IsAKindOf(Kind::Dialog)) continue;
    const l_KYTDialog* viewer = static_cast<l_KYTDlgDialog*>(letter)->GetViewerAuxiliaryWindow();
    if (!viewer || !viewer->GetHwnd()) continue;
    ::SetFocus(viewer->GetHwnd());
    ::PostMessageW(viewer->GetHwnd(), WM_KEYDOWN, key, static_cast<LPARAM>(repeats | (flags << 16)));
    return true;
  }
  return false;
}

// Going round, the keys pass over the tabs whose page is disabled, as a click refuses them.
void l_KYTDlgMfcTabControl::SelectNeighbour(int step) {
  const int count = GetItemCount();
  if (count == 0) return;
  // Adding count keeps the remainder from going negative: of four tabs, a step of -1 from 0 gives
  // (0 - 1 + 4) % 4 = 3. If all the other tabs are disabled the loop comes back to _current and
  // nothing changes.
  for (int index = (_current + step + count) % count; index != _current; index = (index + step + count) % count) {
    if (_items[index]->enabled) {
      SetCurSel(index, true);
      return;
    }
  }
}

void l_KYTDlgMfcTabControl::OnKeyDown(UINT key, UINT repeats, UINT flags) {
  const bool vertical = key == VK_UP || key == VK_DOWN;
  const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
  // Up and down are offered to the viewer first; left and right only when there is no second tab
  // to go to.
  if ((vertical || (horizontal && GetItemCount() <= 1)) && PassKeyToViewer(key, repeats, flags)) return;
  if (horizontal) return SelectNeighbour(key == VK_LEFT ? -1 : 1);
  CWnd::OnKeyDown(key, repeats, flags);
}

// The strip is its container's tab stop: like every control that takes the focus, it is scrolled into view.
void l_KYTDlgMfcTabControl::OnSetFocus(HWND) {
  if (const l_KYTDialog* letter = _container ? _container->GetLetter() : nullptr)
    letter->MakeCtrlWithFocusVisible(this);
  ShowFocusChange();
}

void l_KYTDlgMfcTabControl::OnKillFocus(HWND) {
  ShowFocusChange();
}

// The older path draws the dotted rectangle by inverting it, so the same drawing takes it away.
void l_KYTDlgMfcTabControl::ShowFocusChange() {
  if (IsNewerPath()) {
    Invalidate();
  } else {
    DrawFocus(nullptr);
  }
}

// Takes only the width from outside and sets the height to what the tabs need. If all the tabs fit
// in the width the row goes back to its start, otherwise it stays scrolled, and the selected tab
// is brought into view in either case.
void l_KYTDlgMfcTabControl::OnSize(UINT type, int width, int height) {
  CWnd::OnSize(type, width, height);
  // Has to stand before the guard: the SetWindowPos at the end comes back here with the final
  // height, and only that nested call puts the arrows in their proper place.
  _arrows = CRect(width - sArrows.width, height - sArrows.height - 1, width, height - 1);
  if (_inSize) return;
  const ScopedValue inSize(_inSize, true);
  int total = 0;
  const bool newer = IsNewerPath();
  for (int index = 0; index < GetItemCount(); ++index) {
    // Counts the same extra width for the selected tab as LayoutItems gives it.
    total += _items[index]->fullWidth + (newer ? (index == _current ? 2 * ScaledUp(2) : 0) : kOlderGap);
  }
  const int first = total > width ? _first : 0;
  LayoutItems(first);
  _first = first;
  EnsureVisible(_current);
  SetWindowPos(nullptr, 0, 0, width, _height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL l_KYTDlgMfcTabControl::OnEraseBkgnd(CDC* dc) {
  // TRUE tells Windows that no erasing is left to do. On the newer path OnPaint draws the
  // background together with the tabs.
  if (IsNewerPath() || !dc || l_KYTInteractiveApplication::LookY2) return TRUE;
  const HWND parent = ::GetParent(GetSafeHwnd());
  if (!parent) return TRUE;
  // Asks the parent for its dialog brush, so that the strip blends in with it. The brush is the
  // parent's and is not deleted here.
  const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
      parent, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), reinterpret_cast<LPARAM>(parent)));
  const CRect client = GetClientRect();
  if (brush) FillRect(*dc, &client, brush);
  return TRUE;
}

void l_KYTDlgMfcTabControl::OnPaint() {
  const CPaintDC screen(this);
  if (!IsNewerPath()) return PaintOlder(screen);
  CMemDC buffer(screen, screen.GetPaintRect());
  // Has to come first, as the tabs are drawn over it and nothing has been erased on this path.
  l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), buffer);
  PrintNewer(buffer);
}

LRESULT l_KYTDlgMfcTabControl::OnPrint(CDC* dc, UINT flags) {
  if (!IsNewerPath() || !dc) return CWnd::OnPrint(dc, flags);
  // Uses the same drawing as OnPaint, but straight into the given DC and without the parent's
  // background.
  PrintNewer(*dc);
  return TRUE;
}
