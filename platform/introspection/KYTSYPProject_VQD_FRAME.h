#pragma once

#include "platform/system/Environment.h"

/// The project under which the application's frame is embedded in another program.
struct KYTSYPProject_VQD_FRAME {
  /// On while the environment variable of the same name is set.
  static bool GetActiveValue() { return KYTGetEnv("KYTSYPProject_VQD_FRAME") != nullptr; }
};
