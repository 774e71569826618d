#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/text/KYTString.h"
#include "wexlorn/Api.h"
#include "wexlorn/layout/Attachment.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"
#include "wexlorn/layout/LayoutMatrix.h"
#include "wexlorn/layout/l_KYTDlgTab.h"

class l_KYTDialog;

/// Places the children of a box or a window by attachment tabs, and tells it how large it must be.
///
/// `Layout` runs once and gives the natural size. `updateSize` then follows each new size: the relative tabs share the
/// change, and the others keep their distances. A grid is turned into tabs at the first layout; they place its cells,
/// and each child is then justified inside its cell.
class WEXLORN_API l_KYTDlgLayoutManager {
 public:
  enum LayoutStyle { Tabs = 1, Grid = 2 };

  /// A grid when the owner has the style `KYTDlgGridLayout`.
  l_KYTDlgLayoutManager(l_KYTDialog& owner, KYTString name);
  virtual ~l_KYTDlgLayoutManager();
  l_KYTDlgLayoutManager(const l_KYTDlgLayoutManager&) = delete;
  l_KYTDlgLayoutManager& operator=(const l_KYTDlgLayoutManager&) = delete;

  const KYTString& GetName() const { return _name; }
  LayoutStyle getStyle() const { return _style; }
  void setStyle(LayoutStyle style) { _style = style; }
  /// With a father, sizes leave the start offsets out.
  void SetFather(const l_KYTDlgLayoutManager* father) { _hasFather = father != nullptr; }
  float GetRatioSize() const { return _ratioSize; }
  /// A negative ratio is ignored.
  void SetRatioSize(float ratio);
  void KeepRatio(bool keep) { _keepRatio = keep; }

  // Tabs

  /// Makes the tab on first use. Tabs lie in the order of their indices.
  l_KYTDlgTab* GetTab(int index, Orientation orientation);
  /// Takes a tab into those of its orientation, in the order of its index, and deletes it with the others; a tab
  /// comes this way as it is made. A tab that a manager holds already, or one of an index already held, stays where it
  /// is: there is one tab for each index.
  virtual void AddDialog(l_KYTDlgTab* tab);
  /// The index of the tab that holds that line of the child, or -1.
  int GetTabIndex(const l_KYTDialog* child, Alignment alignment, Orientation orientation) const;
  int getNbTabs(Orientation orientation) const { return static_cast<int>(_axes[orientation].tabs.size()); }
  /// The tabs, as references, in order.
  auto GetTabs(Orientation orientation) const {
    return _axes[orientation].tabs | std::views::values |
           std::views::transform([](const auto& tab) -> l_KYTDlgTab& { return *tab; });
  }
  l_KYTDlgTab* currentVerticalTab() const { return LastTab(Vertical); }
  l_KYTDlgTab* currentHorizontalTab() const { return LastTab(Horizontal); }
  l_KYTDlgTab* getNextTab(const l_KYTDlgTab* tab) const;

  /// Takes a child off every tab, and out of the grid.
  void disconnect(l_KYTDialog* child);
  /// Hands the attachments of one child to another.
  void replace(l_KYTDialog* newChild, l_KYTDialog* oldChild);

  // The grid

  /// Null in a layout by tabs.
  LayoutMatrix* getMatrix() const { return _matrix.get(); }
  /// Gives the child the free cells that it asks for, and reports the occupied ones.
  void setConstraints(l_KYTDialog* child, const KYTDlgGridConstraints& constraints);

  // Layout

  /// Where the content starts inside the owner.
  void initX(int x);
  void initY(int y);
  virtual void GetRectPosition(int* x, int* y) const;
  /// Does nothing: the first layout builds the tabs.
  virtual void Build() {}
  void Layout();
  bool isFirstLayoutDone() const { return _firstLayoutDone; }
  /// Lays out again for a new size. Without `force`, only when that moves a relative tab. A side below 2 is ignored.
  void updateSize(int width, int height, bool force);
  /// Whether the content follows the size of the box.
  bool isRelative() const { return _axes[Vertical].relativeExtent > 0 || _axes[Horizontal].relativeExtent > 0; }
  /// Whether the last size change shortened the tabs of that orientation.
  bool isDecreasing(Orientation orientation) const { return _axes[wexlorn::Perpendicular(orientation)].delta < 0; }

