

#include <shlwapi.h>

#include "platform/GdiPlus.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComPtr.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

using namespace wexlorn;

namespace {

HWND CreateLayeredWindow() {
  constexpr int kInitialPosition = 100;
  constexpr int kInitialSize = 200;
  return CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                         AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW, LoadCursorW(nullptr, IDC_ARROW)), L"transpWnd",
                         WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER, kInitialPosition, kInitialPosition, kInitialSize,
                         kInitialSize, nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
}

void ShowInLayer(HWND window, HBITMAP bitmap, SIZE size) {
  constexpr BYTE kOpaque = 255;
  const UniqueDC source(CreateCompatibleDC(nullptr));
  const SelectedObject selected(source, bitmap);
  POINT origin = {};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, nullptr, &origin, &size, source, &origin, 0, &blend, ULW_ALPHA);
}

}  // namespace

HWND CreateCursorWnd(int size, const unsigned char* bytes) {
  if (!bytes || size <= 0) return nullptr;
  const l_KYTDlgGdiplus gdiplus;
  // GDI+ decodes lazily, so the stream has to outlive the image.
  const auto stream = ComPtr<IStream>::Adopt(SHCreateMemStream(bytes, size));
  if (!stream) return nullptr;
  Gdiplus::Bitmap image(stream.Get(), TRUE);
  UniqueBitmap bitmap;
  if (image.GetLastStatus() != Gdiplus::Ok) return nullptr;
  if (image.GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), bitmap.Put()) != Gdiplus::Ok) return nullptr;

  const HWND window = CreateLayeredWindow();
  if (window) ShowInLayer(window, bitmap, {static_cast<LONG>(image.GetWidth()), static_cast<LONG>(image.GetHeight())});
  return window;
}
