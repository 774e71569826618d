#include <cstdio>
#include <string>
#include <utility>

#include "platform/wnd/UniqueHandle.h"
#include "tests/support/Rig.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using Versioning = l_KYTDlgVersioning;

/// What a process prints about its version, followed by the frame and label switches.
std::string SwitchesWith(const Variables& variables) {
  return RunInChild({.variables = variables},
                    [] {
                      const bool frame = Versioning::IsNewFrameLayoutActivated();
                      const bool label = Versioning::IsNewLabelLayoutActivated();
                      std::printf("%d%d", frame, label);
                    })
      .output;
}

TEST(VersioningTest, TheVariableChoosesACatalogOrTheNewestBehaviour) {
  WriteTempFile("DIALOG_VERSION_3.rsc", "NEW_FRAME_LAYOUT = 2\nNEW_LABEL_LAYOUT = abc\n");
  const std::pair<const char*, const char*> cases[] = {
      {"LAST", "11"},
      {"last", "11"},
      {"-3", "11"},
      {"3", "### Info DIALOG_VERSION = 3\\s+10"},
      {"4", "### Warning DIALOG_VERSION = 4 but catalog 'DIALOG_VERSION_4' is not available\\s+00"},
  };
  for (const auto& [version, expected] : cases) {
    EXPECT_THAT(SwitchesWith({{"DIALOG_VERSION", version}, {"KYTCatalogPath", TempFolder().string()}}),
                testing::MatchesRegex(expected));
  }
}

TEST(VersioningTest, ACaptureAndItsReplayUseTheShippedCatalog) {
  for (const char* mode : {"KYTRECORDCAPTURE", "KYTRECORDREPLAY"}) {
    EXPECT_THAT(SwitchesWith({{mode, (TempFolder() / "record").string()}}),
                testing::MatchesRegex("### Info DIALOG_VERSION = 5\\s+11"));
  }
}

TEST(VersioningTest, TheComboSwitchAcceptsTheControlsOfTheManifest) {
  ASSERT_TRUE(LoadLibraryW(L"comctl32.dll"));
  EXPECT_TRUE(Versioning::IsNewComboLayoutActivated());
}

TEST(VersioningTest, TheTransparencyMarkIsAStyleOnlyUnderTheOlderBehaviour) {
  for (const char* version : {"LAST", "4"}) {
    RunInChild({.variables = {{"DIALOG_VERSION", version}}}, [] {
      const UniqueHandle<HWND, FreeWith<::DestroyWindow>> window(
          CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
      MarkWindowTransparent(window, true);
      EXPECT_TRUE(IsWindowMarkedTransparent(window));
      EXPECT_NE((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0, Versioning::IsNoFlickeringActivated());
      MarkWindowTransparent(window, false);
      EXPECT_FALSE(IsWindowMarkedTransparent(window));
    });
  }
}

}  // namespace
}  // namespace wexlorn::test
