#pragma once

#include "wexlorn/Api.h"

/// Whether the process runs under the UI test tool, and in which mode. Each first answer is kept.
class WEXLORN_API KYTDlgQTRImpactAnalysis {
 public:
  static bool IsQTR();
  static bool IsQTRCoverage();
  static bool IsQTRPerfo();
  /// True in any replay, with or without the tool.
  static bool IsQTRReplay();
};
