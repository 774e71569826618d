#pragma once

#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"

namespace wexlorn::test {

/// The fixture of tests of the windows that stand above a main window: a probe window, "Main", shown.
class MainWindowTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    main = new ProbeWindow(*application, "Main");
    Show(*main);
  }

  ProbeWindow* main = nullptr;
};

}  // namespace wexlorn::test
