#include <optional>

#include "core/LoadTime.h"
#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/KYTSysSettingRepository.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

namespace {

enum TouchMode { kNoTouch = 0, kRightHanded = 1, kLeftHanded = 2 };

std::optional<int> touchMode;

HFONT StockFont() {
  return static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

int ReadIntSetting(const char* repositoryName, const char* attribute, int absent) {
  int value = absent;
  if (const auto* repository = KYTSysSettingRepository::GetRepository(repositoryName)) {
    repository->ReadAttr(attribute, &value);
  }
  return value;
}

TouchMode ReadTouchMode() {
  const auto asked = [](const char* word) { return SwitchMatches<"KYTTouchInteraction">(word); };
  if (asked("righthanded") || asked("1")) return kRightHanded;
  if (asked("lefthanded")) return kLeftHanded;
  if (ReadIntSetting("IVInteractions", "MultiTouch", 0) != 1) return kNoTouch;
  return ReadIntSetting("IVSensorialUser", "DominantHand", 1) > 0 ? kRightHanded : kLeftHanded;
}

bool ReadAdvancedToolBarPositioning() {
  if (IsSwitchSet<"NOKYTDLGADVANCEDTOOLBARPOSITIONING">()) return false;
  if (IsSwitchSet<"KYTDLGADVANCEDTOOLBARPOSITIONING">() || !l_KYTDialog::IsReplay()) return true;
  return RecordLevel("KYTDLGADVANCEDTOOLBARPOSITIONING") != 0;
}

}  // namespace

HFONT l_KYTDialog::hFont = StockFont();
HFONT l_KYTDialog::hUnderlinedFont = StockFont();
HFONT l_KYTDialog::hFontMenu = StockFont();
HFONT l_KYTDialog::hFontMenuBar = StockFont();
HFONT l_KYTDialog::hFontToolTip = StockFont();
HFONT l_KYTDialog::hFontFAT = StockFont();
// After the fonts, which are defined above in this file, so that it measures the font of the load.
const CSize l_KYTDialog::sDialogCharacterSize = GetTextMetricsW(hFont);

bool l_KYTDialog::KYTNlsTestIsActivated() {
  return IsSwitchSet<"KYTNlsTest">();
}

bool l_KYTDialog::RefreshedLook() {
  return IsSwitchSet<"KYTDLGREFRESHEDLOOK">();
}

bool l_KYTDialog::AdvancedToolBarPositioning() {
  static const bool advanced = ReadAdvancedToolBarPositioning();
  return advanced;
}

bool l_KYTDialog::ToolBarViewEnhancement() {
  return AtLoad().sToolBarViewEnhancement;
}

int l_KYTDialog::IsMultiTouch() {
  if (!touchMode) touchMode = ReadTouchMode();
  return *touchMode;
}

void KYTDlgSetMultiTouch(int mode) {
  touchMode = mode;
}

// The record questions are asked each time, unlike the switches: a replay ends and the user goes on, and a capture
// stores its levels after start-up, so an answer kept from the first call would go stale.
int l_KYTDialog::GetIADRecordLevel() {
  return RecordLevel("IADRecordLevel");
}

bool l_KYTDialog::IsReplay() {
  const KYTRecord* record = KYTRecord::GetMain();
  return record && record->IsReplay();
}

bool l_KYTDialog::IsCapture() {
  const KYTRecord* record = KYTRecord::GetMain();
  return record && record->IsCapture();
}
