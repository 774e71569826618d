/*
 * Loads the icon of a button control, derives faces that have no file of their own, and computes
 * the control's size from icon and title. `ApplyIcons` drives this: it calls `ShowImages` when the
 * new bitmap API is active and `ShowOlderImages` otherwise, then makes the returned size the
 * control's rectangle. The first gets its faces from `LoadImages`, the second from
 * `LoadOlderImages`, which reads files through `OlderIconReader`. On the older path, a missing
 * normal face leads to `ShowMissingIcon`. Both paths record the bare icon size in `_iconSize`,
 * which `ApplyIcons` resets first.
 */
#include <algorithm>
#include <utility>

#include "controls/ButtonLook.h"
#include "core/Scaling.h"
#include "platform/wnd/CClientDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

using namespace wexlorn;

namespace {

using Image = Ref<l_KYTDlgBitmap>;

constexpr int kIndicatorUnits = 14;

// The older image path does not scale.
constexpr int kOlderIconMargins = 6;
constexpr int kOlderTextMargins = 8;
constexpr int kOlderIndicatorWidth = 16;

/// `SetIconName` stores an empty name as "none".
bool IsIconName(const KYTString& name) {
  return !name.IsEmpty() && name != "none";
}

bool PrefersPng(const KYTString& name) {
  return l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(name);
}

IconRequests AllVariants() {
  IconRequests requests{};
  for (const int slot : {IconSlot::Normal, IconSlot::Disabled, IconSlot::Shifted, IconSlot::Pressed}) {
    // Relies on the slot order: the mask of a slot lies `NormalMask` places after its image, so
    // each face is requested together with its mask.
    requests[slot] = requests[slot + IconSlot::NormalMask] = 1;
  }
  return requests;
}

ButtonFaces<MaskedBitmap> FacesOf(const IconImages& images) {
  return {.normal = {images[IconSlot::Normal], images[IconSlot::NormalMask]},
          .selected = {images[IconSlot::Pressed], images[IconSlot::PressedMask]},
          .focus = {images[IconSlot::Shifted], images[IconSlot::ShiftedMask]},
          .disabled = {images[IconSlot::Disabled], images[IconSlot::DisabledMask]}};
}

/// Reads the icon files of one button on the older image path, all in the format of its normal icon.
struct OlderIconReader {
  /// The faces that are derived from one file.
  ButtonFaces<MaskedBitmap> ReadAllFaces(const KYTString& name) const {
    // Starts out all null, so a slot that the reader leaves alone becomes an empty face.
    IconImages images{};
    int width = 0;
    int height = 0;
    if (png) {
      l_KYTDlgPng::ReadPng(name, AllVariants(), images, width, height, 0, smallSize);
    } else {
      l_KYTDlgBmp::ReadIcon(name, dc, AllVariants(), images, &background, width, height, 0, smallSize);
    }
    return FacesOf(images);
  }

  /// Empty when there is no such file. A BMP file gives way to its Y2 form when that is asked for.
  MaskedBitmap Read(const KYTString& name, MaskedBitmap* disabled = nullptr) const {
    MaskedBitmap bitmap;
    // Stays null when the caller wants no disabled face, and then none is requested from the
    // reader.
    KBITMAP** disabledImage = disabled ? &disabled->image : nullptr;
    int width = 0;
    int height = 0;
    if (!IsIconName(name)) return bitmap;
    if (png) {
      l_KYTDlgPng::ReadPng(name, &bitmap.image, nullptr, nullptr, disabledImage, width, height, 0, smallSize);
    } else {
      l_KYTDlgBmp::ReadBmp(name, dc, &bitmap.image, nullptr, disabledImage, &bitmap.mask,
                           disabled ? &disabled->mask : nullptr, &background, nullptr, width, height, y2, 0, smallSize);
    }
    return bitmap;
  }

