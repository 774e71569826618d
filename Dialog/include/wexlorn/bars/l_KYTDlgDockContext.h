#pragma once

#include <array>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"

class l_KYTDlgDockBar;
class l_KYTDlgToolBar;

/// Where a tool bar was docked and where it floated, kept from one run to the next in the "DialogPosition" settings.
/// The tool bar owns it from its construction on, so that its saved place is known before it is built.
class WEXLORN_API l_KYTDlgDockContext {
 public:
  /// Orientations of a floating tool bar.
  static constexpr int kFloatingHorizontal = 0x2000;
  static constexpr int kFloatingVertical = 0x1000;
  static constexpr int kFloatingUnset = 0xA000;
  /// The record of a tool bar, and of a dockable frame, which also keeps its three sizes.
  static constexpr int kToolBarRecordLength = 9;
  static constexpr int kFrameRecordLength = 15;
  /// The saved record: dock bar id, two zeros, floating flags, floating position, a dockable frame's three sizes, and
  /// the docked position after its validity mark.
  using Record = std::array<int, kFrameRecordLength>;

  explicit l_KYTDlgDockContext(l_KYTDlgToolBar* toolBar);
  ~l_KYTDlgDockContext();
  /// The alignment bits of the loop's start, which a floating frame gives its dock bar.
  DWORD GetStyle() const { return _style; }
  void SetStyle(DWORD style) { _style = style; }
  l_KYTDlgDockContext(const l_KYTDlgDockContext&) = delete;
  l_KYTDlgDockContext& operator=(const l_KYTDlgDockContext&) = delete;

  // Saved positions

  /// The place that the tool bar's style gives, then the saved one.
  void InitFromSettings();
  void LoadSettings();
  void SaveSettings() const;
  void MakeSettingsName(KYTString& name) const;

  // What the user does. Dragging and resizing run modal loops, in which a ghost window shows where the bar would go.

  void StartDrag(CPoint screenPoint);
  /// Resizes a floating frame by the border of `hitTest` (10 to 17).
  void StartResize(int hitTest, CPoint screenPoint);
  void Track();
  void Move(CPoint screenPoint);
  void Stretch(CPoint screenPoint);
  void EndDrag();
  void EndResize();
  void CancelLoop();
  void InitLoop();
  /// Places the ghost window on the outline of the moment; `remove` does not change what is shown.
  void DrawFocusRect(bool remove);
  /// The alignment of the dock bar that would take the bar, 0 when it would float.
  DWORD CanDock();
  l_KYTDlgDockBar* GetDockBar(DWORD alignment);
  /// Ctrl floats the dragged bar, Shift flips its orientation.
  void OnKey(int virtualKey, bool down);
  void UpdateState(int& flag, int value);
  /// Floats a docked bar, or docks a floating one back where it was.
  void ToggleDocking();
  /// Shifts `rect` by the least that brings `point` inside it, edges included.
  static void AdjustRectangle(CRect& rect, CPoint point);

  void SetRequestDestructionCalledOnTheToolbar() { _destructionRequested = 1; }

  // The fields that the tool bar, its dock bars and the main window read and write.

  l_KYTDlgToolBar* GetToolBar() const { return _toolBar; }
  int GetDockBarId() const { return _dockBarId; }
  void SetDockBarId(int id) { _dockBarId = id; }
  bool IsFloating() const { return _floating != 0; }
  void SetFloating(bool floating) { _floating = floating ? 1 : 0; }
  bool IsTornOff() const { return _tornOff != 0; }
  void SetTornOff(bool tornOff) { _tornOff = tornOff ? 1 : 0; }
  int GetFloatingOrientation() const { return _floatingOrientation; }
  void SetFloatingOrientation(int orientation) { _floatingOrientation = orientation; }
  CPoint GetFloatingPosition() const { return _floatingPosition; }
  void SetFloatingPosition(CPoint position) { _floatingPosition = position; }
  /// The docked rectangle, in the client coordinates of its dock bar. Its top-left is the saved position.
  const CRect& GetDockedRect() const { return _dockedRect; }
  void SetDockedRect(const CRect& rect) { _dockedRect = rect; }
  void SetDockedPosition(CPoint position) { _dockedRect = CRect(position, _dockedRect.Size()); }
  const CRect& GetRowReference() const { return _rowReference; }
  void SetRowReference(const CRect& rect) { _rowReference = rect; }
  bool IsMoved() const { return _moved != 0; }
  void SetMoved(bool moved) { _moved = moved ? 1 : 0; }
  bool IsNotDetachable() const { return _notDetachable != 0; }
  void SetNotDetachable(bool notDetachable) { _notDetachable = notDetachable ? 1 : 0; }
  /// Set when what is saved changed since the last save.
  bool IsChanged() const { return _changed; }
  void SetChanged(bool changed) { _changed = changed; }

  CSize GetHorizontalSize() const { return _horizontalSize; }
  void SetHorizontalSize(CSize size) { _horizontalSize = size; }
  CSize GetVerticalSize() const { return _verticalSize; }
  void SetVerticalSize(CSize size) { _verticalSize = size; }
  CSize GetFloatingSize() const { return _floatingSize; }
  void SetFloatingSize(CSize size) { _floatingSize = size; }
  CSize GetMinimumSize() const { return _minimumSize; }
  void SetMinimumSize(CSize size) { _minimumSize = size; }

  /// The dock bar id of a dock state, 0 for none.
  static int DockBarIdOf(unsigned long state);
  /// The dock state of a dock bar id, 0 for none.
  static unsigned long DockStateOf(int id);

 private:
  int RecordLength() const;
  /// Where the docked position's validity mark lies: the last three values are the mark and the position.
  int ValidIndex() const { return RecordLength() - 3; }
  /// The record of the present values, with `flags` at the floating flags' place.
  Record MakeRecord(int flags) const;

  bool IsHorizontalNow() const;
  /// Where the outlines start: the tool bar's top-left on the screen, or its floating frame's client origin.
  CPoint OutlineOrigin(CPoint fallback) const;
  /// The outline that the ghost window shows.
  CRect ShownRect() const;
  /// Destroys the ghost window and its regions.
  void RemoveGhost();

  CPoint _startPoint;
  CPoint _lastPoint;
  CRect _horizontalDockingRect;
  CRect _verticalDockingRect;
  CRect _horizontalFloatingRect;
  CRect _verticalFloatingRect;
  l_KYTDlgToolBar* _toolBar;
  DWORD _allowedAlignment = 0;
  DWORD _overDockStyle = 0;
  DWORD _style = 0;
  int _flip = 0;
  int _forceFloat = 0;
  int _hitTest = 0;
  unsigned char _dragging = 0;
  unsigned char _destructionRequested = 0;
  unsigned char _moved = 0;
  int _notDetachable = 0;
  int _dockBarId = 0;
  CRect _dockedRect;
  CRect _rowReference;
  int _floating = 0;
  int _tornOff = 0;
  int _floatingOrientation = kFloatingUnset;
  CPoint _floatingPosition;
  CSize _horizontalSize;
  CSize _verticalSize;
  CSize _floatingSize;
  CSize _minimumSize;
  HWND _ghost = nullptr;
  HRGN _outerRegion = nullptr;
  HRGN _innerRegion = nullptr;
  HRGN _combinedRegion = nullptr;
  bool _changed = false;
};
