/*
 * Shows the buttons of an icon box in a small popup window, in a grid of equal cells. Build makes
 * the window and marks children and layout as changed; update then builds the children and has
 * Arrange place them and size the window. The setters for direction and icons per row only request
 * a layout change. ShowAt, LeaveTopmost and HidePalette act on the window at once, without going
 * through update. The window class paints the face and the grip dots from the values that Arrange
 * hands to it through SetGrip.
 */
#include "wexlorn/lists/l_KYTDlgIconBoxPalette.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Scaling.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

using namespace wexlorn;

namespace {

constexpr DWORD kPaletteStyle = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
constexpr DWORD kPaletteExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
constexpr UINT kShowQuietly = SWP_NOACTIVATE | SWP_SHOWWINDOW;
constexpr int kMargin = 2;
constexpr int kGripLength = 8;
constexpr int kGripDot = 2;
constexpr int kGripStep = 4;

// Lengths stay plain pixel counts unless the new bitmap API is active, so each constant length of
// the layout must pass through here.
int Scaled(int length) {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? ToPixels(length) : length;
}

}  // namespace

// The palette starts hidden and keeps a reference to the icon box, which must therefore outlive
// it.
l_KYTDlgIconBoxPalette::l_KYTDlgIconBoxPalette(l_KYTDlgIconBox& iconBox)
    : l_KYTDlgBar(&iconBox, iconBox.GetName(), nullptr, KYTDlgHide, Kind::Bar), _iconBox(iconBox) {}

l_KYTDlgIconBoxPalette::~l_KYTDlgIconBoxPalette() = default;

KYTULONG64 l_KYTDlgIconBoxPalette::SetDockState(KYTULONG64 state) {
  return std::exchange(_dockState, state);
}

void l_KYTDlgIconBoxPalette::SetFloatingOrientation(KYTULONG64 direction) {
  if (direction == _direction) return;
  _direction = direction;
  RequestChange(Change::Layout);
}

// A count of zero or less puts all the buttons in a single line.
void l_KYTDlgIconBoxPalette::SetIconsPerRow(int count) {
  if (count == _iconsPerRow) return;
  _iconsPerRow = count;
  RequestChange(Change::Layout);
}

void l_KYTDlgIconBoxPalette::Build() {
  const Hold hold(this);
  if (!BeginBuild()) return update(0);
  const HWND iconBoxWindow = _iconBox.GetHwnd();
  auto& window = MakeWindow<l_KYTDlgMfcIconBoxPalette>(this);
  // Without an icon box window the palette gets no owner here; ShowAt sets the owner each time it
  // finds such a window.
  window.Create(GetTitle(), iconBoxWindow ? GetAncestor(iconBoxWindow, GA_ROOT) : nullptr);
  // Both flags are set first because update(0) forces nothing and does only what is marked.
  SetUpdateStateFlag(Change::Children | Change::Layout);
  update(0);
}

void l_KYTDlgIconBoxPalette::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  // The palette shows and moves only as the icon box opens and closes it.
  ClearUpdateStateFlag(Change::Visibility | Change::Position | Change::Size);
  if (TakeChange(Change::Children, forced)) {
    ForEachChild(&l_KYTDialog::Build);
    // New children may differ in size, and Arrange reads their sizes, so the layout must follow
    // their building.
    SetUpdateStateFlag(Change::Layout);
  }
  if (TakeChange(Change::Layout, forced) && IsBuilt()) Arrange();
  l_KYTDlgBar::update(forced);
}

int l_KYTDlgIconBoxPalette::GripLength() const {
  // A length of 0 makes Arrange reserve no room and PaintBackground draw no dots.
  return _detachable ? Scaled(kGripLength) : 0;
}

// The buttons go in cells as large as the largest of them, row after row, or column after column.
void l_KYTDlgIconBoxPalette::Arrange() {
  std::vector<l_KYTDialog*> shown;
  CSize cell;
  for (l_KYTDialog* child : GetChildren()) {
    // Hidden children take no cell and do not affect the cell size, so they leave no gap.
    if (!child->IsShown()) continue;
    shown.push_back(child);
    cell.cx = std::max(cell.cx, static_cast<LONG>(child->GetRectWidth()));
    cell.cy = std::max(cell.cy, static_cast<LONG>(child->GetRectHeight()));
  }
  const int count = static_cast<int>(shown.size());
  // The lower bound of 1 keeps the division below valid when nothing is shown. With 7 buttons and
  // 3 per row, perLine is 3 and lines is (7 + 2) / 3 = 3; with none, perLine is 1 and lines is 0.
  const int perLine = _iconsPerRow > 0 ? std::min(_iconsPerRow, std::max(count, 1)) : std::max(count, 1);
  const int lines = (count + perLine - 1) / perLine;
  const bool horizontal = _direction != KYTDlgCtrVertical;
  const int margin = Scaled(kMargin);
  const int grip = GripLength();
  // The grip lies left of the buttons in a horizontal palette and above them in a vertical one.
  const CPoint origin(margin + (horizontal ? grip : 0), margin + (horizontal ? 0 : grip));
  for (int index = 0; index < count; ++index) {
    // With 3 per line, button 5 has along 2 and across 1: column 2, row 1 when horizontal, but
    // column 1, row 2 when vertical.
    const int along = index % perLine;
    const int across = index / perLine;
    const int column = horizontal ? along : across;
    const int row = horizontal ? across : along;
    shown[index]->SetRectPosition(origin.x + column * cell.cx, origin.y + row * cell.cy, true, true);
  }

  const CSize grid(cell.cx * (horizontal ? perLine : lines), cell.cy * (horizontal ? lines : perLine));
  CRect outer(0, 0, origin.x + grid.cx + margin, origin.y + grid.cy + margin);
  CWnd* window = GetCWnd();
  if (!window) return;
  // The rectangle is the client area until this call widens it by the border. Its left and top may
  // then be negative, so only its width and height are used.
  AdjustWindowRectEx(&outer, window->GetStyle(), FALSE, window->GetExStyle());
  static_cast<l_KYTDlgMfcIconBoxPalette*>(window)->SetGrip(grip, horizontal);
  window->SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The grip can change while the size stays the same, so a repaint is asked for explicitly.
  window->Invalidate();
}

