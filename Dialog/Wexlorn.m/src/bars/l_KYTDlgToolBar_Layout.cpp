// How a tool bar places its items: a row, a column, a grid, a dockable frame or one of the special bars; and how it
// is cut when its dock bar is too short.
#include <algorithm>
#include <cmath>

#include "core/LoadTime.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgMfcToolBar.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgFugitiveWindow.h"

using namespace wexlorn;

namespace {

// The flags leave place, size, order and activation alone, so only the visibility changes.
constexpr UINT kQuietShow = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW;
constexpr UINT kQuietHide = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW;
/// The space between two of the task bar's zones, of which the four zones have three.
constexpr int kTaskBarZoneGap = 11;
/// The narrowest that a combo of the task bar's middle zone shrinks to when the bar is short.
constexpr int kNarrowestTaskBarCombo = 100;

using ItemBox = l_KYTDlgToolBar::ItemBox;

void MoveItem(l_KYTDialog& item, int x, int y) {
  // An item already in place is skipped, which spares a window move at each repeated layout.
  if (item.GetRectX() != x || item.GetRectY() != y) item.SetRectPosition(x, y, true, false);
}

/// The five zones of a task bar, by the widths of their shown items: the first two items, the middle ones, and the
/// last two.
struct TaskBarZones {
  int height = 0;
  int first = 0;
  int second = 0;
  int middle = 0;
  int beforeLast = 0;
  int last = 0;
  int combos = 0;
};

// Zones go by position in the list, hidden items included, but a hidden item adds no width. With
// six items, indices 2 and 3 form the middle. With three, index 1 counts as the second item and
// the zone before the last stays empty, because the tests run from the front.
TaskBarZones MeasureZones(const l_KYTDlgList& items) {
  TaskBarZones zones;
  const int count = items.getCount();
  for (int index = 0; index < count; ++index) {
    auto* item = static_cast<l_KYTDialog*>(items[index]);
    if (!item->IsShown()) continue;
    const ItemBox box = l_KYTDlgToolBar::BoxOf(*item);
    zones.height = std::max(zones.height, box.height);
    if (index == 0) {
      zones.first = box.width;
    } else if (index == 1) {
      zones.second = box.width;
    } else if (index == count - 2) {
      zones.beforeLast = box.width;
    } else if (index == count - 1) {
      zones.last = box.width;
    } else {
      zones.middle += box.width;
    }
    if (item->IsAKindOf(Kind::Combo)) ++zones.combos;
  }
  return zones;
}

/// How a task bar spreads its zones over the room it has: the room after the first item, in the middle and before the
/// last two, and how much each combo gives up when the room is short.
struct TaskBarSpread {
  int shrink = 0;
  int first = 0;
  int middle = 0;
  int last = 0;
  int leftMargin = 0;
};

// With widths 50, 30, 200, 40 and 40 the total is 360 + 33 = 393. In a bar of 700, a is 80 - 50 =
// 30 and q is (700 - 393 - 30) / 3 = 92, so first is 61, middle 46, last 46 and leftMargin 172.
TaskBarSpread Spread(const TaskBarZones& zones, int available) {
  const int ends = zones.beforeLast + zones.last;
  const int total = ends + zones.first + zones.second + zones.middle + 3 * kTaskBarZoneGap;
  TaskBarSpread spread;
  if (available < total) {
    // The missing width is shared among the combos, so 60 missing pixels and two combos give 30
    // each. Without combos nothing shrinks, and the test also avoids a division by zero.
    spread.shrink = zones.combos > 0 ? (total - available) / zones.combos : 0;
    spread.leftMargin = zones.first;
    return spread;
  }
  // The first item and the last two balance each other about the middle.
  int a = zones.first <= ends ? ends - zones.first : 0;
  int b = zones.first <= ends ? 0 : zones.first - ends;
  // Balancing is given up when there is no room for it; the gaps alone then share what is left.
  if (available < total + a + b) a = b = 0;
  const int q = (available - total - a - b) / 3;
  spread.first = (q + a) / 2;
  spread.middle = q / 2;
  spread.last = (q + b) / 2;
  spread.leftMargin = zones.first + q + a;
  return spread;
}

void ShowQuietly(CWnd* window, bool show) {
  if (!window || !window->GetSafeHwnd()) return;
  // Reads the window's own style bit, so the answer does not depend on whether its parent is
  // visible, and a window already in the wanted state is not touched.
  const bool visible = (window->GetStyle() & WS_VISIBLE) != 0;
  if (visible != show) window->SetWindowPos(nullptr, 0, 0, 0, 0, show ? kQuietShow : kQuietHide);
}

}  // namespace

