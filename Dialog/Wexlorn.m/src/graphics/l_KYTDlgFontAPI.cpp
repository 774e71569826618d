/*
 * Turns the new font API on by its switch or by the PerMonitorV2 mode.
 */
#include "wexlorn/graphics/l_KYTDlgFontAPI.h"

#include "core/Switches.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"

bool l_KYTDlgFontAPI::IsNewFontAPIActivated() {
  return wexlorn::IsSwitchSet<"KYTDlgNewFontAPI">() ||
         KYTDlgHighDPISettings::HighDPIMode() == KYTDlgHighDPISettings::PerMonitorV2;
}
