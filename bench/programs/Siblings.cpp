// One round of the workload "tree-growth". The argument is the number of siblings, and the exit code the microseconds
// that they took.

#include <chrono>
#include <string>
#include <vector>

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
  if (argc != 2) return 0;
  KYTInteractiveApplication application(nullptr, "Siblings");
  AfxGetApp()->InitInstance();
  // The costs that come only once would flatter the ratio.
  constexpr int kWarmUp = 30;
  MakeAndDestroySiblings(application, kWarmUp);

  const auto start = std::chrono::steady_clock::now();
  MakeAndDestroySiblings(application, std::stoi(argv[1]));
  const auto time = std::chrono::steady_clock::now() - start;
  application.Destroy();
  AfxGetApp()->ExitInstance();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(time).count());
}
