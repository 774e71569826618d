/*
 * Lays out the children attached to one tab in two passes over the tabs. Each pass measures the
 * children, settles the tab's own position and walks the entries by rank: a child that starts or
 * is centred on the tab gets a position, one that ends on it gets a size. The reference parameter
 * position carries the place where the next tab may begin, while _next_component_position tracks
 * the end of the stack along this tab. When a child and a crossing tab disagree, one of them moves
 * and detectCollision carries the shift on; resetMarks has to precede such a walk, or entries
 * marked by the last one would be skipped.
 */
#include <algorithm>
#include <climits>

#include "layout/Axis.h"
#include "layout/LayoutTrace.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgTab.h"

using namespace wexlorn;

namespace {

// Added after a tab that has a sash, unless the layout is spread.
constexpr int kSashThickness = 7;

// A vertical tab counts the columns that a child covers, a horizontal one the rows.
int SpanOf(const l_KYTDialog& child, Orientation tab) {
  const KYTDlgGridConstraints& constraints = child.GetGridConstraints();
  return tab == Vertical ? constraints.xSpan : constraints.ySpan;
}

}  // namespace

// Outside the grid style a child counts as covering one cell, whatever its constraints say.
int l_KYTDlgTab::SpanAcross(const l_KYTDialog& child) const {
  return _manager->getStyle() == l_KYTDlgLayoutManager::Grid ? SpanOf(child, _orientation) : 1;
}

void l_KYTDlgTab::fillComponentInfo(ComponentInfo& entry, Reach& reach) const {
  const DRECT rect = getCellSize(*entry.component);
  entry.rect.dx = rect.dx;
  entry.rect.dy = rect.dy;
  TRACE_TAB("primaryLoop : pour %s, x=%d, y=%d, width=%d, height=%d\n", entry.component->GetName().c_str(), rect.x,
            rect.y, rect.dx, rect.dy);

  const auto size = static_cast<float>(rect.*Across(_orientation).size);
  switch (entry.alignment) {
    case Alignment::TopOrLeft:
      // A child that spans several cells pushes the far tab of its last one instead.
      if (SpanAcross(*entry.component) == 1) reach.extent = std::max(reach.extent, size);
      break;
    // A size other than 0 is what later sends the entry to setObjectSize. Such a child ends on the
    // tab and claims no room behind it.
    case Alignment::RightOrBottom: entry.size = RoundHalfUp(size); break;
    case Alignment::Center:
      // A centred child needs half its size on each side of the tab. With a size of 101, extent
      // and half reach at least 50.5, and the entry keeps the rounded 51.
      reach.extent = std::max(reach.extent, size / 2);
      reach.half = std::max(reach.half, size / 2);
      entry.half = RoundHalfUp(size / 2);
      break;
  }
}

// Measures the children, and returns the room that the centred ones need before the tab.
int l_KYTDlgTab::primaryLoop(int& position) {
  TRACE_TAB("entree primaryLoop position=%d\n", position);
  // Extent is the room needed behind the tab, half the room before it. A left-aligned child of 120
  // and a centred one of 80 give 120 and 40, so _max_size becomes 160.
  Reach reach;
  for (const auto& entry : _entries) fillComponentInfo(*entry, reach);
  // Sizes near the largest int add up beyond it.
  _max_size = static_cast<int>(std::min<double>(double{reach.extent} + reach.half, INT_MAX));

  // With no reach on either side the tab only closes what lies before it, so the spacing that the
  // previous tab added can be taken back: 110 with a spacing of 10 becomes 100.
  const bool isFarEdge = reach.extent == 0 && reach.half == 0;
  if (isFarEdge && (_relativePosition < 0 || _manager->IsFreeSash(*this))) position -= _spacing;
  return RoundHalfUp(reach.half);
}

void l_KYTDlgTab::TracePassStart(const char* banner, int position) const {
  if (!AreTabsTraced()) return;
  Print("%s\n", banner);
  Print("%s : layout de %s\n", _manager->GetName().c_str(), _name.c_str());
  Print("position = %d, _position = %d\n", position, _position);
  Print("_next_component_position = %d\n", _next_component_position);
}

