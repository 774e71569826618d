#pragma once

#include <cstdint>
#include <string>

namespace wexlorn::test {

/// Makes the system refuse some of the library's requests, as it does when memory, handles or the disk run out.
///
/// About one in N of the calls by which Wexlorn.dll and WexlornPlatform.dll make windows, menus, GDI and GDI+ objects,
/// image lists, timers and files fails, with the answer and the error that the system gives then. The calls are
/// redirected in the two modules' import tables, so the library has no switch of its own for it, and the test's own
/// calls are never refused. Which calls fail follows from the seed alone, call by call.
namespace faults {

/// The N of WEXLORN_FAIL_SYSTEM_CALLS=N, or 0 when the variable is not set.
unsigned AskedRate();

/// While one lives, about one call in `every` is refused; 0 refuses none. The driver of random operations and the leak
/// test hold one with the asked rate, so that only what they drive runs under refusals, never a fixture's set-up.
class Refusing {
 public:
  explicit Refusing(unsigned every = AskedRate(), std::uint64_t seed = 0);
  ~Refusing();
  Refusing(const Refusing&) = delete;
  Refusing& operator=(const Refusing&) = delete;

 private:
  unsigned _previous;
};

/// While one lives, nothing is refused: for the checks and the measures of a test that runs under refusals.
class Pause {
 public:
  Pause();
  ~Pause();
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;
};

/// Whether calls are being refused now.
bool Active();

/// Is told the name of each refused call, on the thread that made it. It must take nothing from the heap.
void SetObserver(void (*observer)(const char* function));

/// How many calls were refused, function by function, as "CreateWindowExW 12, SetTimer 3"; empty for none.
std::string Summary();

}  // namespace faults
}  // namespace wexlorn::test
