#include "application/DesktopDiagnostics.h"

#include <array>
#include <string>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/Win32.h"
#include "platform/wnd/ComPtr.h"
#include "platform/wnd/Ole.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/replay/KYTDlgQTRImpactAnalysis.h"

namespace {

constexpr int kLongestName = 1024;

// The system's own interface, which its headers here lack.
constexpr CLSID kInputPanelConfiguration = {
    0x2853ADD3, 0xF096, 0x4C63, {0xA7, 0x8F, 0x7F, 0xA3, 0xEA, 0x83, 0x7F, 0xB7}};
constexpr IID kIInputPanelConfiguration = {
    0x41C81592, 0x514C, 0x48BD, {0xA2, 0x2E, 0xE6, 0xAF, 0x63, 0x85, 0x21, 0xA6}};

struct IInputPanelConfiguration : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE EnableFocusTracking() = 0;
};

/// Whether the system has an in-process server of the class.
bool IsRegisteredInProcess(const CLSID& id) {
  constexpr int kGuidLength = 39;
  std::array<wchar_t, kGuidLength> text{};
  if (!StringFromGUID2(id, text.data(), kGuidLength)) return false;
  const std::wstring server = L"CLSID\\" + std::wstring(text.data()) + L"\\InprocServer32";
  return RegGetValueW(HKEY_CLASSES_ROOT, server.c_str(), nullptr, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

bool overlapFound = false;

bool IsOverlapDetectionOn() {
  static const bool on = (KYTDlgQTRImpactAnalysis::IsQTRCoverage() && !KYTDlgQTRImpactAnalysis::IsQTRPerfo()) ||
                         wexlorn::IsSwitchSet<"KYTDlgDetectOverlap">();
  return on;
}

void PrintWindow(const char* label, HWND window, const RECT& rect) {
  std::array<wchar_t, kLongestName> title{};
  std::array<wchar_t, kLongestName> className{};
  GetWindowTextW(window, title.data(), kLongestName);
  GetClassNameW(window, className.data(), kLongestName);
  wexlorn::Print("  %s: %d %d, %d %d [%d %d] (%p) (%ls) (%ls)\r\n", label, static_cast<int>(rect.left),
                 static_cast<int>(rect.top), static_cast<int>(rect.right), static_cast<int>(rect.bottom),
                 static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top), window,
                 title.data(), className.data());
}

/// Warns of every pair of visible children of `window` that overlap.
void CheckChildrenOf(HWND window) {
  std::array<wchar_t, kLongestName> className{};
  GetClassNameW(window, className.data(), kLongestName);
  if (KYTUnicodeString(className.data()).Compare("MDIClient") > 0) return;
  for (HWND first = GetWindow(window, GW_CHILD); first; first = GetWindow(first, GW_HWNDNEXT)) {
    if (!IsWindowVisible(first)) continue;
    RECT firstRect{};
    GetWindowRect(first, &firstRect);
    for (HWND next = GetWindow(first, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
      RECT nextRect{};
      RECT common{};
      if (!IsWindowVisible(next) || !GetWindowRect(next, &nextRect) || !IntersectRect(&common, &firstRect, &nextRect))
        continue;
      wexlorn::Print("Warning rectangles are intersecting !!!!!!!\r\n");
      PrintWindow("Main", first, firstRect);
      PrintWindow("Next", next, nextRect);
      wexlorn::Print("  Inte: %d %d, %d %d [%d %d]\r\n", static_cast<int>(common.left), static_cast<int>(common.top),
                     static_cast<int>(common.right), static_cast<int>(common.bottom),
                     static_cast<int>(common.right - common.left), static_cast<int>(common.bottom - common.top));
      overlapFound = true;
    }
  }
}

BOOL CALLBACK CheckDescendant(HWND window, LPARAM) {
  if (IsWindowVisible(window)) CheckChildrenOf(window);
  return !overlapFound;
}

BOOL CALLBACK CheckTopLevel(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  CheckChildrenOf(window);
  if (!overlapFound) EnumChildWindows(window, CheckDescendant, 0);
  return !overlapFound;
}

}  // namespace

void wexlorn::DetectOverlaps() {
  const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication;
  if (!IsOverlapDetectionOn() || overlapFound || !application || !application->IsUpdateRegistered()) return;
  EnumThreadWindows(GetCurrentThreadId(), CheckTopLevel, 0);
}

void wexlorn::TraceFocusOnIdle() {
  static const bool on = IsSwitchSet<"KYTDlgFocusTraceOnIdle">();
  static HWND printed = nullptr;
  if (!on) return;
  const HWND focus = GetFocus();
  if (focus == printed) return;
  printed = focus;
  Print("l_KYTMfcInteractiveApplication::OnIdle keyboard focus owner handle=%p\n", focus);
}

// The configuration lives as long as the process. It is the thread's first COM object, made before the scripting
// start-up would start OLE: so OLE starts here, or the system refuses the object on a thread without an apartment.
// A system without the class is not asked for it, which would only have it report the missing class.
void wexlorn::TrackFocusForTouchKeyboard() {
  AfxOleInit();
  if (!IsRegisteredInProcess(kInputPanelConfiguration)) return;
  IInputPanelConfiguration* configuration = nullptr;
  if (FAILED(CoCreateInstance(kInputPanelConfiguration, nullptr, CLSCTX_INPROC_SERVER, kIInputPanelConfiguration,
                              reinterpret_cast<void**>(&configuration))) ||
      !configuration)
    return;
  configuration->EnableFocusTracking();
}
