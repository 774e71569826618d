/*
 * Places the tabs of a box, first from what its children need and later from a size the box is
 * given. Layout() leads to firstLayout(), which pushes positions from tab to tab, and relative
 * tabs are then noted as fractions of the last one's position. updateSize() builds on that: it
 * adds the change in size to the relative extent, and secondLayout() turns the fractions back into
 * positions. The shrink values tell how much smaller the box could get, and are kept until
 * computeMinSize() drops them.
 */
#include <algorithm>
#include <iterator>

#include "layout/Axis.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// Vertical tabs hold x positions and so stand for the width; horizontal ones hold y positions and
// stand for the height.
constexpr Orientation kBoth[] = {Vertical, Horizontal};

constexpr int kSmallestSide = 2;

/// A tab container with less than this on a side has no page to speak of, and gets room for its strip.
constexpr int kEmptyTabContainerSide = 11;
constexpr int kTabStripRoom = 30;

void RunPass(l_KYTDlgTab& tab, int& position) {
  if (tab.getOrientation() == Vertical) {
    tab.layoutFirstPass(position);
  } else {
    tab.layoutSecondPass(position);
  }
}

bool IsNewFarEdge(l_KYTDlgTab& tab) {
  return tab.isRelative() && tab.relativePosition() < 0 && tab.isRightOrBottom();
}

DRECT RectOf(const l_KYTDialog& letter) {
  DRECT rect;
  letter.GetRectDimensions(&rect);
  return rect;
}

}  // namespace

// The style bits are those of windows and splitters, but they count on an owner of any class.
bool l_KYTDlgLayoutManager::KeepsRight() const {
  return _owner.HasStyle(KYTDlgWndAutoResize) && !_owner.HasStyle(KYTDlgWndNoResize);
}

// computeRelativePosition() answers 0 for a free sash, LayOutResized() leaves it at the running
// position, and ComputeShrink() passes over it.
bool l_KYTDlgLayoutManager::IsFreeSash(const l_KYTDlgTab& tab) const {
  return tab.isSashEnabled() && !_owner.HasStyle(KYTDlgSplResizeFirstPane);
}

// A collision walk of no distance can still push a tab that a child overlaps. That takes free attachments or a span, so
// a plain grid is spared these walks, whose cost grows with the square of its cells.
bool l_KYTDlgLayoutManager::WalksWithoutMoving() const {
  return _style == Tabs || !_matrix || _matrix->HasSpans();
}

void l_KYTDlgLayoutManager::Layout() {
  TRACE_LAYOUT("+++++++++++++++++++++++++++++++++++++++++++++++++\nLAYOUT de : %s\n", _name.c_str());
  if (_style == Grid) {
    // The owner refuses attachments while it is a grid.
    const ScopedValue byTabs(_style, Tabs);
    // The Tabs style is confined to this block, since traceGeometry() places children only while
    // the style is Grid. Later layouts reuse the tabs made here.
    if (!_firstLayoutDone) convertGridToTab();
  } else if (getNbTabs(Vertical) == 0 && getNbTabs(Horizontal) == 0) {
    _owner.SetDefaultAttachments();
  }
  initializeSize();
}

void l_KYTDlgLayoutManager::initializeSize() {
  const Extent size = firstLayout();
  for (const Orientation orientation : kBoth) _axes[orientation].size = size[orientation];
  traceGeometry();
  for (const Orientation orientation : kBoth) FixRelativeTabs(orientation);
  // Set last, because Layout() converts a grid and setConstraints() drops a child's old cells only
  // while this is false.
  _firstLayoutDone = true;
}

l_KYTDlgLayoutManager::Extent l_KYTDlgLayoutManager::firstLayout() {
  const Placing placing(*this);
  for (const Orientation orientation : kBoth) {
    for (l_KYTDlgTab& tab : GetTabs(orientation)) tab.resetPosition();
  }
  Extent size;
  for (const Orientation orientation : kBoth) {
    int position = _axes[orientation].start;
    for (l_KYTDlgTab& tab : GetTabs(orientation)) {
      RunPass(tab, position);
      size[orientation] = std::max(size[orientation], position);
    }
  }
  return computeSize(size);
}