  /// The laid-out size, start offsets included.
  void getSize(int& width, int& height) const;
  /// What the content needed in the last `updateSize`.
  void getRequestedSize(int& width, int& height) const;
  /// Takes a size without laying out; -1, -1 stands for the requested one.
  void adoptRequestedSize(int width = -1, int height = -1);
  /// The positions of the last relative tabs.
  void getBoundingBoxSize(int& width, int& height) const;

  /// By how much the box can shrink. The answer is kept until `computeMinSize` of this layout or of one around it.
  void getMaxShrinkValues(int& width, int& height);
  /// Turns the box's present size into its minimum size.
  void computeMinSize(int& width, int& height);

  // What the tabs ask

  /// Records in the child the tab that the entry attaches it to.
  void addTabbedComponent(const ComponentInfo* entry, l_KYTDlgTab* tab);
  /// The new position of a relative tab; 0 for none.
  int computeRelativePosition(l_KYTDlgTab* tab, int relativeIndex);
  /// Lays the children out again after the user moved the sash that follows `tab` by `delta`.
  void splitterLayout(const l_KYTDlgTab* tab, int delta);
  /// Starts a collision walk: what carries an older mark counts as unmarked.
  void resetMarks() { ++_currentMark; }

 private:
  friend class l_KYTDlgTab;

  /// The tabs of one orientation, and the measures of the direction in which they move.
  struct Dimension {
    std::map<int, std::unique_ptr<l_KYTDlgTab>> tabs;
    int start = 0;
    int size = 0;
    int delta = 0;  ///< The last change of size.
    int requestedSize = 0;
    int relativeExtent = 0;  ///< The position of the last relative tab; 0 without one.
    int relativeCount = 0;
    int shrink = 0;
  };

  /// In a window that sizes itself, a relative far-edge tab that came after the first layout. It makes room for its
  /// last child, and does not squeeze the others.
  struct KeptTab {
    const l_KYTDlgTab* tab = nullptr;
    int growth = 0;
  };

  using Extent = wexlorn::ByOrientation<int>;

  // What the tabs ask
  int GetStart(Orientation orientation) const { return _axes[orientation].start; }
  LayoutCell* FindCell(const l_KYTDialog& child) const;
  bool KeepsRight() const;
  /// Whether the user alone, and not the size of the box, moves the tab.
  bool IsFreeSash(const l_KYTDlgTab& tab) const;
  bool WalksWithoutMoving() const;
  std::uint64_t GetCurrentMark() const { return _currentMark; }

  /// While the tabs place the children, a callback of the host may take a child out of the layout; the walk may still
  /// hold the child's entry, so the entry is kept until the outermost placing ends.
  class Placing {
   public:
    explicit Placing(l_KYTDlgLayoutManager& manager) : _manager(manager) { ++_manager._placing; }
    ~Placing();
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;

   private:
    l_KYTDlgLayoutManager& _manager;
  };
  /// Takes the entry of a child that leaves a tab.
  void Retire(std::unique_ptr<ComponentInfo> entry);

  bool Owns(const l_KYTDlgTab& tab) const;
  l_KYTDlgTab* LastTab(Orientation orientation) const;
  void initializeSize();
  void FixRelativeTabs(Orientation orientation);
  Extent firstLayout();
  void CountRelativeTabs(Orientation orientation);
  Extent secondLayout();
  KeptTab ResetTabsForResize();
  int LayOutResized(Orientation orientation, const KeptTab& kept);
  void PlaceNewRelativeTab(l_KYTDlgTab& tab, int& position, int rank, const KeptTab& kept);
  Extent computeSize(Extent size) const;
  int ComputeShrink(Orientation orientation, int size) const;
  static void ForgetShrinkValues(const l_KYTDialog& letter);

  void convertGridToTab();
  void AttachGridLines(Orientation orientation);
  void traceGeometry();

  l_KYTDialog& _owner;
  const KYTString _name;
  LayoutStyle _style;
  wexlorn::ByOrientation<Dimension> _axes;
  std::unique_ptr<LayoutMatrix> _matrix;
  std::uint64_t _currentMark = 1;
  int _placing = 0;
  std::vector<std::unique_ptr<ComponentInfo>> _retired;
  float _ratioSize = 0;
  bool _keepRatio = false;
  bool _hasFather = false;
  bool _firstLayoutDone = false;
  bool _shrinkComputed = false;
  const bool _replaying;
};

/// Offered to sibling modules; the library itself does not act on it.
class WEXLORN_API l_KYTDlgLayoutAPI {
 public:
  static bool IsNewLayoutAPIActivated();
};
