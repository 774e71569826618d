#pragma once

#include <vector>

#include "platform/Api.h"

/// The calls that led to a point of the program, and their printing.
class WEXLORN_PLATFORM_API KYTBasicStackTrace {
 public:
  virtual ~KYTBasicStackTrace() = default;

  /// Takes the calls that lead to the caller, the innermost first, in place of those taken before.
  void GetTrace();

  /// Prints one line per call on the standard output: its address, its module and the offset in the module, which a
  /// symbol tool turns into a function and a line. `skip` calls are left out from the innermost; `count` limits the
  /// lines, 0 for all.
  void Print(int skip, int count) const;

 private:
  std::vector<void*> _frames;
};

class WEXLORN_PLATFORM_API KYTStackTrace : public KYTBasicStackTrace {};
