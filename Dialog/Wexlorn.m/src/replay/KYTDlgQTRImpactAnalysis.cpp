/*
 * Answers whether a QTR, coverage, perfo or replay run is under way, mostly by forwarding to the
 * versioning and dialog classes.
 */
#include "wexlorn/replay/KYTDlgQTRImpactAnalysis.h"

#include "core/Switches.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

bool KYTDlgQTRImpactAnalysis::IsQTR() {
  return l_KYTDlgVersioning::IsRunningQTR();
}

bool KYTDlgQTRImpactAnalysis::IsQTRCoverage() {
  return IsQTR() &&
         (IsSwitchSet<"MemoryCheckCoverage">() || SwitchValue<"WEM_QTR_EXECTOOL">().value_or("") == L"QZCov");
}

bool KYTDlgQTRImpactAnalysis::IsQTRPerfo() {
  return l_KYTDlgVersioning::IsRunningPerfoQTR();
}

// The first call fixes the answer for the rest of the process.
bool KYTDlgQTRImpactAnalysis::IsQTRReplay() {
  static const bool isReplay = l_KYTDialog::IsReplay();
  return isReplay;
}
