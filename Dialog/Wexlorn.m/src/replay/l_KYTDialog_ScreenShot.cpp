

/*
 * Saves a numbered PNG of the primary screen when a dialog's state is restored, provided a switch
 * names a folder. It also holds the search for the PNG encoder that the other screenshot code
 * shares.
 */
#include <optional>
#include <span>
#include <vector>

#include "core/LoadTime.h"
#include "core/Switches.h"
#include "platform/GdiPlus.h"
#include "platform/text/Encoding.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "replay/Screenshots.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/KYTDlgHighDPISettings.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

using namespace wexlorn;

std::optional<CLSID> wexlorn::FindPngEncoder() {
  UINT count = 0;
  UINT bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok) return std::nullopt;
  // The texts of the descriptions follow them in the same block.
  std::vector<Gdiplus::ImageCodecInfo> block((bytes / sizeof(Gdiplus::ImageCodecInfo)) + 1);
  if (Gdiplus::GetImageEncoders(count, bytes, block.data()) != Gdiplus::Ok) return std::nullopt;
  // Only the first count elements are entries; the rest of the block is text.
  for (const Gdiplus::ImageCodecInfo& encoder : std::span(block).first(count)) {
    if (EqualsIgnoringCase(encoder.MimeType, L"image/png")) return encoder.Clsid;
  }
  return std::nullopt;
}

namespace {

// Covers the primary monitor only, whose top left is always at 0, 0.
UniqueBitmap CopyPrimaryScreen() {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const CClientDC screen(nullptr);
  const UniqueDC memory(CreateCompatibleDC(screen.GetSafeHdc()));
  UniqueBitmap copy(CreateCompatibleBitmap(screen.GetSafeHdc(), width, height));
  const SelectedObject selected(memory, copy);
  BitBlt(memory, 0, 0, width, height, screen.GetSafeHdc(), 0, 0, SRCCOPY);
  return copy;
}

// The counter is shared by all dialogs and starts at 0: a log name "run" gives run_00000.png, or
// run_00000_hdpi.png in a high DPI mode.
KYTUnicodeString NextFileName() {
  static int counter = 0;
  const bool isHighDpi = KYTDlgHighDPISettings::HighDPIMode() != KYTDlgHighDPISettings::Off;
  return AtLoad().replayLogName + "_" + KYTUnicodeString().BuildFromNum(counter++, "%05d") +
         (isHighDpi ? "_hdpi.png" : ".png");
}

}  // namespace

void l_KYTDialog::OnRestoreState() {
  const KYTUnicodeString folder = SwitchValue<"KYTDlgReplayScreenShot">().value_or("");
  if (folder.IsEmpty()) return;

  // Must precede the encoder search, which needs GDI+ running, and outlive the picture below.
  const l_KYTDlgGdiplus gdiplus;
  static const std::optional<CLSID> encoder = FindPngEncoder();
  if (!encoder) return;
  const UniqueBitmap screen = CopyPrimaryScreen();
  Gdiplus::Bitmap picture(screen.Get(), nullptr);
  picture.Save((folder + "\\" + NextFileName()).c_str(), &*encoder, nullptr);
}
