#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"

#include <shellscalingapi.h>

#include <cmath>
#include <initializer_list>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/system/Modules.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"

using namespace wexlorn;

namespace {

// Nothing is loaded for their sake: a module that the process does not have yet counts as missing.
#define WEXLORN_OPTIONAL_FUNCTION(module, Name) \
  decltype(::Name)* const Name = FindExport<decltype(::Name)>(GetModuleHandleW(module), #Name)

struct Functions {
  static constexpr const wchar_t* kUser = L"User32.dll";

  WEXLORN_OPTIONAL_FUNCTION(kUser, SetProcessDpiAwarenessContext);
  WEXLORN_OPTIONAL_FUNCTION(kUser, SetThreadDpiAwarenessContext);
  WEXLORN_OPTIONAL_FUNCTION(kUser, SetDialogDpiChangeBehavior);
  WEXLORN_OPTIONAL_FUNCTION(kUser, SetDialogControlDpiChangeBehavior);
  WEXLORN_OPTIONAL_FUNCTION(kUser, GetDpiForSystem);
  WEXLORN_OPTIONAL_FUNCTION(kUser, GetDpiForWindow);
  WEXLORN_OPTIONAL_FUNCTION(kUser, GetSystemMetricsForDpi);
  WEXLORN_OPTIONAL_FUNCTION(kUser, SystemParametersInfoForDpi);
  WEXLORN_OPTIONAL_FUNCTION(L"Shcore.dll", GetDpiForMonitor);
};

#undef WEXLORN_OPTIONAL_FUNCTION

const Functions& InitAPI() {
  static const Functions functions;
  return functions;
}

/// Of the screen for a null window.
UINT DpiOfContext(HWND window) {
  const HDC dc = GetDC(window);
  if (!dc) return 0;
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(window, dc);
  return dpi;
}

UINT DpiOfMonitor(HWND window) {
  const auto query = InitAPI().GetDpiForMonitor;
  const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
  UINT horizontal = 0;
  UINT vertical = 0;
  return query && monitor && SUCCEEDED(query(monitor, MDT_EFFECTIVE_DPI, &horizontal, &vertical)) ? horizontal : 0;
}

struct DpiQuestion {
  HWND window;
  UINT dpi = 0;
};

DWORD WINAPI GetDpiForWindowExThread(void* data) {
  auto& question = *static_cast<DpiQuestion*>(data);
  if (!question.window) return 0;
  l_KYTDlgMfcAdvancedAPI::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  question.dpi = DpiOfMonitor(question.window);
  return 0;
}

/// What turns a length on the screen into one at `dpi`.
double FactorTo(UINT dpi) {
  const UINT screenDpi = DpiOfContext(nullptr);
  return screenDpi ? static_cast<double>(dpi) / screenDpi : 1;
}

int Scaled(int length, double factor) {
  return static_cast<int>(std::ceil(factor * length));
}

void Scale(NONCLIENTMETRICSW& metrics, double factor) {
  for (int* length : {&metrics.iBorderWidth, &metrics.iScrollWidth, &metrics.iScrollHeight, &metrics.iCaptionWidth,
                      &metrics.iCaptionHeight, &metrics.iSmCaptionWidth, &metrics.iSmCaptionHeight, &metrics.iMenuWidth,
                      &metrics.iMenuHeight, &metrics.iPaddedBorderWidth}) {
    *length = Scaled(*length, factor);
  }
  for (LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont, &metrics.lfStatusFont,
                         &metrics.lfMessageFont}) {
    font->lfHeight = Scaled(font->lfHeight, factor);
  }
}

void DeclareUnaware() {
  if (l_KYTDlgMfcAdvancedAPI::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE)) {
    Print("### Info: HighDPI awareness is disabled for this application\r\n");
  } else {
    Print("### Warning: Deactivation of HighDPI awareness has failed (%d)\r\n", static_cast<int>(GetLastError()));
  }
}

