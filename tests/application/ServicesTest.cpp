/*
 * Puts the application object and its letter through their smaller services: command line, control
 * ids, warnings, activation events, dialog images, units, stored options and the environment.
 * Tests on the fixture act on one application, through the public object or its letter, and read
 * the effect on either of them or on the letter's static members. Those statics belong to the
 * process, so the option tests start a child process for a set of variables and bring the result
 * back through a temporary file.
 */
#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/record/KYTRecord.h"
#include "platform/system/KYTSettingRepository.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using Letter = l_KYTInteractiveApplication;
using ServicesTest = ApplicationTest;

TEST(Arguments, QuotesGroupWordsAndMakeEmptyEntries) {
  // The process's own buffer is the only way to give the application another command line.
  constexpr std::wstring_view kLine = L"\"a b\"  a \"b c\" \"\" d\"\u00e9\" ";
  // The copy writes into memory that the process already has, so the real command line must be at
  // least as long as the new one. The one extra character copied is the literal's terminating
  // null.
  ASSERT_GE(std::wstring_view(GetCommandLineW()).size(), kLine.size());
  std::copy_n(kLine.data(), kLine.size() + 1, GetCommandLineW());

  KYTInteractiveApplication application(nullptr, "Application");
  // The first word, a b, stands where the program's name would, and applicationTests appears in
  // its place. Quotes keep the blank in b c, make an empty entry when nothing is between them, and
  // vanish inside the last word. Blanks in a row or at the end add no entry.
  EXPECT_THAT(application.GetArgs(), ElementsAre("applicationTests", "a", "b c", "", L"d\u00e9"));
  int count = 0;
  char** texts = nullptr;
  application.GetArgs(&count, &texts);
  ASSERT_EQ(count, 5);
  // The C form of the list holds UTF-8, so the accented letter takes the two bytes c3 a9. A null
  // pointer follows the fifth text, as in argv.
  EXPECT_STREQ(texts[4], "d\xc3\xa9");
  EXPECT_EQ(texts[5], nullptr);
}

TEST_F(ServicesTest, ControlIdsRunOutAndComeBackLastFirst) {
  Letter& letter = *application->GetLetterObject();
  l_KYTDialog* owner = (new ProbeWindow(*application, "Window"))->GetLetterObject();
  // Ids count up from 1 to 65535, the 16-bit range without 0, and 0 then says that none is left.
  for (unsigned id = 1; id <= 65535; ++id) ASSERT_EQ(letter.idServer(owner), id);
  EXPECT_EQ(letter.idServer(owner), 0U);

  // Only 7 and the first 9 free anything: the second 9 is free already, and 0 and 65536 were never
  // handed out. Freed ids come back like a stack, so 9 precedes 7. If the repeated 9 counted, the
  // second request would give 9 again.
  for (const unsigned id : {7, 9, 9, 0, 65536}) letter.idRemove(id);
  EXPECT_EQ(letter.GetObjectFromId(7), nullptr);
  for (const unsigned id : {9, 7, 0}) EXPECT_EQ(letter.idServer(owner), id);
}

TEST_F(ServicesTest, EasyWarningsKeepTheLastTwelveDifferentTexts) {
  Letter& letter = *application->GetLetterObject();
  // A warning that has no window to show it is not kept either.
  letter.SetEasyWarning(nullptr, "Nowhere to show it");
  EXPECT_TRUE(GetLastEasyWarningMessages().IsEmpty());

  new ProbeWindow(*application, "Window");
  // The letters a to m are thirteen texts, so m pushes out a and leaves b to m. The closing c is
  // in the list already and changes neither its order nor its length, and the removal after it
  // takes no text away.
  for (const char text : std::string("abcdefghijklmc")) letter.SetEasyWarning(nullptr, std::string(1, text));
  letter.RemoveLastEasyWarning();
  EXPECT_THAT(GetLastEasyWarningMessages(), ElementsAre("b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"));
  // A new text behaves differently: n pushes out b, and the removal takes n off again. Eleven
  // texts are left, since b does not come back.
  letter.SetEasyWarning(nullptr, "n");
  letter.RemoveLastEasyWarning();
  EXPECT_THAT(GetLastEasyWarningMessages(), ElementsAre("c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"));
}

