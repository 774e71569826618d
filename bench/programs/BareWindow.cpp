// The floor of the start-up benchmark: one window with one button, painted once.

#include "platform/Win32.h"

int main() {
  const HWND window = CreateWindowW(L"#32770", L"Bare", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100, nullptr,
                                    nullptr, nullptr, nullptr);
  CreateWindowW(L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE, 5, 5, 80, 24, window, nullptr, nullptr, nullptr);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  TerminateProcess(GetCurrentProcess(), 1);
}
