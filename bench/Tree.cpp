#include <string>

#include "bench/harness/Bench.h"

namespace wexlorn::bench {
namespace {

// Each round has a process of its own. In a shared one, the small rounds reuse pages that the heap has kept while the
// large ones fault theirs in again, and the ratio would be the heap's: plain malloc and free score over 40 that way.
void MakeAndDestroySiblings(Stopwatch& watch, int count) {
  watch.Set(std::chrono::microseconds(RunProgram(L"Siblings.exe " + std::to_wstring(count))));
}

const Workload kTreeGrowth("tree-growth", 5, [] { return Growth(MakeAndDestroySiblings, 40'000, 11); });

}  // namespace
}  // namespace wexlorn::bench
