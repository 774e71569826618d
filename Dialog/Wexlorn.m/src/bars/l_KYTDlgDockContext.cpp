/*
 * Keeps the docked and floating place of one tool bar or dockable frame, loads and saves it as a
 * record of integers, and runs the mouse loops that change it. A drag goes from StartDrag through
 * Move and Track to EndDrag; a resize goes from StartResize through Stretch and Track to
 * EndResize. Both use the same four rectangles, with different meanings, and a hollow ghost window
 * that shows one of them. Changing the dock state can end the bar and this context, so the code
 * after such a change checks for that before it goes on.
 */
#include "wexlorn/bars/l_KYTDlgDockContext.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/LoadTime.h"
#include "platform/system/KYTSettingRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"

namespace {

using Bar = l_KYTDlgToolBar;

/// The ids of older records, and what they stand for now.
constexpr std::array<std::array<int, 2>, 5> kOlderIds{{{3636, l_KYTDlgDockBar::Top},
                                                       {3737, l_KYTDlgDockBar::Left},
                                                       {3838, l_KYTDlgDockBar::Right},
                                                       {3939, l_KYTDlgDockBar::Bottom},
                                                       {4040, l_KYTDlgDockBar::Float}}};

// Any id that is not in the table comes back unchanged, so a current id, 0 or a damaged value
// passes through and IsSound still has to judge it. For example, 3737 becomes Left.
int CurrentId(int id) {
  for (const auto& [older, current] : kOlderIds) {
    if (id == older) return current;
  }
  return id;
}

/// Whether a read record names a dock bar, or none, and a floating orientation with its two flags.
bool IsSound(const l_KYTDlgDockContext::Record& record) {
  const int id = CurrentId(record[0]);
  if (id != 0 && (id < l_KYTDlgDockBar::Top || id > l_KYTDlgDockBar::Action)) return false;
  // Refused before the bits are taken apart, since a negative value would give negative flags in
  // LoadSettings: -3 % 2 is -1.
  if (record[3] < 0) return false;
  // The two low bits are the floating flag (1) and the torn-off flag (2), and what is left must
  // equal one of the orientation constants. An orientation plus 3 therefore passes, and any other
  // remainder marks the record as damaged.
  const int orientation = record[3] & ~3;
  return orientation == l_KYTDlgDockContext::kFloatingHorizontal ||
         orientation == l_KYTDlgDockContext::kFloatingVertical || orientation == l_KYTDlgDockContext::kFloatingUnset;
}

/// Whether a saved coordinate of a docked place lies where the rows of a dock bar can reach, on either side of its
/// start.
bool IsWithinReach(int coordinate) {
  return coordinate > -l_KYTDlgDockBar::kStretched && coordinate < l_KYTDlgDockBar::kStretched;
}

constexpr DWORD kHorizontal = l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom;
constexpr DWORD kVertical = l_KYTDlgDockBar::kAlignLeft | l_KYTDlgDockBar::kAlignRight;

/// The ghost window's class, registered once.
const wchar_t* GhostClass() {
  // The static runs the registration on the first call and keeps its outcome, so a failure is not
  // tried again and later calls return null too. A class that already exists under this name
  // counts as success.
  static const bool registered = [] {
    WNDCLASSW type{};
    type.style = CS_HREDRAW | CS_VREDRAW;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"GhostWindow";
    return RegisterClassW(&type) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered ? L"GhostWindow" : nullptr;
}

/// A floating outline's frame borders, taken off again.
CSize WithoutBorders(const CRect& outer) {
  // CalcBorders grows a rectangle by the borders, so an empty one comes back holding just their
  // total. If that were 16 by 39, an outline of 316 by 239 would give 300 by 200.
  CRect borders;
  l_KYTDlgFloatingFrame::CalcBorders(borders);
  return {outer.Width() - borders.Width(), outer.Height() - borders.Height()};
}

/// A saved size of a dockable frame, or none, which the layout then gives, when it could not be shown: empty, or
/// beyond what a floating frame may grow to, twice the screen.
CSize SavedSize(int width, int height) {
  // The virtual screen spans the monitors together. If it is 1920 wide, a saved width of 3840
  // still passes and 3841 gives an empty size. StartDrag takes an empty floating size as none and
  // measures the window instead.
  const bool fits = width > 0 && height > 0 && width <= 2 * GetSystemMetrics(SM_CXVIRTUALSCREEN) &&
                    height <= 2 * GetSystemMetrics(SM_CYVIRTUALSCREEN);
  return fits ? CSize(width, height) : CSize();
}

}  // namespace

l_KYTDlgDockContext::l_KYTDlgDockContext(l_KYTDlgToolBar* toolBar) : _toolBar(toolBar) {
  InitFromSettings();
}

l_KYTDlgDockContext::~l_KYTDlgDockContext() {
  if (!_destructionRequested) SaveSettings();
  RemoveGhost();
}

int l_KYTDlgDockContext::DockBarIdOf(unsigned long state) {
  switch (state) {
    case Bar::kOnTop: return l_KYTDlgDockBar::Top;
    case Bar::kOnLeft: return l_KYTDlgDockBar::Left;
    case Bar::kOnRight: return l_KYTDlgDockBar::Right;
    case Bar::kOnBottom: return l_KYTDlgDockBar::Bottom;
    case Bar::kTaskBar: return l_KYTDlgDockBar::TaskBar;
    case Bar::kVindrelBar: return l_KYTDlgDockBar::Vindrel;
    case Bar::kActionBar: return l_KYTDlgDockBar::Action;
    default: return 0;
  }
}

// Covers the four sides and so is narrower than DockBarIdOf: the task bar, Vindrel and action ids
// give 0. EndDrag and ToggleDocking replace that 0 by the bottom state in bottom mode and by the
// top state otherwise.
unsigned long l_KYTDlgDockContext::DockStateOf(int id) {
  switch (id) {
    case l_KYTDlgDockBar::Top: return Bar::kOnTop;
    case l_KYTDlgDockBar::Bottom: return Bar::kOnBottom;
    case l_KYTDlgDockBar::Left: return Bar::kOnLeft;
    case l_KYTDlgDockBar::Right: return Bar::kOnRight;
    default: return 0;
  }
}

int l_KYTDlgDockContext::RecordLength() const {
  return _toolBar && _toolBar->IsADockableFrame() ? kFrameRecordLength : kToolBarRecordLength;
}

// Sets the fields from the bar's styles and defaults, then lets LoadSettings override them. The
// order matters, because whatever the repository does not supply is taken from these fields.
void l_KYTDlgDockContext::InitFromSettings() {
  _dockBarId = l_KYTDlgDockBar::Top;
  if (_toolBar) {
    constexpr std::array<std::array<unsigned long, 2>, 7> kStyles{{{Bar::kOnTop, l_KYTDlgDockBar::Top},
                                                                   {Bar::kOnLeft, l_KYTDlgDockBar::Left},
                                                                   {Bar::kOnRight, l_KYTDlgDockBar::Right},
                                                                   {Bar::kOnBottom, l_KYTDlgDockBar::Bottom},
                                                                   {Bar::kTaskBar, l_KYTDlgDockBar::TaskBar},
                                                                   {Bar::kVindrelBar, l_KYTDlgDockBar::Vindrel},
                                                                   {Bar::kActionBar, l_KYTDlgDockBar::Action}}};
    bool found = false;
    // The first matching style wins, so the table's order decides for a bar that carries more than
    // one.
    for (const auto& [style, id] : kStyles) {
      if (_toolBar->HasStyle(style)) {
        _dockBarId = static_cast<int>(id);
        found = true;
        break;
      }
    }
    if (!found && _toolBar->HasStyle(Bar::kFloating | Bar::kNotDockableStyle | Bar::kInIconBox)) _dockBarId = 0;
  }
  _floating = _toolBar && _toolBar->HasStyle(Bar::kFloating) ? 1 : 0;
  _dockedRect = CRect();
  _rowReference = CRect();
  _tornOff = 0;
  _floatingOrientation = kFloatingUnset;
  _floatingPosition = CPoint();
  _horizontalSize = _verticalSize = _floatingSize = _minimumSize = CSize();
  LoadSettings();
  if (_toolBar && _dockedRect.TopLeft() != CPoint()) _toolBar->SetRowColNumber(0);
}

// Leaves the name empty without a bar or a main window, which makes loading and saving do nothing.
// A bar named Draw gives Draw.ToolBarSettings; with advanced positioning and an empty context it
// gives Draw.General.ToolBarSettings, so the bar has a separate record for each context.
void l_KYTDlgDockContext::MakeSettingsName(KYTString& name) const {
  name = KYTString();
  const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  if (!document) return;
  name = _toolBar->GetName();
  if (l_KYTDialog::AdvancedToolBarPositioning()) {
    KYTString context;
    document->GetToolBarContext(context);
    name += ".";
    name += context.IsEmpty() ? KYTString("General") : context;
  }
  name += ".ToolBarSettings";
}

// Packs the fields in the order in which LoadSettings unpacks them, so the two must change
// together. The caller supplies entry 3, the orientation with its flag bits added. Entries that
// the bar's layout does not fill stay zero.
l_KYTDlgDockContext::Record l_KYTDlgDockContext::MakeRecord(int flags) const {
  const bool frame = RecordLength() == kFrameRecordLength;
  const int valid = ValidIndex();
  Record record{};
  record[0] = _dockBarId;
  record[3] = flags;
  record[4] = _floatingPosition.x;
  record[5] = _floatingPosition.y;
  if (frame) {
    record[6] = _horizontalSize.cx;
    record[7] = _horizontalSize.cy;
    record[8] = _verticalSize.cx;
    record[9] = _verticalSize.cy;
    record[10] = _floatingSize.cx;
    record[11] = _floatingSize.cy;
  }
  record[valid] = 1;
  record[valid + 1] = _dockedRect.left;
  record[valid + 2] = _dockedRect.top;
  return record;
}

void l_KYTDlgDockContext::LoadSettings() {
  if (_toolBar && _toolBar->HasStyle(Bar::kTaskBar)) return;
  KYTSettingRepository* repository = l_KYTInteractiveApplication::DialogPosition;
  const bool frame = RecordLength() == kFrameRecordLength;
  const int count = RecordLength();
  const int valid = ValidIndex();
  // What is not read keeps the present value.
  Record record = MakeRecord(_floatingOrientation + (Bar::IsBottomMode() ? 0 : _floating));
  if (!repository) return;
  KYTString key;
  MakeSettingsName(key);
  if (key.IsEmpty()) return;
  // A record of another length leaves the docked position alone; a damaged one is not taken at all.
  const int read = repository->ReadSetting(key, record.data(), count);
  if (read > 0 && !IsSound(record)) return;
  // The rows write places before the bar's start themselves, for a bar dropped over its edge or a first row pushed
  // up, and lay them out again; only a place beyond any bar's reach is damaged.
  const bool placed = IsWithinReach(record[valid + 1]) && IsWithinReach(record[valid + 2]);
  // The stored mark counts just when the whole record was read and both coordinates are plausible.
  // Otherwise the docked place stays as it was, while the id, the flags and the floating position
  // can still be taken.
  const int validity = read == count && placed ? record[valid] : 0;

  // In one-eyed MDI the top and left bars take no tool bar, so their saved places are ignored.
  if (const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
      document && document->IsOneEyedMDI() &&
      (record[0] == l_KYTDlgDockBar::Top || record[0] == l_KYTDlgDockBar::Left)) {
    return;
  }
  if (Bar::IsBottomMode() && _toolBar) {
    _floating = record[3] % 2;
    _toolBar->SetUserFloated(_floating != 0);
  } else if (record[0] == l_KYTDlgDockBar::Bottom) {
    return;
  }
  _dockBarId = CurrentId(record[0]);
  // Undoes the sum that SaveSettings made. An orientation plus 3 gives floating 1 and torn-off 1,
  // and taking away 2 and 1 leaves the orientation, so the third line needs the results of the two
  // before it. This works because the orientation constants leave the two low bits clear.
  _floating = record[3] % 2;
  _tornOff = (record[3] % 4) / 2;
  _floatingOrientation = record[3] - 2 * _tornOff - _floating;
  // Comes after the unpacking, so that a bar which cannot dock floats whatever its record says.
  if (_toolBar && _toolBar->HasStyle(Bar::kNotDockableStyle)) {
    _tornOff = 1;
    _floating = 1;
    _dockBarId = l_KYTDlgDockBar::Float;
    _toolBar->SetUserFloated(true);
  }
  if (validity >= 1) SetDockedPosition(CPoint(record[valid + 1], record[valid + 2]));
  _floatingPosition = CPoint(record[4], record[5]);
  if (frame) {
    _horizontalSize = SavedSize(record[6], record[7]);
    _verticalSize = SavedSize(record[8], record[9]);
    _floatingSize = SavedSize(record[10], record[11]);
  }
}

void l_KYTDlgDockContext::SaveSettings() const {
  if (!_toolBar || _toolBar->HasStyle(Bar::kTaskBar)) return;
  KYTSettingRepository* repository = l_KYTInteractiveApplication::DialogPosition;
  if (!repository) return;
  KYTString key;
  MakeSettingsName(key);
  if (key.IsEmpty()) return;
  const Record record = MakeRecord(_floatingOrientation + 2 * _tornOff + _floating);
  repository->WriteSetting(key, record.data(), RecordLength(), 0);
}

// Shifts the rectangle by the least distance that brings the point onto it and keeps its size.
// With x from 100 to 200 and a point at 250, dx is 50 and the rectangle then runs from 150 to 250.
// StartDrag needs this because a layout narrower than the present window could leave the mouse
// outside its outline.
void l_KYTDlgDockContext::AdjustRectangle(CRect& rect, CPoint point) {
  int dx = 0;
  int dy = 0;
  if (point.x < rect.left) {
    dx = point.x - rect.left;
  } else if (point.x > rect.right) {
    dx = point.x - rect.right;
  }
  if (point.y < rect.top) {
    dy = point.y - rect.top;
  } else if (point.y > rect.bottom) {
    dy = point.y - rect.bottom;
  }
  rect.OffsetRect(dx, dy);
}

void l_KYTDlgDockContext::StartDrag(CPoint screenPoint) {
  if (!_toolBar) return;
  // A local copy, since the member cannot be read once a measurement has ended this context.
  l_KYTDlgToolBar* const toolBar = _toolBar;
  if (!wexlorn::AtLoad().iconBoxNoGoBack) {
    if (l_KYTDlgDockBar* previous = _toolBar->GetPreviousDockBar()) previous->SetKYTDlgToolbarPoppingUp(0);
    _toolBar->SetPreviousDockBar(nullptr);
  }
  _dragging = 1;
  InitLoop();
  const CWnd* window = _toolBar->GetCWnd();
  const CPoint origin = OutlineOrigin(screenPoint);
  // EndDrag compares these two points and neither docks nor floats the bar if they are equal on
  // release.
  _startPoint = _lastPoint = screenPoint;

  CSize horizontalDocked;
  CSize verticalDocked;
  CSize horizontalFloating;
  CSize verticalFloating;
  if (_toolBar->IsADockableFrame()) {
    CSize size = _floatingSize;
    if ((size.cx < 1 || size.cy < 1) && window && window->GetSafeHwnd()) size = window->GetWindowRect().Size();
    horizontalDocked = verticalDocked = horizontalFloating = verticalFloating = size;
  } else {
    struct Measure {
      CSize* size;
      int mode;
      int floating;
    };
    const std::array measures = {Measure{&horizontalDocked, l_KYTDlgToolBar::kLayoutHorizontal, 0},
                                 Measure{&verticalDocked, l_KYTDlgToolBar::kLayoutVertical, 0},
                                 Measure{&horizontalFloating, l_KYTDlgToolBar::kLayoutHorizontal, 1},
                                 Measure{&verticalFloating, l_KYTDlgToolBar::kLayoutVertical, 1}};
    for (const Measure& measure : measures) {
      *measure.size = toolBar->CalcDynamicLayout(measure.mode, measure.floating, 0);
      // Laying out the items may reach the host, which may end the bar, and this context with it, at any of the
      // measures. The bar's letter itself is held by the message that started the drag.
      if (toolBar->GetDockContext() != this) return;
    }
  }
  // The docked outlines keep the bare sizes. The floating ones grow by the frame's borders, so
  // that the ghost shows the outer size of a floating frame.
  _horizontalDockingRect = CRect(origin, horizontalDocked);
  _verticalDockingRect = CRect(origin, verticalDocked);
  _horizontalFloatingRect = CRect(origin, horizontalFloating);
  _verticalFloatingRect = CRect(origin, verticalFloating);
  l_KYTDlgFloatingFrame::CalcBorders(_horizontalFloatingRect);
  l_KYTDlgFloatingFrame::CalcBorders(_verticalFloatingRect);
  for (CRect* rect : {&_horizontalDockingRect, &_verticalDockingRect, &_horizontalFloatingRect, &_verticalFloatingRect})
    AdjustRectangle(*rect, screenPoint);

  _overDockStyle = CanDock();
  Move(screenPoint);
  Track();
}

// Uses the drag's rectangles with other meanings. _horizontalDockingRect follows the mouse,
// _verticalDockingRect is the outline held to the minimum size, and _horizontalFloatingRect is
// that outline with borders, which ShownRect picks for the ghost.
void l_KYTDlgDockContext::StartResize(int hitTest, CPoint screenPoint) {
  if (!_toolBar) return;
  _dragging = 0;
  InitLoop();
  _lastPoint = screenPoint;
  _hitTest = hitTest;
  const CPoint origin = OutlineOrigin(screenPoint);
  const CSize size = _toolBar->CalcDynamicLayout(6, 1, 0);
  _horizontalDockingRect = _verticalDockingRect = _horizontalFloatingRect = CRect(origin, size);
  l_KYTDlgFloatingFrame::CalcBorders(_horizontalFloatingRect);
  // While resizing, this one holds the borders' total size.
  CRect borders;
  l_KYTDlgFloatingFrame::CalcBorders(borders);
  _verticalFloatingRect = CRect(0, 0, borders.Width(), borders.Height());
  _overDockStyle = 0;
  Stretch(screenPoint);
  Track();
}

void l_KYTDlgDockContext::InitLoop() {
  _allowedAlignment = _toolBar ? _toolBar->GetAllowedAlignment() : 0;
  _style = _toolBar ? (_toolBar->GetBarAlignment() & l_KYTDlgDockBar::kAlignments) : 0;
  _flip = 0;
  _forceFloat = 0;
  if (_ghost) return;
  if (const wchar_t* type = GhostClass()) {
    // Created without WS_VISIBLE, so the size given here does not show; DrawFocusRect places and
    // shows the window. If the class or the window cannot be had, _ghost stays null and the loop
    // runs without an outline.
    _ghost = CreateWindowExW(WS_EX_TOOLWINDOW, type, L"GhostWindow", WS_POPUP | WS_BORDER, 0, 0, 320, 60, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  }
}

void l_KYTDlgDockContext::RemoveGhost() {
  if (_ghost) {
    SetWindowRgn(_ghost, nullptr, FALSE);
    DestroyWindow(_ghost);
    _ghost = nullptr;
    // The window owned the combined region, and deleted it with the window's own.
    _combinedRegion = nullptr;
  }
  // The outer and inner regions were never handed to the window, so they are deleted here. Each
  // handle is nulled as well, which lets the destructor call this again after CancelLoop.
  for (HRGN* region : {&_outerRegion, &_innerRegion, &_combinedRegion}) {
    if (*region) DeleteObject(*region);
    *region = nullptr;
  }
}

CPoint l_KYTDlgDockContext::OutlineOrigin(CPoint fallback) const {
  // A floating bar's client area is where the frame's borders begin: the tool bar lies a little up and left in it.
  const l_KYTDlgDockBar* bar = _toolBar->GetDockBar();
  if (bar && bar->IsFloating() && bar->GetSafeHwnd()) return bar->GetWindowRect().TopLeft();
  const CWnd* window = _toolBar->GetCWnd();
  return window && window->GetSafeHwnd() ? window->GetWindowRect().TopLeft() : fallback;
}

// _style is fixed when the loop starts, so hovering over another dock bar does not change the
// answer. A style without the top or bottom bit counts as vertical, and _flip turns the result
// round.
bool l_KYTDlgDockContext::IsHorizontalNow() const {
  const bool horizontal = (_style & kHorizontal) != 0;
  return _flip ? !horizontal : horizontal;
}

// The side under the bar decides before the bar's own orientation does, so a horizontal bar's
// outline turns vertical when it can dock at the left or right.
CRect l_KYTDlgDockContext::ShownRect() const {
  if (!_dragging) return _horizontalFloatingRect;
  if (_overDockStyle & kHorizontal) return _horizontalDockingRect;
  if (_overDockStyle & kVertical) return _verticalDockingRect;
  return IsHorizontalNow() ? _horizontalFloatingRect : _verticalFloatingRect;
}

void l_KYTDlgDockContext::DrawFocusRect(bool /*remove*/) {
  CRect rect = ShownRect();
  if (_overDockStyle != 0) rect.DeflateRect(1, 1);
  if (!_ghost || rect.Width() < 1 || rect.Height() < 1) return;
  SetWindowPos(_ghost, HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Twice the DPI scale, rounded up: 2 pixels at 1.0, and 3 at both 1.25 and 1.5.
  const int inset = static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio() * 2));
  for (HRGN* region : {&_outerRegion, &_innerRegion}) {
    if (*region) DeleteObject(*region);
  }
  // Window regions count from the window's own corner, so these start at 0, 0 and not at the
  // screen position. For 200 by 100 with an inset of 2, the inner region covers 2 to 198 by 2 to
  // 98, and the difference is a frame 2 pixels wide with the screen visible through its middle.
  _outerRegion = CreateRectRgn(0, 0, rect.Width(), rect.Height());
  _innerRegion = CreateRectRgn(inset, inset, rect.Width() - inset, rect.Height() - inset);
  _combinedRegion = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(_combinedRegion, _outerRegion, _innerRegion, RGN_DIFF);
  // The window takes the region, and deletes the one it had.
  SetWindowRgn(_ghost, _combinedRegion, TRUE);
  InvalidateRect(_ghost, nullptr, TRUE);
  UpdateWindow(_ghost);
}

DWORD l_KYTDlgDockContext::CanDock() {
  const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  if (!document || !_toolBar->GetDockMode() || Bar::ToolBarsAreLocked() || _notDetachable) return 0;
  DWORD answer = 0;
  if (IsHorizontalNow()) {
    // A horizontal outline is offered to the top and bottom alone, with the other sides masked
    // out. A horizontal bar that may dock just at the left or right is tried with its vertical
    // outline instead.
    if (_allowedAlignment & kHorizontal) {
      answer = document->CanDock(_horizontalDockingRect, _allowedAlignment & ~kVertical, nullptr);
    } else if (_allowedAlignment & kVertical) {
      answer = document->CanDock(_verticalDockingRect, _allowedAlignment & ~kHorizontal, nullptr);
    }
  } else if (_allowedAlignment & kVertical) {
    answer = document->CanDock(_verticalDockingRect, _allowedAlignment & ~kHorizontal, nullptr);
  }
  // While the bar is flipped the first answer stands even when it is 0, so the bar is not turned
  // back to fit another side.
  if (_flip || answer) return answer;
  // Without a side for the present orientation, both outlines must agree on one.
  if (_allowedAlignment & kHorizontal) {
    const DWORD across = document->CanDock(_horizontalDockingRect, _allowedAlignment & kHorizontal, nullptr);
    const DWORD along = document->CanDock(_verticalDockingRect, _allowedAlignment & kHorizontal, nullptr);
    if (across == along && across != 0) return across;
  }
  // A horizontal bar allowed on all four sides and held over the left edge gets nothing from the
  // first query, whose mask leaves the left out. It docks there if the document names the left for
  // both outlines, and floats if the two answers differ.
  if (_allowedAlignment & kVertical) {
    const DWORD across = document->CanDock(_horizontalDockingRect, _allowedAlignment & kVertical, nullptr);
    const DWORD along = document->CanDock(_verticalDockingRect, _allowedAlignment & kVertical, nullptr);
    return across == along ? across : 0;
  }
  return 0;
}

// Puts the question of CanDock to the document again, this time to learn which bar is behind the
// alignment. If both directions are set, a bar found at the left or right wins. Null means that no
// bar was found.
l_KYTDlgDockBar* l_KYTDlgDockContext::GetDockBar(DWORD alignment) {
  const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  if (!document) return nullptr;
  l_KYTDlgDockBar* bar = nullptr;
  if (alignment & kHorizontal) document->CanDock(_horizontalDockingRect, alignment & kHorizontal, &bar);
  if (alignment & kVertical) {
    l_KYTDlgDockBar* side = nullptr;
    document->CanDock(_verticalDockingRect, alignment & kVertical, &side);
    if (side) bar = side;
  }
  return bar;
}

// Shifts the four outlines by the same step although one is shown, so that whichever is picked
// next, by a key or by another side, is already under the mouse.
void l_KYTDlgDockContext::Move(CPoint screenPoint) {
  const CSize offset = screenPoint - _lastPoint;
  for (CRect* rect : {&_horizontalDockingRect, &_verticalDockingRect, &_horizontalFloatingRect, &_verticalFloatingRect})
    rect->OffsetRect(offset.cx, offset.cy);
  _lastPoint = screenPoint;
  _overDockStyle = _forceFloat ? 0 : CanDock();
  if (!_notDetachable) DrawFocusRect(false);
}

void l_KYTDlgDockContext::Stretch(CPoint screenPoint) {
  const CSize offset = screenPoint - _lastPoint;
  CRect& rect = _horizontalDockingRect;
  const bool left = _hitTest == HTLEFT || _hitTest == HTTOPLEFT || _hitTest == HTBOTTOMLEFT;
  const bool right = _hitTest == HTRIGHT || _hitTest == HTTOPRIGHT || _hitTest == HTBOTTOMRIGHT;
  const bool top = _hitTest == HTTOP || _hitTest == HTTOPLEFT || _hitTest == HTTOPRIGHT;
  const bool bottom = _hitTest == HTBOTTOM || _hitTest == HTBOTTOMLEFT || _hitTest == HTBOTTOMRIGHT;
  if (left) rect.left += offset.cx;
  if (right) rect.right += offset.cx;
  if (top && rect.Height() - offset.cy >= _minimumSize.cy) rect.top += offset.cy;
  if (bottom) rect.bottom += offset.cy;
  // The rectangle that follows the mouse may have become smaller than allowed, so the size is held
  // to the minimum here. With a minimum width of 100, a dragged width of 60 still gives 100.
  const CSize size(std::max<int>(rect.Width(), _minimumSize.cx), std::max<int>(rect.Height(), _minimumSize.cy));
  // The outline keeps the side opposite to the one dragged.
  if (left || right || top || bottom) {
    CRect& kept = _verticalDockingRect;
    if (left) {
      // With the outline from 50 to 250 and the left edge dragged by 30, the width is 170, so the
      // left becomes 250 - 170 = 80 and the right edge stays at 250.
      kept.left = kept.right - size.cx;
    } else {
      kept.right = kept.left + size.cx;
    }
    if (top) {
      kept.top = kept.bottom - size.cy;
    } else {
      kept.bottom = kept.top + size.cy;
    }
  }
  _lastPoint = screenPoint;
  // Copied afresh for each step, because CalcBorders grows the rectangle in place and the borders
  // would otherwise add up with every mouse move.
  _horizontalFloatingRect = _verticalDockingRect;
  l_KYTDlgFloatingFrame::CalcBorders(_horizontalFloatingRect);
  DrawFocusRect(false);
}

void l_KYTDlgDockContext::UpdateState(int& flag, int value) {
  if (flag == value) return;
  flag = value;
  // Only a bar allowed both ways can flip.
  if ((_allowedAlignment & kHorizontal) == 0 || (_allowedAlignment & kVertical) == 0) _flip = 0;
  _overDockStyle = _forceFloat ? 0 : CanDock();
  DrawFocusRect(false);
}

void l_KYTDlgDockContext::OnKey(int virtualKey, bool down) {
  if (virtualKey == VK_CONTROL) UpdateState(_forceFloat, down ? 1 : 0);
  if (virtualKey == VK_SHIFT) UpdateState(_flip, down ? 1 : 0);
}

// A modal loop that reads the thread's messages itself until the button is released, the loop is
// cancelled or the capture is lost. InitLoop must have run and the outlines must be set before it
// starts.
void l_KYTDlgDockContext::Track() {
  const CWnd* window = _toolBar ? _toolBar->GetCWnd() : nullptr;
  if (GetCapture() || !window || !window->GetSafeHwnd()) {
    // The ghost window that the loop's start made goes with it.
    RemoveGhost();
    return;
  }
  const HWND holder = window->GetSafeHwnd();
  SetCapture(holder);
  // Without the capture, mouse messages from outside the window would not arrive here, and the
  // loop could miss the release of the button.
  if (GetCapture() != holder) {
    CancelLoop();
    return;
  }
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // The application's own loop ends on it.
      PostQuitMessage(static_cast<int>(message.wParam));
      CancelLoop();
      return;
    }
    if (got < 0) {
      CancelLoop();
      return;
    }
    // The pt member is in screen coordinates, as the outlines are, whereas the position in lParam
    // is relative to the window.
    const CPoint point(message.pt);
    switch (message.message) {
      case WM_KEYDOWN:
        if (message.wParam == VK_ESCAPE) {
          CancelLoop();
          return;
        }
        if (_dragging) OnKey(static_cast<int>(message.wParam), true);
        break;
      case WM_KEYUP:
        if (_dragging) OnKey(static_cast<int>(message.wParam), false);
        break;
      case WM_MOUSEMOVE:
        if (_dragging) {
          Move(point);
        } else {
          Stretch(point);
        }
        break;
      case WM_LBUTTONUP:
        if (_dragging) {
          // The button may be released at another place than the last move reported, so the
          // outline is brought there before it is used.
          if (point != _lastPoint) Move(point);
          EndDrag();
        } else {
          if (point != _lastPoint) Stretch(point);
          EndResize();
        }
        // Returns at once, because EndDrag may have ended the bar and this context, whose fields
        // must then not be read.
        return;
      case WM_RBUTTONDOWN: CancelLoop(); return;
      default: DispatchMessageW(&message); break;
    }
    // A dispatched message may have released the capture or given it to another window, which
    // counts as a cancel.
    if (GetCapture() != holder) {
      CancelLoop();
      return;
    }
  }
}

