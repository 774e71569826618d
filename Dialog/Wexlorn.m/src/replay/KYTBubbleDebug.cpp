#include "wexlorn/replay/KYTBubbleDebug.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/LoadTime.h"
#include "core/Switches.h"
#include "platform/record/ReplaySettings.h"
#include "platform/system/Process.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/CWinThread.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/SelectedObject.h"

using namespace wexlorn;

namespace {

constexpr int kArrowSide = 24;
constexpr int kBubbleHeight = 80;
constexpr int kTextMargins = 6;
constexpr int kTextInset = 2;
constexpr int kArrowOutline = 2;
constexpr CSize kIntoWidget(11, 11);
constexpr int kMouseDelay = 20;
constexpr std::array<POINT, 7> kArrow = {{{0, 0}, {16, 6}, {12, 10}, {22, 20}, {20, 22}, {10, 12}, {6, 16}}};

/// What is painted in this colour lets the screen show through.
constexpr COLORREF kSeeThrough = RGB(255, 0, 255);

KYTBubbleDebug* instance = nullptr;

bool AreBubblesOn() {
  return KYTSysGetBubblesVisibility() || AtLoad().visualDebug;
}

const wchar_t* RegisterBubbleClass() {
  WNDCLASSW windowClass{};
  windowClass.style = CS_SAVEBITS;
  windowClass.lpfnWndProc = KYTBubbleDebug::WndProc;
  windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"std";
  AfxRegisterClass(&windowClass);
  return windowClass.lpszClassName;
}

}  // namespace

KYTBubbleDebug::KYTBubbleDebug() {
  if (const CWnd* owner = AfxGetMainWnd()) _point = owner->ClientToScreen(CPoint(1, 1));
  EnsurePopup();
}

// The popup goes with the window that owns it, and a replay may outlast that.
bool KYTBubbleDebug::EnsurePopup() {
  if (GetSafeHwnd()) return true;
  if (!CreateEx(WS_EX_LAYERED, RegisterBubbleClass(), L"myWindow", WS_POPUP, CRect(), AfxGetMainWnd())) return false;
  SetLayeredWindowAttributes(GetSafeHwnd(), kSeeThrough, 0, LWA_COLORKEY);
  SetWindowLongPtrW(GetSafeHwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return true;
}

// The object's own message handling takes WM_PAINT to OnPaint before the class sees it, and hands here only what it
// leaves to the class, so the popup is painted once. A popup whose object is gone gets the system's answers.
LRESULT CALLBACK KYTBubbleDebug::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* bubble = reinterpret_cast<KYTBubbleDebug*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (bubble && bubble->GetSafeHwnd() == window) return bubble->myWndProc(message, wParam, lParam);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT KYTBubbleDebug::myWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return ::DefWindowProcW(GetSafeHwnd(), message, wParam, lParam);
  OnPaint();
  return 0;
}

KYTBubbleDebug* KYTBubbleDebug::GetInstance() {
  if (!instance) instance = new KYTBubbleDebug;
  return instance;
}

void KYTBubbleDebug::DeleteInstance() {
  delete std::exchange(instance, nullptr);
}

bool KYTBubbleDebug::IsVisualDebug() {
  return KYTSysGetTextsVisibility() || AreBubblesOn();
}

void KYTBubbleDebug::DrawBubbleDebug(HWND window, const KYTUnicodeString& text, bool swap, int delay, int x, int y) {
  _text = text;
  KYTSysSetBubblesText(text);
  if (!AreBubblesOn()) return;

  if (window) _point = FromHandle(window)->ClientToScreen(CPoint() + kIntoWidget);
  if (swap) std::swap(_point, _lastPoint);
  PointAt(x, y);
  _mouseOnly = false;
  ShowFor(IsSwitchSet<"KYTRECORDREPLAYTIMER">() ? 0 : delay);
}

void KYTBubbleDebug::DrawMouseDebug(HWND, int x, int y) {
  if (!AreBubblesOn()) return;
  PointAt(x, y);
  _mouseOnly = true;
  ShowFor(kMouseDelay);
}

void KYTBubbleDebug::PointAt(int x, int y) {
  if (x != kNowhere && y != kNowhere) _point = CPoint(x, y);
}

CSize KYTBubbleDebug::BubbleSize() const {
  const CClientDC dc(this);
  const SelectedObject font(dc, GetStockObject(DEFAULT_GUI_FONT));
  CSize text;
  GetTextExtentPoint32W(dc, _text.c_str(), _text.GetLengthInChar(), &text);
  return {text.cx + kTextMargins, kBubbleHeight};
}

void KYTBubbleDebug::ShowFor(int milliseconds) {
  if (!EnsurePopup()) return;
  const CSize bubble = BubbleSize();
  const CSize size(bubble.cx + kArrowSide, bubble.cy + kArrowSide);
  const CRect frame = AfxGetMainWnd() ? AfxGetMainWnd()->GetWindowRect() : CRect();
  _liesAboveLeft = _point.x - size.cx >= frame.left && _point.y - size.cy >= frame.top;
  const CPoint origin = _liesAboveLeft ? _point - bubble : _point;
  _lastPoint = _point;

  SetWindowPos(HWND_TOP, origin.x, origin.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  KYTSleep(std::max(milliseconds, 0));
  ShowWindow(SW_HIDE);
}

void KYTBubbleDebug::OnPaint() {
  const CPaintDC dc(this);
  dc.FillSolidRect(GetClientRect(), kSeeThrough);
  if (!_mouseOnly) DrawBubble(dc);
  DrawArrow(dc);
}

// A box a quarter as high as the bubble, with a tail to the arrow's tip.
void KYTBubbleDebug::DrawBubble(HDC dc) const {
  using Outline = std::array<POINT, 7>;
  const CSize size = BubbleSize();
  const int w = size.cx;
  const int h = size.cy;
  const int top = _liesAboveLeft ? 0 : h * 3 / 4;
  const Outline aboveLeft = {{{0, 0}, {w, 0}, {w, h / 4}, {w * 3 / 4, h / 4}, {w, h}, {w * 3 / 5, h / 4}, {0, h / 4}}};
  const Outline belowRight = {{{0, 0}, {w * 2 / 5, top}, {w, top}, {w, h}, {0, h}, {0, top}, {w / 4, top}}};
  const Outline& outline = _liesAboveLeft ? aboveLeft : belowRight;
  const UniqueRegion shape(CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), ALTERNATE));
  FillRgn(dc, shape, GetSysColorBrush(COLOR_HIGHLIGHT));

  const SavedDC saved(dc);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  TextOutW(dc, kTextInset, top + kTextInset, _text.c_str(), _text.GetLengthInChar());
}

void KYTBubbleDebug::DrawArrow(HDC dc) const {
  const UniquePen pen(CreatePen(PS_INSIDEFRAME, kArrowOutline, RGB(0, 0, 0)));
  const CSize tip = _liesAboveLeft ? BubbleSize() : CSize();
  const SavedDC saved(dc);
  SelectObject(dc, pen);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  OffsetViewportOrgEx(dc, tip.cx, tip.cy, nullptr);
  Polygon(dc, kArrow.data(), static_cast<int>(kArrow.size()));
}
