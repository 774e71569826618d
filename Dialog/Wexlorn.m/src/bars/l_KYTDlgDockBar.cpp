/*
 * Keeps the tool bars of one dock bar window, with their order, and finds them by index or by
 * distance. _toolBars and _placeholders run in parallel: a placeholder of 1 marks a tool bar that
 * has left but keeps its index for its return. DockControlBar adds or revives an entry, and
 * RemoveControlBar marks or erases it. Tool bars docked before the window exists wait in _pending
 * until Create gives them their parent.
 */
#include "wexlorn/bars/l_KYTDlgDockBar.h"

#include <algorithm>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace {

/// Child, visible and clip-siblings.
constexpr DWORD kWindowStyle = 0x54000000;
constexpr DWORD kRaisedBorder = 0x80;
constexpr DWORD kTopBorder = 0x200;
constexpr DWORD kBottomBorder = 0x800;
// The top and bottom bits together, 0x200 | 0x800.
constexpr DWORD kSideBorders = 0xA00;

struct Naming {
  const wchar_t* name;
  DWORD borders;
};

Naming NamingOf(int id) {
  using Bar = l_KYTDlgDockBar;
  switch (id) {
    case Bar::Top: return {L"DockBarTop", kTopBorder};
    case Bar::Left: return {L"DockBarLeft", kSideBorders};
    case Bar::Right: return {L"DockBarRight", kSideBorders};
    case Bar::Bottom: return {L"DockBarBottom", kBottomBorder};
    case Bar::TaskBar: return {L"DockBarTaskBar", kBottomBorder};
    case Bar::Vindrel: return {L"DockBarVindrel", kBottomBorder};
    case Bar::Action: return {L"DockBarAction", kBottomBorder};
    default: return {L"DockBarFloat", 0};
  }
}

}  // namespace

l_KYTDlgList l_KYTDlgDockBar::sDockBarList;

l_KYTDlgDockBar::l_KYTDlgDockBar(int floating) : _floating(floating) {
  sDockBarList.insertTail(this);
}

l_KYTDlgDockBar::~l_KYTDlgDockBar() {
  for (std::size_t index = 0; index < _toolBars.size(); ++index) {
    // A tool bar that has moved on to another dock bar must keep its link to that one, so only
    // those still pointing here are cleared.
    if (_placeholders[index] == 0 && _toolBars[index] && _toolBars[index]->GetDockBar() == this)
      _toolBars[index]->SetDockBar(nullptr);
  }
  _floatingFrame = nullptr;
  sDockBarList -= this;
}

BOOL l_KYTDlgDockBar::Create(CWnd* parent, DWORD style, int id) {
  const Naming naming = NamingOf(id);
  _id = id;
  _style = style | kWindowStyle | kRaisedBorder | naming.borders;
  // A second call renews only the id and the style, and keeps the window.
  if (GetSafeHwnd()) return TRUE;
  // Adding 1 is the Win32 way to pass a system colour as a class brush. A null brush means that
  // the background is not erased by default.
  const HBRUSH face = l_KYTInteractiveApplication::LookY2 ? nullptr : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), face);
  // With the new bitmap API the window is made without the border bits, though _style still holds
  // them.
  const DWORD windowStyle = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? kWindowStyle : _style;
  if (!CreateEx(0, className, naming.name, windowStyle, CRect(), parent, static_cast<UINT>(id))) return FALSE;
  // The borders are known from now on.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // These were docked before this window existed. The list is emptied as it is taken, and a tool
  // bar whose window has gone is skipped.
  for (l_KYTDlgToolBar* toolBar : std::exchange(_pending, {})) {
    if (CWnd* window = toolBar->GetCWnd(); window && window->GetSafeHwnd())
      ::SetParent(window->GetSafeHwnd(), GetSafeHwnd());
  }
  return TRUE;
}

void l_KYTDlgDockBar::OnCreateRefused() {
  if (_dialogParent) _dialogParent->WindowRefused(*this);
}

