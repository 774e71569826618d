/*
 * Drives the lock button against real settings files, to see how the place where a setting is
 * locked decides the state, sensitivity and visibility of the button. A test first writes the
 * files of its levels and points the environment variables at them, then describes a setting and
 * builds the lock from that description. Which folder is the user's own decides the role: if it is
 * also one of the reference levels the user is an administrator there, otherwise an ordinary user.
 * Clicks go through the simulated mouse, and the result is read back from the setting as well as
 * from the button.
 */
#include <filesystem>
#include <string>

#include "platform/system/KYTSettingRepository.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

bool InMenu() {
  GUITHREADINFO info{};
  // Windows requires the size to be filled in before the call, which fails otherwise. Thread 0
  // stands for the foreground thread.
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(0, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

using testing::ElementsAre;

// The settings come from a company level, which locked "Fixed", and from the user's own file.
class LockTest : public DialogBoxTest {
 protected:
  static std::filesystem::path Company() { return TempFolder() / "company"; }

  static void WriteLevel(const std::filesystem::path& folder, const std::string& entries) {
    // The name of the file without its extension is the name under which Settings() asks for the
    // repository.
    WriteTempFile(folder / "Frame.KYTSettings", "wexlorn-settings 1\n" + entries + "\nend\n");
  }

  static KYTSettingRepository& Settings() { return *KYTSettingRepository::GetRepository("Frame"); }

  /// Describes a setting that the code reads, with that default.
  static KYTSettingInfo Declared(const char* key) {
    int value = 1;
    // The read makes the setting known together with its default of 1, so a key that stands in no
    // file can still be described and locked.
    Settings().ReadSetting(key, &value);
    return Described(key);
  }

  static KYTSettingInfo Described(const char* key) {
    KYTSettingInfo info;
    Settings().GetInfo(key, &info);
    return info;
  }

  static char StateOf(const KYTSettingInfo& info) {
    // The question mark survives if GetLock sets nothing, so a failed read cannot pass for one of
    // the real states.
    char state = '?';
    info.GetLock(state);
    return state;
  }
};

// An administrator of the company's level: the user folder is that level's.
#define AS_ADMINISTRATOR()                       \
  WriteLevel(Company(), "locked \"Fixed\" = 1"); \
  RUN_WITH_VARIABLES({"KYTReferenceSettingPath", Company().string()}, {"KYTUserSettingPath", Company().string()})

// An administrator of a team, below the company.
#define AS_TEAM_ADMINISTRATOR()                                                           \
  WriteLevel(Company(), "locked \"Fixed\" = 1");                                          \
  WriteLevel(TempFolder() / "team", "");                                                  \
  const std::string levels = Company().string() + ";" + (TempFolder() / "team").string(); \
  RUN_WITH_VARIABLES({"KYTReferenceSettingPath", levels}, {"KYTUserSettingPath", (TempFolder() / "team").string()})

TEST_F(LockTest, ALockFromAboveChecksTheButtonAndDisablesWhatItGuards) {
  AS_TEAM_ADMINISTRATOR();
  auto* lock = new KYTDlgLock(dialog, "Lock", Described("Fixed"));
  auto* guarded = new KYTDlgEditor(dialog, "Guarded");
  // The editor is associated after the lock has taken its state, and must still be disabled at
  // once.
  lock->AddAssociatedDialog(guarded);

  EXPECT_EQ(lock->GetState(), KYTDlgCheck);
  EXPECT_EQ(lock->IsSetSensitivity(), 0);
  EXPECT_EQ(guarded->IsSetSensitivity(), 0);
  unsigned sensitivity = 0;
  EXPECT_EQ(lock->GetAssociatedDialogSensitivity(sensitivity), 0);
  EXPECT_EQ(sensitivity, KYTDlgDisable);
}

TEST_F(LockTest, CopyPathShowsTheFolderThatAResetWouldReadAndClosesWithEscape) {
  AS_TEAM_ADMINISTRATOR();
  auto* lock = new KYTDlgLock(dialog, "Lock", Described("Fixed"));
  Show(*dialog);

  // The reaction has to be in place before the right click, because an open menu runs its own
  // message loop and the test could not press keys after it.
  ModalDriver driver;
  driver.When(InMenu, [] {
    // Nothing is selected when the menu opens, so Down moves to its first item and Return chooses
    // it.
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN);
  });
  mouse.Click(*lock, Button::Right);
  ASSERT_TRUE(WaitUntil([] { return FindWindowW(nullptr, L"Copy Path") != nullptr; }));
  auto* editor = dynamic_cast<KYTDlgEditor*>(KYTCommand::FromPath(lock->GetPath() + "/InformationPanel/Editor"));
  ASSERT_TRUE(editor);
  // The path is that of the company, which holds the lock, and not that of the team, whose
  // administrator is asking.
  EXPECT_EQ(std::filesystem::path(editor->GetText().c_str()), Company());

  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([] { return !FindWindowW(nullptr, L"Copy Path"); }));
  // The panel was a child of the lock, so the count also shows that closing it removed the command
  // and not just the window.
  EXPECT_EQ(lock->GetChildCount(), 1);
}

