/*
 * Divides a window among up to two rows and two columns of panes and lets the user drag the bar
 * between them. Each row or column is a Track: callers and drags set `ideal` and `minimum`,
 * LayoutRowCol turns them into `current`, and hit testing, drawing and the next drag all read
 * `current`. A drag runs from StartTracking through OnMouseMove to StopTracking, showing the bar
 * as an inverted rectangle, and moves the panes only if it is accepted. A change of panes or sizes
 * takes effect at the next RecalcLayout.
 */
#include "wexlorn/layout/l_KYTDlgMfcSplitter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/layout/l_KYTDlgSplitter.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

/// The cursors that a host's resources may supply for the two bars.
constexpr WORD kRowCursor = 30981;
constexpr WORD kColumnCursor = 30980;

// The bar cursor loaded last, with the bar it belongs to. `element` starts as kNone, so the first
// bar touched always loads one.
struct SplitCursor {
  int element = l_KYTDlgMfcSplitter::kNone;
  HCURSOR cursor = nullptr;
  bool fromResources = false;
};

// Shared by all splitters in the process.
SplitCursor sCursor;

bool IsNewerPath() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
}

}  // namespace

l_KYTDlgMfcSplitter::l_KYTDlgMfcSplitter(l_KYTDlgSplitter* letter) : l_KYTDlgMfcCommonClass(letter) {}

// The window is destroyed while the object is still an l_KYTDlgMfcSplitter, so virtual handlers
// called meanwhile resolve to this class and not to a base.
l_KYTDlgMfcSplitter::~l_KYTDlgMfcSplitter() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL l_KYTDlgMfcSplitter::CreateStatic(CWnd* parent, DWORD style, UINT id) {
  if (!parent) return FALSE;
  // Borders and scroll bars would take room from the client area, which the layout hands out
  // entirely to panes and bars.
  style &= ~(WS_BORDER | WS_HSCROLL | WS_VSCROLL);
  if (l_KYTDlgVersioning::IsNoFlickeringActivated()) style |= WS_CLIPCHILDREN;
  const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS | CS_PARENTDC, LoadCursorW(nullptr, IDC_ARROW));
  if (!className || !CreateEx(0, className, nullptr, style, CRect(), parent, id)) return FALSE;
  // A `current` of -1 marks a track that no layout has reached yet.
  for (Track& track : _columns) track = {.minimum = 0, .ideal = 0, .current = -1};
  for (Track& track : _rows) track = {.minimum = 0, .ideal = 0, .current = -1};
  return TRUE;
}

// `hold` is made before any handler runs and ends after the last one returns, so it spans
// everything a message sets off.
LRESULT l_KYTDlgMfcSplitter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const l_KYTDialog::Hold hold(GetLetter());
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL l_KYTDlgMfcSplitter::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcSplitter", GetLetter());
}

// The constructor accepts only an l_KYTDlgSplitter, which is what makes the cast valid. The result
// is null once the letter has let go, so callers check it.
l_KYTDlgSplitter* l_KYTDlgMfcSplitter::Letter() const {
  return static_cast<l_KYTDlgSplitter*>(GetLetter());
}

// Rows are counted in column 0 and columns in row 0, so a pane at (1, 1) does not affect either
// count. Call it after every change to _panes, since layout, hit testing and drawing depend on the
// counts.
void l_KYTDlgMfcSplitter::Recount() {
  _rowCount = GetPane(0, 0) ? 1 : 0;
  if (GetPane(1, 0)) _rowCount = _rowCount ? 2 : 1;
  _columnCount = GetPane(0, 0) ? 1 : 0;
  if (GetPane(0, 1)) _columnCount = _columnCount ? 2 : 1;
}

void l_KYTDlgMfcSplitter::CreateView(int row, int column, l_KYTDialog* pane, SIZE ideal) {
  if (row >= 2 || column >= 2) return;
  // The four places are stored column by column: (1, 0) is at index 1 and (0, 1) at index 2.
  _panes[row + 2 * column] = pane;
  _columns[column].ideal = ideal.cx;
  _rows[row].ideal = ideal.cy;
  Recount();
}

void l_KYTDlgMfcSplitter::DeleteView(int row, int column) {
  _panes[row + 2 * column] = nullptr;
  Recount();
}

// Finds the pane by identity, for callers that do not know its row and column, and clears every
// place that holds it.
void l_KYTDlgMfcSplitter::ForgetPane(const l_KYTDialog* pane) {
  for (WeakLetter<>& place : _panes) {
    if (place.Get() == pane) place = nullptr;
  }
  Recount();
}