BOOL l_KYTDlgDockBar::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgDockBar", nullptr);
}

// The tool bars

void l_KYTDlgDockBar::DockControlBar(l_KYTDlgToolBar* toolBar, const CRect* rect) {
  if (!toolBar) return;
  const int index = FindBar(toolBar);
  // A tool bar already docked here needs nothing without a rect, or when its window has that
  // screen rect already. With another rect it only gets its alignment again.
  if (index >= 0 && _placeholders[static_cast<std::size_t>(index)] == 0) {
    const CWnd* window = toolBar->GetCWnd();
    if (!rect || (window && window->GetSafeHwnd() && window->GetWindowRect() == *rect)) return;
  }
  // Bit 0 tells the tool bar that it floats, next to the alignment bits taken from _style.
  toolBar->SetBarAlignment((_style & kAlignments) | (IsFloating() ? 1U : 0U));
  if (index >= 0 && _placeholders[static_cast<std::size_t>(index)] == 0) return;
  if (index >= 0) {
    // The tool bar comes back at the index it had before it left.
    _placeholders[static_cast<std::size_t>(index)] = 0;
  } else {
    _toolBars.push_back(toolBar);
    _placeholders.push_back(0);
  }
  if (CWnd* window = toolBar->GetCWnd(); window && window->GetSafeHwnd()) {
    if (GetSafeHwnd()) {
      ::SetParent(window->GetSafeHwnd(), GetSafeHwnd());
    } else if (std::ranges::find(_pending, toolBar) == _pending.end()) {
      _pending.push_back(toolBar);
    }
  }
  // This comes after the change of parent: a floating bar left without visible tool bars destroys
  // its frame, and Windows destroys child windows along with their parent. It also comes before
  // SetDockBar, which replaces the link to the former bar.
  if (l_KYTDlgDockBar* former = toolBar->GetDockBar(); former && former != this)
    former->RemoveControlBar(toolBar, false);
  toolBar->SetDockBar(this);
}

void l_KYTDlgDockBar::RemoveRef(l_KYTDlgToolBar* toolBar, bool entirely) {
  const int index = FindBar(toolBar);
  if (index < 0) return;
  std::erase(_pending, toolBar);
  // Only a bar that does not float keeps places. When B leaves A, B, C there, the placeholders
  // become 0, 1, 0: C stays at index 2 and the docked count is 2.
  if (entirely || IsFloating()) {
    _toolBars.erase(_toolBars.begin() + index);
    _placeholders.erase(_placeholders.begin() + index);
  } else {
    _placeholders[static_cast<std::size_t>(index)] = 1;
  }
}

void l_KYTDlgDockBar::RemoveControlBar(l_KYTDlgToolBar* toolBar, bool entirely) {
  RemoveRef(toolBar, entirely);
  // A tool bar without a dock context leaves the list, but neither the frame nor the document
  // hears of it.
  if (!toolBar || !toolBar->GetDockContext()) return;
  if (IsFloating()) {
    // Hidden tool bars do not keep the frame alive, as only visible ones are counted.
    if (GetDockedVisibleCount() == 0 && _floatingFrame && _floatingFrame->GetSafeHwnd())
      _floatingFrame->DestroyWindow();
  } else if (l_KYTDlgDocument* document = toolBar->GetMainWindowLetter()) {
    document->ToolBarChanged();
  }
}

// Finds placeholders too, unlike GetDockedControlBar, because DockControlBar has to revive them.
// Returns -1 for null or an unknown tool bar.
int l_KYTDlgDockBar::FindBar(const l_KYTDlgToolBar* toolBar) const {
  if (!toolBar) return -1;
  const auto found = std::ranges::find(_toolBars, toolBar);
  return found == _toolBars.end() ? -1 : static_cast<int>(found - _toolBars.begin());
}

