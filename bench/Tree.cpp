#include <vector>

#include "bench/harness/Bench.h"
#include "platform/wnd/CWinApp.h"
#include "tests/support/Probes.h"

namespace wexlorn::bench {
namespace {

/// Makes siblings in a window that is never shown, and ends them in the three ways that a host has.
void MakeAndDestroySiblings(KYTInteractiveApplication& application, int count) {
  auto* window = new test::ProbeWindow(application, "Window");
  std::vector<KYTDialog*> siblings;
  siblings.reserve(count);
  for (int index = 0; index < count; ++index) siblings.push_back(new test::ProbeWidget(window, "Sibling"));

  for (int index = 0; index + 1 < count; index += 3) {
    delete siblings[index];
    siblings[index + 1]->RequestDelayedDestruction();
  }
  AfxGetApp()->OnIdle(0);
  delete window;
  AfxGetApp()->OnIdle(0);
}

double TreeGrowth() {
  KYTInteractiveApplication application(nullptr, "Bench");
  AfxGetApp()->InitInstance();
  const double growth = Growth([&](Stopwatch&, int count) { MakeAndDestroySiblings(application, count); }, 40'000, 21);
  application.Destroy();
  AfxGetApp()->ExitInstance();
  return growth;
}

const Workload kTreeGrowth("tree-growth", 5, TreeGrowth);

}  // namespace
}  // namespace wexlorn::bench