// Gives up the capture and the ghost but leaves the rectangles and _overDockStyle as they are,
// because EndDrag and EndResize call this first and read them afterwards. The capture is released
// just when the bar's own window holds it.
void l_KYTDlgDockContext::CancelLoop() {
  DrawFocusRect(true);
  const CWnd* window = _toolBar ? _toolBar->GetCWnd() : nullptr;
  if (window && GetCapture() == window->GetSafeHwnd()) ReleaseCapture();
  RemoveGhost();
}

void l_KYTDlgDockContext::EndDrag() {
  l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  CancelLoop();
  if (!document || _lastPoint == _startPoint) return;
  // As in ToggleDocking, the dock notification may destroy the bar, this context or the main window.
  l_KYTDlgToolBar* toolBar = _toolBar;
  const l_KYTDialog::Hold holdBar(toolBar);
  const l_KYTDialog::Hold holdDocument(document);
  const auto gone = [toolBar, document] { return toolBar->IsDestroyed() || document->IsDestroyed(); };
  const bool bottomMode = Bar::IsBottomMode();
  if (_overDockStyle != 0) {
    _floating = 0;
    l_KYTDlgDockBar* bar = GetDockBar(_overDockStyle);
    if (!bar) return;
    const bool vertical = !bar->IsHorizontal();
    CRect rect = vertical ? _verticalDockingRect : _horizontalDockingRect;
    if (_toolBar->IsADockableFrame())
      rect = CRect(_horizontalDockingRect.TopLeft(), vertical ? _verticalSize : _horizontalSize);
    const int id = bar->GetnID();
    // The sides and the task bar keep a docked place. For other bars, _dockBarId and _dockedRect
    // stay as they were.
    if (id == l_KYTDlgDockBar::Top || id == l_KYTDlgDockBar::Left || id == l_KYTDlgDockBar::Right ||
        id == l_KYTDlgDockBar::Bottom || id == l_KYTDlgDockBar::TaskBar) {
      if (_dockBarId != 0 && _dockBarId != id) document->GetControlBar(_dockBarId)->RemoveRef(_toolBar, true);
      _dockedRect = _rowReference = rect;
      _dockBarId = id;
      _moved = 1;
      _toolBar->SetRowColNumber(0);
      if (_toolBar->IsADockableFrame()) {
        if (vertical) {
          _verticalSize.cx = rect.Width();
        } else {
          _horizontalSize.cy = rect.Height();
        }
      }
      // The stored rectangles are relative to the dock bar: a corner at 500, 300 on the screen
      // over a bar that starts at 480, 290 is stored as 20, 10. The local rect stays in screen
      // coordinates for DockControlBar below.
      const CPoint origin = bar->GetSafeHwnd() ? bar->ClientToScreen(CPoint()) : CPoint();
      _dockedRect.OffsetRect(-origin.x, -origin.y);
      _rowReference.OffsetRect(-origin.x, -origin.y);
    }
    unsigned long state = DockStateOf(id);
    if (state == 0) state = bottomMode ? Bar::kOnBottom : Bar::kOnTop;
    if (!wexlorn::AtLoad().iconBoxNoGoBack) {
      bar->SetKYTDlgToolbarPoppingUp(0);
      _toolBar->SetPreviousDockBar(bar);
    }
    _toolBar->SetDockState(state);
    // The test reads the two held letters through local pointers, since this context may already
    // be destroyed.
    if (gone()) return;
    bar->DockControlBar(_toolBar, &rect);
    document->ToolBarChanged();
  } else {
    _floating = 1;
    _toolBar->SetUserFloated(true);
    _toolBar->SetDockState(Bar::kFloating);
    if (gone()) return;
    const bool horizontal = IsHorizontalNow();
    const CRect& outline = horizontal ? _horizontalFloatingRect : _verticalFloatingRect;
    _floatingPosition = outline.TopLeft();
    _floatingOrientation = horizontal ? kFloatingHorizontal : kFloatingVertical;
    // The outline has the frame's borders, which the stored size leaves out: the frame adds them again.
    if (_toolBar->IsADockableFrame()) _floatingSize = WithoutBorders(outline);
    document->FloatControlBar(_toolBar, _floatingPosition, _floatingOrientation, false, true);
  }
  // A floating result is written at once, while a docked one waits for a later save such as the
  // destructor's.
  if (_floating) SaveSettings();
}