l_KYTDlgToolBar::ItemBox l_KYTDlgToolBar::BoxOf(const l_KYTDialog& item) {
  ItemBox box;
  item.GetRectDimensions(&box.x, &box.y, &box.height, &box.width);
  // A size of exactly 1 by 1 marks a separator, which is laid out as a square of the separator
  // width.
  if (box.width == 1 && box.height == 1) {
    box.separator = true;
    box.width = box.height = sSeparatorWidth;
  }
  return box;
}

int l_KYTDlgToolBar::Margin(int pixels) {
  // Margins scale only with the newer bitmap API: at a ratio of 1.25, 5 becomes ceil(6.25) = 7,
  // and without that API it stays 5.
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return pixels;
  return static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio() * pixels));
}

CSize l_KYTDlgToolBar::CalcDynamicLayout(int mode, int floating, int apply) {
  CSize size = PositionChildren(mode & kLayoutHorizontal, floating, apply);
  // A stretched bar takes the whole length of its dock bar, so the measured length is replaced and
  // only the thickness is kept.
  if (mode & kLayoutStretch) {
    if (mode & kLayoutHorizontal) {
      size.cx = l_KYTDlgDockBar::kStretched;
    } else {
      size.cy = l_KYTDlgDockBar::kStretched;
    }
  }
  return size;
}

CSize l_KYTDlgToolBar::PositionChildren(int horizontal, int floating, int apply) {
  if (!IsBuilt() || !_dockContext) return {};
  const Hold hold(this);
  // The list is refreshed without building the children, which is left to update().
  if (CheckUpdateStateFlag(Change::Children)) RebuildItems(false);
  globalUpdate(0);
  // The global update may have ended the bar or its context, so both are tested again before the
  // context is used.
  if (!IsBuilt() || !_dockContext) return {};

  if (IsADockableFrame() && _items.getCount() > 0)
    return LayOutDockableFrame(*static_cast<l_KYTDialog*>(_items[0]), horizontal, floating, apply != 0);
  CSize size;
  // The grid needs a floating bar, at least two columns and more items than one row holds; this
  // also keeps the column count in LayOutGrid from being zero.
  if (floating && _iconsPerRow >= 2 && _items.getCount() > _iconsPerRow) {
    size = LayOutGrid(horizontal != 0, apply != 0);
  } else if (HasStyle(kTaskBar | kActionBar)) {
    // The special bars return directly because they fix their own size and call FinishLayout
    // themselves where they need it.
    return LayOutTaskBar(apply != 0);
  } else if (HasStyle(kVindrelBar)) {
    return LayOutVindrelBar(apply != 0);
  } else {
    size = horizontal ? LayOutRow(apply != 0) : LayOutColumn(apply != 0);
  }
  return FinishLayout(size, apply != 0);
}

