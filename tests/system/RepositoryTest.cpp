/*
 * Exercises the stores for settings and preferences against real files: types, limits, sharing
 * between processes, damage, notifications and levels of administration. The helpers work on one
 * settings store, "Frame", and one preference store, "Boxes", whose files lie in temporary
 * folders. Tests write a file with WriteLevel, act on the store and look at the values or at the
 * saved file. Child processes stand for a restart, a second program or one that is killed, because
 * within a process the store is shared by name.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/Environment.h"
#include "platform/system/KYTSettingNotif.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "platform/system/KYTSysSettingRepository.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"

namespace wexlorn::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

KYTSettingRepository& Settings() {
  return *KYTSettingRepository::GetRepository("Frame");
}

KYTSysPreferenceRepository& Preferences() {
  return *KYTSysPreferenceRepository::GetPreferenceRepository("Boxes");
}

// Puts the entries between the header and the closing "end" line, both of which a file needs to
// count as whole.
void WriteLevel(const std::filesystem::path& folder, const std::string& entries) {
  WriteTempFile(folder / "Frame.KYTSettings", "wexlorn-settings 1\n" + entries + "\nend\n");
}

// Gives -1 when nothing could be read, since a failed read leaves the variable as it was.
int Number(const char* key) {
  int value = -1;
  Settings().ReadSetting(key, &value);
  return value;
}

bool Write(const char* key, int value) {
  return Settings().WriteSetting(key, &value) == 1;
}

KYTSettingInfo Info(const char* key) {
  KYTSettingInfo info;
  Settings().GetInfo(key, &info);
  return info;
}

// Stays '?' for a setting that the repository does not know.
char LockState(const char* key) {
  char state = '?';
  Info(key).GetLock(state);
  return state;
}

constexpr std::array<std::int32_t, 3> kLongs{INT32_MIN, 0, INT32_MAX};
constexpr std::array<std::int16_t, 2> kShorts{INT16_MIN, 100};
// 1.3 and a third have no exact binary form, so they come back equal only if enough digits are
// written.
constexpr std::array kFloats{1.3F, 1.0F / 3, std::numeric_limits<float>::max()};
// An empty text, one that looks like a number, and one with quotes, a line break and a line
// starting like the end mark of the file.
const std::array<KYTUnicodeString, 3> kTexts{"", "12", "\"é\"\r\nend\\"};

TEST(Repository, EveryTypeSurvivesARestart) {
  // Written in a child, so that the reads below can find the values nowhere but in the files.
  RunInChild({}, [] {
    Settings().WriteSetting("Longs", kLongs.data(), 3);
    Settings().WriteSetting("Floats", kFloats.data(), 3);
    Preferences().WritePreference("Main/a \"b\" = c.rect", kShorts.data(), 2);
    Preferences().WritePreference("Texts", kTexts.data(), 3);
    EXPECT_EQ(Settings().SaveRepository(nullptr), 0);
    EXPECT_EQ(Preferences().SaveRepository(nullptr), 0);
  });

  std::array<std::int32_t, 3> longs{};
  std::array<std::int16_t, 2> shorts{};
  std::array<float, 3> floats{};
  std::array<KYTUnicodeString, 3> texts;
  EXPECT_EQ(KYTSysSettingRepository::GetRepository("Frame", 0)->ReadAttr("Longs", longs.data(), 3), 3);
  EXPECT_EQ(Settings().ReadSetting("Floats", floats.data(), 3), 3);
  EXPECT_EQ(Preferences().ReadPreference("Main/a \"b\" = c.rect", shorts.data(), 2), 2);
  EXPECT_EQ(Preferences().ReadPreference("Texts", texts.data(), 3), 3);
  EXPECT_EQ(longs, kLongs);
  EXPECT_EQ(shorts, kShorts);
  EXPECT_EQ(floats, kFloats);
  EXPECT_EQ(texts, kTexts);
}

// A read converts either all the values asked for or none. "Pair" holds 1 and 70000, and since
// 70000 is beyond the 32767 of a 16-bit number, the 1 is not stored either.
TEST(Repository, AReadNeverOverrunsAndAFailedOneLeavesTheValues) {
  WriteLevel(SettingsFolder(), "\"Pair\" = 1 70000\n\"Ratio\" = 1.5\n\"Text\" = \"1\"\n\"Huge\" = 1e300");
  std::array<std::int16_t, 2> shorts{7, 7};
  KYTString text = "kept";
  for (const char* key : {"Pair", "Ratio", "Text", "Missing"})
    EXPECT_EQ(Settings().ReadSetting(key, shorts.data(), 2), 0);
  // A missing preference gives -1, where a missing setting gives 0.
  EXPECT_EQ(Preferences().ReadPreference("Missing", shorts.data(), 2), -1);
  EXPECT_THAT(shorts, Each(7));
  EXPECT_EQ(Settings().ReadSetting("Pair", &text), 0);
  EXPECT_EQ(text, "kept");
  float ratio = 1;
  // 1e300 is beyond the largest float, about 3.4e38.
  EXPECT_EQ(Settings().ReadSetting("Huge", &ratio), 0);

  std::array<int, 3> numbers{7, 7, 7};
  // Asked for one value, it stores one and leaves the rest of the array alone. Asked for three, it
  // returns the two that exist.
  EXPECT_EQ(Settings().ReadSetting("Pair", numbers.data(), 1), 1);
  EXPECT_THAT(numbers, ElementsAre(1, 7, 7));
  EXPECT_EQ(Settings().ReadSetting("Pair", numbers.data(), 3), 2);
}

TEST(Repository, IsSharedByNameAndStaysInItsFolder) {
  // Names differing only in case lead to the same object.
  EXPECT_EQ(KYTSettingRepository::GetRepository("FRAME"), &Settings());
  // A name that holds a path is refused, so a store cannot reach a file outside its folder.
  EXPECT_EQ(KYTSettingRepository::GetRepository("..\\Frame"), nullptr);
  EXPECT_EQ(KYTSysPreferenceRepository::GetPreferenceRepository(""), nullptr);
}

// Whenever the kill strikes, the file must hold one of the two texts entire, never a mixture or a
// part. The texts are long, so that a save takes time enough to be interrupted.
TEST(Repository, AKillDuringASaveLeavesAWholeFile) {
  constexpr int kLength = 500'000;
  for (int round = 0; round < 3; ++round) {
    Child saver({}, [] {
      const KYTUnicodeString texts[] = {KYTUnicodeString(L'a', kLength), KYTUnicodeString(L'b', kLength)};
      for (bool second = false;; second = !second) {
        Preferences().WritePreference("Big", &texts[second]);
        Preferences().SaveRepository();
        // Appears after both texts have been saved once, so a whole file exists before the kill.
        if (second) WriteTempFile("saved", "");
      }
    });
    ASSERT_TRUE(WaitUntil([] { return std::filesystem::exists(TempFolder() / "saved"); }));
    EXPECT_EQ(saver.Kill().errors, "");
    // Otherwise the next round would find it at once and kill its child before the first save.
    std::filesystem::remove(TempFolder() / "saved");

    RunInChild({}, [] {
      KYTString text;
      EXPECT_EQ(Preferences().ReadPreference("Big", &text), 1);
      EXPECT_TRUE(text == std::string(kLength, 'a') || text == std::string(kLength, 'b'));
    });
  }
}

// A save puts this process's own changes onto the file as it is at that moment. "Theirs" keeps the
// 3 written in the meantime, although 1 was there before, and "Reset" goes although the other file
// still has it.
TEST(Repository, ASaveKeepsWhatAnotherProcessSaved) {
  WriteLevel(SettingsFolder(), "\"Theirs\" = 1\n\"Reset\" = 1");
  Write("Ours", 2);
  Settings().ResetToAdminValues("Reset", 1);
  WriteLevel(SettingsFolder(), "\"Theirs\" = 3\n\"Reset\" = 1");
  ASSERT_EQ(Settings().SaveRepository(), 0);
  EXPECT_EQ(ReadTempFile(SettingsFolder() / "Frame.KYTSettings"),
            "wexlorn-settings 1\n\"Ours\" = 2\n\"Theirs\" = 3\nend\n");
}

TEST(Repository, AWriteOrAResetHoldsEvenWhenOnlyTheFileDiffers) {
  WriteLevel(SettingsFolder(), "\"Width\" = 1");
  ASSERT_EQ(Number("Width"), 1);
  WriteLevel(SettingsFolder(), "\"Width\" = 2\n\"Reset\" = 2");
  // For this process the value was 1 already, yet the write has to win over the 2 now in the file.
  Write("Width", 1);
  // "Reset" was not in the file when it was first read, and must go all the same.
  Settings().ResetToAdminValues("Reset", 1);
  ASSERT_EQ(Settings().SaveRepository(), 0);
  EXPECT_EQ(ReadTempFile(SettingsFolder() / "Frame.KYTSettings"), "wexlorn-settings 1\n\"Width\" = 1\nend\n");
}

TEST(Repository, ProcessesThatSaveAtOnceLoseNothing) {
  static constexpr int kSaves = 40;
  const Child::BodyWithArgument saveMany = [](const std::string& name) {
    // Each child announces itself with a file and waits for the other's, so that their saves
    // overlap.
    WriteTempFile(name, "");
    ASSERT_TRUE(WaitUntil([] { return exists(TempFolder() / "a") && exists(TempFolder() / "b"); }));
    for (int save = 0; save < kSaves; ++save) {
      Write((name + std::to_string(save)).c_str(), save);
      EXPECT_EQ(Settings().SaveRepository(), 0);
    }
  };
  Child first({}, saveMany, "a");
  // Runs to its end before returning, while the first child works beside it. That one must be
  // waited for too before the 80 keys are checked.
  RunInChild({}, saveMany, "b");
  first.Wait();
  for (int save = 0; save < kSaves; ++save) {
    for (const char* name : {"a", "b"}) ASSERT_EQ(Number((name + std::to_string(save)).c_str()), save) << name;
  }
}

TEST(Repository, ADamagedFileIsReportedAndSetAside) {
  // In turn: no end mark, a malformed number, a number mixed with a text, an unknown format
  // number, and nothing at all. The suffix counts up because the files set aside earlier are still
  // there.
  const std::pair<const char*, const char*> cases[] = {
      {".damaged", "wexlorn-settings 1\n\"Key\" = 12"},
      {".damaged2", "wexlorn-settings 1\n\"Key\" = 1x\nend\n"},
      {".damaged3", "wexlorn-settings 1\n\"Key\" = 1 \"a\"\nend\n"},
      {".damaged4", "wexlorn-settings 2\n\"Key\" = 1\nend\n"},
      {".damaged5", ""},
  };
  CapturedOutput errors(stderr);
  for (const auto& [suffix, bytes] : cases) {
    auto file = WriteTempFile(SettingsFolder() / "Frame.KYTSettings", bytes);
    Settings().Reload();
    // Not even the readable entries of a damaged file are used.
    EXPECT_EQ(Number("Key"), -1) << bytes;
    Write("Key", 5);
    EXPECT_EQ(Settings().SaveRepository(), 0);
    EXPECT_THAT(errors.Take(), HasSubstr(suffix));
    // Path's += adds the suffix to the file name itself, without a separator. The damaged bytes
    // must be kept unchanged.
    EXPECT_EQ(ReadTempFile(file += suffix), bytes);
  }
}

TEST(Repository, AFailedSaveSaysSoAndCanBeRepeated) {
  const auto obstacle = WriteTempFile("folder", "");
  // The folder to save into would lie below a plain file, so it cannot be made until that file is
  // removed.
  WriteEnvironment("KYTUserSettingPath", (obstacle / "below").native());
  Write("Key", 5);
  EXPECT_LT(Settings().SaveRepository(), 0);
  std::filesystem::remove(obstacle);
  // The failed save must have kept the change as unsaved, or this one would have nothing to write.
  EXPECT_EQ(Settings().SaveRepository(), 0);
  Settings().Reload();
  EXPECT_EQ(Number("Key"), 5);
}

TEST(Repository, PublishesChangesAndReloads) {
  KYTEventSubscriber subscriber;
  std::vector<KYTString> heard;
  subscriber.AddCallback(&Settings(), KYTSettingRepository::Repository_Modified(), [&](KYTNotification* notification) {
    heard.push_back(dynamic_cast<KYTSettingNotif&>(*notification).GetName());
  });
  Write("Key", 1);
  // The same value again is no change and is not announced, so just one "Updated" is heard.
  Write("Key", 1);
  WriteLevel(SettingsFolder(), "\"Key\" = 2");
  Settings().Reload();
  EXPECT_THAT(heard, ElementsAre("Updated", "Reloaded"));
  EXPECT_EQ(Number("Key"), 2);
}

// Sets two reference levels above the user's own file. The company comes first and its lock on
// "Fixed" holds against the team's value, while for the unlocked "Preset" the later team wins.
class LevelsTest : public testing::Test {
 protected:
  LevelsTest() {
    WriteLevel(company, "locked \"Fixed\" = 1\n\"Preset\" = 1");
    WriteLevel(team, "\"Fixed\" = 2\n\"Preset\" = 2");
    // The members declared below are already initialised when the body of the constructor runs.
    WriteEnvironment("KYTReferenceSettingPath", company.native() + L";" + team.native());
  }

  static KYTUnicodeString Origin(const char* key) {
    KYTString* origin = nullptr;
    EXPECT_EQ(Info(key).GetOrigineValue(origin), 0);
    // The string handed out belongs to the caller; a null one means that no reference level has
    // the setting.
    const std::unique_ptr<KYTString> owned(origin);
    return owned ? *owned : "none";
  }

  const std::filesystem::path company = TempFolder() / "company";
  const std::filesystem::path team = TempFolder() / "team";
};

TEST_F(LevelsTest, AUserOverridesPresetsButNotLocks) {
  WriteLevel(SettingsFolder(), "\"Fixed\" = 3\n\"Preset\" = 3\nlocked \"Own\" = 3");
  EXPECT_FALSE(Write("Fixed", 4));
  EXPECT_EQ(Number("Fixed"), 1);
  EXPECT_EQ(Number("Preset"), 3);
  Settings().ResetToAdminValues("Preset", 1);
  // The reset uncovers the team's value, the nearest one above the user, and not the company's 1.
  EXPECT_EQ(Number("Preset"), 2);

  // r is locked by a level above, o is locked in the level's own file, and v is free. An ordinary
  // user gets small letters, an administrator capitals.
  EXPECT_EQ((std::string{LockState("Fixed"), LockState("Own"), LockState("Preset")}), "rov");
  EXPECT_LT(Info("Preset").Lock(), 0);
  EXPECT_EQ(Origin("Fixed"), company.native());
  EXPECT_EQ(Origin("Preset"), team.native());
  EXPECT_EQ(Origin("Own"), L"none");
}

TEST_F(LevelsTest, AnAdministratorLocksForTheLevelsBelow) {
  // Names the team's folder in other case and with a slash at its end. It must still be recognised
  // as a reference level, which makes this process its administrator.
  WriteEnvironment("KYTUserSettingPath", (TempFolder() / "TEAM/").native());
  EXPECT_EQ(LockState("Fixed"), 'R');
  // The lock was set by the company, and the team below cannot lift it.
  EXPECT_LT(Info("Fixed").Unlock(), 0);
  EXPECT_EQ(LockState("InCode"), '?');
  int inCode = 9;
  // No file has this setting. Reading it with a value in hand makes it known to the repository,
  // which can then lock it.
  Settings().ReadSetting("InCode", &inCode);
  EXPECT_EQ(LockState("InCode"), 'V');
  EXPECT_EQ(Info("InCode").Lock(), 0);
  EXPECT_EQ(Info("Preset").Lock(), 0);
  EXPECT_TRUE(Write("Preset", 5));
  EXPECT_EQ(LockState("Preset"), 'O');
  EXPECT_EQ(Info("Preset").Unlock(), 0);
  ASSERT_EQ(Settings().SaveRepository(), 0);

  WriteEnvironment("KYTUserSettingPath", (TempFolder() / "user").native());
  // The lock took the 9 given in code into the team's file, so a user now gets it in place of the
  // -1 that Number starts from.
  EXPECT_EQ(Number("InCode"), 9);
  EXPECT_EQ(LockState("InCode"), 'r');
  EXPECT_EQ(LockState("Preset"), 'v');
}

TEST_F(LevelsTest, ADamagedLevelIsIgnoredAndLeftInPlace) {
  const auto file = WriteTempFile(team / "Frame.KYTSettings", "rubbish");
  CapturedOutput errors(stderr);
  // With the team's file unreadable, the company's value shows through.
  EXPECT_EQ(Number("Preset"), 1);
  EXPECT_THAT(errors.Take(), HasSubstr("damaged"));
  // Unlike a damaged file of the user's own, one of a reference level is neither renamed nor
  // replaced.
  EXPECT_EQ(ReadTempFile(file), "rubbish");
}

}  // namespace
}  // namespace wexlorn::test
