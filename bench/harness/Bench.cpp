/*
 * Times work against a baseline and keeps the workloads by name. Growth goes through Ratio, which
 * gives each run a new Stopwatch and leaves the baseline's median in lastFloor. The next Ratio
 * overwrites that value, so TakeFloor must come first.
 */
#include "bench/harness/Bench.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/wnd/UniqueHandle.h"

namespace wexlorn::bench {
namespace {

constexpr int kGrowthFactor = 4;
/// Short work takes more rounds than it is given, until both sides together have taken this long, or this many rounds.
constexpr double kEnoughSeconds = 2;
constexpr std::size_t kMostRounds = 200;

// A local static is made on first use, so workloads at namespace scope can register in whatever
// order their files are initialized.
std::map<std::string, const Workload*>& Registry() {
  static std::map<std::string, const Workload*> workloads;
  return workloads;
}

std::optional<double> lastFloor;

double Time(const Work& work) {
  Stopwatch stopwatch;
  work(stopwatch);
  return stopwatch.Seconds();
}

// Five times average index 2 with itself, four average 1 and 2. With none, the index wraps around
// and at() throws.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return (times.at((times.size() - 1) / 2) + times.at(times.size() / 2)) / 2;
}

}  // namespace

Workload::Workload(const std::string& name, double goal, std::function<double()> measure)
    : _goal(goal), _measure(std::move(measure)) {
  if (!Registry().emplace(name, this).second) throw std::logic_error("Two workloads are named " + name);
}

const std::map<std::string, const Workload*>& Workload::AllByName() {
  return Registry();
}

void Stopwatch::Restart() {
  *this = {};
}

void Stopwatch::Stop() {
  _stop = Clock::now();
}

double Stopwatch::Seconds() const {
  return std::chrono::duration<double>(_stop.value_or(Clock::now()) - _start).count();
}

double Ratio(const Work& work, const Work& baseline, int rounds) {
  Time(work);
  Time(baseline);
  std::vector<double> ratios;
  std::vector<double> baselineTimes;
  double spent = 0;
  // The cap of 200 limits only the extra rounds. At 0.3 s a pair, five rounds become seven, at 2.1
  // s.
  while (static_cast<int>(ratios.size()) < rounds || (spent < kEnoughSeconds && ratios.size() < kMostRounds)) {
    const double workTime = Time(work);
    const double baselineTime = Time(baseline);
    ratios.push_back(workTime / baselineTime);
    baselineTimes.push_back(baselineTime);
    spent += workTime + baselineTime;
  }
  lastFloor = Median(baselineTimes);
  return Median(ratios);
}

std::optional<double> TakeFloor() {
  // Emptying it keeps one workload's floor from being printed for the next.
  return std::exchange(lastFloor, std::nullopt);
}

void ReportFloor(double seconds) {
  lastFloor = seconds;
}

double Growth(const SizedWork& work, int size, int rounds) {
  return Ratio([&](Stopwatch& stopwatch) { work(stopwatch, size); },
               [&](Stopwatch& stopwatch) { work(stopwatch, size / kGrowthFactor); }, rounds);
}

void DispatchAll() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

int RunProgram(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  // CreateProcessW may write to the command line, hence the string taken by value.
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                 &child);
  const UniqueKernelHandle process(child.hProcess);
  const UniqueKernelHandle thread(child.hThread);
  WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  // A failed start leaves a null handle and ends here too, as do codes from 0x80000000 up, which
  // turn negative.
  if (!GetExitCodeProcess(process, &code) || static_cast<int>(code) <= 0) std::abort();
  return static_cast<int>(code);
}

}  // namespace wexlorn::bench