l_KYTDlgToolBar* l_KYTDlgDockBar::GetDockedControlBar(int index) const {
  if (index < 0 || index >= GetEntryCount() || IsPlaceholder(index)) return nullptr;
  return _toolBars[static_cast<std::size_t>(index)];
}

int l_KYTDlgDockBar::GetDockedCount() const {
  int count = 0;
  for (int index = 0; index < GetEntryCount(); ++index) count += GetDockedControlBar(index) ? 1 : 0;
  return count;
}

int l_KYTDlgDockBar::GetDockedVisibleCount() const {
  int count = 0;
  for (int index = 0; index < GetEntryCount(); ++index) {
    const l_KYTDlgToolBar* toolBar = GetDockedControlBar(index);
    count += toolBar && toolBar->GetVisibility() == KYTDlgShow ? 1 : 0;
  }
  return count;
}

int l_KYTDlgDockBar::GetDockableFrameCount() const {
  int count = 0;
  for (int index = 0; index < GetEntryCount(); ++index) {
    const l_KYTDlgToolBar* toolBar = GetDockedControlBar(index);
    count += toolBar && toolBar->IsShown() && toolBar->IsADockableFrame() ? 1 : 0;
  }
  return count;
}

l_KYTDlgToolBar* l_KYTDlgDockBar::FirstToolBar() const {
  for (int index = 0; index < GetEntryCount(); ++index) {
    if (l_KYTDlgToolBar* toolBar = GetDockedControlBar(index)) return toolBar;
  }
  return nullptr;
}

float l_KYTDlgDockBar::SquareDistance(CPoint point, const CRect& rect) {
  // A point on the left or top edge lies outside, one on the right or bottom edge inside.
  const auto along = [](int value, int low, int high) -> float {
    if (value <= low) return static_cast<float>(low - value);
    if (value > high) return static_cast<float>(value - high);
    return 0;
  };
  // The square is enough for comparing distances. From point (53, 34) to the rect 10, 10, 50, 30,
  // dx is 3 and dy is 4, which gives 25.
  const float dx = along(point.x, rect.left, rect.right);
  const float dy = along(point.y, rect.top, rect.bottom);
  const bool inside = point.x > rect.left && point.x <= rect.right && point.y > rect.top && point.y <= rect.bottom;
  return inside ? 0 : dx * dx + dy * dy;
}

l_KYTDlgToolBar* l_KYTDlgDockBar::FindNearestToolBar(CPoint clientPoint) const {
  if (!GetSafeHwnd()) return nullptr;
  // Window rects are in screen coordinates, so the point is brought there once for the whole loop.
  const CPoint point = ClientToScreen(clientPoint);
  l_KYTDlgToolBar* nearest = nullptr;
  float best = 0;
  for (l_KYTDlgToolBar* toolBar : _toolBars) {
    const CWnd* window = toolBar ? toolBar->GetCWnd() : nullptr;
    if (!window || !window->GetSafeHwnd()) continue;
    const float distance = SquareDistance(point, window->GetWindowRect());
    // On equal distances the tool bar that comes first in the list wins.
    if (!nearest || distance < best) {
      nearest = toolBar;
      best = distance;
    }
  }
  return nearest;
}

void l_KYTDlgDockBar::SetToolBarPos(l_KYTDlgToolBar* toolBar, const CRect& rect) const {
  CWnd* window = toolBar ? toolBar->GetCWnd() : nullptr;
  if (rect.Width() <= 0 || rect.Height() <= 0 || !window || !window->GetSafeHwnd()) return;
  // The rect is in this bar's client coordinates, so the present one is converted before they are
  // compared. Without a window here the present rect is empty and cannot equal the rect checked
  // above, so the move goes ahead.
  const CRect present = GetSafeHwnd() ? ScreenToClient(window->GetWindowRect()) : CRect();
  if (present == rect) return;
  window->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOCOPYBITS | SWP_NOACTIVATE | SWP_NOZORDER);
}