  // The reader is built from a positional list, so the order of these members matters: swapping
  // two of the flags would still compile.
  HDC dc;
  bool png;
  bool y2;
  bool smallSize;
  DlgRGB background = DlgRGB::From(l_KYTInteractiveApplication::GetIconBackgroundColor());
};

OlderButtonImages ImagesOfPixelIcon(const IconBits& icon, HDC dc) {
  const DlgRGB foreground = DlgRGB::From(icon.foreground);
  const DlgRGB background = DlgRGB::From(icon.background);
  IconImages images{};
  int width = 0;
  int height = 0;
  l_KYTDlgBmp::ReadIconFromBitmap(icon.bits.data(), icon.width, icon.height, dc, AllVariants(), images, &foreground,
                                  &background, width, height);
  // The faces hold plain pointers; `owned` is what keeps the images of a pixel icon alive, and it
  // must travel with them.
  OlderButtonImages faces = {FacesOf(images), {}};
  // One image may stand in two slots.
  for (KBITMAP* image : images) {
    // Without this check, an image found in two slots would get two `unique_ptr` owners and be
    // deleted twice.
    if (image && std::ranges::count(faces.owned, image, &std::unique_ptr<KBITMAP>::get) == 0)
      faces.owned.emplace_back(image);
  }
  return faces;
}

}  // namespace

bool l_KYTDlgControl::HasIcon() const {
  return IsIconName(_iconNames.normal) || _iconImage || _iconBits;
}

l_KYTDlgMfcPushButton& l_KYTDlgControl::MakeToggleWindow(DWORD style) {
  // A placeholder: the real size is set below, once the font is in place and the title can be
  // measured.
  constexpr CRect kInitialRect(1, 1, 30, 23);
  constexpr CSize kMargins(24, 8);  // For the mark and around the title.
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && l_KYTDlgVersioning::IsNoFlickeringActivated())
    style |= WS_CLIPCHILDREN;
  auto& button = MakeWindow<l_KYTDlgMfcPushButton>(this);
  const KYTUnicodeString name = GetName();
  button.Create(name.c_str(), WS_CHILD | style, kInitialRect, GetParent()->GetCWnd(), GetID());
  button.SetFont(hFont, FALSE);
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(button.GetSafeHwnd(), true);

  const bool scaled = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  const CSize text = SizeOfText(GetTitle());
  // A title 50 pixels wide gives a control of 74 when unscaled; with the new bitmap API the margin
  // goes through `ToPixels` first.
  SetRectWidth(text.cx + (scaled ? ToPixels(kMargins.cx) : kMargins.cx));
  SetRectHeight(text.cy + (scaled ? ToPixels(kMargins.cy) : kMargins.cy));
  MakeDropTarget();
  return button;
}

bool l_KYTDlgControl::HasBarLook() const {
  // The task bar overrules both other conditions, so a control there gets neither the bar look nor
  // the button ratio.
  return (IsInToolBar() || HasStyle(KYTDlgPusNoShadow)) && !IsInTaskBar();
}

bool l_KYTDlgControl::WantsSmallIcons() const {
  // Tool bars and icon boxes ignore the forced small size; without a parent, the flag alone
  // decides.
  return _iconNames.forceSmall && !(GetParent() && GetParent()->IsAnyOf(Kind::ToolBar, Kind::IconBox));
}

void l_KYTDlgControl::ApplyIcons(l_KYTDlgMfcPushButton& button) {
  // An empty name means that no icon was ever set. The name "none" passes on purpose: it must
  // still reach the code below, so that the button is laid out without an icon.
  if (_iconNames.normal.IsEmpty() && !_iconImage && !_iconBits) return;
  _iconSize = CSize();
  const CSize size = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? ShowImages(button) : ShowOlderImages(button);
  const float ratio = HasBarLook() ? GetButtonRatio() : 1;
  // The product is cut to whole pixels: 22 at a ratio of 1.25 is 27.5 and becomes 27.
  SetRectWidth(static_cast<int>(static_cast<float>(size.cx) * ratio));
  SetRectHeight(static_cast<int>(static_cast<float>(size.cy) * ratio));
  ClearWindow(&button, true);
  SetUpdateStateFlag(Change::Size);
}