void l_KYTDlgMfcSplitter::SetColumnInfo(int column, int ideal, int minimum) {
  _columns[column].ideal = ideal;
  _columns[column].minimum = minimum;
}

void l_KYTDlgMfcSplitter::SetRowInfo(int row, int ideal, int minimum) {
  _rows[row].ideal = ideal;
  _rows[row].minimum = minimum;
}

// Raises the size to the minimum, which SetColumnInfo does not do. With a minimum of 50, a drag to
// 30 gives 50, while an ideal of 30 set there is laid out as 0.
void l_KYTDlgMfcSplitter::TrackColumnSize(int x, int column) {
  _columns[column].ideal = std::max(x, _columns[column].minimum);
}

void l_KYTDlgMfcSplitter::TrackRowSize(int y, int row) {
  _rows[row].ideal = std::max(y, _rows[row].minimum);
}

// Gives each track but the last its ideal size and the last one the rest. With a size of 200, a
// gap of 7 and a first ideal of 80, the tracks become 80 and 200 - 80 - 7 = 113.
void l_KYTDlgMfcSplitter::LayoutRowCol(Track* tracks, int count, int size, int gap) {
  if (count <= 0) return;
  size = std::max(size, 0);
  for (int index = 0; index < count - 1; ++index) {
    // An ideal below the minimum folds the track away, and the 0 is stored, so it stays folded
    // until a new ideal is set.
    if (tracks[index].ideal < tracks[index].minimum) tracks[index].ideal = 0;
    tracks[index].current = tracks[index].ideal;
  }
  tracks[count - 1].current = INT_MAX;
  for (int index = 0; index < count; ++index) {
    Track& track = tracks[index];
    if (size == 0) {
      track.current = 0;
      continue;
    }
    track.current = std::min(track.current, size);
    size -= track.current;
    if (index == count - 1) continue;
    if (size > gap) {
      size -= gap;
    } else {
      // Too little is left for a gap and another track, so the first takes the rest and gives back
      // gap - 2 pixels to keep the bar in view. With a size of 84, a gap of 7 and an ideal of 80,
      // it ends at 84 - 5 = 79 and the next gets 0.
      track.current += size;
      if (track.current > gap - 2) track.current -= gap - 2;
      size = 0;
    }
  }
}

void l_KYTDlgMfcSplitter::RecalcLayout() {
  // The panes are the letter's children, which may be gone once the letter has let go of the window.
  if (!GetLetter()) return;
  const CRect client = GetClientRect();
  LayoutRowCol(_columns.data(), _columnCount, client.Width(), _columnGap);
  LayoutRowCol(_rows.data(), _rowCount, client.Height(), _rowGap);
  int x = client.left;
  for (int column = 0; column < _columnCount; ++column) {
    int y = client.top;
    for (int row = 0; row < _rowCount; ++row) {
      if (l_KYTDialog* pane = GetPane(row, column)) {
        pane->SetRectDimensions(x, y, _rows[row].current, _columns[column].current, true, true);
        // An empty place takes no height, so a pane below it moves up; the column width is added
        // either way.
        y += _rows[row].current + _rowGap;
      }
    }
    x += _columns[column].current + _columnGap;
  }
  DrawAllSplitBars(nullptr);
}

// Uses the sizes of the last layout. Where the two bars cross, the column bar wins because it is
// tested first.
l_KYTDlgMfcSplitter::Element l_KYTDlgMfcSplitter::HitTest(CPoint point) const {
  const CRect client = GetClientRect();
  if (_columnCount == 2) {
    const int left = client.left + _columns[0].current;
    if (CRect(left, client.top, left + _columnGap, client.bottom).PtInRect(point)) return kColumnBar;
  }
  if (_rowCount == 2) {
    const int top = client.top + _rows[0].current;
    if (CRect(client.left, top, client.right, top + _rowGap).PtInRect(point)) return kRowBar;
  }
  return kNone;
}

// Besides answering the rectangle, narrows _trackLimit and sets _trackOffset, so StartTracking
// must reset both first. With a height of 300, minimums of 40 and 60 and a _barHeight of 6, the
// top may move from 40 to 300 - 67 = 233, and the offset is -3.
CRect l_KYTDlgMfcSplitter::GetHitRect(Element element) {
  const CRect client = GetClientRect();
  if (element == kRowBar) {
    const int top = _rows[0].current + 1;
    _trackOffset.y = -(_barHeight + 1) / 2;
    _trackLimit.top = _rows[0].minimum;
    _trackLimit.bottom -= _rows[1].minimum + _barHeight + 1;
    return {0, top, client.Width(), top + _barHeight + 1};
  }
  const int left = _columns[0].current + 1;
  _trackOffset.x = -(_barWidth + 1) / 2;
  _trackLimit.left = _columns[0].minimum;
  _trackLimit.right -= _columns[1].minimum + _barWidth + 1;
  return {left, 0, left + _barWidth + 1, client.Height()};
}

