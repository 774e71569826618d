/*
 * Delivers failed checks to the registered observers, or prints them when there are none. Both
 * entry points pack their arguments into a CheckReport for Report, which shares one list, mutex
 * and flag with the constructor and destructor of CheckObserver. Handlers run with the mutex held,
 * so an observer cannot be destroyed by another thread in the middle of its call.
 */
#include "platform/system/Checks.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

using wexlorn::CheckObserver;
using wexlorn::CheckReport;

namespace {

struct Observers {
  // Recursive, because a handler may fail a check, or make or destroy an observer, on the thread
  // that already holds the lock.
  std::recursive_mutex mutex;
  std::vector<const CheckObserver*> list;
  bool reporting = false;
};

Observers& TheObservers() {
  static auto* const observers = new Observers;
  return *observers;
}

const char* OrEmpty(const char* text) {
  return text ? text : "";
}

void Print(const CheckReport& report) {
  const char* const what = report.kind == CheckReport::Kind::NullPointer ? "null pointer" : "check failed";
  std::fprintf(stderr, "%s(%d): %s: %s%s%s\n", report.file.c_str(), report.line, what, report.message.c_str(),
               report.detail.empty() ? "" : ": ", report.detail.c_str());
  std::fflush(stderr);
}

void Report(const CheckReport& report) {
  Observers& observers = TheObservers();
  const std::scoped_lock lock(observers.mutex);
  // A check that fails inside an observer is printed, or the two would call each other for ever.
  if (observers.list.empty() || observers.reporting) {
    Print(report);
    return;
  }
  // The destructor clears the flag even if a handler throws.
  struct Reporting {
    bool& flag;
    ~Reporting() { flag = false; }
  } const reporting{observers.reporting = true};

  // The loop walks a copy because a handler may change the list. If the first handler destroys the
  // second observer, the search in the live list keeps the dangling pointer from being called.
  for (const CheckObserver* observer : std::vector(observers.list)) {
    if (std::ranges::find(observers.list, observer) != observers.list.end()) (*observer)(report);
  }
}

}  // namespace

void CheckFailure__(const char* message, const char* file, int line, const char* detail) {
  Report({CheckReport::Kind::Failure, OrEmpty(message), OrEmpty(file), line, OrEmpty(detail)});
}

void Check_Pointer_Failed__(const char* pointerName, const char* file, int line, const char* detail) {
  Report({CheckReport::Kind::NullPointer, OrEmpty(pointerName), OrEmpty(file), line, OrEmpty(detail)});
}

CheckObserver::CheckObserver(Handler handler) : _handler(std::move(handler)) {
  const std::scoped_lock lock(TheObservers().mutex);
  TheObservers().list.push_back(this);
}

CheckObserver::~CheckObserver() {
  const std::scoped_lock lock(TheObservers().mutex);
  std::erase(TheObservers().list, this);
}
