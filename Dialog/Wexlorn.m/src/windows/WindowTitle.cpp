#include "wexlorn/windows/WindowTitle.h"

#include "core/Switches.h"
#include "core/Trace.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace wexlorn {
namespace {

int PercentOf(UINT dpi) {
  constexpr UINT kPercent = 100;
  return static_cast<int>(dpi * kPercent / USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

std::wstring WindowTitle::SuffixFor(HWND window, const l_KYTDlgWindow* letter) {
  using Settings = KYTDlgHighDPISettings;
  if (Settings::HighDPIMode() == Settings::Off || !Settings::HighDPIShowInfo() || !letter) return {};
  if (Settings::DPIAwarenessSuspendedForRecord())
    return L" [ QTR Capture/Replay - DPI seen as 100% - Using windows scaling ]";

  const int current = PercentOf(l_KYTDlgMfcAdvancedAPI::GetDpiForWindow(window));
  std::wstring suffix = L" [ System DPI: " + std::to_wstring(PercentOf(l_KYTDlgMfcAdvancedAPI::GetDpiForSystem())) +
                        L"% - Current DPI: " + std::to_wstring(current);
  if (IsSwitchSet<"KYTDlgVirtualDPI">()) {
    const int chosen = letter->GetDPIScaleValue();
    suffix += L"% - Virtual DPI: " + std::to_wstring(chosen != 0 ? chosen : current);
  }
  return suffix + L"% ]";
}

std::wstring WindowTitle::Shown(HWND window, const l_KYTDlgWindow* letter) {
  _shownSuffix = SuffixFor(window, letter);
  return _title + _shownSuffix;
}

LRESULT WindowTitle::CopyTo(wchar_t* buffer, std::size_t capacity) const {
  if (!buffer || capacity == 0) return 0;
  const std::size_t length = _title.copy(buffer, capacity - 1);
  buffer[length] = L'\0';
  return static_cast<LRESULT>(length);
}

void TraceDpiMessage(const char* className, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DPICHANGED_BEFOREPARENT) Print("#### %s::OnDPIChangedBeforeParent ####\r\n", className);
  if (message == WM_DPICHANGED_AFTERPARENT) Print("#### %s::OnDPIChangedAfterParent ####\r\n", className);
  if (message == WM_DPICHANGED && lParam) {
    const CRect rect = *reinterpret_cast<const RECT*>(lParam);
    Print("#### %s::OnDPIChanged #### Xdpi: %d, Ydpi: %d, RECT %ld %ld, %d %d\r\n", className, LOWORD(wParam),
          HIWORD(wParam), rect.left, rect.top, rect.Width(), rect.Height());
  }
  if (message == WM_GETDPISCALEDSIZE && lParam) {
    const SIZE size = *reinterpret_cast<const SIZE*>(lParam);
    Print("#### %s::OnGetDPIScaledSize #### dpi: %d, SIZE %ld %ld\r\n", className, static_cast<int>(wParam), size.cx,
          size.cy);
  }
}

}  // namespace wexlorn
