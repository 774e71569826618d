#include "application/KYTDlgMessageTracer.h"

#include <array>
#include <string>
#include <utility>

#include "core/Trace.h"
#include "wexlorn/core/Scoped.h"

using wexlorn::Print;

namespace {

constexpr int kLongestName = 512;

/// The class and the title of a window, or "NULL" for both without one.
struct Names {
  std::wstring className = L"NULL";
  std::wstring title = L"NULL";
};

Names NamesOf(HWND window) {
  if (!window) return {};
  std::array<wchar_t, kLongestName> className{};
  std::array<wchar_t, kLongestName> title{};
  GetClassNameW(window, className.data(), kLongestName);
  GetWindowTextW(window, title.data(), kLongestName);
  return {className.data(), title.data()};
}

bool IsUntraced(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_PAINT:
    case WM_SETCURSOR:
    case WM_DRAWITEM:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_NOTIFY:
    case WM_NOTIFYFORMAT:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_GETICON:
    case WM_NCCREATE:
    case WM_NCDESTROY:
    case WM_NCCALCSIZE:
    case WM_NCHITTEST:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_GETDLGCODE:
    case 0x00C1:
    case 0x00C2:
    case WM_COMMAND:
    case WM_CHANGEUISTATE:
    case WM_UPDATEUISTATE:
    case WM_QUERYUISTATE:
    case WM_PRINT:
    case WM_PRINTCLIENT: return true;
    default: break;
  }
  // The messages of edit controls, of buttons and of control colours.
  return (message >= 0x00B0 && message <= 0x00BE) || (message >= 0x00C4 && message <= 0x00C9) ||
         (message >= 0x00CB && message <= 0x00D9) || (message >= 0x00F0 && message <= 0x00F8) ||
         (message >= 0x0132 && message <= 0x0138);
}

const char* PlainName(UINT message) {
  switch (message) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_ERASEBKGND: return "WM_ERASEBKGND";
    case WM_CANCELMODE: return "WM_CANCELMODE";
    case WM_MOUSEACTIVATE: return "WM_MOUSEACTIVATE";
    case WM_CHILDACTIVATE: return "WM_CHILDACTIVATE";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_ENTERMENULOOP: return "WM_ENTERMENULOOP";
    case WM_EXITMENULOOP: return "WM_EXITMENULOOP";
    case WM_NEXTMENU: return "WM_NEXTMENU";
    case WM_SIZING: return "WM_SIZING";
    case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
    case WM_MOVING: return "WM_MOVING";
    default: return nullptr;
  }
}

const char* SizeReason(WPARAM reason) {
  switch (reason) {
    case SIZE_MINIMIZED: return "SIZE_MINIMIZED";
    case SIZE_MAXIMIZED: return "SIZE_MAXIMIZED";
    case SIZE_MAXSHOW: return "SIZE_MAXSHOW";
    case SIZE_MAXHIDE: return "SIZE_MAXHIDE";
    default: return "SIZE_RESTORED";
  }
}

const char* ShowReason(LPARAM reason) {
  switch (reason) {
    case SW_PARENTCLOSING: return "SW_PARENTCLOSING";
    case SW_OTHERZOOM: return "SW_OTHERZOOM";
    case SW_OTHERUNZOOM: return "SW_OTHERUNZOOM";
    default: return "SW_PARENTOPENING";
  }
}

std::string ChildEvent(WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
    case WM_XBUTTONDOWN: return "WM_XBUTTONDOWN";
    default: {
      char text[8];
      std::snprintf(text, sizeof text, "0x%04x", LOWORD(wParam));
      return text;
    }
  }
}

}  // namespace

HHOOK KYTDlgMessageTracer::_callHook = nullptr;
HHOOK KYTDlgMessageTracer::_returnHook = nullptr;
int KYTDlgMessageTracer::_depth = 0;
bool KYTDlgMessageTracer::_querying = false;

void KYTDlgMessageTracer::Install() {
  if (_callHook || _returnHook) return;
  const DWORD thread = GetCurrentThreadId();
  _callHook = SetWindowsHookExW(WH_CALLWNDPROC, OnCall, nullptr, thread);
  _returnHook = SetWindowsHookExW(WH_CALLWNDPROCRET, OnReturn, nullptr, thread);
}

LRESULT CALLBACK KYTDlgMessageTracer::OnCall(int code, WPARAM wParam, LPARAM lParam) {
  if (const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam); code == HC_ACTION && call && !_querying)
    Trace(call->hwnd, call->message, call->wParam, call->lParam, false);
  return CallNextHookEx(_callHook, code, wParam, lParam);
}