CSize l_KYTDlgToolBar::FinishLayout(CSize size, bool apply) {
  // An empty bar still reports one pixel each way, so no caller receives a zero size.
  if (size.cx == 0) size.cx = 1;
  if (size.cy == 0) size.cy = 1;
  globalUpdate(0);
  // update() raises this mark after a rebuild. A pass that only measures leaves it raised, so the
  // items are shown by the first pass that applies the layout.
  if (_reshowItems) {
    CWnd* window = GetCWnd();
    if (window && window->GetSafeHwnd()) ClearWindow(window, true);
    if (apply) {
      for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
        ShowQuietly(item->GetCWnd(), item->IsShown());
        if (l_KYTInteractiveApplication::LookY2 && item->GetCWnd()) ClearWindow(item->GetCWnd(), false);
      }
      _reshowItems = 0;
    }
  }
  // The hit areas come from the windows' positions on screen, so they are computed once the items
  // have been placed.
  if (HasStyle(kTaskBar)) MakeRecListForTaskBar();
  return size;
}

CSize l_KYTDlgToolBar::LayOutRow(bool apply) {
  int height = 0;
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (item->IsShown()) height = std::max(height, BoxOf(*item).height);
  }
  const bool newer = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  height += 2 * Margin(5);
  // With the newer bitmap API a floating bar leaves no room for a grip.
  const bool grip = _grip && (!newer || _dockState != kFloating);
  int x = grip ? Margin(14) : Margin(5);
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (!item->IsShown()) continue;
    const ItemBox box = BoxOf(*item);
    // Items are centred across the row. Unscaled, heights of 22 and 30 give a row of 40, with the
    // items at 9 and 5. With a grip and two items 24 wide, the length is 14 + 48 + 5 = 67.
    if (apply) MoveItem(*item, x, (height - box.height) / 2);
    x += box.width;
  }
  return {x + Margin(5), height};
}

CSize l_KYTDlgToolBar::LayOutColumn(bool apply) {
  const bool newer = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  const int left = Margin(5);
  const int extra = Margin(10);
  const int bottom = Margin(3);
  const bool grip = _grip && (!newer || _dockState != kFloating);
  // Unscaled and with a grip, two items of 24 by 22 end at 14 + 44 = 58, which makes the column 34
  // wide and 61 high.
  int y = grip ? Margin(14) : Margin(5);
  int width = 0;
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (!item->IsShown()) continue;
    const ItemBox box = BoxOf(*item);
    if (apply) MoveItem(*item, left, y);
    y += box.height;
    width = std::max(width, extra + box.width);
  }
  return {width, y + bottom};
}

CSize l_KYTDlgToolBar::LayOutGrid(bool horizontal, bool apply) {
  const int columns = _iconsPerRow;
  int cellWidth = 0;
  int cellHeight = 0;
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (!item->IsShown()) continue;
    const ItemBox box = BoxOf(*item);
    // Separators neither size the cells nor take one, so the icons follow each other without gaps.
    if (box.separator) continue;
    cellWidth = std::max(cellWidth, box.width);
    cellHeight = std::max(cellHeight, box.height);
  }
  const int start = _grip ? kItemsStartAfterGrip : kItemsStart;
  const int x0 = horizontal ? start : 5;
  int y = horizontal ? 5 : start;
  int x = x0;
  int placed = 0;
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (!item->IsShown()) continue;
    const ItemBox box = BoxOf(*item);
    if (box.separator) continue;
    if (apply) MoveItem(*item, x + (cellWidth - box.width) / 2, y + (cellHeight - box.height) / 2);
    ++placed;
    x += cellWidth;
    // Wraps when another cell would pass the last column: with 3 columns of 24, the offset is 72
    // after the third item, and 72 + 24 exceeds 72.
    if (x - x0 + cellWidth > columns * cellWidth) {
      x = x0;
      y += cellHeight;
    }
  }
  // The last row counts when it holds any item; hidden items and separators take no cell.
  const int lastRow = placed % columns != 0 ? cellHeight : 0;
  return {columns * cellWidth + (horizontal ? 17 : 10), y + 5 + lastRow};
}

