#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/text/KYTString.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"
#include "wexlorn/layout/Attachment.h"

class l_KYTDialog;
class l_KYTDlgLayoutManager;

/// What a tab knows about one of its children.
struct ComponentInfo {
  l_KYTDialog* component = nullptr;
  Alignment alignment = Alignment::TopOrLeft;
  int offset = 0;          ///< From the tab to the child.
  int half = 0;            ///< Of a centred child: half its size across the tab.
  int size = 0;            ///< Of a child whose far edge is the tab, which then sizes it and does not place it.
  std::uint64_t mark = 0;  ///< The last collision walk that moved it.
  DRECT rect;              ///< As this tab laid it out.
  int rank = 0;            ///< Its position along the tab, from 0.
};

/// An attachment line of a layout. Its children have an edge or their middle on it, and are stacked along it in the
/// order in which they came. Tabs and children push each other until every child fits.
class WEXLORN_API l_KYTDlgTab {
 public:
  /// The relative position of a tab that has none yet.
  static constexpr double kUnset = -1.0;

  /// Joins the manager, which then deletes it, unless the manager has a tab of that index already.
  l_KYTDlgTab(KYTString name, l_KYTDlgLayoutManager& manager, Orientation orientation, int index);
  ~l_KYTDlgTab();
  l_KYTDlgTab(const l_KYTDlgTab&) = delete;
  l_KYTDlgTab& operator=(const l_KYTDlgTab&) = delete;

  const KYTString& GetName() const { return _name; }
  Orientation getOrientation() const { return _orientation; }
  /// The number by which the host knows the tab.
  int getIndex() const { return _index; }

  // Children

  void add(l_KYTDialog* child, Alignment alignment, int offset);
  /// The child comes last when `reference` is not on the tab.
  void insert(l_KYTDialog* child, l_KYTDialog* reference, Alignment alignment, int offset, InsertionMode mode);
  void erase(l_KYTDialog* child, Alignment unused = Alignment::TopOrLeft);
  void replace(l_KYTDialog* newChild, l_KYTDialog* oldChild);

  int getNbComponents() const { return static_cast<int>(_entries.size()); }
  /// Null when there is no such entry.
  ComponentInfo* getComponentInfo(int rank) const;
  ComponentInfo* getComponentInfo(const l_KYTDialog* child) const;
  /// The same; a child has one entry, whatever its alignment.
  ComponentInfo* getComponentInfo(const l_KYTDialog* child, int, Alignment) const { return getComponentInfo(child); }
  bool isMember(const l_KYTDialog* child) const { return getComponentInfo(child) != nullptr; }
  l_KYTDialog* getLastComponent() const { return _entries.empty() ? nullptr : _entries.back()->component; }
  l_KYTDialog* getPreviousComponent(const ComponentInfo* entry) const;
  /// The perpendicular tab that follows the last one of the children up to `child`.
  l_KYTDlgTab* getNextTab(const l_KYTDialog* child) const;

  // Kind

  bool isRelative() const { return _relative; }
  bool isRelativelyPositionned() const { return _relative && _relativePosition >= 0; }
  void setRelative(bool relative);
  /// The fraction of the box's relative extent at which the tab lies, or `kUnset`.
  double& relativePosition() { return _relativePosition; }
  /// Its rank among the relative tabs of its orientation.
  int& relativeIndex() { return _relativeIndex; }
  bool& isRelativePositionComputed() { return _relativePositionComputed; }
  /// Whether its first child was attached by the far edge.
  bool& isRightOrBottom() { return _rightOrBottom; }
  bool isSashEnabled() const { return _sash; }
  void setSashEnabled() { _sash = true; }
  void setSashDisabled() { _sash = false; }
  Alignment getCurrentAlignment() const { return _currentAlignment; }
  void setCurrentAlignment(Alignment alignment) { _currentAlignment = alignment; }
  int getCurrentOffset() const { return _currentOffset; }
  void setCurrentOffset(int offset) { _currentOffset = offset; }
  /// Hands the tab to another manager. A tab always has one, so null is ignored.
  void setLayoutManager(l_KYTDlgLayoutManager* manager);

  // Marks: what a collision walk has moved, so that it moves nothing twice. The manager starts each walk.

  /// Whether the present walk has moved the tab.
  bool mark() const { return IsMarked(); }
  /// Unmarks the tab and its children.
  void markObjects();

  // Position

  /// The position now; for a non-zero `which`, the one that a relative tab had in the first layout.
  int& getPosition(int which = 0) { return which == 0 ? _position : _firstPosition; }
  int getNextComponentPosition() const { return _next_component_position; }
  /// Moves the tab forward to `position`, never back, and returns how far.
  int setPosition(int position);
  void movePosition(int delta, int = 0);
  void resetPosition();

  // Layout. `position` is the least that this tab may take, and becomes the least for the next.

  /// For vertical tabs, which are laid out first.
  void layoutFirstPass(int& position);
  /// For horizontal tabs.
  void layoutSecondPass(int& position);
  /// How far the tab can move back before a child is at its minimum size.
  int getMaxShrinkBack() const;
  /// Moves the sash that follows the tab, as far as both panes allow. False when the tab has no panes to resize.
  bool SplitterMoved(int delta);

