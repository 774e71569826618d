// A dialog box with a grid of 400 push buttons, against bare Win32 buttons that are drop targets too.

#include <malloc.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/harness/Application.h"
#include "bench/harness/Bench.h"
#include "bench/harness/NativeCalls.h"
#include "bench/harness/Sampler.h"
#include "platform/wnd/COleDropTarget.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {
namespace {

// Puts a square grid of buttons through opening, resizing and closing, once with the toolkit and
// once with plain Win32 calls. `OurGrid` and `BareGrid` share no base; they only offer the same
// three methods, which `TimePhase` calls in a fixed order on a grid it takes by value.
// `ComparePhase` hands both sides to `Ratio`, and only afterwards runs the extra rounds that count
// native calls or take samples. Two more measurements stand apart: heap bytes for each button, and
// the start of two separate programs.
constexpr short kSide = 20;
constexpr int kButtons = kSide * kSide;
constexpr int kGrowth = 3;  ///< Pixels for each button and resize.

enum class Phase { Open, Resize, Close };

std::wstring TitleOf(int row, int column) {
  return std::to_wstring(row * kSide + column);
}

// Adds 3 * 20 = 60 pixels to each dimension, which leaves 3 for each of the 20 columns and rows.
// The position and the stacking order stay as they are.
void GrowWindow(HWND window) {
  const CSize size = CWnd::FromHandle(window)->GetWindowRect().Size();
  SetWindowPos(window, nullptr, 0, 0, size.cx + kGrowth * kSide, size.cy + kGrowth * kSide, SWP_NOMOVE | SWP_NOZORDER);
}

class OurGrid {
 public:
  explicit OurGrid(Application& application) : _application(application) {}

  void Open() {
    _dialog = new KYTDlgDialog(&_application, "Grid", KYTDlgGridLayout | KYTDlgWndNoButton);
    for (short row = 0; row < kSide; ++row) {
      // The grid is square, so one index serves for the row and for the column of the same number.
      _dialog->SetGridRowResizable(row, 1);
      _dialog->SetGridColumnResizable(row, 1);
      for (short column = 0; column < kSide; ++column) {
        auto* button = new KYTDlgPushButton(_dialog, "Button");
        button->SetTitle(TitleOf(row, column));
        button->SetGridConstraints(row, column, 1, 1, KYTDlgGrid4Sides);
      }
    }
    // The dialog box is asked to show only once all its buttons are in place. Making them still
    // counts as part of the open phase.
    _dialog->SetVisibility(KYTDlgShow);
    _application.Settle();
  }

  void Resize() {
    GrowWindow(static_cast<HWND>(_dialog->GetWindowHandle()));
    _application.Settle();
  }

  void Close() {
    delete _dialog;
    _application.Settle();
  }

 private:
  Application& _application;
  KYTDlgDialog* _dialog = nullptr;
};

class BareGrid {
 public:
  void Open() {
    // The buttons cover 20 * 32 = 640 by 20 * 20 = 400 pixels. The window is 672 by 440, one cell
    // wider and two higher, as its size includes the borders and the caption.
    _window = CreateWindowW(L"#32770", L"Grid", WS_OVERLAPPEDWINDOW, 0, 0, (kSide + 1) * _cell.cx,
                            (kSide + 2) * _cell.cy, nullptr, nullptr, nullptr, nullptr);
    for (int index = 0; index < kButtons; ++index) {
      const HWND button = CreateWindowW(L"BUTTON", TitleOf(index / kSide, index % kSide).c_str(), WS_CHILD | WS_VISIBLE,
                                        index % kSide * _cell.cx, index / kSide * _cell.cy, _cell.cx, _cell.cy, _window,
                                        nullptr, nullptr, nullptr);
      _buttons.push_back(button);
      _targets.emplace_back(std::make_unique<COleDropTarget>())->Register(CWnd::FromHandle(button));
    }
    ShowWindow(_window, SW_SHOW);
    DispatchAll();
  }

  void Resize() {
    GrowWindow(_window);
    // The cell must grow before the loop, which derives positions and sizes from it. From 32 by 20
    // it becomes 35 by 23, so button 25, in row 1 and column 5, moves to (175, 23).
    _cell = CSize(_cell.cx + kGrowth, _cell.cy + kGrowth);
    for (int index = 0; const HWND button : _buttons) {
      SetWindowPos(button, nullptr, index % kSide * _cell.cx, index / kSide * _cell.cy, _cell.cx, _cell.cy,
                   SWP_NOZORDER);
      ++index;
    }
    DispatchAll();
  }

  void Close() {
    // The drop targets go first, while the button windows that they were registered for still
    // exist. `DestroyWindow` then takes the child buttons down with their parent.
    _targets.clear();
    DestroyWindow(_window);
    DispatchAll();
  }