CSize l_KYTDlgToolBar::LayOutDockableFrame(l_KYTDialog& frame, int horizontal, int floating, bool apply) {
  int x = 0;
  int y = 0;
  int height = 0;
  int width = 0;
  frame.GetRectDimensions(&x, &y, &height, &width);
  x = 2;
  y = 2;
  l_KYTDlgDockContext& context = *_dockContext;
  const auto unset = [](CSize size) { return size.cx == 0 || size.cy == 0; };
  // Sizes still unset are seeded from the frame as it stands. A frame of 200 by 150 gives 210 by
  // 160 floating, 217 by 160 horizontal and 210 by 167 vertical.
  if (unset(context.GetMinimumSize())) {
    int minWidth = width;
    int minHeight = height;
    if (l_KYTDlgLayoutManager* layout = frame.GetLayoutManager()) layout->computeMinSize(minWidth, minHeight);
    context.SetMinimumSize(CSize(minWidth + 17, minHeight + 17));
  }
  if (unset(context.GetFloatingSize())) context.SetFloatingSize(CSize(width + 10, height + 10));
  if (unset(context.GetHorizontalSize())) context.SetHorizontalSize(CSize(width + 17, height + 10));
  if (unset(context.GetVerticalSize())) context.SetVerticalSize(CSize(width + 10, height + 17));

  // Outside any dock bar, the frame keeps the size that it has.
  CSize size;
  // A dock bar decides the size of the frames that it holds; the remembered sizes apply only
  // outside one.
  if (_dockBar && !_dockBar->IsFloating()) {
    size = _dockBar->GetDockableFrameSize(this);
  } else if (floating) {
    size = context.GetFloatingSize();
  } else {
    size = horizontal ? context.GetHorizontalSize() : context.GetVerticalSize();
  }
  // The size used is written back for its orientation, so the next layout starts from it. The
  // frame gets the bar less its borders: 217 by 160 in a horizontal bar gives back 200 by 150,
  // placed at 12, 2.
  if (floating) {
    context.SetFloatingSize(size);
    width = size.cx - 10;
    height = size.cy - 10;
  } else if (horizontal) {
    context.SetHorizontalSize(size);
    x = 12;
    width = size.cx - 17;
    height = size.cy - 10;
  } else {
    context.SetVerticalSize(size);
    y = 12;
    width = size.cx - 10;
    height = size.cy - 17;
  }
  if (apply) frame.SetRectDimensions(x, y, height, width, true, false);
  return size;
}

CSize l_KYTDlgToolBar::LayOutVindrelBar(bool apply) {
  if (!_dockBar) {
    // Without a dock bar there is no room to fill, but items waiting to be shown are still
    // handled, and the bar reports one pixel.
    FinishLayout(CSize(), apply);
    return {1, 1};
  }
  const int width = _document ? _document->GetVindrelBarWidth() : 0;
  const int height = _document ? _document->GetVindrelBarHeight() : 0;
  SetRectDimensions(0, 0, height, width, true, false);
  // The first child fills the whole bar, whose size comes from the main window and not from the
  // items.
  if (!GetChildren().empty() && GetChildren().front())
    GetChildren().front()->SetRectDimensions(0, 0, height, width, true, false);
  return {width, height};
}

