/*
 * Checks when a splash screen may show, how large it is and what takes it down. The tests write
 * small BMP files into a temporary graphics folder, point KYTGraphicPath at it and look for the
 * splash window by its class.
 */
#include <string>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Files.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/SplashScreen.h"

namespace wexlorn::test {
namespace {

constexpr wchar_t kSplashClass[] = L"N/A [ l_KYTDlgMfcSplashScreen ]";

/// A grey BMP file of 24 bits.
std::string PlainBmp(int width, int height) {
  const BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info;
  // Each row of a BMP is padded to a multiple of 4 bytes: a width of 30 needs 90 bytes and takes
  // (90 + 3) / 4 * 4 = 92. Equal bytes for all three colours give the grey.
  const std::string pixels(static_cast<std::size_t>((width * 3 + 3) / 4 * 4) * height, '\x80');
  const BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(offset + pixels.size()), 0, 0, offset};
  const auto bytes = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  return bytes(file) + bytes(info) + pixels;
}

SIZE SplashSize() {
  RECT rect{};
  // Without a splash window the call fails and the size comes out as 0 by 0.
  GetWindowRect(FindWindowW(kSplashClass, nullptr), &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST(SplashScreenDecision, HelpRegistrationEmbeddingAndBatchLinesShowNone) {
  const std::pair<const char*, bool> cases[] = {{"Host.exe model.part", true}, {"Host.exe -BATCH run", false},
                                                {"Host.exe -hide", false},     {"Host.exe /RegServer", false},
                                                {"Host.exe /?", false},        {"Host.exe -Embedding", false}};
  for (const auto& [line, allowed] : cases) {
    // The function changes its argument to lower case, which is how -BATCH is recognised, so each
    // case passes a copy.
    KYTUnicodeString text = line;
    EXPECT_EQ(IsSplashScreenAllowed(text), allowed) << line;
    EXPECT_EQ(text, KYTUnicodeString(line).ToLower());
  }
}

TEST(SplashScreen, TheLargestVariantIsScaledToTheDisplayAndGoesWhenAWindowShows) {
  WriteTempFile("graphics/splashscreens/Start.bmp", PlainBmp(400, 300));
  WriteTempFile("graphics/splashscreens/Start@2x.bmp", PlainBmp(800, 600));
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "150"}, {"KYTGraphicPath", (TempFolder() / "graphics").string()});
  RunningApplication application;
  ShowSplashScreenWindow("Start");
  ASSERT_TRUE(FindWindowW(kSplashClass, nullptr));
  // The 2x image is meant for 200 percent, so at 150 percent its 800 by 600 pixels shrink to 800 *
  // 150 / 200 = 600 by 450.
  EXPECT_EQ(SplashSize().cx, 600);
  EXPECT_EQ(SplashSize().cy, 450);
  // Showing it again adds no second window: one destroy succeeds and the next finds nothing.
  ShowSplashScreenWindow("Start");
  EXPECT_TRUE(DestroySplashScreenWindow());
  EXPECT_FALSE(DestroySplashScreenWindow());

  ShowSplashScreenWindow("Start");
  auto* dialog = new KYTDlgDialog(&application, "First", KYTDlgWndNoButton);
  Show(*dialog);
  EXPECT_FALSE(FindWindowW(kSplashClass, nullptr));
  // The dialog has to go before the application, which ends with this scope.
  delete dialog;
}

TEST(SplashScreen, ItGoesByItselfAndAMissingImageShowsNothing) {
  WriteTempFile("graphics/splashscreens/Start.bmp", PlainBmp(40, 30));
  RUN_WITH_VARIABLES({"KYTGraphicPath", (TempFolder() / "graphics").string()});
  RunningApplication application;
  ShowSplashScreenWindow("Missing");
  EXPECT_FALSE(FindWindowW(kSplashClass, nullptr));
  ShowSplashScreenWindow("Start");
  ASSERT_TRUE(FindWindowW(kSplashClass, nullptr));
  // Nothing here takes the splash screen down, neither a call nor a window, so it must end by its
  // own timing.
  EXPECT_TRUE(WaitUntil([] { return !FindWindowW(kSplashClass, nullptr); }));
}

}  // namespace
}  // namespace wexlorn::test
