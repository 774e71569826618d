// Every page of the gallery and its MDI window, opened and closed again and again, gives back all it took: GDI and USER
// objects, windows and heap.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/gallery/GallerySession.h"
#include "tests/support/Resources.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

/// Rounds after the first, which fills the caches. WEXLORN_LONG=1 asks for the long run.
constexpr int kRounds = 3;
constexpr int kLongRounds = 199;
/// Some structures of the runtime and of Wine recycle their blocks and hold one more or one fewer from moment to
/// moment. A leak grows with the rounds, past this, and the long run shows it at once.
constexpr long long kRecycledBlocks = 2;
constexpr long long kRecycledBytes = 2048;
/// Under refusals the heap compares from the middle of the run on. A refused call sends a widget's drawing or layout
/// down another path, which measures texts that the usual path does not, and the library keeps the sizes of the short
/// texts it has measured: the refused rounds of the first tenth of a long run teach it all the gallery's texts, and
/// the heap stays level after that. The second half still shows a leak that grows with the rounds. The baseline is
/// taken after a round without refusals, whose rounds are the even ones. A short run under refusals is still teaching
/// it, so there only the long run judges the heap.
int HeapBaselineRound(int rounds) {
  return faults::AskedRate() > 0 ? rounds / 2 / 2 * 2 : -1;
}
bool JudgesTheHeap() {
  return faults::AskedRate() == 0 || IsLongRun();
}
/// Far more than a round takes on a loaded machine.
constexpr auto kTimePerRound = std::chrono::seconds(30);

std::string Text(const LiveResources& resources) {
  return (std::ostringstream() << resources).str();
}

void PointAtEveryChild(KYTDialog& widget) {
  for (int index = 0; index < widget.GetChildCount(); ++index) {
    KYTDialog* child = widget.GetChildFromChildNumber(index);
    if (!child) continue;
    if (const HWND window = HandleOf(*child); window && IsWindowVisible(window)) mouse.MoveTo(Place(window));
    PointAtEveryChild(*child);
  }
}

/// Points at each widget of the page, so that the first round makes the cursors that the later ones may meet.
void PointAtEveryWidget(KYTDlgDialog& page) {
  // A window that has just opened shows the busy cursor for a while, in place of those of the widgets.
  EXPECT_TRUE(WaitUntil([] { return !The_l_KYTInteractiveApplication->IsBusyCursorShown(); }));
  PointAtEveryChild(page);
}

/// With WEXLORN_FAIL_SYSTEM_CALLS, every other round runs while the system refuses some calls. What those rounds could
/// not make must not stay behind either; the last round asks for nothing to be refused, and the counts compare then.
bool IsRefusedRound(int round, int rounds) {
  return faults::AskedRate() > 0 && round % 2 == 1 && round < rounds - 1;
}

void RoundUnderRefusals(GallerySession& session, int round) {
  const faults::Refusing refusing(faults::AskedRate(), static_cast<std::uint64_t>(round));
  for (const gallery::Page& page : gallery::kPages) session.OpenAndDelete(page);
  session.OpenAndDeleteMDIWindow();
}

/// Prints the counts after the first round and after the last, and what each page kept when they differ.
void OpenAndCloseAgainAndAgain() {
  const int rounds = IsLongRun() ? kLongRounds : kRounds;
  GallerySession session;
  for (const gallery::Page& page : gallery::kPages) {
    KYTDlgDialog& dialog = session.Open(page);
    PointAtEveryWidget(dialog);
    session.Close(dialog);
  }
  session.OpenAndCloseMDIWindow();
  const LiveResources first = LiveResources::Count();

  // What each page kept, to tell which one leaks. Deferred work moves a block or a region from page to page; a leak
  // shows as a page that keeps something in every round.
  std::array<LiveResources, gallery::kPages.size()> kept{};
  LiveResources keptByMDIWindow;
  LiveResources heapBaseline = first;
  for (int round = 0; round < rounds; ++round) {
    if (IsRefusedRound(round, rounds)) {
      RoundUnderRefusals(session, round);
      continue;
    }
    for (std::size_t index = 0; index < gallery::kPages.size(); ++index) {
      const LiveResources before = LiveResources::Count();
      session.Close(session.Open(gallery::kPages[index]));
      kept[index] += LiveResources::Count() - before;
    }
    const LiveResources before = LiveResources::Count();
    session.OpenAndCloseMDIWindow();
    keptByMDIWindow += LiveResources::Count() - before;
    if (round == HeapBaselineRound(rounds)) heapBaseline = LiveResources::Count();
  }
  const LiveResources last = LiveResources::Count();
  std::printf("after the first round: %s\nafter %d more: %s\n", Text(first).c_str(), rounds, Text(last).c_str());
  if (heapBaseline != first)
    std::printf("in the middle, where the heap compares from: %s\n", Text(heapBaseline).c_str());
  if (faults::AskedRate() > 0) std::printf("refused: %s\n", faults::Summary().c_str());
  EXPECT_EQ(last.gdiObjects, first.gdiObjects);
  EXPECT_EQ(last.userObjects, first.userObjects);
  EXPECT_EQ(last.windows, first.windows);
  if (JudgesTheHeap()) {
    EXPECT_LE(last.heapBlocks, heapBaseline.heapBlocks + kRecycledBlocks);
    EXPECT_LE(last.heapBytes, heapBaseline.heapBytes + kRecycledBytes);
  }
  if (!testing::Test::HasFailure()) return;
  for (std::size_t index = 0; index < gallery::kPages.size(); ++index) {
    if (kept[index] != LiveResources{})
      std::printf("%s kept %s\n", gallery::kPages[index].name, Text(kept[index]).c_str());
  }
  std::printf("The MDI window kept %s\n", Text(keptByMDIWindow).c_str());
}

TEST(GalleryLeak, OpeningAndClosingEveryPageAgainLeavesWhatTheProcessHoldsAsItWas) {
  SetTimeLimit(kTimePerRound * ((IsLongRun() ? kLongRounds : kRounds) + 1));
  // Wine's heap checks would slow each of the many thousand allocations down.
  const ChildResult child = RunInChild({.variables = {{"WINEDEBUG", "-all"}}}, OpenAndCloseAgainAndAgain);
  std::printf("%s", child.output.c_str());
}

}  // namespace
}  // namespace wexlorn::test
