#pragma once

#include "wexlorn/Api.h"

/// How the process deals with the density of the display. The settings are read once, from the record being replayed or
/// else from the environment, and a capture stores them.
class WEXLORN_API KYTDlgHighDPISettings {
 public:
  enum Mode { Off = 0, On = 1, PerMonitorV2 = 2 };

  static Mode HighDPIMode();
  /// Whether the public geometry counts in 96-DPI units.
  static bool HighDPIAutomaticScaling();
  /// Whether the process is to tell Windows that it scales by itself.
  static bool IsProcessAware();
  /// Whether Windows is left to do the scaling because a record is captured or replayed.
  static bool DPIAwarenessSuspendedForRecord();
  /// Whether windows show the DPI in their titles.
  static bool HighDPIShowInfo();
};
