#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <memory>
#include <tuple>

#include "core/Switches.h"
#include "graphics/GdiplusText.h"
#include "platform/wnd/SelectedObject.h"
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

CSize MeasureWithGdi(const KYTUnicodeString& text, HFONT font) {
  const HDC screen = GdiSurface();
  const SelectedObject selection(screen, font);
  CSize size;
  return GetTextExtentPoint32W(screen, text.c_str(), text.GetLengthInChar(), &size) ? size : CSize();
}

CSize MeasureWithGdiplus(const KYTUnicodeString& text, HFONT font, Gdiplus::HotkeyPrefix prefix) {
  MeasuringSurface* surface = Surface();
  const auto face = surface ? GdiplusFont(surface->pNullHDC, font ? font : l_KYTDialog::hFont) : nullptr;
  if (!face) return {};
  return surface->plainSizes.Get({face, prefix, text}, [&] {
    const Gdiplus::SizeF bounds = BoundsOf(text, surface->plain, *face, TypographicFormat(prefix));
    return CSize(static_cast<int>(bounds.Width), static_cast<int>(bounds.Height));
  });
}

CSize MeasureAsDrawn(const KYTUnicodeString& text, DLG_FONT font, DLG_PREFIXMODE prefix) {
  MeasuringSurface* surface = Surface();
  const HFONT handle = l_KYTDialog::GetLibraryFont(font);
  if (!surface || !handle) return {};
  return surface->sizesAsDrawn.Get({GdiplusFont(surface->pNullHDC, handle), ToHotkeyPrefix(prefix), text}, [&] {
    return surface->asDrawn.MeasureText(text, font, USER_DEFAULT_SCREEN_DPI, prefix);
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
