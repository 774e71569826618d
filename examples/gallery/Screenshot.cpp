#include "Screenshot.h"

#include <platform/GdiPlus.h>
#include <platform/wnd/CRect.h>
#include <platform/wnd/SelectedObject.h>
#include <platform/wnd/UniqueHandle.h>

namespace gallery {
namespace {

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

}  // namespace

bool SaveScreenshot(HWND window, const KYTUnicodeString& path) {
  CRect rect;
  if (!GetWindowRect(window, &rect)) return false;

  const wexlorn::UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
  const wexlorn::UniqueBitmap picture(CreateCompatibleBitmap(screen, rect.Width(), rect.Height()));
  {
    const wexlorn::UniqueDC memory(CreateCompatibleDC(screen));
    const wexlorn::SelectedObject selection(memory, picture);
    BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
  }
  return Gdiplus::Bitmap(picture, nullptr).Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

}  // namespace gallery
