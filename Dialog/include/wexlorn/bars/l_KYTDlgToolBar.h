#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/bars/l_KYTDlgBar.h"
#include "wexlorn/core/l_KYTDlgList.h"

class KYTDlgSYPPoint;
class l_KYTDlgDockBar;
class l_KYTDlgDockContext;
class l_KYTDlgDocument;
class l_KYTDlgMfcToolBar;

/// The letter of a tool bar: a row of commands that one of the main window's dock bars holds. It keeps the bar's dock
/// state and dock context, lays out its items in a row, a column, a grid or the special layouts, and truncates itself
/// when its dock bar is too short.
class WEXLORN_API l_KYTDlgToolBar : public l_KYTDlgBar {
 public:
  struct Change : l_KYTDlgBar::Change {
    static constexpr std::uint64_t Recheck = 0x40000000;
    static constexpr std::uint64_t ToggleDocking = 0x80000000;
  };

  /// Dock states, which are also the style bits that ask for them.
  enum DockState : unsigned long {
    kOnTop = 0x20000,
    kOnBottom = 0x40000,
    kOnLeft = 0x80000,
    kOnRight = 0x100000,
    kFloating = 0x200000,
    kInIconBox = 0x400000,
    kTaskBar = 0x1000000,
    kVindrelBar = 0x4000000,
    kActionBar = 0x8000000,
  };
  /// Bits of the `mode` of CalcDynamicLayout: the tool bar stretches along its bar, and lies along a horizontal bar or
  /// down a vertical one.
  static constexpr int kLayoutStretch = 1;
  static constexpr int kLayoutHorizontal = 8;
  static constexpr int kLayoutVertical = 16;
  /// Where the first item starts along the bar, with and without a grip before it.
  static constexpr int kItemsStartAfterGrip = 12;
  static constexpr int kItemsStart = 5;
  static constexpr KYTULONG64 kDockableFrameStyle = 0x800000;
  static constexpr KYTULONG64 kNotDockableStyle = 0x2000000;
  /// The bits of a creation style that the bar keeps as its initial style.
  static constexpr KYTULONG64 kInitialStyleBits = 0xF7E0000;
  /// The shown items that a docked tool bar holds at most.
  static constexpr int kMostDockedItems = 60;
  /// The special bars, which live in dock bars of their own.
  static constexpr unsigned long kSpecialBars = kTaskBar | kVindrelBar | kActionBar;

