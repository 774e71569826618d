#pragma once

#include <array>

#include "wexlorn/Api.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDialog;
class l_KYTDlgSplitter;

/// The native window of a splitter: up to two rows and two columns of panes, and the bar between them, which the user
/// drags. The panes are letters, which the window places while it has its own letter.
///
/// It is a window of the library like the others, so that it holds its letter while it handles a message, lets go of
/// a freed one, and hands its children's commands and notifications to it. Only the short help's trap is left out: the
/// bar between the panes shows no help of its own, and a move over it hovers no widget.
class WEXLORN_API l_KYTDlgMfcSplitter : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSplitter, CWnd)

  /// What lies under a point.
  enum Element : int { kNone = 0, kRowBar = 1, kColumnBar = 2 };

  /// The sizes of a row or a column.
  struct Track {
    int minimum = 0;
    int ideal = 0;
    int current = -1;
  };

  explicit l_KYTDlgMfcSplitter(l_KYTDlgSplitter* letter);
  ~l_KYTDlgMfcSplitter() override;

  BOOL CreateStatic(CWnd* parent, DWORD style, UINT id);
  BOOL PreTranslateMessage(MSG* message) override;

  void CreateView(int row, int column, l_KYTDialog* pane, SIZE ideal);
  void DeleteView(int row, int column);
  /// Empties the place of a letter that is no longer a pane.
  void ForgetPane(const l_KYTDialog* pane);
  l_KYTDialog* GetPane(int row, int column) const { return _panes[row + 2 * column].Get(); }
  void SetColumnInfo(int column, int ideal, int minimum);
  void SetRowInfo(int row, int ideal, int minimum);
  void TrackColumnSize(int x, int column);
  void TrackRowSize(int y, int row);
  const Track& GetColumn(int column) const { return _columns[column]; }
  const Track& GetRow(int row) const { return _rows[row]; }
  void RecalcLayout();
  Element HitTest(CPoint point) const;

  // Tracking the bar

  /// The inverted bar that a drag of the element starts with; sets where the drag may go and how the mouse holds it.
  CRect GetHitRect(Element element);
  /// Takes the mouse and the focus, and shows the inverted bar.
  void StartTracking(Element element);
  /// Ends a drag; when `accept`, the bar stays where it was dropped. Either way the letter takes the new share.
  void StopTracking(bool accept);
  void OnInvertTracker(const CRect& rect);
  /// The cursor over the element: the host's resource when it has one, else the system's.
  void SetSplitCursor(Element element);
  /// Paints the bar on `dc`; without one, it is invalidated. Either way the letter learns the bar's middle.
  void DrawAllSplitBars(HDC dc = nullptr);

  /// Shares `size` among the tracks, with `gap` between two of them.
  static void LayoutRowCol(Track* tracks, int count, int size, int gap);

 protected:
  /// Every message but the short help's trap.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  LRESULT OnPrint(CDC* dc, UINT flags) override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  void OnSize(UINT type, int width, int height) override;
  void OnCancelMode() override;

 private:
  l_KYTDlgSplitter* Letter() const;
  void Recount();

  int _rowCount = 0;
  int _columnCount = 0;
  std::array<Track, 2> _columns{};
  std::array<Track, 2> _rows{};
  int _barWidth = 7;
  int _barHeight = 7;
  int _columnGap = 7;
  int _rowGap = 7;
  bool _tracking = false;
  CPoint _trackOffset;
  CRect _trackLimit;
  CRect _tracker;
  Element _tracked = kNone;
  // The panes are the letter's children, which a message may find freed.
  std::array<wexlorn::WeakLetter<>, 4> _panes{};
};
