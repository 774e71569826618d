#include <gmock/gmock.h>

#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/windows/KYTDlgSmart.h"
#include "wexlorn/windows/KYTDlgStdMailComposer.h"
#include "wexlorn/windows/l_KYTDlgSmart.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

class ExternalBrowserTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    dialog = new KYTDlgDialog(application.get(), "Panel", KYTDlgWndNoButton);
  }

  KYTDlgDialog* dialog = nullptr;
};

TEST_F(ExternalBrowserTest, WithoutABrowserEveryOperationFailsAndEachQuestionSaysItIsDead) {
  CapturedOutput output;
  auto* page = new KYTDlgSmart(dialog, "Page", 0x40000, 8080);
  EXPECT_THAT(output.Take(), HasSubstr("    Version sans notify et effacement de la main window du browser    \n"));
  NotificationLog log(*page);
  EXPECT_FALSE(page->IsRunning());
  EXPECT_FALSE(page->IsRunning());
  EXPECT_EQ(log.Count("KYTDlgWindCloseNotification"), 2);
  EXPECT_EQ(page->GetPort(), 0);
  EXPECT_EQ(static_cast<l_KYTDlgSmart*>(page->GetLetterObject())->GetPort(), 8080);
  EXPECT_EQ(page->SetUrl("https://example.org", ""), E_FAIL);
  EXPECT_EQ(page->Run("https://example.org", ""), E_FAIL);
  EXPECT_EQ(page->Show(true), E_FAIL);
  EXPECT_EQ(page->ShowModal("Working", "Page"), E_FAIL);
  EXPECT_EQ(page->Kill(), E_FAIL);
  EXPECT_EQ(page->StopModal(), S_OK);
}

TEST_F(ExternalBrowserTest, WithTheSwitchStoppingFailsToo) {
  RUN_WITH_VARIABLES({"RI449101", "1"});
  auto* page = new KYTDlgSmart(dialog, "Page", 0, 0);
  EXPECT_EQ(page->StopModal(), E_FAIL);
}

TEST_F(ExternalBrowserTest, TheMailComposerBlocksForNothing) {
  auto* composer = new KYTDlgStdMailComposer(dialog, "Mail");
  EXPECT_EQ(composer->DisplayBlocked(), 1);
  KYTDlgStdMailComposer orphan(static_cast<KYTDialog*>(nullptr), "Orphan");
  EXPECT_EQ(orphan.DisplayBlocked(), 0);

  // Made under the application, the composer is a window of its own.
  auto* topLevel = new KYTDlgStdMailComposer(application.get(), "TopMail");
  l_KYTDialog* letter = topLevel->GetLetterObject();
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->GetWindowFather(), letter);
  EXPECT_EQ(letter->GetParent(), nullptr);
}

}  // namespace
}  // namespace wexlorn::test