// Acts even when the mouse did not move. The size comes from the rectangle without borders and the
// position from the one with them, because the frame adds its borders to the stored size itself.
void l_KYTDlgDockContext::EndResize() {
  CancelLoop();
  l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  _floatingSize = _verticalDockingRect.Size();
  // The frame's corner moves with a left or top edge, and the next update must find it there.
  _floatingPosition = _horizontalFloatingRect.TopLeft();
  if (document) document->FloatControlBar(_toolBar, _floatingPosition, _floatingOrientation, false, true);
}

// Sends a floating bar back to its stored docked place, or a docked one to its stored floating
// place. Nothing happens without a dock bar, without dock mode or while the tool bars are locked.
void l_KYTDlgDockContext::ToggleDocking() {
  if (!_toolBar || !_toolBar->GetDockBar() || !_toolBar->GetDockMode() || Bar::ToolBarsAreLocked()) return;
  l_KYTDlgDocument* document = _toolBar->GetMainWindowLetter();
  if (!document) return;
  // A new dock state sends the dock notification, whose callbacks may destroy the bar, and this context with it, or the
  // main window. Nothing of this context is touched once they have.
  l_KYTDlgToolBar* toolBar = _toolBar;
  const l_KYTDialog::Hold holdBar(toolBar);
  const l_KYTDialog::Hold holdDocument(document);
  const auto gone = [toolBar, document] { return toolBar->IsDestroyed() || document->IsDestroyed(); };
  _toolBar->SetUserFloated(false);
  const bool noGoBack = wexlorn::AtLoad().iconBoxNoGoBack;
  if (_toolBar->GetDockBar()->IsFloating()) {
    _floating = 0;
    if (_toolBar->GetAllowedAlignment() == 0) return;
    // A bar with no dock bar on record gets the bottom one in bottom mode and the top one
    // otherwise, and the choice is kept for the next time.
    if (_dockBarId == 0) _dockBarId = Bar::IsBottomMode() ? l_KYTDlgDockBar::Bottom : l_KYTDlgDockBar::Top;
    l_KYTDlgDockBar* target = document->GetControlBar(_dockBarId);
    unsigned long state = DockStateOf(_dockBarId);
    if (state == 0) state = Bar::IsBottomMode() ? Bar::kOnBottom : Bar::kOnTop;
    if (!noGoBack) {
      target->SetKYTDlgToolbarPoppingUp(0);
      _toolBar->SetPreviousDockBar(target);
    }
    _toolBar->SetDockState(state);
    if (gone()) return;
    document->DockControlBar(_toolBar, target, _dockedRect);
    document->ToolBarChanged();
    return;
  }
  _floating = 1;
  _toolBar->SetUserFloated(true);
  CPoint point = _floatingPosition;
  // A negative coordinate on either axis, as in -1, 40, makes the bar float over its docked place
  // instead. That place is relative to the dock bar, so it is turned into screen coordinates when
  // the dock bar has a window.
  if (point.x < 0 || point.y < 0) {
    point = _dockedRect.TopLeft();
    if (const l_KYTDlgDockBar* bar = _toolBar->GetDockBar(); bar->GetSafeHwnd()) point = bar->ClientToScreen(point);
  }
  if (!noGoBack) {
    if (l_KYTDlgDockBar* previous = _toolBar->GetPreviousDockBar()) previous->SetKYTDlgToolbarPoppingUp(0);
    _toolBar->SetPreviousDockBar(nullptr);
  }
  // The point is worked out before the state changes, while the bar still belongs to the dock bar
  // it is measured from.
  _toolBar->SetDockState(Bar::kFloating);
  if (gone()) return;
  document->FloatControlBar(_toolBar, point, _floatingOrientation, false, true);
}
