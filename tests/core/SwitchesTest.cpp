#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/record/KYTRecord.h"
#include "platform/system/KYTSettingRepository.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

void WriteSetting(const char* repository, const char* key, int value) {
  KYTSettingRepository::GetRepository(repository)->WriteSetting(key, &value);
}

void PrintTouchMode(const std::string& settings) {
  if (!settings.empty()) WriteSetting("IVInteractions", "MultiTouch", 1);
  if (settings == "left hand") WriteSetting("IVSensorialUser", "DominantHand", 0);
  std::printf("%d", l_KYTDialog::IsMultiTouch());
}

TEST(SwitchesTest, TheTouchModeComesFromTheVariableAndElseFromTheSettings) {
  const struct {
    const char* variable;
    const char* settings;
    const char* mode;
  } cases[] = {
      {"RightHanded", "left hand", "1"}, {"1", "", "1"},          {"LEFTHANDED", "", "2"}, {"2", "", "0"},
      {"2", "either hand", "1"},         {"2", "left hand", "2"},
  };
  for (const auto& [variable, settings, mode] : cases) {
    EXPECT_EQ(RunInChild({.variables = {{"KYTTouchInteraction", variable}}}, PrintTouchMode, settings).output, mode)
        << variable << ", " << settings;
  }
}

TEST(SwitchesTest, ATouchModeChosenBeforeTheFirstQueryOutranksTheVariable) {
  RUN_WITH_VARIABLES({"KYTTouchInteraction", "righthanded"});
  KYTDlgSetMultiTouch(2);
  EXPECT_EQ(l_KYTDialog::IsMultiTouch(), 2);
  KYTDlgSetMultiTouch(0);
  EXPECT_EQ(l_KYTDialog::IsMultiTouch(), 0);
}

constexpr char kAdvanced[] = "KYTDLGADVANCEDTOOLBARPOSITIONING";
constexpr char kNotAdvanced[] = "NOKYTDLGADVANCEDTOOLBARPOSITIONING";

bool IsPositioningAdvanced(const Variables& variables) {
  const auto print = [] { std::printf("%d", l_KYTDialog::AdvancedToolBarPositioning()); };
  return RunInChild({.variables = variables}, print).output.ends_with('1');
}

TEST(SwitchesTest, ToolBarPositioningIsAdvancedUnlessRefusedOrAbsentFromTheReplayedRecord) {
  EXPECT_TRUE(IsPositioningAdvanced({}));
  EXPECT_FALSE(IsPositioningAdvanced({{kAdvanced, "1"}, {kNotAdvanced, "1"}}));

  const std::string record = (TempFolder() / "record").string();
  const auto capture = [&](const char* level) {
    const auto store = [](const std::string& name) {
      KYTRecord::GetMain()->SetSoftwareRecordLevel(name.c_str(), 1);
      std::exit(0);
    };
    RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}, .mayExit = true}, store, level);
  };
  capture("AnotherLevel");
  EXPECT_FALSE(IsPositioningAdvanced({{"KYTRECORDREPLAY", record}}));
  EXPECT_TRUE(IsPositioningAdvanced({{"KYTRECORDREPLAY", record}, {kAdvanced, "1"}}));
  capture(kAdvanced);
  EXPECT_TRUE(IsPositioningAdvanced({{"KYTRECORDREPLAY", record}}));
}

}  // namespace
}  // namespace wexlorn::test