CSize l_KYTDlgToolBar::LayOutTaskBar(bool apply) {
  const CRect bar = _dockBar && _dockBar->GetSafeHwnd() ? _dockBar->GetWindowRect() : CRect();
  // Without a dock bar window the width is 0, so the zones are spread as for a bar that is too
  // short.
  const int available = bar.Width();
  if (_dockBar && GetChildren().size() == 1 && GetChildren().front()->IsAKindOf(Kind::Frame))
    return FillTaskBarWithFrame(available);

  const int count = _items.getCount();
  const TaskBarZones zones = MeasureZones(_items);
  const TaskBarSpread spread = Spread(zones, available);
  _leftMargin = static_cast<short>(spread.leftMargin);
  if (apply) {
    // With the widths given at Spread and a bar of 700, the first item lands at 61, the second at
    // 229, the middle starts at 316, the item before the last lies at 573 and the last at 660.
    int x = spread.first;
    for (int index = 0; index < count; ++index) {
      l_KYTDialog* item = static_cast<l_KYTDialog*>(_items[index]);
      if (!item->IsShown()) continue;
      const ItemBox box = BoxOf(*item);
      const int top = (zones.height - box.height) / 2;
      if (index == 0) {
        MoveItem(*item, x, top);
        x += box.width + spread.first + kTaskBarZoneGap + spread.middle;
      } else if (index == 1) {
        MoveItem(*item, x, top);
        x += box.width + kTaskBarZoneGap + spread.middle;
      } else if (index == count - 2) {
        // At this point x is the end of the middle zone, so the bar counts as truncated when that
        // zone reaches the right edge or passes it.
        _truncated = available <= x ? 1 : 0;
        x += spread.last + kTaskBarZoneGap;
        MoveItem(*item, x, top);
        _rightMargin = static_cast<short>(available - x + spread.last);
        x += box.width + spread.last;
      } else if (index == count - 1) {
        // The last item sits against the right edge, unless the items before it already reach
        // further.
        x = std::max(x, available - box.width);
        MoveItem(*item, x, top);
      } else {
        int width = box.width;
        if (item->IsAKindOf(Kind::Combo)) {
          // A combo of 120 that should give up 30 stops at 100 instead of 90.
          width = std::max(box.width - spread.shrink, kNarrowestTaskBarCombo);
          if (CWnd* window = item->GetCWnd(); window && window->GetSafeHwnd())
            window->SetWindowPos(nullptr, 0, 0, width, box.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        MoveItem(*item, x, top);
        x += width;
      }
    }
  }
  // Margins are kept only for a task bar that holds combos.
  if (zones.combos == 0) _leftMargin = _rightMargin = 0;
  return FinishLayout(CSize(available, zones.height), apply);
}

CSize l_KYTDlgToolBar::FillTaskBarWithFrame(int available) {
  int height = 0;
  // Outside one-eyed MDI a task bar gets height 0 here. Inside it, a Vindrel bar of 80 with tabs
  // of 24 leaves 56, and the lower bound keeps the height from going negative.
  if (_document && HasStyle(kTaskBar)) {
    // In one-eyed MDI the task bar is as tall as the Vindrel bar less the MDI tabs.
    if (_document->IsOneEyedMDI())
      height = std::max(_document->GetVindrelBarHeight() - l_KYTDlgDocument::sMdiTabHeight, 0);
  } else if (_document) {
    height = _document->GetActionBarHeight();
  }
  SetRectDimensions(0, 0, height, available, true, false);
  GetChildren().front()->SetRectDimensions(0, 0, height, available, true, false);
  return {available, height};
}

void l_KYTDlgToolBar::SetTruncation(int on, int length) {
  if (!IsBuilt()) return;
  const int gap = Margin(5);
  const int chevron = Margin(15);
  // The point (-1, -1) stands for no mark, which also holds when the method returns early or
  // switches truncation off.
  _truncationMark = CPoint(-1, -1);
  CWnd* window = GetCWnd();
  if (!window || !window->GetSafeHwnd()) return;
  int limit = length - chevron;
  if (!on) {
    for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
      if (item->IsShown()) ShowQuietly(item->GetCWnd(), true);
    }
    window->Invalidate(FALSE);
    return;
  }
  const bool alongRow = (_barAlignment & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom)) != 0;
  const CRect client = window->GetClientRect();
  // A negative length means that the bar's own client area sets the limit.
  if (length < 0) limit = (alongRow ? client.Width() : client.Height()) - chevron;
  for (l_KYTDialog* item : _items.As<l_KYTDialog>()) {
    if (!item->IsShown()) continue;
    const ItemBox box = BoxOf(*item);
    const int end = alongRow ? box.x + box.width : box.y + box.height;
    // An item is shown whole or not at all. Unscaled, a length of 200 leaves a limit of 185, so an
    // item ending at 184 stays and one ending at 208 is hidden.
    ShowQuietly(item->GetCWnd(), end <= limit);
  }
  const int mark = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && limit < 0 ? 0 : limit;
  _truncationMark = alongRow ? CPoint(mark, gap) : CPoint(client.Width() - chevron, mark);
  window->Invalidate(FALSE);
}