ButtonImages l_KYTDlgControl::LoadImages() const {
  const bool hasNames = IsIconName(_iconNames.normal);
  if (!hasNames && !_iconImage) return {};
  const auto load = [&](const KYTString& name, BITMAP_STYLE style, BITMAP_LOOK look) {
    const BITMAP_SIZE size = WantsSmallIcons() ? BITMAP_SIZE_SMALL : BITMAP_SIZE_NORMAL;
    // Gives null when the normal face does not come from a file, so the other names are ignored
    // while `_iconImage` is in use.
    return Image::Adopt(hasNames && IsIconName(name) ? l_KYTDlgBitmapCollection::GetBitmap(name, style, size, look)
                                                     : nullptr);
  };
  // Makes a variant of the normal icon, from its file if it is named and from `_iconImage`
  // otherwise.
  const auto derive = [&](BITMAP_STYLE style) {
    return hasNames ? load(_iconNames.normal, style, BITMAP_LOOK_PLAIN)
                    : Image::Adopt(_iconImage->CreateDerivedBitmap(style));
  };

  const BITMAP_LOOK look = HasBarLook() ? BITMAP_LOOK_Y2 : BITMAP_LOOK_PLAIN;
  ButtonImages images = {.normal = derive(BITMAP_STYLE_NORMAL),
                         .selected = load(_iconNames.selected, BITMAP_STYLE_NORMAL, look),
                         .focus = load(_iconNames.focused, BITMAP_STYLE_NORMAL, look),
                         .disabled = load(_iconNames.disabled, BITMAP_STYLE_NORMAL, look)};
  if (!images.normal) return {};
  // Pressed and focus faces are derived for the bar look alone, while a missing disabled face is
  // derived in any look.
  if (!images.selected && HasBarLook()) images.selected = derive(BITMAP_STYLE_PRESSED);
  if (!images.focus && HasBarLook()) images.focus = derive(BITMAP_STYLE_SHIFTED);
  if (!images.disabled) images.disabled = derive(BITMAP_STYLE_DISABLED);
  return images;
}

CSize l_KYTDlgControl::ShowImages(l_KYTDlgMfcPushButton& button) {
  const ButtonImages images = LoadImages();
  button.SetNormalImage(images.normal.Get());
  button.SetSelectedImage(images.selected.Get());
  button.SetFocusImage(images.focus.Get());
  button.SetDisabledImage(images.disabled.Get());

  const int border = IconBorder();
  const auto beside = [&](CSize mark) {
    const CSize text = SizeOfText(GetTitle());
    // Three borders across: left, between mark and text, and right. With a border of 3, a 14 by 14
    // mark and a 40 by 13 text, the result is 63 by 20.
    return CSize(mark.cx + text.cx + 3 * border, std::max(mark.cy, text.cy) + 2 * border);
  };
  const auto framed = [&](CSize content) { return CSize(content.cx + 2 * border, content.cy + 2 * border); };
  if (!images.normal) {
    const int indicator = ToPixels(kIndicatorUnits);
    // Without an icon, a push button needs room for its title only; other kinds also need it for
    // their check or radio mark.
    return IsAKindOf(Kind::PushButton) ? framed(SizeOfText(GetTitle())) : beside(CSize(indicator, indicator));
  }

  int width = 0;
  int height = 0;
  images.normal->GetSize(width, height);
  _iconSize = CSize(width, height);
  // Reached only with a normal image, so a button without one is not switched to owner drawing
  // here.
  button.SetButtonStyle(BS_OWNERDRAW);
  if (IsInTaskBar()) return _iconSize;
  return IsAKindOf(Kind::PushButton) && HasStyle(KYTDlgBtnIconAndText) ? beside(_iconSize) : framed(_iconSize);
}

ButtonFaces<MaskedBitmap> l_KYTDlgControl::ReadOlderFaces(const KYTString& name, HDC dc, bool bar) {
  const OlderIconReader reader = {dc, PrefersPng(name), bar, false};
  ButtonFaces<MaskedBitmap> faces = reader.ReadAllFaces(name);
  // Outside a bar, just the normal and disabled faces are kept.
  if (!bar) faces.selected = faces.focus = {};
  return faces;
}

