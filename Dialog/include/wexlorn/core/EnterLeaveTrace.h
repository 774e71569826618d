#pragma once

#include <string>

#include "wexlorn/Api.h"

/// A trace of a scope: ">  " and its message where it starts, "<  " where it ends, and ":  " lines in between, each
/// indented by ".  " for every scope that encloses it. Without a format it prints nothing.
class WEXLORN_API EnterLeaveTrace {
 public:
  [[gnu::format(printf, 2, 3)]] explicit EnterLeaveTrace(const char* format, ...);
  EnterLeaveTrace(const EnterLeaveTrace&) = delete;
  EnterLeaveTrace& operator=(const EnterLeaveTrace&) = delete;
  virtual ~EnterLeaveTrace();

  /// Starts an inactive trace.
  [[gnu::format(printf, 2, 3)]] void Activate(const char* format, ...);
  [[gnu::format(printf, 2, 3)]] void Trace(const char* format, ...) const;

 private:
  void Enter(std::string message);

  std::string _message;
  bool _active = false;
};
