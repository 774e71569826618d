#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgList.h"

class l_KYTDialog;
class l_KYTDlgDocument;
class l_KYTDlgGdiplusGraphics;
class l_KYTDlgToolBar;

/// The window that holds docked tool bars, on one side of the main window or in a floating frame. It lays them out in
/// rows (top and bottom) or columns (left and right) from the places that the user gave them, truncates a row that is
/// too long for it, and puts its dockable frames beside the rows, with sashes between them.
///
/// A tool bar that leaves keeps a placeholder, so that it comes back to its place.
class WEXLORN_API l_KYTDlgDockBar : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgDockBar, CWnd)

  /// The control-bar ids of the dock bars.
  enum Id : int {
    Top = 59419,
    Left = 59420,
    Right = 59421,
    Bottom = 59422,
    Float = 59423,
    TaskBar = 59424,
    Vindrel = 59425,
    Action = 59426,
  };

  /// The sides to which a dock bar aligns its tool bars, in its window style.
  static constexpr DWORD kAlignLeft = 0x1000;
  static constexpr DWORD kAlignTop = 0x2000;
  static constexpr DWORD kAlignRight = 0x4000;
  static constexpr DWORD kAlignBottom = 0x8000;
  static constexpr DWORD kAlignments = 0xF000;
  /// What a size that stretches along a bar stands for.
  static constexpr int kStretched = 32767;

  /// Every dock bar of the process, in creation order.
  static l_KYTDlgList sDockBarList;

  explicit l_KYTDlgDockBar(int floating = 0);
  ~l_KYTDlgDockBar() override;

  /// Creates the window, empty and visible, with the name and the borders of its id. Does nothing when it exists.
  BOOL Create(CWnd* parent, DWORD style, int id);

  int GetnID() const { return _id; }
  DWORD GetBarStyle() const { return _style; }
  DWORD GetAlignments() const { return _style & kAlignments; }
  /// A floating bar takes the orientation of the tool bar that floats in it.
  void SetAlignments(DWORD alignments) { _style = (_style & ~kAlignments) | (alignments & kAlignments); }
  bool IsFloating() const { return _floating != 0; }
  void SetFloating(int floating) { _floating = floating; }
  void SetDialogParent(l_KYTDialog* letter) { _dialogParent = letter; }

  bool IsHorizontal() const { return (_style & (kAlignTop | kAlignBottom)) != 0; }
  /// The floating frame that holds this bar.
  CWnd* GetFloatingFrame() const { return _floatingFrame; }
  void SetFloatingFrame(CWnd* frame) { _floatingFrame = frame; }
  void SetKYTDlgToolbarPoppingUp(int poppingUp) { _toolbarPoppingUp = poppingUp; }
  /// The main window's special background colour, from the first window above this one that is the main window's
  /// frame: false, and the bytes untouched, without one; otherwise whether the refreshed look dresses the bar.
  bool GetBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
  /// The bar shows no logo.
  int PtInLogo(int /*x*/, int /*y*/) const { return 0; }
  void ReadBmpLogo() {}

  // The tool bars

  /// Takes the tool bar from its former bar. The rectangle does not place it: the next layout does.
  void DockControlBar(l_KYTDlgToolBar* toolBar, const CRect* rect = nullptr);
  /// Forgets the tool bar, or keeps its place (`entirely` false, in a docked bar).
  void RemoveRef(l_KYTDlgToolBar* toolBar, bool entirely);
  /// The same, then has the main window, or the floating frame, lay out again.
  void RemoveControlBar(l_KYTDlgToolBar* toolBar, bool entirely);
  int FindBar(const l_KYTDlgToolBar* toolBar) const;
  /// Null for an index out of range or a placeholder.
  l_KYTDlgToolBar* GetDockedControlBar(int index) const;
  /// Every entry, placeholders included.
  int GetEntryCount() const { return static_cast<int>(_toolBars.size()); }
  bool IsPlaceholder(int index) const { return _placeholders[static_cast<std::size_t>(index)] != 0; }
  /// The tool bars docked here, placeholders left out.
  int GetDockedCount() const;
  int GetDockedVisibleCount() const;
  int GetDockableFrameCount() const;
  /// A dockable frame's share of the bar's length; null measures what the frames take together.
  CSize GetDockableFrameSize(const l_KYTDlgToolBar* toolBar) const;
  /// The tool bar whose rectangle is nearest to a point of the client area.
  l_KYTDlgToolBar* FindNearestToolBar(CPoint clientPoint) const;
  static float SquareDistance(CPoint point, const CRect& rect);
  /// Moves the tool bar's window to a rectangle of the client area; an empty one changes nothing.
  void SetToolBarPos(l_KYTDlgToolBar* toolBar, const CRect& rect) const;
  /// The size that the bar needs for its tool bars, which it lays out. A stretched side takes `kStretched`.
  CSize CalcFixedLayout(bool stretch, bool horizontal);
  /// Between dockable frames, in client coordinates; the first one bounds their area.
  const std::vector<CRect>& GetSashes() const { return _sashes; }

  // Sashes

  void GetResizeAmplitude(int index, const CRect& limit, int& minX, int& maxX, int& minY, int& maxY) const;
  void ResizeTwoBars(int index, CPoint end, CPoint start, bool alongX);
  void ResizeAllBars(CPoint end, CPoint start, bool alongX);

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  /// A main window without one of its dock bars has nowhere to put the tool bars docked there: it hears of it as of a
  /// refused window, and is made anew when shown again.
  void OnCreateRefused() override;
  /// Holds the main window's letter, which owns the bar, while it handles a message.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  struct Kept;
  /// The bar's area, or an unbounded one when it floats.
  CSize AvailableSize() const;
  /// The tool bar that the user has just dropped keeps its distance to the nearest row that it was dropped by.
  static void KeepDroppedByItsRow(std::vector<Kept>& kept, bool horizontal);
  void LayOutRows(std::vector<Kept>& kept, CSize& size, CSize available, bool horizontal, int sep);
  /// The steps of laying out one row: its members without a place take the first gap that fits, overlaps push them
  /// along, and a row longer than the bar closes its gaps and cuts its last tool bar.
  static void PlaceInGaps(const std::vector<Kept*>& members, int row);
  static void ResolveOverlaps(std::vector<Kept*>& members, int length, int sep, bool horizontal);
  static void FitRowInBar(const std::vector<Kept*>& members, int length, int sep);
  static void SetRowReferences(const std::vector<Kept*>& members, int reference, int thickness, bool horizontal);
  static void SnapSavedRows(const std::vector<Kept>& kept, int rowStart, int thickness, bool horizontal);
  void LayOutDockableFrames(CSize& size, CSize available, bool horizontal, int sep, CSize frames);
  /// The main window whose frame holds this bar's window, also through a floating frame; null before it is built.
  const l_KYTDlgDocument* MainWindowAbove() const;
  void Paint(HDC dc);
  /// The older path's ground: the main window's special colour, under the refreshed look's skin tinted by it.
  void PaintSpecialBackground(l_KYTDlgGdiplusGraphics& graphics, const CRect& client) const;
  /// The Y2 and Y3 looks' images: the task bar's between its margins, the others' gradient and the corner.
  void PaintLookBackground(l_KYTDlgGdiplusGraphics& graphics, const CRect& client, double scale) const;
  /// The older look's borders, on the sides that the style names: the client area shrinks for them, and they are
  /// painted with the background between them and the client area.
  void InsetForBorders(RECT& client) const;
  void PaintOlderBorders();
  /// The older path's shade along the bar, its dressing around a tool bar, and the task bar's own background.
  void ApplyShadeImage(HDC dc, const CRect& rect) const;
  void DressToolBarRect(HDC dc, const CRect& toolBarRect) const;
  void TaskBarSpecificBackground(HDC dc, const CRect& rect) const;
  void DrawSashes(HDC dc) const;
  /// Follows the mouse with the drag frame, which `placed` puts where the pointer is allowed, until the left button
  /// goes up, where the drag ends; Escape, the right button or a lost capture cancel it.
  std::optional<CPoint> TrackSash(const CRect& frame, const std::function<CRect(CPoint)>& placed);
  /// The screen rectangle of the main window's client window, which bounds a sash's drag; `otherwise` without one.
  CRect MainClientRect(const CRect& otherwise) const;
  bool SetSashCursor();
  void DragSash(CPoint point);
  l_KYTDlgToolBar* FirstToolBar() const;

  l_KYTDialog* _dialogParent = nullptr;
  int _floating;
  int _id = 0;
  CWnd* _floatingFrame = nullptr;
  DWORD _style = 0;
  int _rowsThickness = 0;
  int _toolbarPoppingUp = 0;
  std::vector<l_KYTDlgToolBar*> _toolBars;
  std::vector<int> _placeholders;
  std::vector<CRect> _sashes;
  std::vector<l_KYTDlgToolBar*> _pending;
};
