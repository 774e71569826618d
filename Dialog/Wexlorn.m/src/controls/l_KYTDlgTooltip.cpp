/*
 * Shows one tooltip at a time for the whole process, after a delay and just below the pointer.
 * Show() drops the former one, stores widget and text, and starts a timer whose id also names the
 * tooltip. When it fires, OnTimeOutCB() checks that the pointer is still over the widget, then
 * sizes and creates the popup. Hide() takes back timer, state and window. They all share the
 * record behind Current(), from which the window procedure also paints the text.
 */
#include "wexlorn/controls/l_KYTDlgTooltip.h"

#include <algorithm>

#include "core/Scaling.h"
#include "platform/commands/KYTApplication.h"
#include "platform/objects/Ref.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/StandardTexts.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

using namespace wexlorn;

namespace {

constexpr const wchar_t* kClassName = L"KYTDlgTooltip";
constexpr const wchar_t* kTitle = L"KYTDlgTooltip";
constexpr UINT kClassStyle = CS_HREDRAW | CS_SAVEBITS;
constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr int kUsualDelay = 500;
/// Between the border and the text, in 96-DPI units.
constexpr CSize kMargin(5, 2);
/// The name of the black box whose children count as the widget.
constexpr const char* kForeignHostName = "MotifObject";

/// The tooltip of the process.
struct Tooltip {
  int id = 0;
  WeakRef<KYTDialog> widget;
  KYTUnicodeString text;
  HWND popup = nullptr;
  int delay = kUsualDelay;
  ATOM windowClass = 0;
};

Tooltip& Current() {
  // Never deleted, so it can still be used while other static objects are destroyed at exit.
  static auto& tooltip = *new Tooltip;
  return tooltip;
}

CSize Margin() {
  return {ToPixels(kMargin.cx), ToPixels(kMargin.cy)};
}

/// Whether the pointer, over `under`, is over the widget.
bool IsOverWidget(HWND under, const l_KYTDialog& letter) {
  const HWND window = letter.GetHwnd();
  if (under == window) return true;
  // A foreign host is covered by a child window, so the pointer meets that child and not the
  // widget itself.
  return GetParent(under) == window && letter.IsAKindOf(Kind::ForeignHost) && letter.GetName() == kForeignHostName;
}

/// Along one axis: from `start` on, within the work area from `low` to `high`, and as long as the area at most.
void FitAlong(int& start, int& length, int low, int high) {
  // With an area from 0 to 1920, a length of 100 at 1900 moves back to 1820. A length of 2500
  // can't fit, so it starts at 0 and is cut to 1920.
  start = std::max(start, low);
  if (start + length <= high) return;
  start = high - length;
  if (start >= low) return;
  start = low;
  length = high - low;
}

}  // namespace

int l_KYTDlgTooltip::Show(KYTDialog* widget, const KYTUnicodeString& text) {
  Tooltip& tooltip = Current();
  // Comes before the checks, so a call with no widget or an empty text still removes the present
  // tooltip, and returns 0.
  if (tooltip.id) Hide(tooltip.id);
  KYTApplication* application = KYTApplication::MainApplication();
  if (!application || !widget || text.GetLengthInChar() == 0) return 0;
  tooltip.widget = widget;
  tooltip.text = text;
  // A record must not depend on how long a tooltip takes.
  if (widget->IsCapture() || widget->IsReplay()) tooltip.delay = 0;
  // The timer's id is stored through the last argument; the callback and Hide() recognise the
  // tooltip by it.
  application->AddTimeOut(tooltip.delay, OnTimeOutCB, &tooltip.id);
  return tooltip.id;
}

void l_KYTDlgTooltip::Hide(int id) {
  Tooltip& tooltip = Current();
  // An outdated id does nothing, so a widget that hides late can't remove the tooltip of another.
  if (id == 0 || id != tooltip.id) return;
  // Needs the delay that the timer was started with; Show() changes it only after this call.
  if (KYTApplication* application = KYTApplication::MainApplication()) application->RemoveTimeOut(tooltip.delay, id);
  tooltip.id = 0;
  tooltip.widget.Reset();
  tooltip.text = KYTUnicodeString();
  // The handle is cleared first, because DestroyWindow sends WM_NCDESTROY before it returns.
  if (const HWND popup = std::exchange(tooltip.popup, nullptr)) DestroyWindow(popup);
}

