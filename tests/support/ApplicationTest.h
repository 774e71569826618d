#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Wait.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::test {

/// A started application, whose real message loop and idle work are behind `WaitUntil`, `mouse` and `keyboard`.
/// A child process, which has no fixture, puts one on its stack.
class RunningApplication : public KYTInteractiveApplication {
 public:
  RunningApplication();
  ~RunningApplication() override;

 private:
  Pump _formerPump;
};

/// Runs the application until it has nothing left to do.
void Idle();

/// Shows a window, and returns once it is built, painted and active.
void Show(KYTDialog& window);

inline HWND HandleOf(const KYTDialog& widget) {
  return static_cast<HWND>(widget.GetWindowHandle());
}

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<RunningApplication> application;
};

/// The fixture of tests whose widgets stand in one dialog box, "Dialog", made hidden and without buttons. A test shows
/// it once its widgets are made. A suite that lays them out in a grid passes `KYTDlgGridLayout` as `style`.
class DialogBoxTest : public ApplicationTest {
 protected:
  explicit DialogBoxTest(KYTULONG64 style = 0) : _style(KYTDlgWndNoButton | style) {}

  void SetUp() override;

  KYTDlgDialog* dialog = nullptr;

 private:
  KYTULONG64 _style;
};

}  // namespace wexlorn::test
