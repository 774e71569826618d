#pragma once

#include <memory>

#include "platform/GdiPlus.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/TextStyle.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

namespace wexlorn {

struct ReleaseScreenDC {
  void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};

/// The device context of the screen, from `GetDC(nullptr)`.
using UniqueScreenDC = UniqueHandle<HDC, ReleaseScreenDC>;

}  // namespace wexlorn

/// A GDI+ surface with the library's borders and texts. A failure is left in `GetLastStatus`, and drawing goes on.
///
/// A border lies just inside its rectangle when `inner` is set, and just outside it otherwise. The `size` of the text
/// operations does not change the font.
// The guard and the screen are bases so that they come before the graphics and go after it.
class WEXLORN_API l_KYTDlgGdiplusGraphics : l_KYTDlgGdiplus, wexlorn::UniqueScreenDC, public Gdiplus::Graphics {
 public:
  /// On the screen.
  l_KYTDlgGdiplusGraphics();
  explicit l_KYTDlgGdiplusGraphics(HDC dc);
  explicit l_KYTDlgGdiplusGraphics(Gdiplus::Image* image);
  ~l_KYTDlgGdiplusGraphics() override;

  /// A raised or sunken border of two pixels.
  void Draw3DRect(const RECT& rect, bool inner, bool sunken);
  /// A sunken border of one pixel.
  void DrawHalf3DRect(const RECT& rect, bool inner);
  /// The etched frame of a group box, two pixels wide.
  void DrawFrameRect(const RECT& rect, bool inner);
  /// A dotted band of two pixels.
  void DrawFocusRect(const RECT& rect, bool inner);
  void DrawRect(const RECT& rect, int width, COLORREF colour, bool inner);
  void FillRect(const RECT& rect, COLORREF colour);

  /// Draws without wrapping. A disabled text is embossed in the system's colours.
  void DrawTextW(const KYTUnicodeString& text, const RECT& rect, DLG_FONT font, COLORREF colour, int size,
                 DLG_TEXTALIGNMENT horizontal, DLG_TEXTALIGNMENT vertical, DLG_PREFIXMODE prefix, bool disabled);
  /// Rounded up; zero when the font cannot be had.
  SIZE MeasureText(const KYTUnicodeString& text, DLG_FONT font, int size, DLG_PREFIXMODE prefix);
  /// How far below the top of a line the middle of its lower-case letters lies, in pixels.
  int MeasureDistanceBetweenTopAndLowerCaseMiddle(DLG_FONT font, int size);

  /// The context that it draws on; null on an image.
  HDC GetTargetDC() const { return _dc; }

 private:
  void Initialize();
  std::shared_ptr<const Gdiplus::Font> CreateFontW(DLG_FONT font);

  HDC _dc = nullptr;
};
