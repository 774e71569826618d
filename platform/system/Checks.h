#pragma once

#include <functional>
#include <string>

#include "platform/Api.h"

/// Reports a programming error and returns. `detail` may be null.
WEXLORN_PLATFORM_API void CheckFailure__(const char* message, const char* file, int line, const char* detail);

/// Reports that the pointer called `pointerName` should not have been null, and returns.
WEXLORN_PLATFORM_API void Check_Pointer_Failed__(const char* pointerName, const char* file, int line,
                                                 const char* detail);

#define WEXLORN_CHECK_FAILED(message) CheckFailure__(message, __FILE_NAME__, __LINE__, nullptr)
#define WEXLORN_POINTER_FAILED(pointerName) Check_Pointer_Failed__(pointerName, __FILE_NAME__, __LINE__, nullptr)

namespace wexlorn {

struct CheckReport {
  enum class Kind { Failure, NullPointer };

  Kind kind = Kind::Failure;
  std::string message;  ///< The message, or the name of the null pointer.
  std::string file;
  int line = 0;
  std::string detail;
};

/// Receives every check report, on the reporting thread, for as long as it lives. While there is no observer, reports
/// go to the standard error stream.
class WEXLORN_PLATFORM_API CheckObserver {
 public:
  using Handler = std::function<void(const CheckReport&)>;

  explicit CheckObserver(Handler handler);
  ~CheckObserver();
  CheckObserver(const CheckObserver&) = delete;
  CheckObserver& operator=(const CheckObserver&) = delete;

  void operator()(const CheckReport& report) const { _handler(report); }

 private:
  Handler _handler;
};

}  // namespace wexlorn