// Notes at which fraction of the box each relative tab lies.
void l_KYTDlgLayoutManager::FixRelativeTabs(Orientation orientation) {
  Dimension& axis = _axes[orientation];
  auto relativeTabs = GetTabs(orientation) | std::views::filter(&l_KYTDlgTab::isRelative);
  axis.relativeCount = axis.relativeExtent = 0;
  for (l_KYTDlgTab& tab : relativeTabs) {
    tab.relativeIndex() = axis.relativeCount++;
    // The last relative tab sets the extent: tabs at 100 and 400 give 400, and fractions of 0.25
    // and 1. A tab beyond the last is held at 1.
    axis.relativeExtent = tab.getPosition();
  }
  if (axis.relativeExtent == 0) return;

  for (l_KYTDlgTab& tab : relativeTabs) {
    tab.relativePosition() = std::min(1.0, static_cast<double>(tab.getPosition()) / axis.relativeExtent);
    // ComputeShrink() measures a gap from this second position; a 0 there can make the whole axis
    // report no room to shrink.
    if (!tab.isRightOrBottom() && tab.getPosition(1) == 0) tab.getPosition(1) = tab.getPosition();
    TRACE_LAYOUT("%s : RelativePosition = %f\n", tab.GetName().c_str(), tab.relativePosition());
  }
}

// Grows the size that the tabs reach by what is stacked along them.
l_KYTDlgLayoutManager::Extent l_KYTDlgLayoutManager::computeSize(Extent size) const {
  for (const Orientation orientation : kBoth) {
    const Axis along = Along(orientation);
    // Children on a vertical tab are stacked downwards, so they grow the height; those on a
    // horizontal tab grow the width.
    int& length = size[Perpendicular(orientation)];
    for (const l_KYTDlgTab& tab : GetTabs(orientation)) {
      length = std::max(length, tab.getNextComponentPosition());
      if (l_KYTDialog* last = tab.getLastComponent()) {
        const DRECT rect = tab.getCellSize(*last);
        length = std::max(length, rect.*along.start + rect.*along.size);
      }
    }
  }
  // Positions began at the start of the axis. Inside a father that offset isn't part of the size:
  // a reach of 210 from a start of 10 makes 200.
  if (_hasFather) {
    for (const Orientation orientation : kBoth) size[orientation] -= _axes[orientation].start;
  }
  TRACE_LAYOUT("max_width = %d\nmax_height= %d\n", size[Vertical], size[Horizontal]);
  return size;
}

void l_KYTDlgLayoutManager::updateSize(int width, int height, bool force) {
  const Extent size = {width, height};
  for (const Orientation orientation : kBoth) _axes[orientation].delta = size[orientation] - _axes[orientation].size;
  TRACE_LAYOUT("++++++++++ %s : updateSize ++++++++++++\n", _name.c_str());
  TRACE_LAYOUT(" width=%d,  height=%d\n", width, height);
  TRACE_LAYOUT("_width=%d, _height=%d\n", _axes[Vertical].size, _axes[Horizontal].size);
  TRACE_LAYOUT("_delta_width=%d, _delta_height=%d\n", _axes[Vertical].delta, _axes[Horizontal].delta);
  // Too small a size is dropped before size and extent change, so the next call measures its delta
  // from the last size accepted.
  if (width < kSmallestSide || height < kSmallestSide) return;
  if (_axes[Vertical].delta == 0 && _axes[Horizontal].delta == 0 && !force) return;

  bool extentChanged = false;
  for (const Orientation orientation : kBoth) {
    Dimension& axis = _axes[orientation];
    // When the size goes from 300 to 340, the delta of 40 takes an extent of 280 to 320. An extent
    // of 0 has nothing to stretch and stays 0.
    const int extent = axis.relativeExtent > 0 ? axis.relativeExtent + axis.delta : 0;
    extentChanged |= std::exchange(axis.relativeExtent, extent) != extent;
    axis.size = size[orientation];
  }
  if (!extentChanged && !force) return;

  for (const Orientation orientation : kBoth) CountRelativeTabs(orientation);
  const Extent requested = secondLayout();
  for (const Orientation orientation : kBoth) _axes[orientation].requestedSize = requested[orientation];
  traceGeometry();
}

// Skips relative tabs without components, just as LayOutResized() does for its rank, so that the
// last tab's rank + 1 equals the count.
void l_KYTDlgLayoutManager::CountRelativeTabs(Orientation orientation) {
  int& count = _axes[orientation].relativeCount;
  count = 0;
  for (l_KYTDlgTab& tab : GetTabs(orientation)) {
    if (!tab.isRelative() || tab.getNbComponents() == 0) continue;
    if (KeepsRight() && IsNewFarEdge(tab)) tab.relativeIndex() = count;
    ++count;
  }
}

// Tabs of both orientations are reset before either is laid out, because the kept tab of one may
// enlarge the relative extent of the other.
l_KYTDlgLayoutManager::Extent l_KYTDlgLayoutManager::secondLayout() {
  const Placing placing(*this);
  const KeptTab kept = ResetTabsForResize();
  Extent size;
  for (const Orientation orientation : kBoth) size[orientation] = LayOutResized(orientation, kept);
  return computeSize(size);
}

