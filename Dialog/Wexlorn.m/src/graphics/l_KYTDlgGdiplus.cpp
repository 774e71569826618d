/*
 * Starts GDI+ on first use and stops it on request, with the startup token as the only state; a
 * failed start leaves it 0, so the next use tries again.
 */
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

#include <utility>

#include "graphics/GdiplusText.h"
#include "platform/GdiPlus.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace {

ULONG_PTR token = 0;

}  // namespace

l_KYTDlgGdiplus::l_KYTDlgGdiplus() {
  Initialize();
}

// Leaves GDI+ running; only Shutdown stops it.
l_KYTDlgGdiplus::~l_KYTDlgGdiplus() = default;

void l_KYTDlgGdiplus::Initialize() {
  if (token) return;
  const Gdiplus::GdiplusStartupInput input;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) token = 0;
}

void l_KYTDlgGdiplus::Shutdown() {
  if (!token) return;
  // GDI+ objects must be gone before GdiplusShutdown, so these calls come first.
  l_KYTDialog::DeleteGraphicsForNullHDC();
  wexlorn::ForgetGdiplusText();
  Gdiplus::GdiplusShutdown(std::exchange(token, 0));
}
