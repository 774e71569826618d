#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "core/Switches.h"
#include "graphics/Dib.h"
#include "graphics/GdiplusText.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

constexpr int kInitialCharacterWidth = 9;
constexpr int kInitialCharacterHeight = 18;

/// The sizes of short texts, about which every layout asks again.
class KnownSizes {
 public:
  using Question = std::tuple<std::shared_ptr<const Gdiplus::Font>, Gdiplus::HotkeyPrefix, KYTUnicodeString>;

  CSize Get(const Question& question, const auto& measure) {
    if (const auto known = _sizes.find(question); known != _sizes.end()) return known->second;
    const CSize size = measure();
    if (_sizes.size() == kMaxCount) _sizes.clear();
    if (size != CSize() && std::get<KYTUnicodeString>(question).GetLengthInChar() <= kMaxLength) {
      _sizes.emplace(question, size);
    }
    return size;
  }

 private:
  static constexpr std::size_t kMaxCount = 4096;
  static constexpr int kMaxLength = 256;

  std::map<Question, CSize> _sizes;
};

/// What texts are measured on, kept from one text to the next.
struct MeasuringSurface {
  l_KYTDlgGdiplus guard;
  UniqueScreenDC pNullHDC{GetDC(nullptr)};
  Gdiplus::Graphics plain{pNullHDC.Get()};
  /// Has the rendering modes with which the library draws, on which a text's width depends.
  l_KYTDlgGdiplusGraphics asDrawn{pNullHDC.Get()};
  KnownSizes plainSizes;
  KnownSizes sizesAsDrawn;
};

std::unique_ptr<MeasuringSurface>& KeptSurface() {
  static auto& surface = *new std::unique_ptr<MeasuringSurface>;  // GDI+ is gone when static destructors run.
  return surface;
}

/// Null when the screen cannot be had.
MeasuringSurface* Surface() {
  std::unique_ptr<MeasuringSurface>& surface = KeptSurface();
  if (!surface) surface = std::make_unique<MeasuringSurface>();
  if (!surface->pNullHDC) surface.reset();
  return surface.get();
}

KYTUnicodeString OrBlank(const KYTUnicodeString& text) {
  return text.IsEmpty() ? L" " : text;
}

/// The screen DC of the older measurements, kept from one text to the next as the surface of the newer ones is.
HDC GdiSurface() {
  static const UniqueScreenDC screen(GetDC(nullptr));
  return screen.Get();
}

/// What a text shows: without the "&" of a mnemonic when the prefix is shown or hidden, where "&&" shows one "&".
std::wstring ShownCharacters(const KYTUnicodeString& text, Gdiplus::HotkeyPrefix prefix) {
  const std::wstring_view all(text.c_str(), static_cast<std::size_t>(text.GetLengthInChar()));
  if (prefix == Gdiplus::HotkeyPrefixNone) return std::wstring(all);
  std::wstring shown;
  for (std::size_t index = 0; index < all.size(); ++index) {
    if (all[index] == L'&' && index + 1 < all.size()) ++index;
    shown += all[index];
  }
  return shown;
}

