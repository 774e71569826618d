/*
 * Runs queued actions from a thread timer, whose callback is dispatched by whichever message loop
 * is running, a modal one included. Each tick looks up the driver by timer id and runs at most one
 * action.
 */
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace wexlorn::test {
namespace {

// A count, since an action can open a loop in which the next one runs: it goes 1, 2, 1, and the
// outer action still counts as acting.
int runningActions = 0;

std::map<UINT_PTR, ModalDriver*>& DriversByTimer() {
  static std::map<UINT_PTR, ModalDriver*> drivers;
  return drivers;
}

}  // namespace

ModalDriver::ModalDriver() : _timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
  DriversByTimer()[_timer] = this;
}

ModalDriver::~ModalDriver() {
  KillTimer(nullptr, _timer);
  DriversByTimer().erase(_timer);
  if (!_actions.empty()) ADD_FAILURE() << _actions.size() << " action(s) of a ModalDriver never ran.";
}

ModalDriver& ModalDriver::When(std::function<bool()> condition, std::function<void()> action) {
  _actions.push_back({std::move(condition), std::move(action)});
  return *this;
}

ModalDriver& ModalDriver::Then(std::function<void()> action) {
  return When([] { return true; }, std::move(action));
}

bool ModalDriver::IsActing() {
  return runningActions > 0;
}

void CALLBACK ModalDriver::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  const auto found = DriversByTimer().find(timer);
  // A timer message already queued when the driver is destroyed finds no entry and is dropped.
  if (found != DriversByTimer().end()) found->second->RunNextIfDue();
}

void ModalDriver::RunNextIfDue() {
  // Later actions wait for the front one, even if their own conditions already hold.
  if (_actions.empty() || !_actions.front().isDue()) return;
  // Taken off first: it may open a modal loop of its own, in which the next one is due.
  const Action action = std::move(_actions.front());
  _actions.pop_front();
  ++runningActions;
  action.run();
  --runningActions;
}

}  // namespace wexlorn::test