void l_KYTDlgTab::FinishPass(int& position, int half) const {
  // _position includes the half, which is subtracted to get back to where the tab's room begins.
  // At _position 140, half 40, _max_size 160 and spacing 10, the next tab may begin at 270, or at
  // 277 with a sash.
  position = _position - half + _max_size + _spacing;
  if (_sash && !IsLayoutSpread()) position += kSashThickness;
  TRACE_TAB("FIN   : position=%d, _position=%d, _max_size=%d\n", position, _position, _max_size);
  TRACE_TAB("===========================================\n");
}

void l_KYTDlgTab::layoutFirstPass(int& position) {
  // A tab without children leaves position as it is, so it takes no room.
  if (_entries.empty()) return;
  const int half = primaryLoop(position);
  // Puts the tab behind the room for the centred halves: position 100 and half 40 bring it to 140.
  movePosition(position + half - _position);
  TracePassStart("============= layoutFirstPass =============", position);

  const l_KYTDlgTab* lastCrossing = nullptr;
  int lastSpan = 0;
  for (int rank = 0; ComponentInfo* entry = getComponentInfo(rank); ++rank) {
    const int span = SpanOf(*entry->component, Perpendicular(_orientation));
    // Children that are sized instead of placed return null, so lastCrossing and lastSpan keep the
    // values of the last placed child.
    if (const l_KYTDlgTab* crossing = setGeometry(*entry, Pass::First)) {
      lastCrossing = crossing;
      lastSpan = span;
    }
  }

  // What comes after the stack must not begin inside it.
  l_KYTDlgTab* next = lastSpan == 1 ? _manager->getNextTab(lastCrossing) : nullptr;
  if (const int delta = next ? next->setPosition(_next_component_position) : 0) {
    TRACE_TAB("On a deplace %s en %d\n", next->_name.c_str(), next->_position);
    _manager->resetMarks();
    next->detectCollision(delta, nullptr);
  }
  FinishPass(position, half);
}

void l_KYTDlgTab::layoutSecondPass(int& position) {
  if (_entries.empty()) return;
  const int half = primaryLoop(position);
  // The first pass may have pushed the tab further than its predecessors ask for.
  const int delta = position - _position;
  // Only a relatively positioned tab may move back here; others keep a position that lies beyond
  // what was asked.
  if (delta > 0 || isRelativelyPositionned()) movePosition(delta);
  if (delta > 0) {
    _manager->resetMarks();
    // Marks the tab as moved already, so that the walk does not drag it along a second time.
    Mark();
    detectCollision(delta, nullptr);
  }
  // Added after the walk, so that the children behind are shifted by delta alone.
  _position += half;
  TracePassStart("============= layoutSecondPass =============", position);

  for (int rank = 0; ComponentInfo* entry = getComponentInfo(rank); ++rank) setGeometry(*entry, Pass::Second);
  FinishPass(position, half);
}

// Returns the last perpendicular tab of a child that it placed.
l_KYTDlgTab* l_KYTDlgTab::setGeometry(ComponentInfo& entry, Pass pass) {
  TRACE_TAB("-> setGeometry de %s\n", entry.component->GetName().c_str());
  // A size other than 0 was set by fillComponentInfo for a child that ends on this tab.
  if (entry.size == 0) return setObjectPosition(entry, pass);
  setObjectSize(entry);
  return nullptr;
}

l_KYTDlgTab* l_KYTDlgTab::setObjectPosition(ComponentInfo& entry, Pass pass) {
  const Axis along = Along(_orientation);
  entry.rect.*along.start = _next_component_position;
  entry.rect.*Across(_orientation).start = _position + entry.offset - entry.half;
  // May still change the start in entry.rect, so it has to run before the position is handed to
  // the component.
  l_KYTDlgTab* first = prePositionFirstTab(entry, pass);
  setCellPosition(*entry.component, entry.rect);

  // Must precede the second tab's step, which takes the child's end to be this value less the
  // spacing. A child at 50 of length 30 with spacing 5 gives 85, and its second tab is asked to
  // lie at 80.
  _next_component_position += _spacing + entry.rect.*along.size;
  TRACE_TAB("  Contrainte de POSITION : x=%d, y=%d\n", entry.rect.x, entry.rect.y);
  TRACE_TAB("  _next_component_position=%d\n", _next_component_position);
  l_KYTDlgTab* second = prePositionSecondTab(entry, pass);
  return second ? second : first;
}

