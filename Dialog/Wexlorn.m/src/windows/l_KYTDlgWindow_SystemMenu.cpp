#include <array>
#include <string>
#include <utility>

#include "core/Switches.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

using DPIMode = l_KYTDlgWindow::DPIMode;

constexpr UINT kClearConsoleCommand = 256;
constexpr std::array kVirtualPercentages = {75, 100, 125, 150, 200, 400};

HMENU SystemMenuOf(HWND window) {
  // An MDI child has one of its own; an embedded dialog box has none, and leaves the main window's alone.
  return window && (GetWindowLongW(window, GWL_STYLE) & WS_SYSMENU) ? GetSystemMenu(window, FALSE) : nullptr;
}

int PercentageOf(UINT mode, HWND window) {
  if (mode != DPIMode::SystemDPI) return kVirtualPercentages[mode - DPIMode::Virtual75];
  constexpr UINT kPercent = 100;
  return static_cast<int>(l_KYTDlgMfcAdvancedAPI::GetDpiForWindow(window) * kPercent / USER_DEFAULT_SCREEN_DPI);
}

void FillDpiMenu(HMENU menu, DPIMode chosen, HWND window) {
  while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
  for (UINT mode = DPIMode::SystemDPI; mode <= DPIMode::Virtual400; ++mode) {
    const bool isDefault = mode == DPIMode::SystemDPI;
    const std::wstring text =
        (isDefault ? L"Default:\t" : L"Virtual:\t") + std::to_wstring(PercentageOf(mode, window)) + L" %";
    AppendMenuW(menu, MF_STRING | (mode == chosen ? MF_CHECKED : MF_UNCHECKED), mode, text.c_str());
    if (isDefault) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
}

bool IsDpiMode(UINT command) {
  return command >= DPIMode::SystemDPI && command <= DPIMode::Virtual400;
}

}  // namespace

void l_KYTDlgWindow::CreateClearConsoleSysMenuItem() {
  const HMENU menu = SwitchMatches<"BRUMOOUTPUT">("console") ? SystemMenuOf(GetFrameHwnd()) : nullptr;
  if (!menu) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kClearConsoleCommand, L"Clear console");
}

void l_KYTDlgWindow::CreateVirtualDPISysMenuItems() {
  const bool wanted =
      IsSwitchSet<"KYTDlgVirtualDPI">() && KYTDlgHighDPISettings::HighDPIMode() == KYTDlgHighDPISettings::PerMonitorV2;
  const HMENU menu = wanted ? SystemMenuOf(GetFrameHwnd()) : nullptr;
  if (!menu) return;
  _dpiMenu = CreatePopupMenu();
  FillDpiMenu(_dpiMenu, SystemDPI, GetFrameHwnd());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(_dpiMenu), L"High DPI");
}

bool l_KYTDlgWindow::OnSysCommand(UINT command, LPARAM) {
  if (command == kClearConsoleCommand) ClearConsole();
  if (IsDpiMode(command)) OnDPIChanged(static_cast<DPIMode>(command));
  return command == kClearConsoleCommand || IsDpiMode(command);
}

void l_KYTDlgWindow::ClearConsole() {
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO buffer;
  if (!GetConsoleScreenBufferInfo(console, &buffer)) return;
  const DWORD cells = buffer.dwSize.X * buffer.dwSize.Y;
  constexpr COORD kOrigin = {0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterW(console, L' ', cells, kOrigin, &written);
  FillConsoleOutputAttribute(console, buffer.wAttributes, cells, kOrigin, &written);
  SetConsoleCursorPosition(console, kOrigin);
}

void l_KYTDlgWindow::OnDPIChanged(DPIMode mode) {
  if (!_dpiMenu || !GetFrameHwnd() || !IsDpiMode(mode)) return;
  FillDpiMenu(_dpiMenu, mode, GetFrameHwnd());
  _dpiMode = mode;
  const int percentage = PercentageOf(mode, GetFrameHwnd());
  if (std::exchange(_dpiScaleValue, percentage) == percentage) return;
  RequestUpdateLayout();
  RequestChange(Change::Title);
}
