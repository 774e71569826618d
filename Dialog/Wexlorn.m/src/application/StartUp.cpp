#include "application/StartUp.h"

#include "core/RecordLevels.h"
#include "core/Trace.h"
#include "platform/GdiPlus.h"
#include "platform/system/Process.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"

namespace wexlorn {
namespace {

constexpr int kDisplayFactorExitCode = 13;
constexpr int kPercent = 100;

int PercentageOf(int dpi) {
  return dpi * kPercent / USER_DEFAULT_SCREEN_DPI;
}

bool IsGdiplusRunning() {
  // Wine's GDI+ works without being started, so the probe would always succeed there.
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return false;
  constexpr int kProbeSide = 32;
  return Gdiplus::Bitmap(kProbeSide, kProbeSide, PixelFormat32bppARGB).GetLastStatus() == Gdiplus::Ok;
}

void WarnOfDisplayFactor(int systemDpi) {
  constexpr const char* kRule =
      "#############################################################################################\r\n";
  Print("\r\n%s", kRule);
  Print("# Warning !                                                                                 #\r\n");
  Print("# Your Windows DPI display factor is set to %d%%.                                           #\r\n",
        PercentageOf(systemDpi));
  Print("# This configuration is not officially supported while capturing or replaying a record QTR. #\r\n");
  Print("# You may encounter unexpected issues during replay.                                        #\r\n");
  Print("# You should use a 100%% display factor.                                                     #\r\n");
  Print("%s\r\n", kRule);
}

bool UserStillWantsToCapture(int systemDpi) {
  KYTUnicodeString text = "Warning !\r\n\r\nYour Windows DPI display factor is set to ";
  text += KYTUnicodeString().BuildFromNum(static_cast<double>(systemDpi) * kPercent / USER_DEFAULT_SCREEN_DPI);
  text +=
      "%.\r\n\r\n"
      "This configuration is not officially supported while capturing or replaying a record QTR.\r\n"
      "You may encounter unexpected issues during replay.\r\n\r\n"
      "You should use a 100% display factor.\r\n\r\n"
      "Do you still want to capture your record QTR despite this warning?";
  return MessageBoxW(nullptr, text.c_str(), L"HighDPI Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDNO;
}

void CheckDisplayForRecord(int dpi, int systemDpi) {
  const bool isScaled = systemDpi != USER_DEFAULT_SCREEN_DPI;
  if (isScaled && (l_KYTDialog::IsCapture() || l_KYTDialog::IsReplay())) WarnOfDisplayFactor(systemDpi);
  StoreRecordLevel("HighDPI", PercentageOf(systemDpi));
  if (dpi != systemDpi) StoreRecordLevel("HighDPI_virtual", PercentageOf(dpi));
  if (!isScaled || !l_KYTDialog::IsCapture() || UserStillWantsToCapture(systemDpi)) return;

  Print(
      "\r\nQTR capture has been aborted due to Windows DPI display factor configuration, exiting with code "
      "13.\r\n\r\n");
  KYTExit(kDisplayFactorExitCode);
}

/// The fonts last as long as the process. One that cannot be made leaves the former in place.
bool ReplaceFont(HFONT& font, const LOGFONTW& description) {
  const HFONT made = CreateFontIndirectW(&description);
  if (made) font = made;
  return made != nullptr;
}

void MeasureCharacters() {
  const CSize character = l_KYTDialog::SizeOfText("W", l_KYTDialog::hFont);
  l_KYTDialog::m_dwCharacterWidth = character.cx;
  l_KYTDialog::m_dwCharacterHeight = character.cy;
  const CSize widest = l_KYTDialog::MaxSizeOfChar();
  l_KYTDialog::m_dwEditorCharacterWidth = widest.cx;
  l_KYTDialog::m_dwEditorCharacterHeight = widest.cy;
}

}  // namespace

void StartGraphics() {
  if (IsGdiplusRunning()) Print("Warning - Gdiplus should not be already initialized.\r\n");
  l_KYTDlgGdiplus::Initialize();
  KYTDlgSVGRenderer::InitSVGSupport();
}

void CreateLibraryFonts() {
  int systemDpi = 0;
  const int dpi = l_KYTInteractiveApplication::GetDPIValue(&systemDpi);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!l_KYTDlgMfcAdvancedAPI::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    return;

  ReplaceFont(l_KYTDialog::hFontMenuBar, metrics.lfMenuFont);
  CheckDisplayForRecord(dpi, systemDpi);
  LOGFONTW message = metrics.lfMessageFont;
  if (ReplaceFont(l_KYTDialog::hFont, message)) MeasureCharacters();
  ReplaceFont(l_KYTDialog::hFontMenu, metrics.lfMenuFont);
  ReplaceFont(l_KYTDialog::hFontToolTip, metrics.lfStatusFont);
  message.lfUnderline = TRUE;
  ReplaceFont(l_KYTDialog::hUnderlinedFont, message);
  message.lfUnderline = FALSE;
  message.lfQuality = NONANTIALIASED_QUALITY;
  ReplaceFont(l_KYTDialog::hFontFAT, message);
}

void RemakeMenuAndStatusFonts() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
  ReplaceFont(l_KYTDialog::hFontMenu, metrics.lfMenuFont);
  ReplaceFont(l_KYTDialog::hFontToolTip, metrics.lfStatusFont);
}

}  // namespace wexlorn
