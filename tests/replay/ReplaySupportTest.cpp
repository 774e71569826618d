#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/GdiPlus.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/replay/KYTDlgReplaySupport.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// What the replay tools find by name.
template <class Function>
Function* Exported(const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"Wexlorn"), name)));
}

TEST(ReplaySupport, AnEasyWarningStaysForTheNotificationsThatOpenOrAnswerWindowsOnly) {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  Show(*dialog);
  auto* destroy = Exported<void(const char*)>("extern_C_KYTDlgDestroyEasyWarningDuringReplay");
  auto* isDisplayed = Exported<bool()>("extern_C_KYTDlgIsEasyWarningDisplayedDuringReplay");
  ASSERT_TRUE(destroy && isDisplayed);

  destroy("KYTDlgPushBActivateNotification");  // None is up.
  const KYTUnicodeString text = "The part is read only";
  l_KYTDlgMfcLongHelp::ShowEasyWarningWindow(LetterOf(dialog), &text);
  ASSERT_TRUE(isDisplayed());
  destroy("KYTDlgResizeNotification");
  destroy("KYTDlgNfyOKNotification");
  EXPECT_TRUE(isDisplayed());
  destroy("KYTDlgPushBActivateNotification");
  EXPECT_FALSE(isDisplayed());
  delete dialog;
}

class Block : public KYTRecordBlock {
 public:
  Block(const char* kind, const char* name) : _kind(kind), _name(name) {}
  const char* GetKind() const override { return _kind; }
  const char* GetName() const override { return _name; }

 private:
  const char* _kind;
  const char* _name;
};

/// The alpha of the picture's pixel at a point of the screen.
int AlphaAt(Gdiplus::Bitmap& picture, POINT point) {
  Gdiplus::Color colour;
  picture.GetPixel(point.x - GetSystemMetrics(SM_XVIRTUALSCREEN), point.y - GetSystemMetrics(SM_YVIRTUALSCREEN),
                   &colour);
  return colour.GetA();
}

/// Three blocks, the second a mouse motion, before and after a dialog box opens; then the alphas of the first picture
/// inside and outside the application.
void PhotographThreeBlocks() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  Show(*dialog);
  CallbackOnReplayNotification(nullptr, nullptr);  // Nothing to photograph, and no number taken.
  Block apply("KYTDlgPushBActivateNotification", "Apply");
  Block motion("KYTMotionEvent", "Viewer");
  Block next("KYTDlgPushBActivateNotification", "Next");
  CallbackOnReplayNotification(nullptr, &apply);
  CallbackOnReplayNotification(nullptr, &motion);
  auto* other = new KYTDlgDialog(&application, "Other", KYTDlgWndNoButton);
  Show(*other);
  CallbackOnReplayNotification(nullptr, &next);

  const l_KYTDlgGdiplus gdiplus;
  Gdiplus::Bitmap picture((TempFolder() / "shots" / "run_before_00001_Apply.png").c_str());
  ASSERT_EQ(picture.GetLastStatus(), Gdiplus::Ok);
  RECT inside{};
  GetWindowRect(HandleOf(*dialog), &inside);
  std::printf("inside %d outside %d\n", AlphaAt(picture, {inside.left + 5, inside.top + 5}),
              AlphaAt(picture, {GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}));
  delete other;
  delete dialog;
}

ChildResult Photograph(Variables variables) {
  variables["KYTReplayScreenshot"] = (TempFolder() / "shots").string();
  variables["QTR_LOG_NAME"] = "run";
  return RunInChild({.variables = variables}, PhotographThreeBlocks);
}

TEST(ReplaySupport, EachBlockButASkippedMotionLeavesAPictureOfTheApplicationAlone) {
  const ChildResult result = Photograph({{"KYTReplayNoScreenshotAfterMotionEvents", "1"}});
  EXPECT_TRUE(std::filesystem::exists(TempFolder() / "shots" / "run_before_00003_Next.png"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() / "shots" / "run_before_00002_Viewer.png"));
  EXPECT_THAT(result.output,
              AllOf(HasSubstr("A screenshot will be stored into this directory before each block read by the Replay "
                              "engine. \n"),
                    Not(HasSubstr("mousemove are captured")), HasSubstr("wait to let new window time to appear"),
                    HasSubstr("inside 255 outside 0\n")));
}

TEST(ReplaySupport, AFullScreenshotKeepsTheScreenAndMotionsArePhotographedUnlessSkipped) {
  const ChildResult result = Photograph({{"KYTReplayFullScreenshot", "1"}});
  EXPECT_TRUE(std::filesystem::exists(TempFolder() / "shots" / "run_before_00002_Viewer.png"));
  EXPECT_THAT(result.output, AllOf(HasSubstr("mousemove are captured \n\n"), HasSubstr("inside 255 outside 255\n")));
}

TEST(ReplaySupport, TheReplayPhotographsEachBlockBeforeItRuns) {
  WriteTempFile("record/capture.rec",
                "wexlorn-record 1\nblock \"/Gone/Widget\" \"KYTDlgHelpNotification\"\nend\nend-of-record\n");
  const Variables variables = {{"KYTRECORDREPLAY", (TempFolder() / "record").string()},
                               {"KYTReplayScreenshot", (TempFolder() / "shots").string()},
                               {"QTR_LOG_NAME", "run"}};
  RunInChild({.variables = variables}, [] {
    RunningApplication application;
    ASSERT_TRUE(WaitUntil([] { return !KYTRecord::GetMain()->HasBlocksToReplay(); }));
  });
  EXPECT_TRUE(std::filesystem::exists(TempFolder() / "shots" / "run_before_00001_Widget.png"));
}

TEST(ReplaySupport, TheStackDumpNamesTheCallers) {
  CapturedOutput output;
  Exported<void()>("KYTDlgStackTraceDump")();
  EXPECT_THAT(output.Take(), AllOf(testing::StartsWith("#0 "), HasSubstr("Wexlorn.dll+0x"), HasSubstr("Tests.exe+0x")));
}

}  // namespace
}  // namespace wexlorn::test