l_KYTDlgLayoutManager::KeptTab l_KYTDlgLayoutManager::ResetTabsForResize() {
  KeptTab kept;
  for (const Orientation orientation : kBoth) {
    for (l_KYTDlgTab& tab : GetTabs(orientation)) {
      tab.resetPosition();
      const bool isAbandoned = tab.isRelative() && tab.getNbComponents() == 0;
      if (isAbandoned && _owner.HasStyle(KYTDlgWndAutoResize)) tab.relativePosition() = l_KYTDlgTab::kUnset;
      if (KeepsRight() && IsNewFarEdge(tab)) kept.tab = &tab;
    }
  }

  if (const l_KYTDialog* child = kept.tab ? kept.tab->getLastComponent() : nullptr) {
    const Orientation orientation = kept.tab->getOrientation();
    const DRECT rect = RectOf(*child);
    int& extent = _axes[Perpendicular(orientation)].relativeExtent;
    // The other orientation needs room for the child's length along the tab: a child 200 high on a
    // vertical tab raises an extent of 150 to 201.
    extent = std::max(extent, rect.*Along(orientation).size + 1);
    // A first tab has made the room already.
    if (!child->getFirstTab(orientation)) kept.growth = rect.*Across(orientation).size;
  }
  return kept;
}

// Returns how far the tabs of that orientation reach.
int l_KYTDlgLayoutManager::LayOutResized(Orientation orientation, const KeptTab& kept) {
  int position = _axes[orientation].start;
  int reach = 0;
  int rank = 0;
  for (l_KYTDlgTab& tab : GetTabs(orientation)) {
    if (tab.getNbComponents() == 0) continue;
    if (tab.isRelative()) {
      // A position derived from the box's size replaces the running one; below 1 there is none to
      // use. A free sash then stays at the running position, yet still takes a rank.
      if (const int relative = computeRelativePosition(&tab, rank); relative >= 1) {
        position = relative;
      } else if (!IsFreeSash(tab)) {
        PlaceNewRelativeTab(tab, position, rank, kept);
      }
      ++rank;
    }
    RunPass(tab, position);
    reach = std::max(reach, position);
  }
  return reach;
}

// Gives a relative position to a tab that has none that it can use.
void l_KYTDlgLayoutManager::PlaceNewRelativeTab(l_KYTDlgTab& tab, int& position, int rank, const KeptTab& kept) {
  Dimension& axis = _axes[tab.getOrientation()];
  const bool isKept = &tab == kept.tab;
  if (isKept) {
    TRACE_LAYOUT("%s est decale de %d a %d\n", tab.GetName().c_str(), position, position + kept.growth);
    // The shift reaches LayOutResized() through the reference: 300 with a growth of 80 becomes 380
    // for the tabs that follow too.
    position += kept.growth;
    if (tab.getOrientation() == Horizontal) tab.setPosition(position);
    if (axis.relativeExtent == 0) axis.relativeExtent = position;
  }

  if (axis.relativeExtent != 0) {
    tab.relativePosition() = static_cast<double>(position - axis.start) / axis.relativeExtent;
  } else if (!isKept) {
    // Without an extent the box's size serves as one, and the tabs are spread evenly: the first of
    // four gets 0.25.
    axis.relativeExtent = axis.size;
    tab.relativePosition() = (rank + 1.0) / axis.relativeCount;
  }
  TRACE_LAYOUT("%s->relativePosition()=%f\n", tab.GetName().c_str(), tab.relativePosition());
}

// Where the size of the box puts a relative tab, or 0. The first of n tabs gets an nth of a change, the last all of it.
int l_KYTDlgLayoutManager::computeRelativePosition(l_KYTDlgTab* tab, int relativeIndex) {
  // The first call shares out the change and stores the new ratio in the tab; while the mark
  // stands, later calls just scale that ratio by the extent.
  const bool computedBefore = std::exchange(tab->isRelativePositionComputed(), true);
  if (IsFreeSash(*tab)) return 0;

  const Dimension& axis = _axes[tab->getOrientation()];
  double& ratio = tab->relativePosition();
  double position = axis.relativeExtent * ratio;
  if (!computedBefore) {
    if (axis.relativeExtent <= 0 || axis.relativeCount <= 0) return 0;
    const double former = (axis.relativeExtent - axis.delta) * ratio;
    // Take an extent grown by 100 to 400, and two tabs. The first, with a ratio of 1/3, goes from
    // 100 to 150 and gets 0.375; the last, with a ratio of 1, goes from 300 to 400.
    position = (relativeIndex + 1.0) * axis.delta / axis.relativeCount + former;
    ratio = position / axis.relativeExtent;
    TRACE_LAYOUT("%s : New relative Position = %f\n     Old relative Position = %f\n", tab->GetName().c_str(), position,
                 former);
  } else {
    TRACE_LAYOUT("%s : New relative Position = %f\n", tab->GetName().c_str(), position);
  }
  TRACE_LAYOUT("     ratio = %f\n", ratio);
  return RoundHalfUp(position);
}

