#include "graphics/GdiplusText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <tuple>
#include <utility>

namespace wexlorn {
namespace {

constexpr std::size_t kKeptFonts = 16;

using SharedFont = std::shared_ptr<const Gdiplus::Font>;

/// A font is known by its description, since the handle of a deleted font comes back for another.
struct KeptFont {
  LOGFONTW description;
  int dpi;
  SharedFont font;
};

std::deque<KeptFont>& KeptFonts() {
  static auto& fonts = *new std::deque<KeptFont>;  // A static destructor would come after the end of GDI+.
  return fonts;
}

/// What a line's bounds depend on besides its font, prefix and text: the modes, resolution, page and transform.
using Layout = std::array<float, 11>;

Layout LayoutOf(const Gdiplus::Graphics& graphics) {
  Layout layout{static_cast<float>(graphics.GetTextRenderingHint()), graphics.GetDpiX(), graphics.GetDpiY(),
                static_cast<float>(graphics.GetPageUnit()), graphics.GetPageScale()};
  Gdiplus::Matrix transform;
  graphics.GetTransform(&transform);
  transform.GetElements(&layout[5]);
  return layout;
}

/// The bounds of short lines, by font, prefix, text and layout.
class KeptLineBounds {
 public:
  using Question = std::tuple<SharedFont, Gdiplus::HotkeyPrefix, KYTUnicodeString, Layout>;

  Gdiplus::SizeF Get(const Question& question, const auto& measure) {
    if (const auto known = _bounds.find(question); known != _bounds.end()) return known->second;
    const Gdiplus::SizeF bounds = measure();
    if (_bounds.size() == kMaxCount) _bounds.clear();
    if (!bounds.Empty() && std::get<KYTUnicodeString>(question).GetLengthInChar() <= kMaxLength) {
      _bounds.emplace(question, bounds);
    }
    return bounds;
  }

  void Clear() { _bounds.clear(); }

 private:
  static constexpr std::size_t kMaxCount = 4096;
  static constexpr int kMaxLength = 256;

  std::map<Question, Gdiplus::SizeF> _bounds;
};

KeptLineBounds& LineBounds() {
  static auto& bounds = *new KeptLineBounds;  // A static destructor would come after the end of GDI+.
  return bounds;
}

bool IsSame(const LOGFONTW& left, const LOGFONTW& right) {
  return std::memcmp(&left, &right, offsetof(LOGFONTW, lfFaceName)) == 0 &&
         std::wcsncmp(left.lfFaceName, right.lfFaceName, LF_FACESIZE) == 0;
}

// A face that GDI+ cannot draw, such as a bitmap font, counts as no font: the text is then neither drawn nor measured,
// as for a font that cannot be made at all.
SharedFont IfUsable(Gdiplus::Font* made) {
  SharedFont font(made);
  return font && font->IsAvailable() ? font : nullptr;
}

}  // namespace

SharedFont GdiplusFont(HDC dc, HFONT font) {
  LOGFONTW description{};
  if (!GetObjectW(font, sizeof description, &description)) return IfUsable(new Gdiplus::Font(dc));

  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  std::deque<KeptFont>& fonts = KeptFonts();
  const auto kept = std::ranges::find_if(
      fonts, [&](const KeptFont& other) { return other.dpi == dpi && IsSame(other.description, description); });
  if (kept != fonts.end()) return kept->font;

  SharedFont made = IfUsable(new Gdiplus::Font(dc, &description));
  if (!made) return nullptr;
  if (fonts.size() == kKeptFonts) fonts.pop_front();
  fonts.push_back({description, dpi, made});
  return made;
}

void ForgetGdiplusText() {
  KeptFonts().clear();
  LineBounds().Clear();
  // MinGW keeps the generic format in GDI+'s own heap, where it would not survive a restart.
  Gdiplus::_GdipStringFormatCachedGenericTypographic = nullptr;
}

Gdiplus::HotkeyPrefix ToHotkeyPrefix(DLG_PREFIXMODE mode) {
  if (mode == DLG_PREFIXMODE_HIDE) return Gdiplus::HotkeyPrefixHide;
  return mode == DLG_PREFIXMODE_SHOW ? Gdiplus::HotkeyPrefixShow : Gdiplus::HotkeyPrefixNone;
}

TypographicFormat::TypographicFormat(Gdiplus::HotkeyPrefix prefix, int moreFlags) : StringFormat(GenericTypographic()) {
  SetFormatFlags(GetFormatFlags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces | moreFlags);
  SetHotkeyPrefix(prefix);
}

Gdiplus::SizeF BoundsOf(const KYTUnicodeString& text, const Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                        const Gdiplus::StringFormat& format) {
  Gdiplus::RectF bounds;
  const Gdiplus::Status status =
      graphics.MeasureString(text.c_str(), text.GetLengthInChar(), &font, Gdiplus::RectF(), &format, &bounds);
  return status == Gdiplus::Ok ? Gdiplus::SizeF(bounds.Width, bounds.Height) : Gdiplus::SizeF();
}

Gdiplus::SizeF LineBoundsOf(const KYTUnicodeString& text, const Gdiplus::Graphics& graphics, const SharedFont& font,
                            Gdiplus::HotkeyPrefix prefix) {
  if (!font) return {};
  return LineBounds().Get({font, prefix, text, LayoutOf(graphics)}, [&] {
    return BoundsOf(text, graphics, *font, TypographicFormat(prefix, Gdiplus::StringFormatFlagsNoWrap));
  });
}

}  // namespace wexlorn