/// Whether the system draws the font's glyphs in one colour, without smoothing, by what a sample of them leaves.
bool DrawsInOneColour(HDC screen, HFONT font) {
  constexpr std::wstring_view kSample = L"Wg@";
  constexpr int kSide = 256;
  void* bits = nullptr;
  const UniqueBitmap page = NewTopDownSection(screen, {kSide, kSide}, bits);
  const UniqueDC memory(CreateCompatibleDC(screen));
  if (!page || !memory) return false;
  {
    const SelectedObject selectedPage(memory.Get(), page.Get());
    const SelectedObject selectedFont(memory.Get(), font);
    const RECT area{0, 0, kSide, kSide};
    FillRect(memory.Get(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(memory.Get(), TRANSPARENT);
    SetTextColor(memory.Get(), RGB(0, 0, 0));
    TextOutW(memory.Get(), 0, 0, kSample.data(), static_cast<int>(kSample.size()));
    GdiFlush();
  }
  const std::span pixels(static_cast<const DWORD*>(bits), static_cast<std::size_t>(kSide) * kSide);
  constexpr DWORD kColour = 0xFFFFFF;
  return std::ranges::all_of(pixels,
                             [](DWORD pixel) { return (pixel & kColour) == 0 || (pixel & kColour) == kColour; });
}

/// How a font's glyphs lie when they are drawn in one colour, asked of the system once for each glyph.
class MonochromeFont {
 public:
  MonochromeFont(HDC screen, HFONT font) : _drawnInOneColour(DrawsInOneColour(screen, font)) {}

  bool IsDrawnInOneColour() const { return _drawnInOneColour; }

  /// Where the ink of a line ends, from where the line starts; 0 when the font has no outlines. The font is selected.
  int InkEnd(HDC screen, std::wstring_view line) {
    int pen = 0;
    int end = 0;
    for (const wchar_t character : line) {
      const std::optional<Glyph> glyph = GlyphOf(screen, character);
      if (!glyph) return 0;
      if (glyph->inkEnd) end = std::max(end, pen + *glyph->inkEnd);
      pen += glyph->advance;
    }
    return end;
  }

 private:
  struct Glyph {
    int advance = 0;
    /// From the pen; none for a blank.
    std::optional<int> inkEnd;
  };

  std::optional<Glyph> GlyphOf(HDC screen, wchar_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    constexpr MAT2 kIdentity{.eM11 = {0, 1}, .eM12 = {0, 0}, .eM21 = {0, 0}, .eM22 = {0, 1}};
    GLYPHMETRICS metrics{};
    const DWORD inked = GetGlyphOutlineW(screen, character, GGO_BITMAP, &metrics, 0, nullptr, &kIdentity);
    if (inked == GDI_ERROR) return std::nullopt;
    Glyph glyph{.advance = metrics.gmCellIncX, .inkEnd = std::nullopt};
    if (inked > 0) glyph.inkEnd = metrics.gmptGlyphOrigin.x + static_cast<int>(metrics.gmBlackBoxX);
    return _glyphs.emplace(character, glyph).first->second;
  }

  bool _drawnInOneColour;
  std::unordered_map<wchar_t, Glyph> _glyphs;
};

/// Null when the font cannot be read. What is known of a font depends only on its description.
MonochromeFont* MonochromeFontOf(HDC screen, HFONT font) {
  static auto& known = *new std::map<std::wstring, MonochromeFont>;
  LOGFONTW description{};
  if (!GetObjectW(font, sizeof description, &description)) return nullptr;
  std::wstring key(reinterpret_cast<const wchar_t*>(&description), sizeof description / sizeof(wchar_t));
  if (const auto found = known.find(key); found != known.end()) return &found->second;
  constexpr std::size_t kMostFonts = 64;
  if (known.size() == kMostFonts) known.clear();
  return &known.try_emplace(std::move(key), screen, font).first->second;
}

// Where a font's own table asks for glyphs in one colour at a size (Tahoma below 17 pixels does), Wine draws them at
// their monochrome advances but measures them at the smoothed ones. At 14 pixels, the dialog font at 125 %, a line
// of 54 letters is drawn 9 pixels wider than measured, and a window sized by the measure cuts its last letters. So
// a text drawn in one colour is at least as wide as the ink of its widest line. On Windows the measure follows the
// drawn advances, and wherever it holds the drawn ink it stands.
CSize AtLeastAsDrawn(CSize measured, const KYTUnicodeString& text, HFONT font, Gdiplus::HotkeyPrefix prefix) {
  if (!font || measured == CSize()) return measured;
  const HDC screen = GdiSurface();
  MonochromeFont* glyphs = MonochromeFontOf(screen, font);
  if (!glyphs || !glyphs->IsDrawnInOneColour()) return measured;
  const SelectedObject selection(screen, font);
  const std::wstring shown = ShownCharacters(text, prefix);
  for (std::size_t start = 0; start <= shown.size();) {
    const std::size_t end = std::min(shown.find(L'\n', start), shown.size());
    std::wstring_view line(shown.data() + start, end - start);
    if (line.ends_with(L'\r')) line.remove_suffix(1);
    measured.cx = std::max(measured.cx, static_cast<LONG>(glyphs->InkEnd(screen, line)));
    start = end + 1;
  }
  return measured;
}

CSize MeasureWithGdi(const KYTUnicodeString& text, HFONT font) {
  const HDC screen = GdiSurface();
  CSize size;
  {
    const SelectedObject selection(screen, font);
    if (!GetTextExtentPoint32W(screen, text.c_str(), text.GetLengthInChar(), &size)) return {};
  }
  return AtLeastAsDrawn(size, text, font, Gdiplus::HotkeyPrefixNone);
}

CSize MeasureWithGdiplus(const KYTUnicodeString& text, HFONT font, Gdiplus::HotkeyPrefix prefix) {
  MeasuringSurface* surface = Surface();
  const HFONT handle = font ? font : l_KYTDialog::hFont;
  const auto face = surface ? GdiplusFont(surface->pNullHDC, handle) : nullptr;
  if (!face) return {};
  return surface->plainSizes.Get({face, prefix, text}, [&] {
    const Gdiplus::SizeF bounds = BoundsOf(text, surface->plain, *face, TypographicFormat(prefix));
    return AtLeastAsDrawn(CSize(static_cast<int>(bounds.Width), static_cast<int>(bounds.Height)), text, handle, prefix);
  });
}

CSize MeasureAsDrawn(const KYTUnicodeString& text, DLG_FONT font, DLG_PREFIXMODE prefix) {
  MeasuringSurface* surface = Surface();
  const HFONT handle = l_KYTDialog::GetLibraryFont(font);
  if (!surface || !handle) return {};
  const Gdiplus::HotkeyPrefix hotkey = ToHotkeyPrefix(prefix);
  return surface->sizesAsDrawn.Get({GdiplusFont(surface->pNullHDC, handle), hotkey, text}, [&] {
    return AtLeastAsDrawn(surface->asDrawn.MeasureText(text, font, USER_DEFAULT_SCREEN_DPI, prefix), text, handle,
                          hotkey);
  });
}

CSize Measure(const KYTUnicodeString& text, HFONT font, Gdiplus::HotkeyPrefix prefix) {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return MeasureWithGdiplus(OrBlank(text), font, prefix);
  return MeasureWithGdi(OrBlank(text), font);
}

TEXTMETRICW MetricsOf(HFONT font) {
  const HDC screen = GdiSurface();
  const SelectedObject selection(screen, font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(screen, &metrics);
  return metrics;
}

bool IsEastAsian() {
  using Application = l_KYTInteractiveApplication;
  return Application::IsJapanese || Application::IsChinese || Application::IsKorean;
}

bool IsWidestCharacterTakenFromFont() {
  return (!IsWindows7() || IsSwitchSet<"QZDlgMaxCharWidthBasedOnFont">()) && IsEastAsian();
}

}  // namespace

int l_KYTDialog::m_dwCharacterWidth = kInitialCharacterWidth;
int l_KYTDialog::m_dwCharacterHeight = kInitialCharacterHeight;
int l_KYTDialog::m_dwEditorCharacterWidth = kInitialCharacterWidth;
int l_KYTDialog::m_dwEditorCharacterHeight = kInitialCharacterHeight;

int l_KYTDialog::PixelsOf(int count, int each) {
  constexpr long long kLargestSide = 32767;
  return static_cast<int>(std::clamp(static_cast<long long>(count) * each, -kLargestSide, kLargestSide));
}

HFONT l_KYTDialog::GetLibraryFont(DLG_FONT font) {
  switch (font) {
    case DLG_FONT_UNDERLINED: return hUnderlinedFont;
    case DLG_FONT_MENU: return hFontMenu;
    case DLG_FONT_MENUBAR: return hFontMenuBar;
    case DLG_FONT_TOOLTIP: return hFontToolTip;
    case DLG_FONT_FAT: return hFontFAT;
    default: return hFont;
  }
}

CSize l_KYTDialog::SizeOfText(const KYTUnicodeString& text, HFONT font, int prefixMode) {
  const bool known = prefixMode == Gdiplus::HotkeyPrefixShow || prefixMode == Gdiplus::HotkeyPrefixHide;
  return Measure(text, font, known ? static_cast<Gdiplus::HotkeyPrefix>(prefixMode) : Gdiplus::HotkeyPrefixNone);
}

CSize l_KYTDialog::SizeOfText(const KYTUnicodeString& text, DLG_FONT font, DLG_PREFIXMODE prefixMode) {
  if (l_KYTDlgVersioning::IsNewSizeOfTextUnified()) return MeasureAsDrawn(OrBlank(text), font, prefixMode);
  return Measure(text, GetLibraryFont(font), ToHotkeyPrefix(prefixMode));
}

CSize l_KYTDialog::MaxSizeOfChar() {
  CSize size = SizeOfText("W", hFont, 0);
  if (const auto& setting = SwitchValue<"QZDlgMaxCharWidthRatio">()) {
    if (float ratio = 0; setting->ConvertToNum(&ratio) && ratio > 1) {
      size.cx = static_cast<int>(std::min<double>(static_cast<float>(size.cx) * ratio, INT_MAX));
    }
  } else if (IsWidestCharacterTakenFromFont()) {
    size.cx = MetricsOf(hFont).tmMaxCharWidth;
  }
  return size;
}

CSize l_KYTDialog::GetTextMetricsW(HFONT font) {
  const TEXTMETRICW metrics = MetricsOf(font);
  return {metrics.tmAveCharWidth, metrics.tmHeight};
}

Gdiplus::Graphics* l_KYTDialog::GetGraphicsForNullHDC() {
  MeasuringSurface* surface = Surface();
  return surface ? &surface->plain : nullptr;
}

void l_KYTDialog::DeleteGraphicsForNullHDC() {
  KeptSurface().reset();
}

const char* l_KYTDialog::GetChar(KYTUnicodeString& holder, const wchar_t* text) {
  holder = text;
  return holder.ConvertToChar();
}