bool DeclarePerMonitorAware() {
  if (!l_KYTDlgMfcAdvancedAPI::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
    Print("### Warning: Activation of HighDPI Per Monitor v2 has failed (%d)\r\n", static_cast<int>(GetLastError()));
    return false;
  }
  Print("### Info: This application is now HighDPI aware and compliant with Per Monitor v2 (early alpha stage)\r\n");
  return true;
}

void DeclareSystemAware() {
  if (SetProcessDPIAware()) {
    Print("### Info: This application is now HighDPI aware\r\n");
  } else {
    Print("### Warning: Activation of HighDPI has failed\r\n");
  }
}

}  // namespace

int l_KYTDlgMfcAdvancedAPI::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT context) {
  const auto function = InitAPI().SetProcessDpiAwarenessContext;
  return function ? function(context) : FALSE;
}

DPI_AWARENESS_CONTEXT l_KYTDlgMfcAdvancedAPI::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT context) {
  const auto function = InitAPI().SetThreadDpiAwarenessContext;
  return function ? function(context) : nullptr;
}

int l_KYTDlgMfcAdvancedAPI::SetDialogDpiChangeBehavior(HWND window, DIALOG_DPI_CHANGE_BEHAVIORS mask,
                                                       DIALOG_DPI_CHANGE_BEHAVIORS values) {
  const auto function = InitAPI().SetDialogDpiChangeBehavior;
  return function ? function(window, mask, values) : FALSE;
}

int l_KYTDlgMfcAdvancedAPI::SetDialogControlDpiChangeBehavior(HWND window, DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS mask,
                                                              DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS values) {
  const auto function = InitAPI().SetDialogControlDpiChangeBehavior;
  return function ? function(window, mask, values) : FALSE;
}

UINT l_KYTDlgMfcAdvancedAPI::GetDpiForSystem() {
  const auto function = InitAPI().GetDpiForSystem;
  return function ? function() : DpiOfContext(nullptr);
}

UINT l_KYTDlgMfcAdvancedAPI::GetDpiForWindow(HWND window) {
  if (const auto function = InitAPI().GetDpiForWindow) return function(window);
  return InitAPI().GetDpiForMonitor ? DpiOfMonitor(window) : DpiOfContext(window);
}

UINT l_KYTDlgMfcAdvancedAPI::GetDpiForWindowEx(HWND window) {
  InitAPI();
  DpiQuestion question{window};
  const UniqueKernelHandle thread(CreateThread(nullptr, 0, GetDpiForWindowExThread, &question, 0, nullptr));
  if (thread) WaitForSingleObject(thread, INFINITE);
  return question.dpi ? question.dpi : GetDpiForWindow(window);
}

int l_KYTDlgMfcAdvancedAPI::GetSystemMetricsForDpi(int index, UINT dpi) {
  const auto function = InitAPI().GetSystemMetricsForDpi;
  return function ? function(index, dpi) : Scaled(GetSystemMetrics(index), FactorTo(dpi));
}

int l_KYTDlgMfcAdvancedAPI::SystemParametersInfoForDpi(UINT action, UINT parameter, void* data, UINT winIni, UINT dpi) {
  if (const auto function = InitAPI().SystemParametersInfoForDpi) return function(action, parameter, data, winIni, dpi);
  if (action != SPI_GETNONCLIENTMETRICS) return FALSE;
  const BOOL result = SystemParametersInfoW(action, parameter, data, winIni);
  if (result && data) Scale(*static_cast<NONCLIENTMETRICSW*>(data), FactorTo(dpi));
  return result;
}

void ActivateProcessDPIAwareness() {
  if (!KYTDlgHighDPISettings::IsProcessAware()) return DeclareUnaware();
  if (SwitchMatches<"KYTDlgHighDPI">("v2") && DeclarePerMonitorAware()) return;
  DeclareSystemAware();
}
