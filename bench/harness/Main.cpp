#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/harness/Bench.h"

// Prints "name value goal" for each workload whose name starts with the argument, and fails if one misses its goal.
// A ratio adds the median time of what it was measured against, its floor, in milliseconds.
int main(int argc, char** argv) {
  const std::string prefix = argc > 1 ? argv[1] : "";
  bool found = false;
  bool missed = false;
  for (const auto& [name, workload] : wexlorn::bench::Workload::AllByName()) {
    if (!name.starts_with(prefix)) continue;
    found = true;
    const double value = workload->Measure();
    if (const auto floor = wexlorn::bench::TakeFloor())
      std::printf("%s %.2f %g floor %.1f ms\n", name.c_str(), value, workload->Goal(), *floor * 1000);
    else
      std::printf("%s %.2f %g\n", name.c_str(), value, workload->Goal());
    std::fflush(stdout);
    if (value <= workload->Goal()) continue;
    missed = true;
    std::fprintf(stderr, "%s missed its goal.\n", name.c_str());
  }
  if (!found) std::fprintf(stderr, "There is no workload named \"%s*\".\n", prefix.c_str());
  return missed || (!found && !prefix.empty()) ? EXIT_FAILURE : EXIT_SUCCESS;
}