// Brings the stack and the child's first perpendicular tab together: whichever is behind goes forward.
l_KYTDlgTab* l_KYTDlgTab::prePositionFirstTab(ComponentInfo& entry, Pass pass) {
  l_KYTDlgTab* first = entry.component->getFirstTab(Perpendicular(_orientation));
  ComponentInfo* crossing = first ? first->getComponentInfo(entry.component) : nullptr;
  if (!crossing) return first;

  if (pass == Pass::First) crossing->half = 0;
  int& start = entry.rect.*Along(_orientation).start;
  // Positive when the crossing tab lies too far forward for the child. With the stack at 50 and
  // half 0, a tab at 35 gives 15 and moves to 50. A tab at 80 gives -30, and the stack moves to 80
  // instead. With half 10 the child starts at 70, so that its centre meets the tab at 80.
  const int delta = crossing->half + _next_component_position - first->_position;
  if (delta < 1) {
    start = _next_component_position -= delta;
    return first;
  }

  first->setPosition(first->_position + delta);
  // The walk of the second pass has no stopping child, so it reaches this one as well and shifts
  // it by delta; the start is lowered beforehand to make up for that. In the first pass the walk
  // stops at this child.
  if (pass == Pass::Second) start -= delta;
  _manager->resetMarks();
  first->detectCollision(delta, pass == Pass::First ? entry.component : nullptr);
  TRACE_TAB("  0-detectCollision apres deplacement de %s   en %d\n", first->_name.c_str(), first->_position);
  return first;
}

// Pushes the child's second perpendicular tab to the end of the stack, unless the size of the box decides its place.
l_KYTDlgTab* l_KYTDlgTab::prePositionSecondTab(const ComponentInfo& entry, Pass pass) {
  l_KYTDlgTab* second = entry.component->getSecondTab(Perpendicular(_orientation));
  // Once the first layout is done, the second pass leaves the far tab where it is.
  if (!second || (pass == Pass::Second && _manager->isFirstLayoutDone())) return second;

  if (second->_relative) {
    if (_manager->KeepsRight() && second->_relativePosition < 0) return second;
    // A result of 0 leaves the stack alone. Otherwise the stack is set one spacing beyond the
    // computed place, so that the setPosition call below asks for exactly that place.
    if (const int position = _manager->computeRelativePosition(second, second->_relativeIndex)) {
      _next_component_position = _spacing + position;
      TRACE_TAB("  Apres RESIZE, new_pos de %s = %d\n", second->_name.c_str(), position);
    }
  }
  if (const int delta = second->setPosition(_next_component_position - _spacing)) {
    _manager->resetMarks();
    second->Mark();
    second->detectCollision(delta, entry.component);
    TRACE_TAB("  2-detectCollision apres deplacement de %s   en %d\n", second->_name.c_str(), second->_position);
  }
  return second;
}

// Whether a child that ends on this tab decides where the tab lies, or the tab how large the child is.
bool l_KYTDlgTab::IsPushedBy(int childSize, int room) const {
  // After the first layout the sizes no longer decide: a relative tab imposes its place on the
  // child, and another tab gives way.
  if (_manager->isFirstLayoutDone()) {
    if (_relative) TRACE_TAB("  FirstLayoutDone. La tabulation CONTRAINT l'Objet a modifier sa taille\n");
    if (!_relative) TRACE_TAB("  FirstLayoutDone. L'Objet CONTRAINT la tabulation a se deplacer\n");
    return !_relative;
  }
  // Before that the comparison decides, and an exact fit leaves the tab in place. With a room of
  // 100, a child of 120 pushes the tab, while one of 80 is stretched to 100.
  const bool pushed = room < childSize;
  if (pushed) TRACE_LAYOUT("  L'Objet CONTRAINT la tabulation a se deplacer\n");
  if (!pushed) TRACE_TAB("  La tabulation CONTRAINT l'Objet a modifier sa taille\n");
  return pushed;
}

void l_KYTDlgTab::setObjectSize(ComponentInfo& entry) {
  const Axis across = Across(_orientation);
  // Sets the child's start, from which the room up to the tab is computed next.
  searchReference(entry);
  const int room = _position - entry.rect.*across.start;
  TRACE_TAB("  %s : new_size = %d, pos_2 = %d, pos_1 = %d\n", entry.component->GetName().c_str(), room,
            entry.rect.*across.start, entry.rect.*Along(_orientation).start);

  int& size = entry.rect.*across.size;
  if (!IsPushedBy(size, room)) {
    size = room;
  } else if (const int delta = size - room; delta != 0 || _manager->WalksWithoutMoving()) {
    _manager->resetMarks();
    detectCollision(delta, entry.component);
    // The walk may already have dragged this tab and marked it; moving it again would double the
    // shift.
    if (!IsMarked()) movePosition(delta);
  }

  TRACE_TAB("  Contrainte de DIMENSION : width=%d, height=%d\n", entry.rect.dx, entry.rect.dy);
  TRACE_TAB("                            x    =%d, y     =%d\n", entry.rect.x, entry.rect.y);
  setCellSize(*entry.component, entry.rect, true);
}

