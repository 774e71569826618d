/*
 * Keeps the tabs in one vector with an active index and a first visible index, and derives every
 * tab position from those when asked. Changes to tabs, font, size or resize bar lead to
 * RecalcLayout, which measures widths, drops needless scrolling, rebuilds the tooltip areas and
 * repaints. Painting, hit tests and tooltips share GetTabRect, so they agree on what shows. A
 * mouse press picks a state in _drag, moves act on it, and release or loss of capture ends it.
 * Activation, tab drops and bar moves involve the parent windows, which may destroy the strip
 * during the call, so activation code checks a Watch before touching members again.
 */
#include "platform/wnd/CMFCTabCtrl.h"

#include <algorithm>

#include <commctrl.h>

#include "platform/wnd/CMDIClientAreaWnd.h"
#include "platform/wnd/CMFCVisualManager.h"
#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SelectedObject.h"

// Registering the same string yields the same number in every window of the session, so sender and
// receiver need only agree on the text. The numbers are known only at run time, so they cannot
// serve as case labels in a switch.
const UINT AFX_WM_ON_GET_TAB_TOOLTIP = ::RegisterWindowMessageW(L"AFX_WM_ON_GET_TAB_TOOLTIP");
const UINT AFX_WM_CHANGING_ACTIVE_TAB = ::RegisterWindowMessageW(L"AFX_WM_CHANGING_ACTIVE_TAB");
const UINT AFX_WM_ON_MOVETOTABGROUP = ::RegisterWindowMessageW(L"AFX_WM_ON_MOVETOTABGROUP");
const UINT AFX_WM_AFTER_TASKBAR_ACTIVATE = ::RegisterWindowMessageW(L"AFX_WM_AFTER_TASKBAR_ACTIVATE");
const UINT AFX_WM_ON_TABGROUPMOUSEMOVE = ::RegisterWindowMessageW(L"AFX_WM_ON_TABGROUPMOUSEMOVE");
const UINT AFX_WM_GETDRAGBOUNDS = ::RegisterWindowMessageW(L"AFX_WM_GETDRAGBOUNDS");
const UINT AFX_WM_ON_DRAGCOMPLETE = ::RegisterWindowMessageW(L"AFX_WM_ON_DRAGCOMPLETE");