void l_KYTDlgIconBoxPalette::ShowAt(CPoint screenPoint) {
  CWnd* window = GetCWnd();
  if (!window) return;
  SetVisibility(KYTDlgShow);
  ClearUpdateStateFlag(Change::Visibility);
  // The window in which the icon box lies now keeps the palette above itself.
  if (const HWND iconBox = _iconBox.GetHwnd()) {
    const HWND owner = GetAncestor(iconBox, GA_ROOT);
    // For a popup window this index sets the owner, not a parent.
    SetWindowLongPtrW(window->GetSafeHwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  }
  const CRect now = window->GetWindowRect();
  CRect placed;
  MakeRectVisible(CRect(screenPoint, now.Size()), placed, false, true);
  // The size is left as Arrange made it. The palette stays topmost until LeaveTopmost is called.
  window->SetWindowPos(HWND_TOPMOST, placed.left, placed.top, 0, 0, SWP_NOSIZE | kShowQuietly);
}

void l_KYTDlgIconBoxPalette::LeaveTopmost() {
  CWnd* window = GetCWnd();
  // The flags include SWP_SHOWWINDOW, so this call also shows a palette that is hidden.
  if (window) window->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | kShowQuietly);
}

void l_KYTDlgIconBoxPalette::HidePalette() {
  SetVisibility(KYTDlgHide);
  ClearUpdateStateFlag(Change::Visibility);
  if (CWnd* window = GetCWnd()) window->ShowWindow(SW_HIDE);
}

// A missing or hidden window gives an empty rectangle, which contains no point;
// IsBeforeFirstButton relies on that.
CRect l_KYTDlgIconBoxPalette::GetScreenRect() const {
  const CWnd* window = GetCWnd();
  return window && window->IsWindowVisible() ? window->GetWindowRect() : CRect();
}

bool l_KYTDlgIconBoxPalette::IsBeforeFirstButton(CPoint screenPoint) const {
  const CWnd* window = GetCWnd();
  if (!window || !GetScreenRect().PtInRect(screenPoint)) return false;
  const auto first = std::ranges::find_if(GetChildren(), [](const l_KYTDialog* child) { return child->GetHwnd(); });
  if (first == GetChildren().end()) return false;
  const CRect button = CWnd::FromHandle((*first)->GetHwnd())->GetWindowRect();
  // The comparison is strict: with the button's left edge at 110, a point at 109 lies before it
  // and one at 110 does not.
  return _direction == KYTDlgCtrVertical ? screenPoint.y < button.top : screenPoint.x < button.left;
}

BOOL l_KYTDlgMfcIconBoxPalette::Create(const KYTUnicodeString& title, HWND owner) {
  const wchar_t* className = GetWindowClassName(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
  if (!className) return FALSE;
  // The window is created hidden and 1 by 1 pixel; Arrange gives it its real size.
  return CreateEx(kPaletteExStyle, className, title.c_str(), kPaletteStyle, 0, 0, 1, 1, owner, nullptr);
}

BOOL l_KYTDlgMfcIconBoxPalette::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) &&
         l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcIconBoxPalette", GetLetter());
}

void l_KYTDlgMfcIconBoxPalette::SetGrip(int length, bool horizontal) {
  _grip = length;
  _horizontal = horizontal;
}

// A press in the palette must leave the window in which the user works active.
int l_KYTDlgMfcIconBoxPalette::OnMouseActivate(HWND, UINT, UINT) {
  return MA_NOACTIVATE;
}

BOOL l_KYTDlgMfcIconBoxPalette::OnEraseBkgnd(CDC*) {
  // PaintBackground fills the whole client area, so erasing first would only cause flicker.
  return TRUE;
}

void l_KYTDlgMfcIconBoxPalette::OnPaint() {
  const CPaintDC dc(this);
  PaintBackground(dc.GetSafeHdc());
}

LRESULT l_KYTDlgMfcIconBoxPalette::OnPrint(CDC* dc, UINT) {
  if (dc) PaintBackground(dc->GetSafeHdc());
  return TRUE;
}

void l_KYTDlgMfcIconBoxPalette::PaintBackground(HDC dc) const {
  const CRect client = GetClientRect();
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (_grip <= 0) return;
  // Dot and step follow the grip in proportion: a grip of 8 gives 2 and 4, a grip of 12 gives 3
  // and 6. The step stays above the dot size, so dots never touch and the loop always advances.
  const int dot = std::max(1, _grip * kGripDot / kGripLength);
  const int step = std::max(dot + 1, _grip * kGripStep / kGripLength);
  const int across = (_grip - dot) / 2;
  const int length = _horizontal ? client.Height() : client.Width();
  const UniqueBrush ink(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
  // One step is kept free at both ends: for a length of 24 and a grip of 8 the dots start at 4, 8,
  // 12 and 16.
  for (int along = step; along + dot <= length - step; along += step) {
    const CRect mark =
        _horizontal ? CRect(across, along, across + dot, along + dot) : CRect(along, across, along + dot, across + dot);
    FillRect(dc, &mark, ink.Get());
  }
}
