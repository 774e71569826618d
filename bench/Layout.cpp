#include <cmath>

#include "bench/harness/Bench.h"
#include "tests/support/LayoutProbes.h"

namespace wexlorn::bench {
namespace {

constexpr int kResizes = 10;

/// The first layout and ten resizes of a square grid of uneven children. Every other column and row is resizable.
void LayOutGrid(Stopwatch& watch, int cells) {
  const auto side = static_cast<short>(std::lround(std::sqrt(cells)));
  const auto box = std::make_unique<test::BareBox>(KYTDlgGridLayout);
  for (short row = 0; row < side; ++row) {
    box->SetGridRowResizable(row, row % 2);
    box->SetGridColumnResizable(row, row % 2);
    for (short column = 0; column < side; ++column) {
      auto* block = new test::Block(box.get(), "Cell", 40 + (row + column) % 3 * 10, 20 + (row + column) % 2 * 4);
      block->SetGridConstraints(row, column, 1, 1, KYTDlgGrid4Sides);
    }
  }

  watch.Restart();
  const CSize natural = box->LayOut();
  for (int step = 1; step <= kResizes; ++step) box->Resize(natural.cx + 37 * step, natural.cy + 23 * step);
  watch.Stop();
}

const Workload kLayoutGrowth("layout-growth", 5, [] { return Growth(LayOutGrid, 40 * 40, 21); });

}  // namespace
}  // namespace wexlorn::bench
