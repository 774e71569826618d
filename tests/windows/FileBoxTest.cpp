#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/ApplicationTest.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/windows/KYTDlgFile.h"

namespace wexlorn::test {
namespace {

constexpr int kNameField = 1152;
constexpr int kTypeList = 1136;

HWND OpenDialog() {
  return FindWindowW(L"#32770", L"File Selection");
}

bool IsUp() {
  return OpenDialog() != nullptr;
}

/// Types a name into the dialog's name field, in place of what it held.
void TypeName(const std::wstring& name) {
  mouse.Click(GetDlgItem(OpenDialog(), kNameField));
  keyboard.Press({VK_CONTROL, 'A'});
  keyboard.Type(name);
}

std::wstring TypedName() {
  return CWnd::FromHandle(GetDlgItem(OpenDialog(), kNameField))->GetWindowText();
}

/// Picks the first entry of the dialog's type list.
void ChooseFirstType() {
  mouse.Click(GetDlgItem(OpenDialog(), kTypeList));
  keyboard.Press(VK_HOME);
  keyboard.Press(VK_RETURN);
}

void ChooseLastType() {
  mouse.Click(GetDlgItem(OpenDialog(), kTypeList));
  keyboard.Press(VK_END);
  keyboard.Press(VK_RETURN);
}

std::wstring Wide(const std::filesystem::path& path) {
  return path.wstring();
}

using FileBoxTest = MainWindowTest;

TEST_F(FileBoxTest, OnlyTheFirstBoxOfTheProcessStartsInTheDefaultFolder) {
  RUN_WITH_VARIABLES({"KYTDlgFileDefaultFolder", "C:\\Models"});
  KYTUnicodeString first;
  KYTUnicodeString second;
  KYTDlgFile(main, "First").GetDirectory(first);
  KYTDlgFile(main, "Second").GetDirectory(second);
  EXPECT_EQ(first, L"C:\\Models");
  EXPECT_EQ(second, L"");
}

TEST_F(FileBoxTest, ABlockingBoxAnswersWithTheChosenFileAndItsFolderAndZeroOnCancel) {
  const std::filesystem::path folder = TempFolder() / "models";
  WriteTempFile(folder / "chosen.model", "solid");
  auto* box = new KYTDlgFile(main, "Open");
  box->SetDirectory(Wide(folder));
  bool mainWasEnabled = true;
  ModalDriver driver;
  driver.When(IsUp, [&] {
    mainWasEnabled = IsWindowEnabled(HandleOf(*main)) != FALSE;
    TypeName(L"chosen.model");
    keyboard.Press(VK_RETURN);
  });
  EXPECT_EQ(box->DisplayBlocked(), 1);
  EXPECT_FALSE(mainWasEnabled);
  KYTUnicodeString selection;
  KYTUnicodeString directory;
  box->GetSelection(selection);
  box->GetDirectory(directory);
  EXPECT_EQ(std::filesystem::path(selection.View()), folder / "chosen.model");
  EXPECT_EQ(std::filesystem::path(directory.View()), folder);
  EXPECT_EQ(std::filesystem::current_path(), folder);
  EXPECT_EQ(box->GetSelectionCount(), 1);

  NotificationLog log(*box);
  ModalDriver cancel;
  cancel.When(IsUp, [] { keyboard.Press(VK_ESCAPE); });
  EXPECT_EQ(box->DisplayBlocked(), 0);
  EXPECT_EQ(log.Count("KYTDlgDiaCANCELNotification"), 1);
  EXPECT_FALSE(IsUp());
}

TEST_F(FileBoxTest, ChoosingATypeGivesTheTypedNameItsFirstExtension) {
  auto* box = new KYTDlgFile(main, "Open");
  KYTUnicodeString names[] = {"Reports", "All files"};
  KYTString patterns[] = {"*.txt;*.log", "*.*"};
  box->SetFilterStrings(names, patterns, 2);
  box->SetActiveFilterIndex(1);
  const std::wstring dotted = Wide(TempFolder() / "run.2" / "report");
  std::wstring plain;
  std::wstring underDottedFolder;
  ModalDriver driver;
  // Each action's input is read by the dialog before the next action runs.
  driver.When(IsUp, [] { TypeName(L"report.dat"); })
      .Then(ChooseFirstType)
      .Then([&] { plain = TypedName(); })
      .Then([&] { TypeName(dotted); })
      .Then(ChooseLastType)
      .Then(ChooseFirstType)
      .Then([&] {
        underDottedFolder = TypedName();
        keyboard.Press(VK_ESCAPE);
      });
  EXPECT_EQ(box->DisplayBlocked(), 0);
  EXPECT_EQ(plain, L"report.txt");
  EXPECT_EQ(underDottedFolder, dotted + L".txt");
  EXPECT_EQ(box->GetActiveFilterIndex(), 1);
}

TEST_F(FileBoxTest, ShownWithoutBlockingTheDialogClosesWhenTheOKCallbackHidesTheBox) {
  auto* box = new KYTDlgFile(main, "Open");
  box->SetDirectory(Wide(TempFolder()));
  NotificationLog log(*box);
  KYTEventSubscriber host;
  host.AddCallback(box, box->GetDiaOKNotification(), [box] { box->SetVisibility(KYTDlgHide); });
  ModalDriver driver;
  driver.When(IsUp, [] {
    TypeName(L"later.model");
    keyboard.Press(VK_RETURN);
  });
  box->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return log.Count("KYTDlgDiaOKNotification") == 1; }));
  EXPECT_TRUE(WaitUntil([] { return !IsUp(); }));
  KYTUnicodeString selection;
  box->GetSelection(selection);
  EXPECT_EQ(std::filesystem::path(selection.View()), TempFolder() / "later.model");
}

TEST_F(FileBoxTest, TheBoxKeepsWhatTheApplicationSetsAndDefaultsToThreeFilters) {
  auto* box = new KYTDlgFile(main, "Open");
  KYTUnicodeString names[3];
  KYTString patterns[3];
  EXPECT_EQ(box->GetFilterStrings(names, patterns, 3), 3);
  EXPECT_EQ(names[0], L"Zelka Model Files (*.model)");
  EXPECT_EQ(patterns[2], "*.*");
  box->SetActiveFilterIndex(5);
  EXPECT_EQ(box->GetActiveFilterIndex(), 0);
  box->SetFileName("a:b");
  box->SetOKSensitivity(KYTDlgDisable);
  EXPECT_EQ(box->GetOKSensitivity(), KYTDlgDisable);
  EXPECT_EQ(box->GetAPPLYSensitivity(), KYTDlgEnable);

  KYTUnicodeString paths[2];
  EXPECT_EQ(box->GetSelection(paths, 2), 1);
  EXPECT_EQ(paths[0], L"");
}

}  // namespace
}  // namespace wexlorn::test
