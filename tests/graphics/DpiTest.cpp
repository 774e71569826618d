/*
 * Checks how environment variables and a record decide the DPI awareness of a process, and how
 * metrics follow a given dpi. Awareness is settled once for a whole process, so the tests that
 * choose a mode run their code in child processes with variables of their own. The metrics are
 * read in the test process itself.
 */
#include <gmock/gmock.h>

#include "platform/record/KYTRecord.h"
#include "platform/wnd/CWnd.h"
#include "tests/support/Rig.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"
#include "wexlorn/graphics/l_KYTDlgFontAPI.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;

TEST(DpiTest, TheProcessIsDeclaredAwareUnlessThatIsRefused) {
  // KYTDlgHighDPI_OFF does not keep the process from being declared aware: its message is the same
  // as with no variable at all.
  const std::pair<Variables, const char*> cases[] = {
      {{}, "### Info: This application is now HighDPI aware\n"},
      {{{"KYTDlgHighDPI_OFF", "1"}}, "### Info: This application is now HighDPI aware\n"},
      {{{"KYTDlgHighDPI", "V2"}}, "Per Monitor v2"},
      {{{"QZNOTSETPROCESSDPIAWARE", "1"}, {"QZSETPROCESSDPIAWARE", "1"}}, "HighDPI awareness"},
  };
  for (const auto& [variables, expected] : cases) {
    std::string output = RunInChild({.variables = variables}, [] { ActivateProcessDPIAwareness(); }).output;
    // Lines may end in "\r\n" in the child's output, whereas the expected texts end in "\n".
    std::erase(output, '\r');
    EXPECT_THAT(output, HasSubstr(expected));
  }
}

TEST(DpiTest, PerMonitorModeBringsTheNewerFontsUnlessHighDpiIsOff) {
  EXPECT_FALSE(l_KYTDlgFontAPI::IsNewFontAPIActivated());
  RunInChild({.variables = {{"KYTDlgHighDPI", "v2"}}}, [] { EXPECT_TRUE(l_KYTDlgFontAPI::IsNewFontAPIActivated()); });
  // KYTDlgHighDPI_OFF wins over both other variables: neither the newer fonts nor the information
  // is on.
  RunInChild({.variables = {{"KYTDlgHighDPI", "v2"}, {"KYTDlgHighDPI_OFF", "1"}, {"KYTDlgHighDPIShowInfo", "1"}}}, [] {
    EXPECT_FALSE(l_KYTDlgFontAPI::IsNewFontAPIActivated());
    EXPECT_FALSE(KYTDlgHighDPISettings::HighDPIShowInfo());
  });
}

TEST(DpiTest, AReplayTakesItsSettingsFromTheRecord) {
  using Settings = KYTDlgHighDPISettings;
  const std::string record = (TempFolder() / "record").string();
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}, {"KYTDlgHighDPI_OFF", "1"}, {"QZSETPROCESSDPIAWARE", "1"}}},
             [] {
               EXPECT_FALSE(Settings::DPIAwarenessSuspendedForRecord());
               // The capture ends here because the second child replays this record.
               KYTRecord::GetMain()->EndMode(KYTRecord::kCapture);
             });
  // These variables ask for the opposite of the recorded ones, so the expected values can come
  // only from the record.
  RunInChild({.variables = {{"KYTRECORDREPLAY", record}, {"KYTDlgHighDPI", "v2"}, {"QZNOTSETPROCESSDPIAWARE", "1"}}},
             [] {
               EXPECT_EQ(Settings::HighDPIMode(), Settings::Off);
               EXPECT_TRUE(Settings::IsProcessAware());
               EXPECT_TRUE(Settings::DPIAwarenessSuspendedForRecord());
             });
}

TEST(DpiTest, MetricsGrowWithTheDpiAskedFor) {
  using Api = l_KYTDlgMfcAdvancedAPI;
  const UINT dpi = Api::GetDpiForSystem();
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, L"Static", L"", WS_POPUP, CRect(0, 0, 50, 20), nullptr));
  EXPECT_EQ(Api::GetDpiForWindowEx(CWnd::HandleOf(&window)), dpi);
  EXPECT_EQ(Api::GetSystemMetricsForDpi(SM_CXICON, 2 * dpi), 2 * GetSystemMetrics(SM_CXICON));

  const auto fontHeight = [](UINT at) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    EXPECT_TRUE(Api::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, at));
    return metrics.lfMessageFont.lfHeight;
  };
  // Heights are whole numbers, rounded separately for each dpi: 12.4 and 24.8 would give 12 and
  // 25, one away from the double.
  EXPECT_NEAR(fontHeight(2 * dpi), 2 * fontHeight(dpi), 1);
}

}  // namespace
}  // namespace wexlorn::test