TEST_F(LockTest, AnAdministratorLocksByAClickAndTheFatherHearsIt) {
  AS_ADMINISTRATOR();
  const KYTSettingInfo setting = Declared("Free");
  // 'V' is the state of a setting that is free here, and 'O' that of one locked at the
  // administrator's own level.
  ASSERT_EQ(StateOf(setting), 'V');
  auto* lock = new KYTDlgLock(dialog, "Lock", setting);
  lock->SetTitle("Locked");
  std::vector<unsigned> heard;
  // The state is read inside the callback, so the list proves that the button had already changed
  // when the father was told.
  dialog->AddCallback(lock, lock->GetChkBModifyNotification(), [&] { heard.push_back(lock->GetState()); });
  EXPECT_EQ(lock->GetState(), KYTDlgUncheck);
  EXPECT_NE(lock->IsSetSensitivity(), 0);
  Show(*dialog);

  mouse.Click(*lock);
  EXPECT_EQ(StateOf(setting), 'O');
  mouse.Click(*lock);
  EXPECT_EQ(StateOf(setting), 'V');
  EXPECT_THAT(heard, ElementsAre(KYTDlgCheck, KYTDlgUncheck));
}

TEST_F(LockTest, SettingsInDifferentStatesAreAllLockedByTheSetUp) {
  AS_ADMINISTRATOR();
  KYTSettingInfo settings[] = {Declared("First"), Declared("Second")};
  // Only the second setting is locked beforehand, which leaves the two in different states when
  // the button is built.
  ASSERT_EQ(settings[1].Lock(), 0);
  // Building the button is enough to change the settings: the first goes from free to locked
  // without a click.
  auto* lock = new KYTDlgLock(dialog, "Lock", settings, 2);

  EXPECT_EQ(lock->GetState(), KYTDlgCheck);
  EXPECT_EQ(StateOf(settings[0]), 'O');
  EXPECT_EQ(StateOf(settings[1]), 'O');
}

TEST_F(LockTest, AUsersOwnLockHidesTheButton) {
  WriteLevel(SettingsFolder(), "locked \"Own\" = 3");
  // Takes the reference path away, so there is no level above the user's own folder.
  RUN_WITH_VARIABLES({"KYTReferenceSettingPath", std::nullopt});
  auto* lock = new KYTDlgLock(dialog, "Lock", Described("Own"));
  EXPECT_EQ(lock->GetVisibility(), KYTDlgHide);
  EXPECT_EQ(lock->GetState(), KYTDlgCheck);
}

TEST_F(LockTest, AnAdministratorSeesAUsersLockWithItsOwnIconOnly) {
  WriteLevel(Company(), "\"Other\" = 1");
  WriteLevel(SettingsFolder(), "locked \"Own\" = 3");
  // The lock is in the user's folder as in the test before, but with a reference level present the
  // button is shown and disabled, not hidden.
  RUN_WITH_VARIABLES({"KYTReferenceSettingPath", Company().string()});
  auto* lock = new KYTDlgLock(dialog, "Lock", Described("Own"));
  EXPECT_EQ(lock->GetVisibility(), KYTDlgShow);
  EXPECT_EQ(lock->IsSetSensitivity(), 0);
  KYTString normal;
  KYTString selected;
  KYTString focused;
  lock->GetIconName(normal, selected, focused);
  EXPECT_EQ(normal, "CheckLock");
  EXPECT_EQ(selected, "none");
  EXPECT_EQ(focused, "none");
}

// The host may delete the lock from inside the visibility notification that showing it sends.
TEST_F(LockTest, ALockDeletedWhileItsLookShowsItIsLeftAlone) {
  auto* lock = new KYTDlgLock(dialog, "Lock");
  // The lock is hidden first so that ViewLock has a change of visibility to announce.
  lock->SetVisibility(KYTDlgHide);
  const WeakRef<KYTDialog> alive(lock);
  dialog->AddCallback(lock, lock->GetVisibilityNotification(), [&] { delete lock; });
  // The callback deletes the lock during this call, so afterwards only the weak reference may be
  // looked at, not the pointer.
  lock->ViewLock('?');
  EXPECT_FALSE(alive);
}

TEST_F(LockTest, WithoutSettingsItIsAPlainCheckButton) {
  const KYTSettingInfo unknown = Described("Unknown");
  auto* plain = new KYTDlgLock(dialog, "Plain");
  // The lock looks this key up itself. A key that is not found leaves it usable, unlike the
  // ready-made description of the same key below.
  auto* missing = new KYTDlgLock(dialog, "Missing", 0, &Settings(), const_cast<char*>("Unknown"));
  auto* broken = new KYTDlgLock(dialog, "Broken", unknown);
  for (KYTDlgLock* lock : {plain, missing, broken}) {
    // Starts at 0 so that the expected value must come from the call. All three locks are
    // unchecked or unusable for different reasons, yet give the same answer.
    unsigned sensitivity = 0;
    lock->GetAssociatedDialogSensitivity(sensitivity);
    EXPECT_EQ(sensitivity, KYTDlgDisable) << lock->GetName().c_str();
  }
  EXPECT_NE(plain->IsSetSensitivity(), 0);
  EXPECT_NE(missing->IsSetSensitivity(), 0);
  // A description whose state cannot be read leaves a lock that nobody can use.
  EXPECT_EQ(broken->IsSetSensitivity(), 0);

  Show(*dialog);
  mouse.Click(*plain);
  EXPECT_EQ(plain->GetState(), KYTDlgCheck);
}

TEST_F(LockTest, ALockGivenNoSettingsStillTellsItsFatherOfAClick) {
  // An empty array is not the same call as no settings at all, and it must not keep the click from
  // being reported.
  auto* empty = new KYTDlgLock(dialog, "Empty", nullptr, 0);
  std::vector<unsigned> heard;
  dialog->AddCallback(empty, empty->GetChkBModifyNotification(), [&] { heard.push_back(empty->GetState()); });
  Show(*dialog);
  mouse.Click(*empty);
  EXPECT_THAT(heard, ElementsAre(KYTDlgCheck));
}

}  // namespace
}  // namespace wexlorn::test