  // The steps of the passes. An entry's along and cross values (y and x for a vertical tab, x and y for a horizontal
  // one) come in from the caller's and go back to them; `pass` is 0 in the first pass and 1 in the second.

  /// Measures the children into their entries, and returns the room that the centred ones need before the tab.
  int primaryLoop(int& position);
  /// Measures one child; `extent` and `half` take the largest room beyond and before the tab.
  void fillComponentInfo(ComponentInfo* entry, float& extent, float& half) const;
  /// Places or sizes the child of the entry of that rank; returns the last perpendicular tab that it placed.
  l_KYTDlgTab* setGeometry(int rank, int& along, int& cross, int& alongSize, int& crossSize, int pass);
  l_KYTDlgTab* setObjectPosition(int& along, int& cross, int& alongSize, ComponentInfo* entry, Orientation, int pass);
  void setObjectSize(int& along, int& cross, int& crossSize, ComponentInfo* entry, Orientation);
  l_KYTDlgTab* prePositionFirstTab(int& along, ComponentInfo* entry, Orientation, int pass);
  l_KYTDlgTab* prePositionSecondTab(int& along, int& alongSize, ComponentInfo* entry, Orientation, int pass);
  /// Where a child whose far edge is this tab starts.
  void searchReference(int& along, int& cross, ComponentInfo* entry, Orientation) const;
  /// Carries a move of this tab to its children from `start` (the first when null) up to `stop`.
  void detectCollision(int delta, const l_KYTDialog* stop, const l_KYTDialog* start = nullptr);
  /// Carries the move of `origin`, which crosses this tab at `from`, to the children from there on.
  void transmitOffset(int delta, const l_KYTDialog* from, const l_KYTDlgTab* origin);
  /// Does nothing: the grid's cells are placed by the manager.
  void traceGeometry(char*) {}

 protected:
  /// Shares `delta` between the two panes around the sash, within their minimum sizes; false without two panes.
  bool commitNewSashPosition(int& delta);

 private:
  friend class l_KYTDlgLayoutManager;
  enum class Pass { First, Second };
  static Pass PassOf(int pass) { return pass == 0 ? Pass::First : Pass::Second; }

  /// How much room the children need on each side of the tab.
  struct Reach {
    float extent = 0;
    float half = 0;
  };

  void Reindex();
  void TraceEntries(const char* rule) const;
  int RankOf(const l_KYTDialog* child) const;
  int SpanAcross(const l_KYTDialog& child) const;

  // A child's rectangle: its cell's in a grid, and otherwise its own.
  DRECT getCellSize(l_KYTDialog& child) const;
  void setCellPosition(l_KYTDialog& child, const DRECT& rect) const;
  void setCellSize(l_KYTDialog& child, const DRECT& rect, bool immediate) const;

  void fillComponentInfo(ComponentInfo& entry, Reach& reach) const;
  void TracePassStart(const char* banner, int position) const;
  void FinishPass(int& position, int half) const;
  l_KYTDlgTab* setGeometry(ComponentInfo& entry, Pass pass);
  l_KYTDlgTab* setObjectPosition(ComponentInfo& entry, Pass pass);
  l_KYTDlgTab* prePositionFirstTab(ComponentInfo& entry, Pass pass);
  l_KYTDlgTab* prePositionSecondTab(const ComponentInfo& entry, Pass pass);
  void setObjectSize(ComponentInfo& entry);
  bool IsPushedBy(int childSize, int room) const;
  void searchReference(ComponentInfo& entry) const;
  const ComponentInfo* StackBehindPredecessors(ComponentInfo& entry) const;
  void AlignOnPerpendicularTab(ComponentInfo& entry, const l_KYTDlgTab& perpendicular) const;
  int StartAfterNeighbours(const ComponentInfo& reference, int fallback) const;

  bool IsMarked() const;
  void Mark();
  void Shift(ComponentInfo& entry, Orientation direction, int delta) const;
  void Stretch(const ComponentInfo& entry, int delta) const;
  static bool Drag(l_KYTDlgTab* tab, int delta);

  const KYTString _name;
  l_KYTDlgLayoutManager* _manager;
  const Orientation _orientation;
  const int _index;
  const int _spacing;

  std::vector<std::unique_ptr<ComponentInfo>> _entries;
  std::unordered_map<const l_KYTDialog*, ComponentInfo*> _entryOfChild;  ///< The first, for one attached twice.

  int _position = 0;
  int _firstPosition = 0;
  int _max_size = 0;
  int _next_component_position = 0;
  std::uint64_t _mark = 0;

  double _relativePosition = kUnset;
  int _relativeIndex = 0;
  bool _relative = false;
  bool _relativePositionComputed = false;
  bool _rightOrBottom = false;
  bool _sash = false;
  Alignment _currentAlignment = Alignment::TopOrLeft;
  int _currentOffset = 0;
};
