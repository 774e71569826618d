/*
 * Decides how the application looks and behaves: its look, language flags, product options and DPI
 * scale. ChooseLook settles the look from the age of the record or a development switch, and a
 * capture then stores the levels in force. Functions such as IsToolbarsOnBottom and
 * NoMDIChildBorder read those levels back in a replay, so that it follows the captured session and
 * not the present settings.
 */
#include <algorithm>
#include <climits>

#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/Language.h"
#include "platform/system/Process.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"

using namespace wexlorn;

namespace {

using Application = l_KYTInteractiveApplication;

constexpr int kCurrentRecordLevel = 38;
/// Records older than this were captured when a setting still chose the look.
constexpr int kFixedLookRecordLevel = 24;
constexpr int kPercent = 100;

enum ProductSignature { kSignatureOn = 1, kSignatureForced = 2 };

/// An option of the product signature: on when its variable is 1, or else as the product's switch says.
template <SwitchName kVariable>
bool IsSignatureOption() {
  // Read once for each variable. With a product value of 1, the option is on while the variable is
  // unset and off when it is set to something other than 1; a value of 2 keeps it on regardless.
  static const int product = QZY_PRJ_LA_ISACTIVE_Q7Signature();
  return SwitchNumber<kVariable>() == 1 || product == kSignatureForced ||
         (product == kSignatureOn && !IsSwitchSet<kVariable>());
}

KYTUnicodeString LanguageOfThreadLocale() {
  // A buffer size of 0 asks for the length needed, which includes the terminating null. The
  // conversion from a C string below therefore stops at the right place.
  std::wstring name(GetLocaleInfoW(GetThreadLocale(), LOCALE_SENGLANGUAGE, nullptr, 0), L'\0');
  GetLocaleInfoW(GetThreadLocale(), LOCALE_SENGLANGUAGE, name.data(), static_cast<int>(name.size()));
  return name.c_str();
}

// Y3 implies Y2. Without the setting the mode stays "Y", and the recorded level decides: level 2
// turns LookY2 on as well, though GetUIClass goes on reporting 1.
void ChooseLookOfOldRecord() {
  KYTString demoMode = "Y";
  if (Application::FrameRepository) Application::FrameRepository->ReadSetting("DemoMode", &demoMode);
  Application::LookY3 = demoMode == "Y3";
  Application::LookY2 = Application::LookY3 || demoMode == "Y2";
  if (Application::LookY2) return;
  Application::sY1LookLevel = Y1LookLevel();
  Application::LookY2 = Application::sY1LookLevel >= 2;
}

void StoreBehaviourLevels() {
  StoreRecordLevel("Y1LookLevel", Application::sY1LookLevel);
  StoreRecordLevel("IADRecordLevel", kCurrentRecordLevel);
  // Stored as 2 or 1, not 1 or 0, to match the test for at least 2 in IsToolbarsOnBottom.
  StoreRecordLevel("KYTDLGTOOLBARSONBOTTOM", Application::IsToolbarsOnBottom() ? 2 : 1);
  if (IsSwitchSet<"KYTDlgDocumentResizeCapture">()) StoreRecordLevel("KYTDlgDocumentResizeCapture", 1);
  for (const char* level :
       {"KYTDLGADVANCEDTOOLBARPOSITIONING", "KYTDIALOGBOXCHECKER", "KYTDLGFILEDISPLAYBLOCKEDRECORDREPLAYSUPPORTED",
        "KYTDLGNOMDICHILDBORDER", "KYTDLGMDITABTILINGLIMITS", "KYTDLGROBOTPANELAVAIBLE", "KYTDlgRemoveClientEdge"}) {
    StoreRecordLevel(level, 1);
  }
}

struct Dpi {
  int system = USER_DEFAULT_SCREEN_DPI;
  int effective = USER_DEFAULT_SCREEN_DPI;
};

Dpi ReadDpi() {
  Dpi dpi;
  // A result of 0 leaves both values at the default of 96. For 144 the trace shows 144 * 100 / 96
  // = 150%.
  if (const int system = static_cast<int>(l_KYTDlgMfcAdvancedAPI::GetDpiForSystem())) {
    dpi = {system, system};
    Print("### Info: Windows HighDPI scaling factor %d%% => %d ppi\r\n", system * kPercent / USER_DEFAULT_SCREEN_DPI,
          system);
  }
  if (const int percentage = SwitchNumber<"KYTDlgDPIScaleRatio">().value_or(0); percentage > 0) {
    // Everything divides by the scale, so it never gets to 0.
    dpi.effective = std::max(1, std::min<int>(percentage, SHRT_MAX) * USER_DEFAULT_SCREEN_DPI / kPercent);
    Print("### Info: Virtual HighDPI scaling factor %d%% => %d ppi\r\n", percentage, dpi.effective);
  }
  return dpi;
}

}  // namespace