void l_KYTDlgLayoutManager::splitterLayout(const l_KYTDlgTab* tab, int delta) {
  Dimension& axis = _axes[tab->getOrientation()];
  // Counts two tabs to a pane, so two panes give index 3. Without children it is -1, hence the
  // range test before its use.
  const int lastPaneEnd = 2 * _owner.GetChildCount() - 1;
  if (_owner.HasStyle(KYTDlgSplResizeFirstPane)) {
    axis.relativeExtent += delta;
  } else if (lastPaneEnd >= 0 && lastPaneEnd < std::ssize(axis.tabs)) {
    std::next(axis.tabs.begin(), lastPaneEnd)->second->relativePosition() = 1.0;
  }
  if (l_KYTDlgWindow* window = _owner.GetWindowFather()) window->ReLayout();
}

void l_KYTDlgLayoutManager::getMaxShrinkValues(int& width, int& height) {
  // The mark is set before the work, so a call that comes back here meanwhile gets the stored
  // values instead of starting over.
  if (!std::exchange(_shrinkComputed, true)) {
    const DRECT rect = RectOf(_owner);
    if (_owner.IsAKindOf(Kind::Splitter)) {
      DRECT minimum = rect;
      static_cast<l_KYTDlgBox&>(_owner).computeMinSize(minimum.dx, minimum.dy);
      _axes[Vertical].shrink = std::max(0, rect.dx - minimum.dx);
      _axes[Horizontal].shrink = std::max(0, rect.dy - minimum.dy);
    } else {
      const bool isLaidOut = _axes[Vertical].size != 0 || _axes[Horizontal].size != 0;
      _axes[Vertical].shrink = ComputeShrink(Vertical, isLaidOut ? _axes[Vertical].size : rect.dx);
      _axes[Horizontal].shrink = ComputeShrink(Horizontal, isLaidOut ? _axes[Horizontal].size : rect.dy);
    }
  }
  width = _axes[Vertical].shrink;
  height = _axes[Horizontal].shrink;
}

// The relative tabs give way equally, so the one with the least to give decides for all.
int l_KYTDlgLayoutManager::ComputeShrink(Orientation orientation, int size) const {
  // Begins with the whole size, which is also the result if no relative tab counts. Three tabs
  // that can give 20, 35 and 50 make 60, three times the least.
  int least = size;
  int count = 0;
  const l_KYTDlgTab* previous = nullptr;
  for (l_KYTDlgTab& tab : GetTabs(orientation)) {
    const bool followsFixedTab = previous && !previous->isRelative();
    previous = &tab;
    if (!tab.isRelative() || IsFreeSash(tab)) continue;
    ++count;
    if (followsFixedTab && !tab.isRightOrBottom()) {
      const int gap = tab.getPosition() - tab.getPosition(1);
      if (tab.getPosition(1) == 0 || gap < 0) return 0;
      // The slack added here to a larger gap is held back again by computeMinSize().
      least = std::min(least, gap < kMinimumSlack ? gap : gap + kMinimumSlack);
    } else {
      least = std::min(least, tab.getMaxShrinkBack());
    }
  }
  return least * std::max(count, 1);
}

// Takes the present size and leaves the least one in its place. A tab container's side that would
// end at 8 becomes 30, while 11 stays.
void l_KYTDlgLayoutManager::computeMinSize(int& width, int& height) {
  const auto shrunk = [this](int side, int shrink) {
    side -= shrink < kMinimumSlack ? shrink : shrink - kMinimumSlack;
    return _owner.IsAKindOf(Kind::TabContainer) && side < kEmptyTabContainerSide ? kTabStripRoom : side;
  };
  Extent shrink;
  getMaxShrinkValues(shrink[Vertical], shrink[Horizontal]);
  width = shrunk(width, shrink[Vertical]);
  height = shrunk(height, shrink[Horizontal]);
  ForgetShrinkValues(_owner);
}

// A letter without a manager still passes the call on to its children.
void l_KYTDlgLayoutManager::ForgetShrinkValues(const l_KYTDialog& letter) {
  if (l_KYTDlgLayoutManager* manager = letter.GetLayoutManager()) manager->_shrinkComputed = false;
  for (const l_KYTDialog* child : letter.GetChildren()) ForgetShrinkValues(*child);
}