void l_KYTDlgTooltip::OnTimeOutCB(KYTCommand*, int id, void*) {
  Tooltip& tooltip = Current();
  // Ignores a timer whose tooltip has been hidden or replaced meanwhile.
  if (!tooltip.id || id != tooltip.id) return;
  // The widget may have gone during the delay. The lock keeps it alive until this method ends.
  const Ref<KYTDialog> widget = tooltip.widget.Lock();
  const l_KYTDialog* letter = widget ? widget->GetLetterObject() : nullptr;
  if (!letter || !letter->GetCWnd()) return;

  CPoint pointer;
  GetCursorPos(&pointer);
  const HWND under = WindowFromPoint(pointer);
  // The pointer may have moved on since the timer started.
  if (!under || !IsOverWidget(under, *letter)) return;
  const HMONITOR monitor = MonitorFromPoint(pointer, MONITOR_DEFAULTTONULL);
  MONITORINFO info{};
  info.cbSize = sizeof(MONITORINFO);
  if (!monitor || !GetMonitorInfoW(monitor, &info)) return;
  const CRect work = info.rcWork;

  // Registered with the first popup and kept for later ones; after a failure the next tooltip
  // tries again.
  if (!tooltip.windowClass) {
    const WNDCLASSW windowClass{kClassStyle, WindowProcedure, 0,       0,       AfxGetInstanceHandle(),
                                nullptr,     nullptr,         nullptr, nullptr, kClassName};
    tooltip.windowClass = RegisterClassW(&windowClass);
    if (!tooltip.windowClass) return;
  }

  // Measured as it is drawn, so that the last letters are not cut.
  const CSize text = l_KYTDlgGdiplusGraphics().MeasureText(tooltip.text, DLG_FONT_TOOLTIP, USER_DEFAULT_SCREEN_DPI,
                                                           DLG_PREFIXMODE_NONE);
  CRect frame(CPoint(), text + CSize(2 * Margin().cx, 2 * Margin().cy));
  // Adds the border around the client area, so that text and margins keep their full room.
  AdjustWindowRect(&frame, kStyle, FALSE);
  int width = frame.Width();
  int height = frame.Height();
  // Centred on the pointer and two thirds of a cursor's height below it: 21 pixels for a cursor of
  // 32.
  int x = pointer.x - width / 2;
  int y = pointer.y + 2 * GetSystemMetrics(SM_CYCURSOR) / 3;
  FitAlong(x, width, work.left, work.right);
  FitAlong(y, height, work.top, work.bottom);

  tooltip.popup = CreateWindowExW(0, kClassName, kTitle, kStyle, x, y, width, height, under, nullptr,
                                  AfxGetInstanceHandle(), nullptr);
  // Shown without activation, so the keyboard focus stays where the user is working.
  if (tooltip.popup) ShowWindow(tooltip.popup, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK l_KYTDlgTooltip::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      {
        // Lives in a block of its own, so that it lets go of the device context before EndPaint
        // releases it.
        l_KYTDlgGdiplusGraphics graphics(dc);
        const COLORREF back = KYTDialogShortHelpBackground;
        graphics.Clear(Gdiplus::Color(GetRValue(back), GetGValue(back), GetBValue(back)));
        CRect room;
        GetClientRect(window, &room);
        room.DeflateRect(Margin().cx, Margin().cy);
        graphics.DrawTextW(Current().text, room, DLG_FONT_TOOLTIP, KYTDialogShortHelpForeground,
                           USER_DEFAULT_SCREEN_DPI, DLG_TEXTALIGNMENT_NEAR, DLG_TEXTALIGNMENT_NEAR, DLG_PREFIXMODE_NONE,
                           false);
      }
      EndPaint(window, &paint);
      return 0;
    }
    // The owner takes its popups along when it goes.
    case WM_NCDESTROY:
      // Forgets a popup destroyed with its owner, or Hide() would later pass on a dead handle. The
      // comparison spares the handle of a different popup.
      if (Current().popup == window) Current().popup = nullptr;
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