namespace {

/// The widest a tab grows, at 96 DPI; a longer label ends in an ellipsis.
constexpr int kMaxTabWidth = 300;
/// The pixels per inch at which the sizes here are given.
constexpr int kDesignDpi = 96;
/// How much taller the strip is than the label's font, at 96 DPI.
constexpr int kStripPadding = 10;
/// How far the active tab's close button keeps from the tab's top and right edges, at 96 DPI.
constexpr int kCloseButtonInset = 4;
// The editor's child id, by which WM_COMMAND notifications from it are recognised.
constexpr int kInPlaceEditId = 1;

bool LoadToolTipClass() {
  // The static initialiser runs once, so a failure is remembered too and later strips go without
  // tooltips. ICC_TAB_CLASSES covers the tooltip class as well as the tab control.
  static const bool loaded = [] {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  return loaded;
}

HFONT DefaultFont() {
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Builds a triangle from one-pixel columns that grow by two pixels each step. In a 20 by 20
// button, half is 5, so six columns run from 1 to 11 pixels high, starting 2 pixels on the pointed
// side of the centre. Below 4 pixels of width or height nothing is drawn.
void DrawArrow(HDC dc, const CRect& rect, bool left, COLORREF colour) {
  const int half = std::min<int>(rect.Width(), rect.Height()) / 4;
  if (half < 1) return;
  const CPoint centre = rect.CenterPoint();
  for (int column = 0; column <= half; ++column) {
    const int x = left ? centre.x - half / 2 + column : centre.x + half / 2 - column;
    CDC(dc).FillSolidRect(CRect(x, centre.y - column, x + 1, centre.y + column + 1), colour);
  }
}

}  // namespace

CMFCTabCtrl::~CMFCTabCtrl() {
  // The window must go while this is still a CMFCTabCtrl: in the base destructor virtual calls no
  // longer reach OnDestroy here, which frees the editor and the tooltip.
  DestroyWindow();
}

BOOL CMFCTabCtrl::Create(CWnd* parent, const CRect& rect, UINT id) {
  // Without CS_DBLCLKS the window would get no double-click messages, and OnLButtonDblClk would
  // not run.
  const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (!CreateEx(0, className, L"", style, rect, parent, id)) return FALSE;
  if (LoadToolTipClass()) {
    // A missing tooltip does not fail the creation; the code that uses _toolTip tests it for null.
    // TTS_NOPREFIX keeps an ampersand in a label visible.
    _toolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetSafeHwnd(), nullptr,
                                 AfxGetInstanceHandle(), nullptr);
  }
  return TRUE;
}

// Tabs

void CMFCTabCtrl::AddTab(HWND window, const std::wstring& label, int image, bool detachable) {
  InsertTab(window, label, GetTabsNum(), image, detachable);
}

void CMFCTabCtrl::InsertTab(HWND window, const std::wstring& label, int index, int image, bool detachable) {
  // An index out of range is clamped, so -5 inserts at the front and a large one appends. The
  // first tab becomes active without asking the frame. Otherwise the active tab keeps its
  // identity: with tab 2 active, inserting at 2 moves the active index to 3.
  index = std::clamp(index, 0, GetTabsNum());
  _tabs.insert(_tabs.begin() + index, Tab{window, label, image, detachable});
  if (_active < 0) {
    _active = 0;
  } else if (index <= _active) {
    ++_active;
  }
  RecalcLayout();
}

bool CMFCTabCtrl::RemoveTab(int index) {
  if (index < 0 || index >= GetTabsNum()) return false;
  if (index == _editedTab) EndInPlaceEdit(false);
  const bool wasActive = index == _active;
  _tabs.erase(_tabs.begin() + index);
  // A tab before the active one shifts it left by one; with tab 3 active, removing 1 leaves index
  // 2 active.
  if (index < _active) --_active;
  _firstVisible = std::clamp(_firstVisible, 0, std::max(0, GetTabsNum() - 1));
  if (wasActive) {
    // Without -1 here, SetActiveTab could find the neighbour's index equal to the old one and
    // return early, leaving its window hidden. It also makes GetActiveWnd null, so the removed
    // tab's window is not hidden.
    _active = -1;
    // The neighbour takes over as any activation does, so the frame may choose another tab in its place.
    const int next = std::min(index, GetTabsNum() - 1);
    const Watch alive(this);
    // If the frame refuses and has not activated another tab itself, the neighbour is activated
    // without asking, so that remaining tabs are not left without an active one. Removing the last
    // of four tabs gives next = min(3, 2) = 2.
    if (next >= 0 && !SetActiveTab(next) && alive && _active < 0) SetActiveTab(next, false);
    if (!alive) return true;
  }
  RecalcLayout();
  return true;
}

void CMFCTabCtrl::RemoveAllTabs() {
  EndInPlaceEdit(false);
  _tabs.clear();
  _active = -1;
  _firstVisible = 0;
  RecalcLayout();
}

bool CMFCTabCtrl::SetActiveTab(int index, bool notify) {
  if (index < 0 || index >= GetTabsNum()) return false;
  if (index == _active) return true;
  const Watch alive(this);
  const int before = _active;
  // The message is sent before any state changes, so a refusal needs nothing undone.
  if (notify && ::SendMessageW(Listener(), AFX_WM_CHANGING_ACTIVE_TAB, index, reinterpret_cast<LPARAM>(this))) {
    return false;
  }
  // The frame may have destroyed the strip, removed tabs or activated another one while it handled
  // the message. In the last case its choice stands and this call reports false.
  if (!alive || index >= GetTabsNum() || _active != before) return false;
  // Read before _active changes, since GetActiveWnd looks the window up through that index.
  HWND previous = GetActiveWnd();
  _active = index;
  ShowOnlyActiveWindow(previous);
  EnsureVisible(index);
  Invalidate();
  if (!notify) return true;
  if (auto* client = FromHandleAs<CMDIClientAreaWnd>(::GetParent(GetSafeHwnd()))) client->OnTabActivated(this);
  return true;
}

HWND CMFCTabCtrl::GetTabWnd(int index) const {
  return index >= 0 && index < GetTabsNum() ? _tabs[index].window : nullptr;
}

int CMFCTabCtrl::GetTabFromHwnd(HWND window) const {
  const auto found = std::ranges::find(_tabs, window, &Tab::window);
  return found == _tabs.end() ? -1 : static_cast<int>(found - _tabs.begin());
}

std::wstring CMFCTabCtrl::GetTabLabel(int index) const {
  return index >= 0 && index < GetTabsNum() ? _tabs[index].label : std::wstring();
}

bool CMFCTabCtrl::SetTabLabel(int index, const std::wstring& label) {
  if (index < 0 || index >= GetTabsNum()) return false;
  if (_tabs[index].label == label) return true;
  _tabs[index].label = label;
  RecalcLayout();
  return true;
}

bool CMFCTabCtrl::IsTabDetachable(int index) const {
  return index >= 0 && index < GetTabsNum() && _tabs[index].detachable;
}

bool CMFCTabCtrl::GetTabRect(int index, CRect& rect) const {
  // Tabs are laid out from _firstVisible, so earlier ones have no place; this also turns away -1.
  // The last tab in sight is cut at the right limit: with widths 100 and 120 and a limit of 180,
  // tab 1 spans 100 to 180. Callers compare the result with the tab's width to see that it is cut.
  // Once one tab starts past the limit all later ones do too, so loops stop at the first false.
  if (index < _firstVisible || index >= GetTabsNum()) return false;
  const CRect strip = StripRect();
  int x = strip.left;
  for (int tab = _firstVisible; tab < index; ++tab) x += _tabs[tab].width;
  const int right = VisibleTabsRight();
  if (x >= right) return false;
  // The strip's lowest pixel row is left free for the line that Paint draws under the tabs.
  rect = CRect(x, strip.top, std::min(x + _tabs[index].width, right), strip.bottom - 1);
  return true;
}

int CMFCTabCtrl::GetTabFromPoint(CPoint point) const {
  for (int tab = _firstVisible; tab < GetTabsNum(); ++tab) {
    CRect rect;
    if (!GetTabRect(tab, rect)) break;
    if (rect.PtInRect(point)) return tab;
  }
  return -1;
}

// Geometry

int CMFCTabCtrl::Scale(int pixels) const {
  // Uses the screen's vertical DPI and rounds to the nearest pixel: 10 becomes 15 at 144 DPI.
  // Without a screen DC the size stays unscaled.
  const HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
  if (screen) ::ReleaseDC(nullptr, screen);
  return ::MulDiv(pixels, dpi, kDesignDpi);
}

int CMFCTabCtrl::GetTabsHeight() const {
  const HDC dc = ::GetDC(GetSafeHwnd());
  TEXTMETRICW metrics{};
  {
    // The inner block ends the font's selection before the DC is released. The height follows the
    // font: a text height of 13 at 96 DPI gives a strip of 23.
    const wexlorn::SelectedObject font(dc, GetFont() ? GetFont() : DefaultFont());
    ::GetTextMetricsW(dc, &metrics);
  }
  ::ReleaseDC(GetSafeHwnd(), dc);
  return metrics.tmHeight + Scale(kStripPadding);
}

CRect CMFCTabCtrl::StripRect() const {
  CRect strip = GetClientRect();
  // A right-hand bar runs the full height and takes width from the strip; a bottom bar lies clear
  // of it.
  if (_resizeBar == ResizeBar::Right) strip.right -= kResizeBarExtent;
  strip.bottom = strip.top + GetTabsHeight();
  return strip;
}

CRect CMFCTabCtrl::GetContentRect() const {
  CRect content = GetClientRect();
  content.top += GetTabsHeight();
  if (_resizeBar == ResizeBar::Right) content.right -= kResizeBarExtent;
  if (_resizeBar == ResizeBar::Bottom) content.bottom -= kResizeBarExtent;
  // When the client area is too small, the rectangle collapses to zero height instead of turning
  // inside out. A client 15 high with a strip of 23 gives top and bottom both 23.
  if (content.IsRectEmpty()) content.bottom = content.top, content.right = std::max(content.left, content.right);
  return content;
}

void CMFCTabCtrl::SetResizeBar(ResizeBar bar) {
  if (bar == _resizeBar) return;
  _resizeBar = bar;
  RecalcLayout();
}

CRect CMFCTabCtrl::GetResizeBarRect() const {
  const CRect client = GetClientRect();
  switch (_resizeBar) {
    case ResizeBar::Right: return CRect(client.right - kResizeBarExtent, client.top, client.right, client.bottom);
    case ResizeBar::Bottom: return CRect(client.left, client.bottom - kResizeBarExtent, client.right, client.bottom);
    case ResizeBar::None: break;
  }
  return CRect();
}

void CMFCTabCtrl::MeasureTabs() {
  const HDC dc = ::GetDC(GetSafeHwnd());
  {
    const wexlorn::SelectedObject font(dc, GetFont() ? GetFont() : DefaultFont());
    const int height = GetTabsHeight();
    // Half a strip height is left on either side of the label, plus room for a close button. Every
    // tab reserves that room, so widths do not change with the active tab. At 96 DPI with a height
    // of 23 the padding is 23 + 19 = 42: a text of 60 makes a tab of 102, and one of 400 is held
    // at 300.
    const int padding = height + (_closeButton ? height - Scale(kCloseButtonInset) : 0);
    for (Tab& tab : _tabs) {
      SIZE text{};
      ::GetTextExtentPoint32W(dc, tab.label.c_str(), static_cast<int>(tab.label.size()), &text);
      tab.width = std::min<int>(text.cx + padding, Scale(kMaxTabWidth));
    }
  }
  ::ReleaseDC(GetSafeHwnd(), dc);
}

bool CMFCTabCtrl::NeedsScrolling() const {
  int width = 0;
  for (const Tab& tab : _tabs) width += tab.width;
  return width > StripRect().Width();
}

int CMFCTabCtrl::VisibleTabsRight() const {
  const CRect strip = StripRect();
  // Two square scroll buttons take the right end once the tabs overflow. In a strip 400 wide and
  // 23 high, tabs totalling 410 end at 354, with the left button at 354 to 377 and the right one
  // up to 400.
  return NeedsScrolling() ? strip.right - 2 * GetTabsHeight() : strip.right;
}

CRect CMFCTabCtrl::ScrollButtonRect(bool left) const {
  if (!NeedsScrolling()) return CRect();
  const CRect strip = StripRect();
  const int side = GetTabsHeight();
  const int x = strip.right - (left ? 2 : 1) * side;
  return CRect(x, strip.top, x + side, strip.bottom - 1);
}

CRect CMFCTabCtrl::GetCloseButtonRect() const {
  CRect tab;
  if (!_closeButton || !GetTabRect(_active, tab)) return CRect();
  // At 96 DPI and a height of 23 the button is 23 - 8 = 15 square, so a tab from 0 to 102 has it
  // at 83 to 98. If scrolling cuts the active tab to 19 pixels or less the button is left out.
  const int side = GetTabsHeight() - Scale(2 * kCloseButtonInset);
  const int inset = Scale(kCloseButtonInset);
  const CRect close(tab.right - side - inset, tab.top + inset, tab.right - inset, tab.top + inset + side);
  return close.left > tab.left ? close : CRect();
}

void CMFCTabCtrl::RecalcLayout() {
  if (!GetSafeHwnd()) return;
  // Widths come first, because the scrolling test and the tooltip areas are worked out from them.
  // Before the window exists there is nothing to measure with, so the call does nothing.
  MeasureTabs();
  if (!NeedsScrolling()) _firstVisible = 0;
  UpdateToolTips();
  Invalidate();
}

void CMFCTabCtrl::EnsureVisible(int index) {
  if (index < 0 || index >= GetTabsNum()) return;
  if (index < _firstVisible) _firstVisible = index;
  // Scrolls one tab at a time until the wanted one has its full width. With tabs 100 wide, a limit
  // of 250 and tab 3 wanted, first visible 0 hides it, 1 shows half of it and 2 shows it whole. A
  // tab wider than the room stops at the left end, still cut.
  CRect rect;
  while (_firstVisible < index && (!GetTabRect(index, rect) || rect.Width() < _tabs[index].width)) ++_firstVisible;
  UpdateToolTips();
  Invalidate();
}

// Painting

void CMFCTabCtrl::OnPaint() {
  const CPaintDC paint(this);
  CMemDC dc(paint, this);
  Paint(dc);
}

void CMFCTabCtrl::Paint(CDC& dc) {
  CMFCVisualManager* manager = CMFCVisualManager::GetInstance();
  CMFCVisualManager::TabFrameColors frame{::GetSysColor(COLOR_BTNSHADOW),
                                          ::GetSysColor(COLOR_3DDKSHADOW),
                                          ::GetSysColor(COLOR_3DHILIGHT),
                                          ::GetSysColor(COLOR_BTNFACE),
                                          ::GetSysColor(COLOR_3DDKSHADOW),
                                          ::GetSysColor(COLOR_3DLIGHT),
                                          nullptr};
  wexlorn::UniqueBrush own;
  // The brush is read back through the pointer, so the manager may fill this one or point to
  // another. If it is empty, the system's face brush is used.
  frame.faceBrush = &own;
  manager->GetTabFrameColors(this, frame);
  const HBRUSH face = *frame.faceBrush ? static_cast<HBRUSH>(*frame.faceBrush) : ::GetSysColorBrush(COLOR_BTNFACE);

  const CRect client = GetClientRect();
  const CRect strip = StripRect();
  CRect background = client;
  background.bottom = strip.bottom;
  // The default fill is used only when the manager reports that it has not erased the strip.
  if (!manager->OnEraseTabsFrame(&dc, background, this)) ::FillRect(dc, &background, face);
  CRect rest(client.left, strip.bottom, client.right, client.bottom);
  ::FillRect(dc, &rest, face);
  dc.FillSolidRect(CRect(strip.left, strip.bottom - 1, strip.right, strip.bottom), frame.dark);

  const wexlorn::SelectedObject font(dc, GetFont() ? GetFont() : DefaultFont());
  for (int tab = _firstVisible; tab < GetTabsNum(); ++tab) {
    CRect rect;
    if (!GetTabRect(tab, rect)) break;
    if (tab != _active) manager->OnDrawTab(&dc, rect, tab, false, this);
  }
  // The active tab is drawn last, over its neighbours' edges.
  if (CRect rect; GetTabRect(_active, rect)) manager->OnDrawTab(&dc, rect, _active, true, this);

  for (const bool left : {true, false}) {
    CRect button = ScrollButtonRect(left);
    if (button.IsRectEmpty()) continue;
    const auto which = left ? CMFCVisualManager::TabButton::ScrollLeft : CMFCVisualManager::TabButton::ScrollRight;
    manager->OnEraseTabsButton(&dc, button, which, this);
    // The left arrow is live while tabs are hidden before the first visible one, the right arrow
    // while the last tab is out of sight or cut. An arrow that cannot scroll is drawn in the
    // frame's dark colour.
    const bool possible = left ? _firstVisible > 0 : VisibleTabsRight() < client.right && [&] {
      CRect last;
      return !GetTabRect(GetTabsNum() - 1, last) || last.Width() < _tabs.back().width;
    }();
    DrawArrow(dc, button, left, possible ? manager->GetTabTextColor(this, -1, false) : frame.dark);
    manager->OnDrawTabsButtonBorder(&dc, button, which, false, this);
  }
}

void CMFCTabCtrl::ShowOnlyActiveWindow(HWND previous) {
  // The new window shows before the old one hides, so that the MDI client never activates a third one meanwhile.
  if (HWND active = GetActiveWnd()) ::ShowWindow(active, SW_SHOWNA);
  if (previous && previous != GetActiveWnd()) ::ShowWindow(previous, SW_HIDE);
}

// Tooltips

void CMFCTabCtrl::UpdateToolTips() {
  if (!_toolTip) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(TTTOOLINFOW);
  tool.hwnd = GetSafeHwnd();
  // Each deletion moves the next tool to index 0, so enumerating index 0 again walks through them
  // all. The count bounds the loop, and a failed enumeration ends it.
  for (int count = static_cast<int>(::SendMessageW(_toolTip, TTM_GETTOOLCOUNT, 0, 0)); count > 0; --count) {
    if (!::SendMessageW(_toolTip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) break;
    ::SendMessageW(_toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  for (int tab = _firstVisible; tab < GetTabsNum(); ++tab) {
    CRect rect;
    if (!GetTabRect(tab, rect)) break;
    TTTOOLINFOW added{};
    added.cbSize = sizeof(TTTOOLINFOW);
    added.hwnd = GetSafeHwnd();
    // The tab index comes back as idFrom when the tooltip asks for its text. Because of the text
    // callback, a label is fetched only when needed.
    added.uId = static_cast<UINT_PTR>(tab);
    added.rect = rect;
    added.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&added));
  }
}

// Mouse

HWND CMFCTabCtrl::Listener() const {
  HWND parent = ::GetParent(GetSafeHwnd());
  HWND frame = parent ? ::GetParent(parent) : nullptr;
  return frame ? frame : parent;
}

LRESULT CMFCTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The tools are added without subclassing, so the tooltip sees the mouse only through this
  // relay. It goes first, since handling the message may destroy the strip.
  if (_toolTip && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    MSG relayed{GetSafeHwnd(), message, wParam, lParam, 0, {}};
    ::SendMessageW(_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CMFCTabCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SETFONT:
      // Only the handle is kept; the strip does not delete the font. Its height sets both strip
      // height and tab widths, hence the new layout.
      _font = reinterpret_cast<HFONT>(wParam);
      RecalcLayout();
      *result = 0;
      return TRUE;
    case WM_GETFONT: *result = reinterpret_cast<LRESULT>(_font); return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom != _toolTip || header->code != TTN_GETDISPINFOW) break;
      auto* display = reinterpret_cast<NMTTDISPINFOW*>(lParam);
      CMFCTabToolTipInfo info{GetTabLabel(static_cast<int>(header->idFrom)), this, static_cast<int>(header->idFrom)};
      ::SendMessageW(Listener(), AFX_WM_ON_GET_TAB_TOOLTIP, 0, reinterpret_cast<LPARAM>(&info));
      // The tooltip gets a pointer to the text, so it must outlive this handler; a local string
      // would dangle.
      _toolTipText = info.m_strText;
      display->lpszText = _toolTipText.data();
      *result = 0;
      return TRUE;
    }
    case WM_COMMAND:
      // Losing the focus commits the edit as Enter does. A notification that arrives while the
      // editor is being deleted finds _inPlaceEdit null and is passed on.
      if (LOWORD(wParam) == kInPlaceEditId && HIWORD(wParam) == EN_KILLFOCUS && _inPlaceEdit &&
          reinterpret_cast<HWND>(lParam) == _inPlaceEdit->GetSafeHwnd()) {
        EndInPlaceEdit(true);
        *result = 0;
        return TRUE;
      }
      break;
    default: break;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}

void CMFCTabCtrl::OnSize(UINT type, int width, int height) {
  CWnd::OnSize(type, width, height);
  RecalcLayout();
  // A narrower strip may have pushed the active tab out of sight.
  EnsureVisible(_active);
}

void CMFCTabCtrl::OnLButtonDown(UINT keys, CPoint point) {
  if (GetResizeBarRect().PtInRect(point)) {
    BeginResize(point);
    return;
  }
  // The order of the tests matters: the close button lies on the active tab, so it must be tried
  // before the tabs or a press on it would count as a press on the tab.
  for (const bool left : {true, false}) {
    if (!ScrollButtonRect(left).PtInRect(point)) continue;
    _firstVisible = std::clamp(_firstVisible + (left ? -1 : 1), 0, std::max(0, GetTabsNum() - 1));
    UpdateToolTips();
    Invalidate();
    return;
  }
  if (GetCloseButtonRect().PtInRect(point)) {
    // The press only arms the button; the window is asked to close if the release is still over
    // it.
    _drag = Drag::Close;
    ::SetCapture(GetSafeHwnd());
    return;
  }
  const int tab = GetTabFromPoint(point);
  if (tab < 0) {
    CWnd::OnLButtonDown(keys, point);
    return;
  }
  const Watch alive(this);
  if (tab == _active) {
    // The active tab of a group that does not hold the active child makes its window the active child.
    if (auto* client = FromHandleAs<CMDIClientAreaWnd>(::GetParent(GetSafeHwnd()))) client->OnTabActivated(this);
  } else {
    SetActiveTab(tab);
  }
  // A drag starts only if the strip still exists and the tab really became active, as the frame
  // may have refused it or chosen another.
  if (!alive || _active != tab) return;
  _drag = Drag::Pressed;
  _pressedTab = tab;
  _pressPoint = point;
  ::SetCapture(GetSafeHwnd());
}

void CMFCTabCtrl::OnMouseMove(UINT keys, CPoint point) {
  switch (_drag) {
    case Drag::Pressed:
      // A press stays a click until the cursor goes beyond the system's drag distance on either
      // axis. Once it has become a drag, moving back does not undo that.
      if (std::abs(point.x - _pressPoint.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
          std::abs(point.y - _pressPoint.y) <= ::GetSystemMetrics(SM_CYDRAG)) {
        break;
      }
      if (!IsMDITabGroup() || !IsTabDetachable(_pressedTab)) break;
      _drag = Drag::Tab;
      [[fallthrough]];
    case Drag::Tab: {
      // With the mouse captured the cursor may lie left of or above the strip: -5 travels as
      // 65531, and the receiver must read the word as signed to get it back.
      const auto words = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
      _dropRefused = ::SendMessageW(::GetParent(GetSafeHwnd()), AFX_WM_ON_TABGROUPMOUSEMOVE, 0, words) != 0;
      ::SetCursor(::LoadCursorW(nullptr, _dropRefused ? IDC_NO : IDC_SIZEALL));
      break;
    }
    case Drag::Resize: TrackResize(ClientToScreen(point)); break;
    case Drag::Close:
    case Drag::None: {
      const bool hot = GetCloseButtonRect().PtInRect(point);
      if (hot != _closeHot) _closeHot = hot, Invalidate(FALSE);
      // TrackMouseEvent reports one leave and then stops, so it is armed again on the first move
      // after each.
      if (!_trackingLeave) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        _trackingLeave = ::TrackMouseEvent(&track) != FALSE;
      }
      CWnd::OnMouseMove(keys, point);
      break;
    }
  }
}

void CMFCTabCtrl::OnMouseLeave() {
  _trackingLeave = false;
  if (std::exchange(_closeHot, false)) Invalidate(FALSE);
}

void CMFCTabCtrl::OnLButtonUp(UINT keys, CPoint point) {
  // The state is cleared before the capture is released, because ReleaseCapture calls
  // OnCaptureChanged at once, and that would cancel a resize still in progress.
  const Drag drag = std::exchange(_drag, Drag::None);
  switch (drag) {
    case Drag::Resize: EndResize(true); return;
    case Drag::Tab:
      ::ReleaseCapture();
      EndTabDrag(ClientToScreen(point));
      return;
    case Drag::Close:
      ::ReleaseCapture();
      // The window is only asked to close; this code does not remove the tab.
      if (GetCloseButtonRect().PtInRect(point)) ::SendMessageW(GetActiveWnd(), WM_CLOSE, 0, 0);
      return;
    case Drag::Pressed: ::ReleaseCapture(); return;
    case Drag::None: CWnd::OnLButtonUp(keys, point); return;
  }
}

void CMFCTabCtrl::OnLButtonDblClk(UINT keys, CPoint point) {
  // A double click is two clicks: the second one may start a drag or hit the close button as well.
  OnLButtonDown(keys, point);
}

BOOL CMFCTabCtrl::OnMouseWheel(UINT /*keys*/, short delta, CPoint /*screenPoint*/) {
  if (!NeedsScrolling()) return FALSE;
  // Each message scrolls by one tab whatever the size of delta: positive goes left, anything else
  // right.
  _firstVisible = std::clamp(_firstVisible + (delta > 0 ? -1 : 1), 0, std::max(0, GetTabsNum() - 1));
  UpdateToolTips();
  Invalidate();
  return TRUE;
}

BOOL CMFCTabCtrl::OnSetCursor(HWND window, UINT hitTest, UINT message) {
  CPoint point;
  ::GetCursorPos(&point);
  if (hitTest == HTCLIENT && GetResizeBarRect().PtInRect(ScreenToClient(point))) {
    ::SetCursor(::LoadCursorW(nullptr, _resizeBar == ResizeBar::Right ? IDC_SIZEWE : IDC_SIZENS));
    return TRUE;
  }
  return CWnd::OnSetCursor(window, hitTest, message);
}

void CMFCTabCtrl::OnCaptureChanged(HWND next) {
  // Losing the capture to another window cancels the gesture: a resize is dropped without moving
  // the bar, and a dragged tab stays where it was. OnCancelMode gets the same result by releasing
  // the capture.
  if (next != GetSafeHwnd()) {
    if (_drag == Drag::Resize) EndResize(false);
    _drag = Drag::None;
  }
  CWnd::OnCaptureChanged(next);
}

void CMFCTabCtrl::OnCancelMode() {
  if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
  CWnd::OnCancelMode();
}

void CMFCTabCtrl::OnDestroy() {
  // A rename in progress is dropped. The editor object is deleted here, while its window still
  // exists as a child of the strip.
  EndInPlaceEdit(false);
  if (_toolTip) ::DestroyWindow(std::exchange(_toolTip, nullptr));
  CWnd::OnDestroy();
}

void CMFCTabCtrl::EndTabDrag(CPoint screen) {
  if (_dropRefused) return;
  auto* client = FromHandleAs<CMDIClientAreaWnd>(::GetParent(GetSafeHwnd()));
  // The client may destroy this group, when its last tab leaves it.
  if (client) client->OnTabDropped(this, _pressedTab, screen);
}

// Resizing

void CMFCTabCtrl::BeginResize(CPoint point) {
  _dragBounds = CRect();
  if (!::SendMessageW(::GetParent(GetSafeHwnd()), AFX_WM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(this),
                      reinterpret_cast<LPARAM>(&_dragBounds))) {
    // If the MDI client gives no bounds, the bar may move anywhere within the parent window.
    _dragBounds = CWnd::FromHandle(::GetParent(GetSafeHwnd()))->GetWindowRect();
  }
  const CRect bar = ClientToScreen(GetResizeBarRect());
  // Keeps the grabbed point of the bar under the cursor: pressed at 503 on a bar that starts at
  // 500, the offset is 3, and a cursor at 560 puts the bar at 557.
  _resizeOffset = CPoint(ClientToScreen(point).x - bar.left, ClientToScreen(point).y - bar.top);
  // An empty rectangle means nothing is on the screen yet, so the first TrackResize draws without
  // erasing.
  _trackRect = CRect();
  _drag = Drag::Resize;
  ::SetCapture(GetSafeHwnd());
  TrackResize(ClientToScreen(point));
}

void CMFCTabCtrl::TrackResize(CPoint screen) {
  // The real bar stays put during the drag, so each step starts from its place and shifts a copy.
  // With bounds that end at 800, a bar 6 wide goes no further right than 794.
  CRect next = ClientToScreen(GetResizeBarRect());
  // Bounds narrower than the bar keep it at their near edge.
  if (_resizeBar == ResizeBar::Right) {
    const int left =
        std::max<int>(std::min<int>(screen.x - _resizeOffset.x, _dragBounds.right - next.Width()), _dragBounds.left);
    next.OffsetRect(left - next.left, 0);
  } else {
    const int top =
        std::max<int>(std::min<int>(screen.y - _resizeOffset.y, _dragBounds.bottom - next.Height()), _dragBounds.top);
    next.OffsetRect(0, top - next.top);
  }
  // An unchanged place is left alone, which avoids flicker while the cursor moves beyond the
  // bounds.
  if (next == _trackRect) return;
  DrawResizeDragRect(next, _trackRect);
  _trackRect = next;
}

void CMFCTabCtrl::EndResize(bool commit) {
  // Must come before the capture is released, or OnCaptureChanged would see a resize and call this
  // method again.
  _drag = Drag::None;
  const CRect tracked = std::exchange(_trackRect, CRect());
  DrawResizeDragRect(CRect(), tracked);
  if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
  // A cancelled resize only erases the tracking rectangle. BeginResize already tracks once, so a
  // press and release without movement also reports a place.
  if (!commit || tracked.IsRectEmpty()) return;
  CRect final = tracked;
  ::SendMessageW(::GetParent(GetSafeHwnd()), AFX_WM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(this),
                 reinterpret_cast<LPARAM>(&final));
}

void CMFCTabCtrl::DrawResizeDragRect(CRect newRect, CRect oldRect) {
  const HWND desktop = ::GetDesktopWindow();
  // Draws on the whole screen, over other windows, and works even while window updates are locked.
  const HDC screen = ::GetDCEx(desktop, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
  if (!screen) return;
  const CDC dc(screen);
  // Inverting twice erases, so the old place is inverted again before the new one.
  if (!oldRect.IsRectEmpty()) dc.InvertHalftone(oldRect);
  if (!newRect.IsRectEmpty()) dc.InvertHalftone(newRect);
  ::ReleaseDC(desktop, screen);
}

// Renaming

CRect CMFCTabCtrl::GetTabEditRect(int index) const {
  CRect rect;
  if (!GetTabRect(index, rect)) return CRect();
  // Lines the editor up with the label, inside the half-height margins: with a height of 23, a tab
  // from 0 to 102 is edited from 11 to 91. A tab cut to 22 pixels or less gives an empty
  // rectangle, and StartRenameTab refuses it.
  rect.DeflateRect(GetTabsHeight() / 2, 1);
  return rect;
}

bool CMFCTabCtrl::StartRenameTab(int index) {
  const CRect rect = GetTabEditRect(index);
  // Only one rename runs at a time; a second request is refused and leaves the first editor open.
  if (!GetSafeHwnd() || rect.IsRectEmpty() || _inPlaceEdit) return false;
  auto* editor = new CEdit;
  if (!editor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, kInPlaceEditId)) {
    delete editor;
    return false;
  }
  editor->SetWindowText(GetTabLabel(index).c_str());
  editor->SetFont(GetFont() ? GetFont() : DefaultFont());
  editor->SetSel(0, -1);
  // The editor is recorded before it takes the focus, so that its keys and a loss of focus are
  // recognised from the start. From here on EndInPlaceEdit deletes it.
  SetInPlaceEdit(editor, index);
  editor->SetFocus();
  return true;
}

bool CMFCTabCtrl::RenameTab() {
  if (!_inPlaceEdit) return false;
  const std::wstring text = _inPlaceEdit->GetWindowText();
  // An empty text keeps the old label.
  if (text.empty()) return false;
  return SetTabLabel(_editedTab, text);
}

void CMFCTabCtrl::SetInPlaceEdit(CEdit* editor, int tab) {
  _inPlaceEdit = editor;
  _editedTab = editor ? tab : -1;
}

void CMFCTabCtrl::EndInPlaceEdit(bool rename) {
  if (!_inPlaceEdit) return;
  if (rename) RenameTab();
  // Cleared first: destroying the editor moves the focus, which would end the edit a second time.
  CEdit* editor = std::exchange(_inPlaceEdit, nullptr);
  _editedTab = -1;
  delete editor;
  Invalidate();
}

BOOL CMFCTabCtrl::PreTranslateMessage(MSG* message) {
  // Enter and Escape are taken before they are dispatched, so the editor does not see them. Enter
  // keeps the text, Escape drops it; other keys go on as usual.
  if (_inPlaceEdit && message->hwnd == _inPlaceEdit->GetSafeHwnd() && message->message == WM_KEYDOWN &&
      (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE)) {
    EndInPlaceEdit(message->wParam == VK_RETURN);
    return TRUE;
  }
  return CWnd::PreTranslateMessage(message);
}