  /// One zone of a task-bar button, on the screen.
  struct TaskBarRecord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    l_KYTDialog* button = nullptr;
  };

  l_KYTDlgToolBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgToolBar() override;

  // The special bars of the process

  static l_KYTDlgToolBar* GetTaskBar() { return sTheTaskBar; }
  static l_KYTDlgToolBar* sTheTaskBar;
  static l_KYTDlgToolBar* sTheVindrelBar;
  static l_KYTDlgToolBar* sTheActionBar;
  /// The size given to a separator, and the thickness of its line.
  static int sSeparatorWidth;
  static int sSeparatorThickness;
  /// An item's rectangle as the layout sees it: a separator, whose window is 1 by 1, takes `sSeparatorWidth` both
  /// ways.
  struct ItemBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool separator = false;
  };
  static ItemBox BoxOf(const l_KYTDialog& item);
  /// A margin of `pixels` around the items, scaled by the display on the newer image path.
  static int Margin(int pixels);
  static void LockToolBars(short locked) { sToolBarsLocked = locked; }
  static short ToolBarsAreLocked() { return sToolBarsLocked; }
  /// Whether the main window puts its tool bars at the bottom.
  static bool IsBottomMode();

  // Docking

  /// Changes the dock state, and answers the former one. The next update of the main window moves the bar.
  virtual unsigned long SetDockState(unsigned long state);
  unsigned long GetDockState() const { return _dockState; }
  /// A window that goes away when one of the bar's buttons is pressed, unless the bar floats; none by default.
  HWND GetAuxiliaryWindow() const { return _auxiliaryWindow; }
  void SetAuxiliaryWindow(HWND window) { _auxiliaryWindow = window; }
  void Dock(bool dock);
  bool GetDockMode() const;
  void SetDockMode(unsigned char mode) { _dockMode = mode; }
  virtual void SetFloatingPosition(int x, int y);
  virtual void GetFloatingPosition(int& x, int& y) const;
  KYTDlgSYPPoint* GetSYPFloatingPosition() const;
  void SetSYPFloatingPosition(KYTDlgSYPPoint* point);
  void SetNumIconPerRow(int count);
  /// Takes the number of columns of the floating grid without floating: an icon box's palette stays where it is.
  void TakeNumIconPerRow(int count) {
    if (count > 0) _iconsPerRow = count;
  }
  int GetNumIconPerRow() const { return _iconsPerRow; }
  void CleanSettings();
  void ReInit();
  void Highlight();
  void ForceVisibility();
  bool IsActuallyVisible() const;
  void close();
  void StealFocus();
  void DoDedockForY3();
  void ForceDedockForY3();
  /// Whether the immersive look made the bar float once.
  bool IsDedockedForY3() const { return _dedockDone != 0; }
  void ChildVisibilityModified() override;
  bool IsHorizontal() const { return _horizontal != 0; }
  bool IsResizable() const { return _dockableFrame != 0; }
  bool IsADockableFrame() const { return _dockableFrame != 0; }
  bool HasGrip() const { return _grip != 0; }
  /// Whether the layout leaves room for a grip; an icon box's palette that cannot be torn off has none.
  void SetGrip(bool grip) { _grip = grip ? 1 : 0; }
  void SetUserFloated(bool floated) { _userFloated = floated ? 1 : 0; }

  l_KYTDlgDockContext* GetDockContext() const { return _dockContext.get(); }
  l_KYTDlgDockBar* GetDockBar() const { return _dockBar; }
  void SetDockBar(l_KYTDlgDockBar* bar) { _dockBar = bar; }
  l_KYTDlgDockBar* GetPreviousDockBar() const { return _previousDockBar; }
  void SetPreviousDockBar(l_KYTDlgDockBar* bar) { _previousDockBar = bar; }
  KYTULONG64 GetInitialStyle() const { return _initialStyle; }
  void SetInitialStyle(KYTULONG64 style) { _initialStyle = style; }
  unsigned char GetRowColNumber() const { return _rowNumber; }
  void SetRowColNumber(unsigned char row) { _rowNumber = row; }
  unsigned char GetSerialNumber() const { return _serialNumber; }
  void SetSerialNumber(unsigned char serial) { _serialNumber = serial; }
  unsigned GetBarAlignment() const { return _barAlignment; }
  void SetBarAlignment(unsigned alignment) { _barAlignment = alignment; }
  unsigned GetAllowedAlignment() const { return _allowedAlignment; }
  l_KYTDlgDocument* GetMainWindowLetter() const { return _document; }
  void GetMargins(short& left, short& right) const {
    left = _leftMargin;
    right = _rightMargin;
  }
  bool IsTruncated() const { return _truncated != 0; }
  CPoint GetTruncationMark() const { return _truncationMark; }
  /// The children that the bar lays out: controls, icon boxes and boxes, in child order.
  const l_KYTDlgList& GetItems() const { return _items; }

  // Layout

  /// The bar's size as a row (`horizontal`) or a column, in its floating form or docked; `apply` moves the items.
  CSize PositionChildren(int horizontal, int floating, int apply);
  /// `mode` 8 lays out a row, 16 a column; bit 1 stretches the long side to 32767.
  CSize CalcDynamicLayout(int mode, int floating, int apply);
  /// Hides the items beyond `length` pixels and marks the cut with the chevron; `on` 0 shows them all again.
  void SetTruncation(int on, int length);
  void MakeRecListForTaskBar();
  void OnMouseMove(CPoint screenPoint);
  void OnMButtonDown(UINT flags, CPoint point);
  l_KYTDialog* GetChildFromPosition(const BPoint& point) const;
  void SetDimensions(int x, int y, int width, int height);
  void SetToolBarRect(int x, int y, int width, int height);
  int UpdateChildrenSize(int minimum);

  // The letter's slots

  void Destroy(bool deleteIt) override;
  /// Moves the tool bar to the list of the main window that it now lies in.
  void AncestorsChanged() override;
  void RequestDelayedDestruction() override;
  void SetVisibility(unsigned long visibility) override;
  void Build() override;
  void removeChild(l_KYTDialog* child) override;
  l_KYTDialog* GetFirstEditable() override { return FindFirstEditableChild(); }
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  void update(std::uint64_t forced) override;
  void DeleteCWnd() override;
  bool LiesInFatherAt(CPoint screenPoint) const override;

  l_KYTDlgMfcToolBar* GetToolBarWindow() const;

 private:
  /// Takes the items again from the children. `buildThem` builds them and hides those beyond the docked limit.
  int RebuildItems(bool buildThem);
  void FloatThroughContext();
  void RelayOut() const;
  CSize LayOutRow(bool apply);
  CSize LayOutColumn(bool apply);
  CSize LayOutGrid(bool horizontal, bool apply);
  CSize LayOutDockableFrame(l_KYTDialog& frame, int horizontal, int floating, bool apply);
  CSize LayOutVindrelBar(bool apply);
  CSize LayOutTaskBar(bool apply);
  /// A task or action bar that holds one frame gives it the bar's whole width.
  CSize FillTaskBarWithFrame(int available);
  CSize FinishLayout(CSize size, bool apply);

  int _iconsPerRow = 0;
  int _horizontal = 1;
  unsigned char _grip = 1;
  std::unique_ptr<l_KYTDlgDockContext> _dockContext;
  unsigned _barAlignment = 0xF000;
  unsigned _allowedAlignment = 0xF000;
  l_KYTDlgDocument* _document = nullptr;
  unsigned char _dedockDone = 0;
  unsigned long _dockState = kOnTop;
  HWND _auxiliaryWindow = nullptr;
  unsigned char _userFloated = 0;
  unsigned char _rowNumber = 0;
  unsigned char _serialNumber = 0xFF;
  KYTULONG64 _initialStyle = 0;
  l_KYTDlgDockBar* _dockBar = nullptr;
  l_KYTDlgDockBar* _previousDockBar = nullptr;
  unsigned _dockableFrame = 0;
  l_KYTDlgList _items;
  unsigned char _dockMode = 1;
  unsigned char _recheckCount = 0;
  CPoint _truncationMark{-1, -1};
  unsigned char _truncated = 0;
  short _leftMargin = 0;
  short _rightMargin = 0;
  unsigned char _reshowItems = 0;
  std::vector<TaskBarRecord> _taskBarRecords;

  static short sToolBarsLocked;
};