void l_KYTDlgMfcSplitter::StartTracking(Element element) {
  if (element == kNone) return;
  _trackLimit = GetClientRect();
  _trackOffset = CPoint();
  _tracker = GetHitRect(element);
  SetCapture(GetSafeHwnd());
  SetFocus();
  // Pending painting is finished before the first inversion; painted later, it would wipe out part
  // of the inverted bar, and the next inversion would then leave a trace.
  RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  _tracking = true;
  OnInvertTracker(_tracker);
  _tracked = element;
  SetSplitCursor(element);
}

// Does nothing without a drag, so the button, key, cancel and lost-capture paths may all call it
// freely. The tracker must be inverted before it is shifted, because only the same rectangle
// removes the drawn bar.
void l_KYTDlgMfcSplitter::StopTracking(bool accept) {
  if (!_tracking) return;
  ReleaseCapture();
  OnInvertTracker(_tracker);
  _tracking = false;
  const int shift = IsNewerPath() ? static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio())) : 1;
  // GetHitRect places the tracker one pixel past the first pane. On the older path the shift of 1
  // undoes that: a pane of 120 gives a tracker at 121, and letting go without moving brings back
  // 120.
  _tracker.OffsetRect(-shift, -shift);
  if (accept) {
    if (_tracked == kRowBar) {
      TrackRowSize(_tracker.top, 0);
    } else {
      TrackColumnSize(_tracker.left, 0);
    }
    RecalcLayout();
  }
  l_KYTDlgSplitter* letter = Letter();
  if (!letter) return;
  double ratio = 0;
  letter->GetSashPosition(ratio);
  letter->SetSashPosition(ratio);
}

// PATINVERT combines by exclusive or, so a second call with the same rectangle restores the
// pixels. Calls must therefore come in pairs.
void l_KYTDlgMfcSplitter::OnInvertTracker(const CRect& rect) {
  const HDC dc = GetDC(GetSafeHwnd());
  const HGDIOBJ former = SelectObject(dc, CDC::GetHalftoneBrush());
  PatBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
  SelectObject(dc, former);
  ReleaseDC(GetSafeHwnd(), dc);
}

void l_KYTDlgMfcSplitter::SetSplitCursor(Element element) {
  if (element == kNone) {
    ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return;
  }
  // Loads a cursor only when the bar differs from the last one. If the host's resources have none,
  // the system's sizing cursor stands in.
  if (element != sCursor.element) {
    if (sCursor.fromResources && sCursor.cursor) DestroyCursor(sCursor.cursor);
    const WORD id = element == kRowBar ? kRowCursor : kColumnCursor;
    HCURSOR cursor = LoadCursorW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
    const bool found = cursor != nullptr;
    if (!found) cursor = LoadCursorW(nullptr, element == kRowBar ? IDC_SIZENS : IDC_SIZEWE);
    sCursor = {.element = element, .cursor = cursor, .fromResources = found};
  }
  ::SetCursor(sCursor.cursor);
}

BOOL l_KYTDlgMfcSplitter::OnSetCursor(HWND window, UINT hitTest, UINT message) {
  // Answering TRUE stops the default handling from putting the class arrow back before OnMouseMove
  // chooses the cursor.
  if (window == GetSafeHwnd() && hitTest == HTCLIENT && !_tracking) return TRUE;
  return CWnd::OnSetCursor(window, hitTest, message);
}

void l_KYTDlgMfcSplitter::OnMouseMove(UINT, CPoint point) {
  // Another window has taken the capture, so the button release may never arrive here; the drag is
  // dropped without moving the panes.
  if (_tracking && GetCapture() != GetSafeHwnd()) StopTracking(false);
  if (!_tracking) return SetSplitCursor(HitTest(point));
  point = CPoint(point.x + _trackOffset.x, point.y + _trackOffset.y);
  // std::clamp needs its upper bound to be no less than its lower. When the minimums exceed the
  // room, say a left of 40 and a right of 25, the bar is pinned at 40.
  point.x = std::clamp<int>(point.x, _trackLimit.left, std::max(_trackLimit.left, _trackLimit.right));
  point.y = std::clamp<int>(point.y, _trackLimit.top, std::max(_trackLimit.top, _trackLimit.bottom));
  CRect moved = _tracker;
  if (_tracked == kRowBar) {
    moved.OffsetRect(0, point.y - moved.top);
  } else {
    moved.OffsetRect(point.x - moved.left, 0);
  }
  // Inverting only after a real move avoids flicker.
  if (moved == _tracker) return;
  OnInvertTracker(_tracker);
  _tracker = moved;
  OnInvertTracker(_tracker);
}

