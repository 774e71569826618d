#pragma once

#include <deque>
#include <functional>

#include "platform/Win32.h"

namespace wexlorn::test {

/// Acts while the test is blocked in a modal loop: a menu, a message box, a drag. Set it up before the blocking call.
///
///     ModalDriver driver;
///     driver.When(BoxIsOpen, [] { keyboard.Press(VK_RETURN); });
///     MessageBoxW(...);
///
/// Actions run in order from a timer. Their input is left for the modal loop to read, and has been read by the time
/// the next action runs. An action that never ran fails the test.
class ModalDriver {
 public:
  ModalDriver();
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  ModalDriver& When(std::function<bool()> condition, std::function<void()> action);
  ModalDriver& Then(std::function<void()> action);

  /// Whether the caller is inside an action of any driver.
  static bool IsActing();

 private:
  struct Action {
    std::function<bool()> isDue;
    std::function<void()> run;
  };

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
  void RunNextIfDue();

  UINT_PTR _timer;
  std::deque<Action> _actions;
};

}  // namespace wexlorn::test