bool l_KYTInteractiveApplication::LookY2 = false;
bool l_KYTInteractiveApplication::LookY3 = false;
int l_KYTInteractiveApplication::sY1LookLevel = 0;
bool l_KYTInteractiveApplication::sImmersiveUI = false;
bool l_KYTInteractiveApplication::sCustomizedCaption = IsSwitchSet<"KYTDlgCustomizedCaption">();
bool l_KYTInteractiveApplication::IsJapanese = false;
bool l_KYTInteractiveApplication::IsChinese = false;
bool l_KYTInteractiveApplication::IsKorean = false;
bool l_KYTInteractiveApplication::IsFrench = false;
bool l_KYTInteractiveApplication::IsRussian = false;

// The names are compared exactly, and a language outside this list leaves all the flags false.
void l_KYTInteractiveApplication::ReadLanguage() {
  const KYTUnicodeString language = IsWindowsVista() ? ComputeLang() : LanguageOfThreadLocale();
  IsJapanese = language == L"Japanese";
  IsChinese = language == L"Chinese" || language == L"Simplified_Chinese";
  IsKorean = language == L"Korean";
  IsFrench = language == L"French";
  IsRussian = language == L"Russian" && IsWindowsVista();
}

int Y1LookLevel() {
  const KYTInteractiveApplication* application = Application::GetApplication();
  if (application && application->GetUIClass() > 1) return 1;
  // The conditional operator binds last, so the three tests together choose between 2 and 1.
  // Outside a replay the answer is 2; in a replay it takes a recorded level above 1 or the switch.
  return !l_KYTDialog::IsReplay() || RecordLevel("Y1LookLevel") > 1 || IsSwitchSet<"Y1LOOKLEVEL2">() ? 2 : 1;
}

void l_KYTInteractiveApplication::ChooseLook() {
  if (l_KYTDialog::IsReplay() && l_KYTDialog::GetIADRecordLevel() < kFixedLookRecordLevel) {
    ChooseLookOfOldRecord();
  } else {
    LookY2 = true;
  }
  // The override counts in a development stage alone, and any value other than these three leaves
  // the choice made above.
  const KYTUnicodeString asked = KYTDevelopmentStage() ? SwitchValue<"DIALOGLOOK">().value_or("") : "";
  if (asked == L"Y1" || asked == L"Y2" || asked == L"Y3") {
    LookY2 = asked != L"Y1";
    LookY3 = asked == L"Y3";
  }
  // Derived from LookY3, so it has to follow the override.
  sImmersiveUI = LookY3 && !IsSwitchSet<"KYTDLGY3TEST">();
  if (l_KYTDialog::IsCapture()) StoreBehaviourLevels();
}

int l_KYTInteractiveApplication::GetUIClass() {
  // LookY2 that comes from the recorded level is still reported as class 1; with a level of 0 or 1
  // it gives 2.
  if (LookY2 && sY1LookLevel > 1) return 1;
  if (LookY3) return 3;
  return LookY2 ? 2 : 1;
}

bool l_KYTInteractiveApplication::KYTAfrQ7Signature() {
  return IsSignatureOption<"KYTAfrQ7Signature">();
}

bool l_KYTInteractiveApplication::KYTAfrQ7SignatureOnlyTopSignature() {
  return IsSignatureOption<"KYTAfrQ7SignatureOnlyProductBarVindrel">();
}

bool l_KYTInteractiveApplication::KYTPngIconManagement() {
  return IsSignatureOption<"KYTDLGPNGICONACTIVATION">();
}

bool l_KYTInteractiveApplication::IsToolbarsOnBottom() {
  return l_KYTDialog::IsReplay() ? RecordLevel("KYTDLGTOOLBARSONBOTTOM") >= 2
                                 : IsSignatureOption<"KYTDlgToolbarsOnBottom">();
}

bool l_KYTInteractiveApplication::IsTabbedMDI() {
  // Decided at the first call and fixed for the process, so that call must come after the replay
  // mode is known. The switch goes first and outranks even the record: set to 0, it turns tabs off
  // in a replay too.
  static const bool tabbed = [] {
    if (IsSwitchSet<"KYTDlgTabbedMDI">()) return SwitchNumber<"KYTDlgTabbedMDI">() == 1;
    if (l_KYTDialog::IsReplay()) return RecordLevel("AFR_KALEIDO_SPIRE") >= 1;
    return IsSignatureOption<"KYTDlgTabbedMDI">() || KYTAfrQ7Signature();
  }();
  return tabbed;
}

// Outside a replay there is no border; a replay drops it only if the record holds the level.
bool l_KYTInteractiveApplication::NoMDIChildBorder() {
  return !l_KYTDialog::IsReplay() || RecordLevel("KYTDLGNOMDICHILDBORDER") >= 1;
}

// The DPI is read once, so later changes to the display or the switch go unnoticed. `systemDpi`
// may be null.
int l_KYTInteractiveApplication::GetDPIValue(int* systemDpi) {
  static const Dpi dpi = ReadDpi();
  if (systemDpi) *systemDpi = dpi.system;
  return dpi.effective;
}

// Includes the virtual scale: an effective 144 gives 144 / 96 = 1.5.
double l_KYTInteractiveApplication::GetDPIScaleRatio() {
  return static_cast<double>(GetDPIValue()) / USER_DEFAULT_SCREEN_DPI;
}

double GetDPIScaleRatio() {
  return Application::GetDPIScaleRatio();
}
