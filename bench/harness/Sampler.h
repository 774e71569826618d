#pragma once

#include <cstdint>
#include <vector>

namespace wexlorn::bench {

/// A sampling profile of the main thread. A thread of its own suspends the main thread about once a millisecond,
/// unwinds its stack through the modules' unwind tables and keeps the return addresses; with WEXLORN_PROFILE naming a
/// file, workloads that support it write the samples of each side there, for tools/profile to map to functions.
namespace sampler {

/// The file that WEXLORN_PROFILE names; null when no profile is asked for.
const char* AskedFile();

/// One stack, innermost frame first.
using Stack = std::vector<std::uintptr_t>;

/// Samples the calling thread while it lives.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// The stacks sampled so far; call it once the scope has stopped sampling.
  std::vector<Stack> Take();

 private:
  struct State;
  State* _state;
};

/// Appends the samples of one side of a workload to the file, with the modules that its addresses lie in.
void Write(const char* file, const char* title, const char* side, const std::vector<Stack>& stacks);

}  // namespace sampler
}  // namespace wexlorn::bench
