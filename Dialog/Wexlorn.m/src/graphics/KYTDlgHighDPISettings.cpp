/*
 * Settles the process's high-DPI settings once and keeps them until it ends. The first accessor
 * called makes Current() build a Settings value: from the record's levels in a replay, and from
 * the switches otherwise. The second route also stores the levels that the first one reads back,
 * so the two must keep using the same level names.
 */
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"

#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

namespace {

using Mode = KYTDlgHighDPISettings::Mode;

constexpr const char* kOffLevel = "KYTDLGHIGHDPI_OFF";
constexpr const char* kOnLevel = "KYTDLGHIGHDPI_ON";
constexpr const char* kUnawareLevel = "PROCESS_HIGHDPI_AWARE_OFF";
constexpr const char* kAwareLevel = "PROCESS_HIGHDPI_AWARE_ON";

struct Settings {
  Mode mode;
  bool processAware;
  bool suspendedForRecord;
  bool showInfo;
};

// The record knows two modes only: PerMonitorV2 is stored as KYTDLGHIGHDPI_ON and so comes back as
// Mode::On. Without an awareness level the process counts as unaware.
Settings ReadFromRecord() {
  return {.mode = RecordLevel(kOffLevel) ? Mode::Off : Mode::On,
          .processAware = !RecordLevel(kUnawareLevel) && RecordLevel(kAwareLevel),
          .suspendedForRecord = true,
          .showInfo = true};
}

// The OFF switch wins over whatever KYTDlgHighDPI says.
Mode ReadMode() {
  if (IsSwitchSet<"KYTDlgHighDPI_OFF">()) return Mode::Off;
  return SwitchMatches<"KYTDlgHighDPI">("v2") ? Mode::PerMonitorV2 : Mode::On;
}

Settings ReadFromEnvironment() {
  const bool capturing = l_KYTDialog::IsCapture();
  const bool refused = IsSwitchSet<"QZNOTSETPROCESSDPIAWARE">();
  const bool asked = IsSwitchSet<"QZSETPROCESSDPIAWARE">();
  const Mode mode = ReadMode();
  // A refusal beats a request. With neither, a capture is unaware and marked as suspended, while
  // an ordinary run is aware; a capture with QZSETPROCESSDPIAWARE is aware and not suspended.
  const Settings settings = {.mode = mode,
                             .processAware = !refused && (asked || !capturing),
                             .suspendedForRecord = capturing && !refused && !asked,
                             .showInfo = capturing || (mode != Mode::Off && IsSwitchSet<"KYTDlgHighDPIShowInfo">())};
  StoreRecordLevel(mode == Mode::Off ? kOffLevel : kOnLevel, 1);
  StoreRecordLevel(settings.processAware ? kAwareLevel : kUnawareLevel, 1);
  return settings;
}

const Settings& Current() {
  static const Settings settings = l_KYTDialog::IsReplay() ? ReadFromRecord() : ReadFromEnvironment();
  return settings;
}

}  // namespace

Mode KYTDlgHighDPISettings::HighDPIMode() {
  return Current().mode;
}

// Scaling is on by default, so KYTDlgHighDPIAutomaticScaling has nothing to add. Like every accessor, this one reads
// the settings first, so that a capture has their record levels whichever is asked first.
bool KYTDlgHighDPISettings::HighDPIAutomaticScaling() {
  static_cast<void>(Current());
  return !IsSwitchSet<"KYTDlgHighDPIAutomaticScaling_OFF">();
}

bool KYTDlgHighDPISettings::IsProcessAware() {
  return Current().processAware;
}

bool KYTDlgHighDPISettings::DPIAwarenessSuspendedForRecord() {
  return Current().suspendedForRecord;
}

bool KYTDlgHighDPISettings::HighDPIShowInfo() {
  return Current().showInfo;
}
