// The ways to the classes of native window that a public class makes only with some of its style bits, or under a
// father of some class, or that it raises for a while. Each public class takes each of its ways as often as its plain
// making.

#include <filesystem>

#include "platform/system/Environment.h"
#include "tests/graphics/IconFiles.h"
#include "tests/random/Tables.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test::random {
namespace {

constexpr char kSplashName[] = "RandomRun";

/// An easy warning opens in the corner of the application's first window, which is shown for it.
void RaiseEasyWarning(Driver& driver, KYTDialog& widget) {
  const WeakRef<KYTDialog> warning(&widget);
  if (KYTDlgWindow* main = KYTInteractiveApplicationProtected::GetMainWindow(&driver.Application())) {
    main->SetVisibility(KYTDlgShow);
    driver.Settle();
  }
  if (auto* alive = static_cast<KYTDlgNotify*>(warning.Get())) {
    std::ignore = alive->DisplayBlocked(driver.random().Text(), driver.random().Text());
  }
}

/// A host shows its splash screen as it makes its main window, once what was shown before is up: a window that shows
/// takes the splash screen down.
void ShowSplashScreen(Driver& driver, KYTDialog&) {
  driver.Settle();
  ShowSplashScreenWindow(kSplashName);
}

}  // namespace

std::span<const Way> Ways() {
  static const std::vector<Way> ways = {
      // Of one line and of several, which take their own paths; combos and status bars make plain editors too.
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText},
      {"l_KYTDlgMfcRichEditor", "KYTDlgEditor", KYTDlgEdtRichText | KYTDlgEdtMultiline},
      {"l_KYTDlgFloatingFrame", "KYTDlgToolBar", KYTDlgTlbUnDock, "KYTDlgDocument"},
      {"l_KYTDlgMfcLongHelp", "KYTDlgNotify", KYTDlgNfyEasyWarning, nullptr, RaiseEasyWarning},
      {"l_KYTDlgMfcSplashScreen", "KYTDlgDocument", 0, nullptr, ShowSplashScreen},
  };
  return ways;
}

void PrepareWays() {
  // The splash image lies in a graphic folder of the run's own, ahead of the path that the run was given. The path is
  // read once, so this happens once.
  static const bool prepared = [] {
    const std::filesystem::path graphic = (TempFolder() / "graphic").make_preferred();
    WriteTempFile(graphic / "splashscreens" / (std::string(kSplashName) + ".bmp"), PaletteBmp());
    KYTUnicodeString path = graphic.wstring();
    if (const auto given = ReadEnvironment("KYTGraphicPath")) path += KYTUnicodeString(";") + *given;
    return WriteEnvironment("KYTGraphicPath", path);
  }();
  static_cast<void>(prepared);
}

}  // namespace wexlorn::test::random
