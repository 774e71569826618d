// Selector lists and combos that grow a line at a time, are selected through and lose every second line. The windows
// are never made, so that the time is the lists' own and none of it the native controls'.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "bench/harness/Bench.h"
#include "platform/wnd/CWinApp.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {
namespace {

// Measures how two choice controls cope as their line count grows, and returns the larger of the
// two figures. One application object serves both controls, so each call makes its own dialog box,
// then deletes it and updates the display before it returns. Only the filling, selecting and
// deleting lie between `Restart` and `Stop`. The application must exist first: its constructor
// runs `InitInstance`, and its destructor updates the display once more before `ExitInstance`.
class Application : public KYTInteractiveApplication {
 public:
  Application() : KYTInteractiveApplication(nullptr, "Bench") { AfxGetApp()->InitInstance(); }
  ~Application() override {
    Destroy();
    UpdateDisplay();
    AfxGetApp()->ExitInstance();
  }
};

KYTUnicodeString LineText(int line) {
  return KYTUnicodeString("Part " + std::to_string(line));
}

// Gives the odd indices in ascending order, as they stand before any line goes: 5 lines give {1,
// 3}, and 1 line gives none. Hence `lines - lines / 2` lines must remain.
std::vector<int> EverySecondLine(int lines) {
  std::vector<int> doomed(static_cast<size_t>(lines / 2));
  for (size_t index = 0; index < doomed.size(); ++index) doomed[index] = static_cast<int>(2 * index + 1);
  return doomed;
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "choice-growth: %s\n", what);
  std::abort();
}

void GrowSelectorList(Application& application, Stopwatch& watch, int lines) {
  auto* dialog = new KYTDlgDialog(&application, "Choices", KYTDlgWndNoButton);
  auto* list = new KYTDlgSelectorList(dialog, "Parts", KYTDlgLstMultisel);
  std::vector<int> all(static_cast<size_t>(lines));
  std::iota(all.begin(), all.end(), 0);
  std::vector<int> doomed = EverySecondLine(lines);

  watch.Restart();
  for (int line = 0; line < lines; ++line) list->SetLine(LineText(line));
  list->SetSelect(all.data(), lines);
  list->ClearLine(doomed.data(), static_cast<int>(doomed.size()));
  watch.Stop();
  // Every line was selected, so the survivors must still be selected and the deleted ones gone
  // from the selection: of 5 lines, 3 remain and 3 are selected.
  Check(list->GetLineCount() == lines - lines / 2 && list->GetSelectCount() == list->GetLineCount(),
        "the selector list lost lines");
  delete dialog;
  application.UpdateDisplay();
}

void GrowCombo(Application& application, Stopwatch& watch, int lines) {
  auto* dialog = new KYTDlgDialog(&application, "Choices", KYTDlgWndNoButton);
  auto* combo = new KYTDlgCombo(dialog, "Parts", KYTDlgCmbDropDown);
  std::vector<int> doomed = EverySecondLine(lines);

  watch.Restart();
  for (int line = 0; line < lines; ++line) combo->SetLine(LineText(line));
  // The combo moves its selection line by line, where the selector list takes all indices in one
  // call.
  for (int line = 0; line < lines; ++line) combo->SetSelect(line);
  combo->ClearLine(doomed.data(), static_cast<int>(doomed.size()));
  watch.Stop();
  Check(combo->GetLineCount() == lines - lines / 2, "the combo lost lines");
  delete dialog;
  application.UpdateDisplay();
}

constexpr int kLines = 100'000;

double GrowChoices() {
  Application application;
  const double list = Growth([&](Stopwatch& watch, int lines) { GrowSelectorList(application, watch, lines); }, kLines);
  const double combo = Growth([&](Stopwatch& watch, int lines) { GrowCombo(application, watch, lines); }, kLines);
  std::printf("choice-growth: selector list %.2f, combo %.2f\n", list, combo);
  return std::max(list, combo);
}

// TODO(lists): part of list-growth, which also takes the sorted multi-column list.
const Workload kChoiceGrowth("choice-growth", 5, GrowChoices);

}  // namespace
}  // namespace wexlorn::bench
