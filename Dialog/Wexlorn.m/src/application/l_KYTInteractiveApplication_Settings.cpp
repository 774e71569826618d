#include "platform/system/KYTSettingNotif.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

namespace {

constexpr const char* kSmallIcons = "small";
constexpr const char* kNormalIcons = "normal";

KYTString ReadFrameSetting(const char* key, KYTString value) {
  if (KYTSettingRepository* repository = l_KYTInteractiveApplication::FrameRepository)
    repository->ReadSetting(key, &value);
  return value;
}

bool ReadFrameFlag(const char* key, bool absent) {
  return ReadFrameSetting(key, absent ? "TRUE" : "FALSE").ToUpper() == "TRUE";
}

}  // namespace

KYTSettingRepository* l_KYTInteractiveApplication::DialogPosition = nullptr;
KYTSysPreferenceRepository* l_KYTInteractiveApplication::DialogBoxW = nullptr;
KYTSettingRepository* l_KYTInteractiveApplication::FrameRepository = nullptr;
KYTSysPreferenceRepository* l_KYTInteractiveApplication::DialogEditStack = nullptr;
KYTString l_KYTInteractiveApplication::EditStack = "settings";
KYTString l_KYTInteractiveApplication::IconSize = kNormalIcons;
bool l_KYTInteractiveApplication::LongHelpIsDisplayedAutomatically = false;
bool l_KYTInteractiveApplication::sNoBusyCursorOnContextualMenu = false;
bool l_KYTInteractiveApplication::sNoBusyCursorOnEscape = false;

void l_KYTInteractiveApplication::InitLook() {
  DialogPosition = KYTSettingRepository::GetRepository("DialogPosition");
  DialogBoxW = KYTSysPreferenceRepository::GetPreferenceRepository("DialogBox");
  FrameRepository = KYTSettingRepository::GetRepository("FrameGeneral");
  ReadFrameRepository();
  AddCallback(FrameRepository, KYTSettingRepository::Repository_Modified(), &FrameRepositoryReloaded);
  if (EditStack == "settings") DialogEditStack = KYTSysPreferenceRepository::GetPreferenceRepository("DialogEditStack");
  ChooseLook();
}

void l_KYTInteractiveApplication::ReadFrameRepository() {
  IconSize = ReadFrameSetting("IconSize", kNormalIcons);
  KYTDlgToolBar::LockToolBars(ReadFrameFlag("ToolBarsAreLocked", false) ? 1 : 0);
  LongHelpIsDisplayedAutomatically = ReadFrameFlag("LongHelpIsDisplayedAutomatically", true);
  l_KYTDlgControl::InitButtonRatio(FrameRepository);
  sNoBusyCursorOnContextualMenu = ReadFrameFlag("NoBusyCursorOnContextualMenu", false);
  sNoBusyCursorOnEscape = ReadFrameFlag("NoBusyCursorOnEscape", false);
}

void l_KYTInteractiveApplication::FrameRepositoryReloaded(KYTNotification* notification) {
  const auto* change = KYTSysDynamicCast<KYTSettingNotif>(notification);
  if (!change || change->GetName() != KYTSettingNotif::kReloaded) return;
  const bool hadNormalIcons = IconSize == kNormalIcons;
  ReadFrameRepository();
  if (hadNormalIcons && IconSize == kSmallIcons && !l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    l_KYTDlgBmp::SwitchSearchPriorityFromNormalToSmall();
  }
}

void l_KYTInteractiveApplication::SetIconSize(KYTDlgIconSize size) {
  if (size == KYTDlgIconSmall) IconSize = kSmallIcons;
  if (size == KYTDlgIconNormal) IconSize = kNormalIcons;
}

void l_KYTInteractiveApplication::SaveRepositories() {
  if (DialogPosition) DialogPosition->SaveRepository();
  if (DialogBoxW) DialogBoxW->SaveRepository();
  if (DialogEditStack) DialogEditStack->SaveRepository();
}

void l_KYTInteractiveApplication::SaveAndForgetRepositories() {
  SaveRepositories();
  DialogPosition = FrameRepository = nullptr;
  DialogBoxW = DialogEditStack = nullptr;
}