OlderButtonImages l_KYTDlgControl::LoadOlderImages(HDC dc) const {
  const OlderIconReader reader = {dc, PrefersPng(_iconNames.normal), HasBarLook(), WantsSmallIcons()};
  OlderButtonImages faces;
  // A pixel icon takes precedence over a named file.
  if (_iconBits) {
    faces = ImagesOfPixelIcon(*_iconBits, dc);
  } else if (IsIconName(_iconNames.normal)) {
    faces = {reader.ReadAllFaces(_iconNames.normal), {}};
  }
  if (!HasBarLook()) faces.selected = faces.focus = {};
  // Must come before the named files are read, as these would replace faces of the pixel icon.
  if (_iconBits) return faces;

  const MaskedBitmap selected = reader.Read(_iconNames.selected);
  const MaskedBitmap focus = reader.Read(_iconNames.focused);
  const MaskedBitmap disabled = reader.Read(_iconNames.disabled);
  // A set of BMP files is complete as it was drawn: only a disabled face is derived for it.
  if (!reader.png && (selected || focus || disabled)) {
    // Drops the faces derived from the normal file. If only a selected file exists, focus stays
    // empty and the disabled face is derived by the next read.
    faces = {};
    faces.normal = reader.Read(_iconNames.normal, &faces.disabled);
  }
  // Faces with their own file come last and win. They also survive without the bar look, where the
  // derived ones were cleared above.
  if (selected) faces.selected = selected;
  if (focus) faces.focus = focus;
  if (disabled) faces.disabled = disabled;
  return faces;
}

CSize l_KYTDlgControl::ShowOlderImages(l_KYTDlgMfcPushButton& button) {
  // The temporary device context lives until the end of this statement, so nothing may draw or
  // read with it afterwards.
  OlderButtonImages images = LoadOlderImages(CClientDC(&button));
  if (!images.normal) return ShowMissingIcon(button);
  const KBITMAP& icon = *images.normal.image;
  _iconSize = CSize(icon.GetWidth(), icon.GetHeight());
  // Taken before the images are moved into the button, because `images` must not be relied on
  // after that.
  const bool isPng = icon.GetGdiplusBitmap() != nullptr;
  button.SetOlderImages(std::move(images));
  button.SetButtonStyle(BS_OWNERDRAW);
  // In the task bar, a BMP icon gets its bare size, but a PNG icon still gets margins.
  if (IsInTaskBar() && !isPng) return _iconSize;

  CSize size(_iconSize.cx + kOlderIconMargins, _iconSize.cy + kOlderIconMargins);
  if (!HasStyle(KYTDlgBtnIconAndText)) return size;
  const CSize text = SizeOfText(GetTitle());
  // A 24 by 24 icon with a 50 by 13 title is 24 + 6 + 50 + 6 = 86 wide. Its height is 24 + 8 = 32
  // for a BMP and 24 + 6 = 30 for a PNG.
  size.cx += text.cx + kOlderIconMargins;
  if (!isPng) size.cy = std::max(text.cy, _iconSize.cy) + kOlderTextMargins;
  return size;
}

KYTString l_KYTDlgControl::DescribeMissingIcon(HDC dc) const {
  const OlderIconReader reader = {dc, PrefersPng(_iconNames.normal), HasBarLook(), WantsSmallIcons()};
  for (const KYTString& name : {_iconNames.selected, _iconNames.focused, _iconNames.disabled}) {
    // Reports the first named face that cannot be read; if there is none, the normal icon itself
    // is blamed.
    if (IsIconName(name) && !reader.Read(name)) return name + "(Y2) not found";
  }
  return _iconNames.normal + "(Y2) has incorrect format";
}

// The older image path tells developers, in the button's title, which file it lacks.
CSize l_KYTDlgControl::ShowMissingIcon(l_KYTDlgMfcPushButton& button) {
  button.ReleaseOlderImages();
  UINT type = IsAKindOf(Kind::CheckButton) ? BS_3STATE : BS_AUTORADIOBUTTON;
  if (IsAKindOf(Kind::PushButton)) type = BS_PUSHBUTTON;
  button.SetButtonStyle(type);

  if (IsIconName(_iconNames.normal)) {
    // Replaces the control's own title, so the size below is measured from `_title` after this
    // step and fits the message.
    _title = DescribeMissingIcon(CClientDC(&button));
    SetUpdateStateFlag(Change::Title);
  }
  const CSize text = SizeOfText(_title);
  // A text 100 wide gives 108 for a push button and 124 for the other kinds, which show an
  // indicator.
  return {text.cx + kOlderTextMargins + (type == BS_PUSHBUTTON ? 0 : kOlderIndicatorWidth),
          text.cy + kOlderTextMargins};
}
