#include <string>

#include "bench/harness/Bench.h"

namespace wexlorn::bench {
namespace {

// Each round has a process of its own, as in "tree-growth", so that the heap's reuse of pages does not set the ratio.
void MakeAndDestroyMenus(Stopwatch& watch, int count) {
  watch.Set(std::chrono::microseconds(RunProgram(L"Menus.exe " + std::to_wstring(count))));
}

const Workload kMenuGrowth("menu-growth", 5, [] { return Growth(MakeAndDestroyMenus, 200); });

}  // namespace
}  // namespace wexlorn::bench
