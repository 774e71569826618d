/*
 * Chooses the newer image path, once per process, if its switch is set or high DPI is not off.
 */
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"

#include "core/Switches.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"

bool l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() {
  static const bool activated = wexlorn::IsSwitchSet<"KYTDlgNewBitmapAPI">() ||
                                KYTDlgHighDPISettings::HighDPIMode() != KYTDlgHighDPISettings::Off;
  return activated;
}