// Finds where a child that ends on this tab starts, in both directions.
void l_KYTDlgTab::searchReference(ComponentInfo& entry) const {
  const Axis across = Across(_orientation);
  const Axis along = Along(_orientation);
  const DRECT current = getCellSize(*entry.component);
  int& start = entry.rect.*across.start;
  entry.rect.*along.start = current.*along.start;

  // A first tab of the same orientation fixes the start directly. Otherwise it is worked out from
  // the neighbours on the child's perpendicular tab, or on that of an earlier child of this tab.
  // If there is no such child either, the start is 0.
  if (const l_KYTDlgTab* first = entry.component->getFirstTab(_orientation)) {
    start = first->_position;
  } else if (const l_KYTDlgTab* perpendicular = entry.component->getFirstTab(Perpendicular(_orientation))) {
    AlignOnPerpendicularTab(entry, *perpendicular);
    start = StartAfterNeighbours(entry, current.*across.start);
  } else {
    const ComponentInfo* reference = StackBehindPredecessors(entry);
    start = reference ? StartAfterNeighbours(*reference, current.*across.start) : 0;
  }
}

// Puts the child behind the one before it, and returns the last earlier entry that has a perpendicular tab.
const ComponentInfo* l_KYTDlgTab::StackBehindPredecessors(ComponentInfo& entry) const {
  const Axis along = Along(_orientation);
  const int rank = RankOf(entry.component);
  // The child of rank 0 has no predecessor and keeps the start it came with. Behind a child at 40
  // of length 25 with spacing 5, the start becomes 70.
  if (const ComponentInfo* previous = getComponentInfo(rank - 1)) {
    entry.rect.*along.start = previous->rect.*along.start + previous->rect.*along.size + _spacing;
  }
  for (int earlier = rank - 1; earlier >= 0; --earlier) {
    if (_entries[earlier]->component->getFirstTab(Perpendicular(_orientation))) return _entries[earlier].get();
  }
  return nullptr;
}

void l_KYTDlgTab::AlignOnPerpendicularTab(ComponentInfo& entry, const l_KYTDlgTab& perpendicular) const {
  const Axis along = Along(_orientation);
  int& start = entry.rect.*along.start;
  int half = 0;
  const ComponentInfo* crossing = perpendicular.getComponentInfo(entry.component);
  // A child centred on the perpendicular tab starts half its length before it: at 100 with a
  // length of 31, the half rounds to 16 and the start is 84.
  if (crossing && crossing->alignment == Alignment::Center) {
    half = RoundHalfUp(entry.rect.*along.size / 2.0);
    if (start == 0) start = 1;
  }
  // Applies only if the result is above 0; otherwise the present start stays.
  if (perpendicular._position - half > 0) start = perpendicular._position - half;
}

// Goes back along the reference's perpendicular tab to a child whose start is known, and adds up what lies between.
int l_KYTDlgTab::StartAfterNeighbours(const ComponentInfo& reference, int fallback) const {
  // The reference must have a first perpendicular tab, since it is dereferenced without a test.
  // Both calls in searchReference see to that.
  const l_KYTDlgTab& row = *reference.component->getFirstTab(Perpendicular(_orientation));
  const ComponentInfo* own = row.getComponentInfo(reference.component);
  if (!own || own->rank == 0) return fallback;

  int between = 0;
  for (int rank = own->rank - 1; rank >= 0; --rank) {
    l_KYTDialog& neighbour = *row._entries[rank]->component;
    // Each neighbour adds its size and one spacing. With spacing 5, a neighbour of 40 without a
    // tab and before it one of 60 that starts on a tab at 10 give 45 + 65 = 110, so the start is
    // 120.
    between += _spacing + getCellSize(neighbour).*Across(_orientation).size;
    if (const l_KYTDlgTab* first = neighbour.getFirstTab(_orientation)) return first->_position + between;
  }
  if (KYTDevelopmentStage()) {
    Print("%s est le premier objet attache a %s, donc il doit l'etre aussi perpendiculairement\n",
          row._entries.front()->component->GetName().c_str(), row._name.c_str());
  }
  return fallback;
}

