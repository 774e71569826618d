// Tests that must fail. CMakeLists.txt runs each and checks how.
#include <chrono>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/Win32.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using namespace std::chrono_literals;

[[gnu::noinline]] void Crash() {
  int* volatile unmapped = reinterpret_cast<int*>(alignof(int));
  *unmapped = 1;
}

[[gnu::noinline]] void Hang() {
  while (true) Sleep(INFINITE);
}

LRESULT CALLBACK CrashOnClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) Crash();
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(DISABLED_Planted, Crash) {
  const CapturedOutput errors(stderr);
  Crash();
}

TEST(DISABLED_Planted, CrashInWindowProcedure) {
  HWND window = CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CrashOnClick));
  mouse.Click(window);
}

TEST(DISABLED_Planted, CrashInChild) {
  RunInChild({.programName = "Renamed.exe", .mayExit = true}, Crash);
}

TEST(DISABLED_Planted, CrashAfterTheEnd) {
  std::atexit(Crash);
}

TEST(DISABLED_Planted, UncaughtException) {
  throw std::runtime_error("planted");
}

TEST(DISABLED_Planted, Hang) {
  SetTimeLimit(300ms);
  Hang();
}

TEST(DISABLED_Planted, HangInChild) {
  RunInChild({}, [] {
    SetTimeLimit(300ms);
    Hang();
  });
}

TEST(DISABLED_Planted, Exit) {
  std::exit(0);
}

TEST(DISABLED_Planted, ExitProcess) {
  ExitProcess(0);
}

TEST(DISABLED_Planted, UndefinedBehaviour) {
  volatile int largest = INT_MAX;
  largest = largest + 1;
}

TEST(DISABLED_Planted, IndexOutOfRange) {
  std::vector<int> numbers(1);
  numbers[1] = 0;
}

TEST(DISABLED_Planted, UseAfterFree) {
  std::exception* volatile freed = new std::runtime_error("freed");
  delete freed;
  static_cast<void>(freed->what());
}

}  // namespace
}  // namespace wexlorn::test