void l_KYTDlgToolBar::MakeRecListForTaskBar() {
  std::vector<l_KYTDialog*> buttons;
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAnyOf(Kind::Combo, Kind::PushButton) && child->GetCWnd() && child->GetCWnd()->GetSafeHwnd())
      buttons.push_back(child);
  }
  if (buttons.size() != _taskBarRecords.size()) _taskBarRecords.assign(buttons.size(), TaskBarRecord{});
  const CWnd* window = GetCWnd();
  const CRect bar = window && window->GetSafeHwnd() ? window->GetWindowRect() : CRect();
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    // Rectangles are in screen coordinates. Each button gets 4 more pixels on either side and the
    // full height of the bar, so the pointer is caught between buttons and above them.
    const CRect rect = buttons[index]->GetCWnd()->GetWindowRect();
    _taskBarRecords[index] = {rect.left - 4, bar.top, rect.right + 4, bar.bottom, buttons[index]};
  }
  // The pass below compares neighbours only, so the records have to lie in order from left to
  // right.
  std::ranges::sort(_taskBarRecords, {}, &TaskBarRecord::left);
  for (std::size_t index = 0; index + 1 < _taskBarRecords.size(); ++index) {
    TaskBarRecord& record = _taskBarRecords[index];
    TaskBarRecord& next = _taskBarRecords[index + 1];
    // Overlapping areas are split halfway: buttons at 100 to 150 and 152 to 200 widen to 96 to 154
    // and 148 to 204, and then meet at 151.
    if (next.left < record.right) record.right = next.left = (record.right + next.left) / 2;
  }
  std::vector<l_KYTDlgFugitiveWindow*> emptied;
  for (std::size_t index = 0; index + 1 < _taskBarRecords.size(); ++index) {
    const TaskBarRecord& record = _taskBarRecords[index];
    l_KYTDlgFugitiveWindow* popup = nullptr;
    for (l_KYTDialog* child : record.button->GetChildren()) {
      if (child->IsAKindOf(Kind::FugitiveWindow)) {
        popup = static_cast<l_KYTDlgFugitiveWindow*>(child);
        break;
      }
    }
    // A popup that is a child of the button comes first; otherwise the list of all fugitive
    // windows is searched for one that names the button among its sensitive objects.
    if (!popup) {
      for (l_KYTDlgFugitiveWindow* fugitive : l_KYTDlgFugitiveWindow::sInstanceList.As<l_KYTDlgFugitiveWindow>()) {
        if (fugitive && std::ranges::count(fugitive->GetSensitiveObjectList(), record.button) > 0) {
          popup = fugitive;
          break;
        }
      }
    }
    if (!popup) continue;
    // Several buttons may share one popup, so its list is emptied only the first time; emptying it
    // again would lose the rectangles of the earlier buttons.
    if (std::ranges::find(emptied, popup) == emptied.end()) {
      popup->InitRectList();
      emptied.push_back(popup);
    }
    popup->AddRect(CRect(record.left, record.top, record.right, record.bottom));
  }
}

void l_KYTDlgToolBar::OnMouseMove(CPoint screenPoint) {
  if (!HasStyle(kTaskBar)) return;
  for (const TaskBarRecord& record : _taskBarRecords) {
    // The right and bottom edges do not belong to a rectangle, so a point on the edge shared by
    // two neighbours goes to the right one.
    if (CRect(record.left, record.top, record.right, record.bottom).PtInRect(screenPoint)) {
      // The message is posted, not sent, so the button handles it after this method has returned.
      if (const HWND button = record.button->GetHwnd()) PostMessageW(button, AtLoad().mouseMoveInChildMessage, 0, 0);
      return;
    }
  }
}