LRESULT CALLBACK KYTDlgMessageTracer::OnReturn(int code, WPARAM wParam, LPARAM lParam) {
  if (const auto* back = reinterpret_cast<const CWPRETSTRUCT*>(lParam); code == HC_ACTION && back && !_querying)
    Trace(back->hwnd, back->message, back->wParam, back->lParam, true);
  return CallNextHookEx(_returnHook, code, wParam, lParam);
}

void KYTDlgMessageTracer::Trace(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool isReturn) {
  // A message that is not printed still nests those that its handling sends.
  if (isReturn) --_depth;
  const std::string indent(static_cast<std::size_t>(std::max(_depth, 0)), ' ');
  const char* arrow = isReturn ? "<=" : "=>";
  if (!isReturn) ++_depth;
  if (IsUntraced(message)) return;

  Names names;
  Names other;
  {
    const wexlorn::ScopedValue querying(_querying, true);
    names = NamesOf(window);
    if (message == WM_ACTIVATE) other = NamesOf(reinterpret_cast<HWND>(lParam));
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) other = NamesOf(reinterpret_cast<HWND>(wParam));
  }
  const char* in = indent.c_str();
  const wchar_t* className = names.className.c_str();
  const wchar_t* title = names.title.c_str();
  if (const char* name = PlainName(message)) {
    Print("%s%s %s hwnd: %p class: '%ls' title: '%ls'\r\n", in, arrow, name, window, className, title);
    return;
  }
  switch (message) {
    case WM_MOVE:
      Print("%s%s WM_MOVE hwnd: %p class: '%ls' title: '%ls' x: %d y: %d\r\n", in, arrow, window, className, title,
            LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_SIZE:
      Print("%s%s WM_SIZE hwnd: %p class: '%ls' title: '%ls' reason: %s width: %d height: %d\r\n", in, arrow, window,
            className, title, SizeReason(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_ACTIVATE: {
      const char* state = "WA_INACTIVE";
      if (LOWORD(wParam) == WA_ACTIVE) state = "WA_ACTIVE";
      if (LOWORD(wParam) == WA_CLICKACTIVE) state = "WA_CLICKACTIVE";
      Print(
          "%s%s WM_ACTIVATE hwnd: %p class: '%ls' title: '%ls' wParam: %s/%s\r\n%s               old: %p class: "
          "'%ls' title: '%ls'\r\n",
          in, arrow, window, className, title, state, wParam < 0x10000 ? "NOT_MINIMIZED" : "MINIMIZED", in,
          reinterpret_cast<HWND>(lParam), other.className.c_str(), other.title.c_str());
      break;
    }
    case WM_SETFOCUS:
      Print(
          "%s%s WM_SETFOCUS hwnd: %p class: '%ls' title: '%ls'\r\n%s               old: %p class: '%ls' title: "
          "'%ls'\r\n",
          in, arrow, window, className, title, in, reinterpret_cast<HWND>(wParam), other.className.c_str(),
          other.title.c_str());
      break;
    case WM_KILLFOCUS:
      Print(
          "%s%s WM_KILLFOCUS hwnd: %p class: '%ls' title: '%ls'\r\n%s                new: %p class: '%ls' title: "
          "'%ls'\r\n",
          in, arrow, window, className, title, in, reinterpret_cast<HWND>(wParam), other.className.c_str(),
          other.title.c_str());
      break;
    case WM_ENABLE:
      Print("%s%s WM_ENABLE hwnd: %p class: '%ls' title: '%ls' %s\r\n", in, arrow, window, className, title,
            wParam ? "ENABLE" : "DISABLE");
      break;
    case WM_SHOWWINDOW:
      Print("%s%s WM_SHOWWINDOW hwnd: %p class: '%ls' title: '%ls' %s reason: %s\r\n", in, arrow, window, className,
            title, wParam ? "SHOW" : "HIDE", ShowReason(lParam));
      break;
    case WM_ACTIVATEAPP:
      Print("%s%s WM_ACTIVATEAPP hwnd: %p class: '%ls' title: '%ls' activate: %s\r\n", in, arrow, window, className,
            title, wParam ? "TRUE" : "FALSE");
      break;
    case WM_PARENTNOTIFY:
      Print("%s%s WM_PARENTNOTIFY hwnd: %p class: '%ls' title: '%ls' reason: %s\r\n", in, arrow, window, className,
            title, ChildEvent(wParam).c_str());
      break;
    default:
      Print("%s%s 0x%04x hwnd: %p class: '%ls' title: '%ls'\r\n", in, arrow, message, window, className, title);
      break;
  }
}
