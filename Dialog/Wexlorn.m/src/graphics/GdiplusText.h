#pragma once

// What drawing and measuring texts with GDI+ have in common. GDI+ must be running.

#include <memory>

#include "platform/GdiPlus.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/graphics/TextStyle.h"

namespace wexlorn {

/// The GDI+ form of `font` on the device of `dc`, or of the font selected in `dc` when `font` cannot be read. Null when
/// GDI+ cannot use it. Making one costs more than measuring a text, so the latest are kept and shared.
std::shared_ptr<const Gdiplus::Font> GdiplusFont(HDC dc, HFONT font);

/// Drops what is kept, before GDI+ ends.
void ForgetGdiplusText();

Gdiplus::HotkeyPrefix ToHotkeyPrefix(DLG_PREFIXMODE mode);

/// Lays a text out without padding, and counts its trailing blanks.
class TypographicFormat : public Gdiplus::StringFormat {
 public:
  explicit TypographicFormat(Gdiplus::HotkeyPrefix prefix, int moreFlags = 0);
};

/// The size of a text that nothing confines; zero on failure.
Gdiplus::SizeF BoundsOf(const KYTUnicodeString& text, const Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                        const Gdiplus::StringFormat& format);

/// The bounds of a text laid out on one line with the typographic format, as the graphics' modes, resolution and
/// transform give them. Those of short texts are kept, since a painter that aligns a text asks again at each paint.
Gdiplus::SizeF LineBoundsOf(const KYTUnicodeString& text, const Gdiplus::Graphics& graphics,
                            const std::shared_ptr<const Gdiplus::Font>& font, Gdiplus::HotkeyPrefix prefix);

}  // namespace wexlorn
