// One round of the workload "tree-growth". The argument is the number of siblings, and the exit code the microseconds
// that they took.

#include <string>
#include <vector>

#include "bench/programs/Round.h"
#include "platform/wnd/CWinApp.h"
#include "tests/support/Probes.h"

namespace {

/// Makes siblings in a window that is never shown, and ends them in the three ways that a host has.
void MakeAndDestroySiblings(KYTInteractiveApplication& application, int count) {
  auto* window = new wexlorn::test::ProbeWindow(application, "Window");
  std::vector<KYTDialog*> siblings;
  siblings.reserve(count);
  for (int index = 0; index < count; ++index) siblings.push_back(new wexlorn::test::ProbeWidget(window, "Sibling"));

  for (int index = 0; index + 1 < count; index += 3) {
    delete siblings[index];
    siblings[index + 1]->RequestDelayedDestruction();
  }
  AfxGetApp()->OnIdle(0);
  delete window;
  AfxGetApp()->OnIdle(0);
}

}  // namespace

int main(int argc, char** argv) {
  return wexlorn::bench::TimeRound("Siblings", 30, argc, argv, MakeAndDestroySiblings);
}
