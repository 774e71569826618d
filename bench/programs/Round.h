#pragma once
// What the programs that time one round in a process of their own share.

#include <chrono>
#include <string>

#include "platform/wnd/CWinApp.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {

/// Runs `round` once on `warmUp` objects, since the costs that come only once would flatter the ratio, and then on the
/// number that the one argument gives. Answers the microseconds of the second run, which the program returns.
template <typename Round>
int TimeRound(const char* name, int warmUp, int argc, char** argv, Round round) {
  if (argc != 2) return 0;
  KYTInteractiveApplication application(nullptr, name);
  AfxGetApp()->InitInstance();
  round(application, warmUp);

  const auto start = std::chrono::steady_clock::now();
  round(application, std::stoi(argv[1]));
  const auto time = std::chrono::steady_clock::now() - start;
  application.Destroy();
  AfxGetApp()->ExitInstance();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(time).count());
}

}  // namespace wexlorn::bench
