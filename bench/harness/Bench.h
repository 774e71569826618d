#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace wexlorn::bench {

/// A figure and the most that it may be. Defining one at namespace scope adds it to `./dev bench`:
///
///     const Workload kOpen("open-dialog", 1.5, [] { return Ratio(OpenDialog, OpenBareWindow); });
///     const Workload kFill("fill-list-growth", 5, [] { return Growth(FillList, 100'000); });
class Workload {
 public:
  Workload(const std::string& name, double goal, std::function<double()> measure);

  double Goal() const { return _goal; }
  double Measure() const { return _measure(); }

  static const std::map<std::string, const Workload*>& AllByName();

 private:
  double _goal;
  std::function<double()> _measure;
};

/// Times one round of work. It is already running, so work without set-up or tear-down can ignore it.
class Stopwatch {
 public:
  /// Leaves out what came before.
  void Restart();

  /// Leaves out what comes after.
  void Stop();

  /// Stops at a time that was taken elsewhere.
  void Set(std::chrono::microseconds time) { _stop = _start + time; }
  double Seconds() const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _start = Clock::now();
  std::optional<Clock::time_point> _stop;
};

using Work = std::function<void(Stopwatch&)>;
using SizedWork = std::function<void(Stopwatch&, int size)>;

constexpr int kDefaultRounds = 5;

/// The median over the rounds of the time of `work` over that of `baseline`. After a warm-up they take turns, and each
/// round's two are compared, so that both meet the same load: a shared machine can slow down by nearly half for a
/// second or so, and the medians of each side's times alone could come one from such a spell and the other not. Work
/// whose `rounds` rounds take less than two seconds, both sides together, takes more, until they have taken two seconds
/// or 200 rounds have run.
double Ratio(const Work& work, const Work& baseline, int rounds = kDefaultRounds);

/// The median time, in seconds, of the baseline of the last Ratio or Growth since the last call; none if none ran.
std::optional<double> TakeFloor();

/// Makes `seconds` the next floor, for a workload whose figure is not that of the last Ratio it ran.
void ReportFloor(double seconds);

/// The Ratio of `work` at `size` to the same at a quarter of it: 4 if it is linear, 16 if it is quadratic.
double Growth(const SizedWork& work, int size, int rounds = kDefaultRounds);

/// Dispatches every message waiting, as a bare program's message loop would between two of its steps.
void DispatchAll();

/// Runs one of bench/programs to its end, and returns its exit code. Wine reports a crash as 0, so that ends the run.
int RunProgram(std::wstring commandLine);

}  // namespace wexlorn::bench