TEST_F(ServicesTest, ActivationReachesTheSubscribersOfThePublicObject) {
  NotificationLog log(*application);
  log.WatchEvent(KYTInteractiveApplication::ACTIVATION());
  log.WatchEvent(KYTInteractiveApplication::DEACTIVATION());
  // The calls go to the letter while the log watches the public object, so both events must be
  // passed on, in the order of the calls.
  application->GetLetterObject()->OnActivate(false);
  application->GetLetterObject()->OnActivate(true);
  EXPECT_THAT(log.Take(),
              ElementsAre("KYTInteractiveApplicationDEACTIVATIONEvt", "KYTInteractiveApplicationACTIVATIONEvt"));
}

TEST_F(ServicesTest, TheKindOfADialogImageChoosesTheLogoOrTheBottomOfDialogBoxes) {
  const Letter& letter = *application->GetLetterObject();
  // The cases run against one application and build on each other, so their order matters. Kind 4
  // changes neither name, 6 sets the bottom to B6 and 7 replaces it with B7. Kinds 8 and -1 are
  // ignored, so L3 and B7 stay.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "L0", ""}, {3, "L3", ""}, {4, "L3", ""}, {6, "L3", "B6"}, {7, "L3", "B7"}, {8, "L3", "B7"}, {-1, "L3", "B7"}};
  for (const auto& [kind, logo, bottom] : cases) {
    application->SetDialogBitmapName(kind, (kind < 4 ? "L" : "B") + std::to_string(kind));
    EXPECT_EQ(letter.GetApplicationLogo(), logo) << kind;
    EXPECT_EQ(letter.GetDialogBoxBottom(), bottom) << kind;
  }
}

TEST_F(ServicesTest, UnitsHaveDefaultsAndOnlyKnownMagnitudesAreStored) {
  EXPECT_EQ(application->GetMagnitudeCurrentUnit(KYTDlgControl::Dilatation), 131);
  EXPECT_EQ(application->GetMagnitudeCurrentUnit(KYTDlgControl::Length), 43);
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, KYTDlgControl::Millimeter);
  EXPECT_EQ(application->GetMagnitudeCurrentUnit(KYTDlgControl::Length), 45);
  // Both numbers lie outside the known magnitudes: setting a unit for them stores nothing, and
  // reading one gives 0.
  for (const int outside : {-1, 39}) {
    const auto magnitude = static_cast<KYTDlgControl::KYTDlgMagnitude>(outside);
    application->SetMagnitudeCurrentUnit(magnitude, KYTDlgControl::Inch);
    EXPECT_EQ(application->GetMagnitudeCurrentUnit(magnitude), 0);
  }
}

TEST_F(ServicesTest, FrameOptionsAreReadAgainOnReloadOnly) {
  EXPECT_TRUE(Letter::LongHelpIsDisplayedAutomatically);
  const std::pair<KYTString, KYTString> options[] = {
      {"IconSize", "small"}, {"NoBusyCursorOnEscape", "true"}, {"LongHelpIsDisplayedAutomatically", "yes"}};
  for (const auto& [key, value] : options) Letter::FrameRepository->WriteSetting(key, &value);
  Letter::FrameRepository->SaveRepository();
  // Saving writes the store but leaves the static options as they were until Reload() reads them
  // again.
  EXPECT_EQ(Letter::IconSize, "normal");

  Letter::FrameRepository->Reload();
  EXPECT_EQ(Letter::IconSize, "small");
  EXPECT_TRUE(Letter::NoBusyCursorOnEscape());
  EXPECT_FALSE(Letter::NoBusyCursorOnContextualMenu());
  // This option was on at the start and goes off here, because yes does not count as true.
  EXPECT_FALSE(Letter::LongHelpIsDisplayedAutomatically);
}

TEST_F(ServicesTest, EndSavesTheWidgetsStoresButNotTheFrameOptions) {
  const int value = 1;
  // All four stores get a value, so a store without a file was left out by the end and was not
  // merely empty.
  Letter::DialogPosition->WriteSetting("Key", &value);
  Letter::FrameRepository->WriteSetting("Key", &value);
  Letter::DialogBoxW->WritePreference("Key", &value);
  Letter::DialogEditStack->WritePreference("Key", &value);
  application->Destroy();
  Idle();

  // The set sorts the names, since a directory listing comes in no fixed order.
  std::set<std::string> stores;
  for (const auto& file : std::filesystem::directory_iterator(SettingsFolder()))
    stores.insert(file.path().stem().string());
  EXPECT_THAT(stores, ElementsAre("DialogBox", "DialogEditStack", "DialogPosition"));
  EXPECT_EQ(Letter::sReturnCode, 0);
  EXPECT_EQ(Letter::DialogBoxW, nullptr);
}

