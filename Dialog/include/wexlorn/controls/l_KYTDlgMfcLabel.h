#pragma once

#include <memory>

#include "platform/GdiPlus.h"
#include "platform/objects/Ref.h"
#include "platform/wnd/CStatic.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class l_KYTDlgGdiplusGraphics;

/// The window of a label, and on the older image path also its frame. It draws its text or its icon itself, except
/// on the older path without the Y2 look, where the system draws a text.
class WEXLORN_API l_KYTDlgMfcLabel : public l_KYTDlgMfcCommonClass<CStatic> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcLabel, CStatic)

  explicit l_KYTDlgMfcLabel(l_KYTDialog* letter);
  ~l_KYTDlgMfcLabel() override;

  /// Adds `exStyle` once the window exists.
  BOOL Create(const wchar_t* text, DWORD style, DWORD exStyle, const CRect& rect, CWnd* parent, UINT id);

  /// The newer image path: shows `image`, of which the window keeps a reference. False when the image has nothing to
  /// draw.
  bool SetImage(l_KYTDlgBitmap* image);
  /// The older image path: a bitmap with its mask, which belong to the icon cache, or a PNG image.
  void SetOlderImage(wexlorn::MaskedBitmap bitmap, std::unique_ptr<Gdiplus::Bitmap> png);
  CSize GetOlderImageSize() const;

 protected:
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void AddOwnerDraw();
  void DrawTitle(l_KYTDlgGdiplusGraphics& graphics, HDC dc, CRect rect) const;

  wexlorn::MaskedBitmap _bitmap;
  std::unique_ptr<Gdiplus::Bitmap> _png;
  wexlorn::Ref<l_KYTDlgBitmap> _image;
  Gdiplus::Bitmap* _imageForm = nullptr;  ///< Belongs to `_image`.
};
