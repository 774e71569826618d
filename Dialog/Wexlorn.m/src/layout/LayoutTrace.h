#pragma once

// What DEBUG_LAYOUT switches on: 1 spreads the widgets apart, 2 traces the engine, and 3 does both.

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/system/Process.h"

namespace wexlorn {

inline int LayoutTraceLevel() {
  static const int level = AtLoad().layoutTraceLevel;
  return level;
}

inline bool IsLayoutSpread() {
  return LayoutTraceLevel() == 1 || LayoutTraceLevel() == 3;
}

inline bool IsLayoutTraced() {
  return LayoutTraceLevel() >= 2;
}

/// The tabs say much more than their manager, and only to developers.
inline bool AreTabsTraced() {
  return IsLayoutTraced() && KYTDevelopmentStage();
}

inline constexpr const char* kTraceDots = "...............................................";

}  // namespace wexlorn

// Macros, so that the arguments cost nothing in an ordinary run.
#define TRACE_LAYOUT(...) (wexlorn::IsLayoutTraced() ? wexlorn::Print(__VA_ARGS__) : void())
#define TRACE_TAB(...) (wexlorn::AreTabsTraced() ? wexlorn::Print(__VA_ARGS__) : void())