void l_KYTDlgMfcSplitter::OnLButtonDown(UINT, CPoint point) {
  if (!_tracking) StartTracking(HitTest(point));
}

void l_KYTDlgMfcSplitter::OnLButtonUp(UINT, CPoint) {
  StopTracking(true);
}

// During a drag Enter and Escape belong to the drag, and not to the dialog box around.
BOOL l_KYTDlgMfcSplitter::PreTranslateMessage(MSG* message) {
  const bool ends = message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE);
  if (!_tracking || !ends) return CWnd::PreTranslateMessage(message);
  StopTracking(message->wParam == VK_RETURN);
  return TRUE;
}

// Both keys end here even without a drag, when StopTracking does nothing; other keys go on to the
// base class.
void l_KYTDlgMfcSplitter::OnKeyDown(UINT key, UINT repeats, UINT flags) {
  if (key == VK_RETURN) return StopTracking(true);
  if (key == VK_ESCAPE) return StopTracking(false);
  CWnd::OnKeyDown(key, repeats, flags);
}

void l_KYTDlgMfcSplitter::OnCancelMode() {
  StopTracking(false);
}

void l_KYTDlgMfcSplitter::OnSize(UINT type, int width, int height) {
  // Minimised or empty sizes are skipped, since a layout at size 0 would set every `current` to 0.
  if (type != SIZE_MINIMIZED && width >= 1 && height >= 1) RecalcLayout();
  CWnd::OnSize(type, width, height);
}

BOOL l_KYTDlgMfcSplitter::OnEraseBkgnd(CDC* dc) {
  // On the newer path OnPaint draws the background into its buffer, so erasing beforehand would
  // only flicker.
  if (!GetLetter() || IsNewerPath()) return TRUE;
  return CWnd::OnEraseBkgnd(dc);
}

void l_KYTDlgMfcSplitter::OnPaint() {
  // Constructed before the letter is checked, because it validates the window; without it,
  // WM_PAINT would keep coming back.
  const CPaintDC screen(this);
  if (!GetLetter()) return;
  if (!IsNewerPath()) return DrawAllSplitBars(screen);
  CMemDC buffer(screen, screen.GetPaintRect());
  l_KYTDlgDrawingTools::DrawParentBackground(GetSafeHwnd(), buffer);
  DrawAllSplitBars(buffer);
}

LRESULT l_KYTDlgMfcSplitter::OnPrint(CDC* dc, UINT flags) {
  if (!IsNewerPath() || !dc) return CWnd::OnPrint(dc, flags);
  DrawAllSplitBars(*dc);
  return TRUE;
}

// With a device context it paints the bar; with null it only invalidates the bar, which OnPaint
// draws later. Either way it updates the letter's sash pixel, with -1 meaning that there is no
// bar.
void l_KYTDlgMfcSplitter::DrawAllSplitBars(HDC dc) {
  l_KYTDlgSplitter* letter = Letter();
  if (letter) letter->SetSashPixel(-1);
  if (_columnCount != 2 && _rowCount != 2) return;
  const CRect client = GetClientRect();
  CRect bar;
  if (_columnCount == 2) {
    const int left = client.left + _columns[0].current;
    // With a single row, that row's size is the full client height, so the bar reaches from top to
    // bottom.
    bar = CRect(left, client.top, left + _columnGap, client.top + _rows[0].current);
    // The middle of the gap: a first column of 80 and a gap of 7 give 83 when the client starts at
    // 0.
    if (letter) letter->SetSashPixel(left + _columnGap / 2);
  } else {
    const int top = client.top + _rows[0].current;
    bar = CRect(client.left, top, client.left + _columns[0].current, top + _rowGap);
    if (letter) letter->SetSashPixel(top + _rowGap / 2);
  }
  if (!dc) {
    RedrawWindow(GetSafeHwnd(), &bar, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    return;
  }
  const CDC target(dc);
  target.FillSolidRect(bar, GetSysColor(COLOR_BTNFACE));
  target.Draw3dRect(bar, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  bar.DeflateRect(1, 1);
  target.Draw3dRect(bar, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWFRAME));
}