namespace {

/// The caller's along and cross values, which an entry's rectangle takes for one step and gives back after it.
class EntryLines {
 public:
  // Remembers addresses inside entry.rect, so the entry has to stay in place while this object
  // lives. A null pointer leaves its field out of the exchange in both directions.
  EntryLines(ComponentInfo& entry, Orientation tab, int* along, int* cross, int* alongSize, int* crossSize)
      : _fields{&(entry.rect.*Along(tab).start), &(entry.rect.*Across(tab).start), &(entry.rect.*Along(tab).size),
                &(entry.rect.*Across(tab).size)},
        _values{along, cross, alongSize, crossSize} {
    for (int i = 0; i < 4; ++i) {
      if (_values[i]) *_fields[i] = *_values[i];
    }
  }
  // Runs when the calling method returns, after the wrapped step has finished, so the caller's
  // variables receive what that step left in the rectangle.
  ~EntryLines() {
    for (int i = 0; i < 4; ++i) {
      if (_values[i]) *_values[i] = *_fields[i];
    }
  }
  // A copy would write the values back a second time.
  EntryLines(const EntryLines&) = delete;
  EntryLines& operator=(const EntryLines&) = delete;

 private:
  int* const _fields[4];
  int* const _values[4];
};

}  // namespace

void l_KYTDlgTab::fillComponentInfo(ComponentInfo* entry, float& extent, float& half) const {
  if (!entry || !entry->component) return;
  // Starts from the caller's values, so repeated calls gather the largest reach over several
  // entries.
  Reach reach{extent, half};
  fillComponentInfo(*entry, reach);
  extent = reach.extent;
  half = reach.half;
}

l_KYTDlgTab* l_KYTDlgTab::setGeometry(int rank, int& along, int& cross, int& alongSize, int& crossSize, int pass) {
  ComponentInfo* entry = getComponentInfo(rank);
  // Without an entry for the rank the caller's values stay untouched.
  if (!entry || !entry->component) return nullptr;
  const EntryLines lines(*entry, _orientation, &along, &cross, &alongSize, &crossSize);
  return setGeometry(*entry, PassOf(pass));
}

// The orientation argument is ignored; the tab's own decides which fields are exchanged. The cross
// size is left out and stays as the entry holds it.
l_KYTDlgTab* l_KYTDlgTab::setObjectPosition(int& along, int& cross, int& alongSize, ComponentInfo* entry, Orientation,
                                            int pass) {
  if (!entry || !entry->component) return nullptr;
  const EntryLines lines(*entry, _orientation, &along, &cross, &alongSize, nullptr);
  return setObjectPosition(*entry, PassOf(pass));
}

void l_KYTDlgTab::setObjectSize(int& along, int& cross, int& crossSize, ComponentInfo* entry, Orientation) {
  if (!entry || !entry->component) return;
  // Passes no length along the tab, so the entry's own value is used.
  const EntryLines lines(*entry, _orientation, &along, &cross, nullptr, &crossSize);
  setObjectSize(*entry);
}

l_KYTDlgTab* l_KYTDlgTab::prePositionFirstTab(int& along, ComponentInfo* entry, Orientation, int pass) {
  if (!entry || !entry->component) return nullptr;
  const EntryLines lines(*entry, _orientation, &along, nullptr, nullptr, nullptr);
  return prePositionFirstTab(*entry, PassOf(pass));
}

l_KYTDlgTab* l_KYTDlgTab::prePositionSecondTab(int& along, int& alongSize, ComponentInfo* entry, Orientation,
                                               int pass) {
  if (!entry || !entry->component) return nullptr;
  const EntryLines lines(*entry, _orientation, &along, nullptr, &alongSize, nullptr);
  return prePositionSecondTab(*entry, PassOf(pass));
}

void l_KYTDlgTab::searchReference(int& along, int& cross, ComponentInfo* entry, Orientation) const {
  if (!entry || !entry->component) return;
  const EntryLines lines(*entry, _orientation, &along, &cross, nullptr, nullptr);
  searchReference(*entry);
}