 private:
  HWND _window = nullptr;
  CSize _cell{32, 20};
  std::vector<HWND> _buttons;
  std::vector<std::unique_ptr<COleDropTarget>> _targets;
};

/// What a round records of its timed phase besides its time.
struct Observers {
  native_calls::Counts* calls = nullptr;
  std::vector<sampler::Stack>* samples = nullptr;
};

/// Runs the three phases and times one; the observers, when given, receive its native calls and its samples.
void TimePhase(auto grid, Phase timed, Stopwatch& watch, Observers observers = {}) {
  const auto run = [&](Phase phase, auto step) {
    // The phases that are not timed must run all the same: a resize needs an open window, and the
    // close leaves nothing behind for the next round.
    if (phase != timed) return step();
    native_calls::Counts before;
    if (observers.calls) before = native_calls::Now();
    std::optional<sampler::Scope> sampling;
    if (observers.samples) sampling.emplace();
    // The stopwatch is the innermost of the three measurements, so that neither reading the
    // counters nor starting and ending the sampler adds to the time.
    watch.Restart();
    step();
    watch.Stop();
    // Samples are appended, so that several rounds can gather in one vector, whereas the counts
    // below replace what was there.
    if (observers.samples) std::ranges::move(sampling->Take(), std::back_inserter(*observers.samples));
    if (observers.calls) *observers.calls = native_calls::Between(before, native_calls::Now());
  };
  run(Phase::Open, [&] { grid.Open(); });
  run(Phase::Resize, [&] { grid.Resize(); });
  run(Phase::Close, [&] { grid.Close(); });
}

/// With WEXLORN_NATIVE_CALLS, what each side called in one more round of the phase.
void PrintNativeCalls(Application& application, Phase phase, const char* name) {
  if (!native_calls::Asked()) return;
  const auto count = [phase](auto grid) {
    native_calls::Counts calls;
    Stopwatch watch;
    TimePhase(std::move(grid), phase, watch, {.calls = &calls});
    return calls;
  };
  const native_calls::Counts ours = count(OurGrid(application));
  native_calls::PrintComparison(name, ours, count(BareGrid()));
}

/// With WEXLORN_PROFILE, the samples of ten more rounds of the phase on each side, taken in turns.
void WriteProfile(Application& application, Phase phase, const char* name) {
  const char* file = sampler::AskedFile();
  if (!file) return;
  constexpr int kRounds = 10;
  std::vector<sampler::Stack> ours;
  std::vector<sampler::Stack> bare;
  for (int round = 0; round < kRounds; ++round) {
    Stopwatch watch;
    TimePhase(OurGrid(application), phase, watch, {.samples = &ours});
    TimePhase(BareGrid(), phase, watch, {.samples = &bare});
  }
  sampler::Write(file, name, "ours", ours);
  sampler::Write(file, name, "bare", bare);
}

double ComparePhase(Phase phase, const char* name) {
  Application application;
  const double ratio = Ratio([&](Stopwatch& watch) { TimePhase(OurGrid(application), phase, watch); },
                             [&](Stopwatch& watch) { TimePhase(BareGrid(), phase, watch); });
  PrintNativeCalls(application, phase, name);
  WriteProfile(application, phase, name);
  return ratio;
}

// A zeroed block makes `_heapwalk` start at the first entry. The walk covers the C run-time's
// heap, and only blocks in use are added up. Any status but `_HEAPOK` ends it, be it the end of
// the heap or an error.
std::size_t BytesOnHeap() {
  std::size_t bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) bytes += block._useflag == _USEDENTRY ? block._size : 0;
  return bytes;
}

double BytesForEachButton() {
  Application application;
  OurGrid grid(application);
  // The first round fills the caches of texts and images, which all dialog boxes share.
  grid.Open();
  grid.Close();
  const std::size_t before = BytesOnHeap();
  grid.Open();
  const std::size_t during = BytesOnHeap();
  grid.Close();
  // The dialog box's own memory is in the difference too, spread over the 400 buttons: 800,000
  // bytes more would give 2,000 for each.
  return static_cast<double>(during - before) / kButtons;
}

/// Both programs end themselves, with the exit code 1, as soon as they have painted.
Work Start(const wchar_t* program) {
  // The lambda keeps only the pointer, so the name must outlive it, as a string literal does. It
  // leaves the stopwatch alone.
  return [program](Stopwatch&) { RunProgram(program); };
}

const Workload kOpen("dialog-open", 1.1, [] { return ComparePhase(Phase::Open, "dialog-open"); });
const Workload kResize("dialog-resize", 0.8, [] { return ComparePhase(Phase::Resize, "dialog-resize"); });
const Workload kClose("dialog-close", 1.0, [] { return ComparePhase(Phase::Close, "dialog-close"); });
const Workload kStartUp("startup", 2, [] { return Ratio(Start(L"FirstDialog.exe"), Start(L"BareWindow.exe")); });
// This workload yields a number of bytes, where the others in this group yield what `Ratio`
// returns.
const Workload kBytes("widget-bytes", 2048, BytesForEachButton);

}  // namespace
}  // namespace wexlorn::bench