/// Starts an application with the variables, and names its look and the options that are on.
std::string OptionsWith(const Variables& variables) {
  // A static option set for one case could stay for the next, so each call starts a process anew.
  // The words are appended in a fixed order, which the expected texts must follow, and a DPI of 96
  // is left out.
  RunInChild({.variables = variables}, [] {
    const KYTInteractiveApplication application(nullptr, "Application");
    application.GetLetterObject()->InitLook();
    std::string options = "Y" + std::to_string(application.GetUIClass());
    if (Letter::sImmersiveUI) options += " immersive";
    if (Letter::KYTAfrQ7Signature()) options += " signature";
    if (Letter::KYTPngIconManagement()) options += " png";
    if (Letter::IsTabbedMDI()) options += " tabs";
    if (Letter::IsChinese) options += " chinese";
    if (!Letter::m_BusyCursor) options += " calm";
    if (Letter::GetDPIValue() != 96) options += " " + std::to_string(Letter::GetDPIValue());
    WriteTempFile("options", options);
  });
  return ReadTempFile("options");
}

TEST(Options, FollowTheEnvironment) {
  // Without KYTDevelopmentStage the look Y3 is ignored and Y2 stays; Y11 falls back to Y2 even
  // with it. The scale abc leaves 96 DPI, while 150 gives 96 * 150 / 100 = 144. KYTDlgBusyCursor
  // wins over KYTDlgNoBusyCursor. With KYTProductSignature at 2 the PNG icons stay on although
  // their own variable is 0; at 1 they are off.
  const std::pair<Variables, const char*> cases[] = {
      {{{"DIALOGLOOK", "Y3"}, {"KYTDlgDPIScaleRatio", "abc"}, {"KYTDlgNoBusyCursor", "1"}}, "Y2 calm"},
      {{{"KYTDevelopmentStage", "1"}, {"DIALOGLOOK", "Y3"}, {"KYTDlgDPIScaleRatio", "150"}}, "Y3 immersive 144"},
      {{{"KYTDevelopmentStage", "1"}, {"DIALOGLOOK", "Y1"}, {"KYTLanguage", "Simplified_Chinese"}}, "Y1 chinese"},
      {{{"KYTDevelopmentStage", "1"}, {"DIALOGLOOK", "Y11"}, {"KYTDlgNoBusyCursor", "1"}, {"KYTDlgBusyCursor", "1"}},
       "Y2"},
      {{{"KYTAfrQ7Signature", "1"}}, "Y2 signature tabs"},
      {{{"KYTProductSignature", "1"}, {"KYTDLGPNGICONACTIVATION", "0"}}, "Y2 signature tabs"},
      {{{"KYTProductSignature", "2"}, {"KYTDLGPNGICONACTIVATION", "0"}, {"KYTDlgTabbedMDI", "0"}}, "Y2 signature png"},
  };
  for (const auto& [variables, options] : cases) EXPECT_EQ(OptionsWith(variables), options);
}

TEST(Options, TheBusyCursorSwitchThatTheHostSetStaysWithoutEitherVariable) {
  RunInChild({}, [] {
    // The switch is set before the application exists, so a start that overwrote it without being
    // told to by a variable would show in the file.
    Letter::m_BusyCursor = 0;
    const KYTInteractiveApplication application(nullptr, "Application");
    WriteTempFile("busy", std::to_string(Letter::m_BusyCursor));
  });
  EXPECT_EQ(ReadTempFile("busy"), "0");
}

TEST(Options, OldRecordReplaysInTheLookThatItsUserHadChosen) {
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, [] {
    // The capture is made and ended in a process of its own, so the record is finished before
    // another process replays it. Replaying it gives the look Y1 instead of the usual Y2.
    KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 20);
    KYTRecord::GetMain()->EndMode(KYTRecord::kCapture);
  });
  EXPECT_EQ(OptionsWith({{"KYTRECORDREPLAY", record}, {"KYTProductSignature", "1"}}), "Y1 signature png");

  const KYTString look = "Y2";
  // The stored DemoMode look takes the place of Y1 for the same record. It has to be saved,
  // because the application that reads it runs in another process.
  KYTSettingRepository::GetRepository("FrameGeneral")->WriteSetting("DemoMode", &look);
  KYTSettingRepository::GetRepository("FrameGeneral")->SaveRepository();
  EXPECT_EQ(OptionsWith({{"KYTRECORDREPLAY", record}}), "Y2");
}

}  // namespace
}  // namespace wexlorn::test
