#include "platform/GdiPlus.h"
#include "platform/wnd/CWinThread.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

UniqueIcon IconOf(Gdiplus::Bitmap* image) {
  UniqueIcon icon;
  if (image) image->GetHICON(icon.Put());
  return icon;
}

UniqueIcon MakeIcon(const KYTString& name) {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    const auto bitmap = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name));
    return IconOf(bitmap ? bitmap->GetGdiplusImage() : nullptr);
  }
  const KYTUnicodeString path =
      l_KYTDlgBmp::GetIconPath(name, l_KYTDlgBmp::PriorityBmpPng(name) ? "png" : "bmp", false);
  if (path.GetLengthInChar() == 0) return {};
  Gdiplus::Bitmap file(path.c_str());
  return IconOf(&file);
}

}  // namespace

HICON l_KYTDlgWindow::LoadWindowIcon() {
  if (const HICON applicationIcon = LoadIconW(AfxGetInstanceHandle(), IDI_APPLICATION)) return applicationIcon;
  if (!_iconNames.normal.IsEmpty()) _icon = MakeIcon(_iconNames.normal);
  return _icon;
}
