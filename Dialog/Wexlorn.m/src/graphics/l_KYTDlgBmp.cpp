/*
 * Supplies icons, by name or from one-bit data, as the set of pictures and masks a caller asks
 * for. ReadBmp turns its output pointers into slot requests for ReadIcon, which adapts them to the
 * current look and passes them to ReadIcon2. There an IconGroup loads the icon and makes the
 * variants that are missing. Cached groups live in one deque, reached through indices in the icon
 * table, and lend their images; an uncached group is local and gives them away.
 */
#include "wexlorn/graphics/l_KYTDlgBmp.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "graphics/Dib.h"
#include "graphics/IconTable.h"
#include "graphics/PixelEffects.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/graphics/mkIcons.h"

using namespace wexlorn;

namespace {

// Added to the slot of a picture, it gives the slot of that picture's mask; slots below it are
// pictures.
constexpr int kMaskOffset = IconSlot::NormalMask - IconSlot::Normal;

/// The variants of one icon. It owns them, and tries to make each only once.
class IconGroup {
 public:
  IconGroup() = default;
  IconGroup(const IconGroup&) = delete;
  IconGroup& operator=(const IconGroup&) = delete;
  ~IconGroup();

  KBITMAP* Normal() const { return _images[IconSlot::Normal]; }
  void SetNormal(KBITMAP* image) { _images[IconSlot::Normal] = image; }

  void ReadBmp(const KYTString& fileName, const KYTUnicodeString& folder);
  void Recolor(const DlgRGB* background);
  void ComputeVariants(const IconRequests& requests, const DlgRGB* background, bool masksShowBackground);
  void ReadPng(const KYTString& name, const IconRequests& requests, bool smallSize);

  /// Fills the requested slots with images that stay the group's.
  void Lend(const IconRequests& requests, IconImages& images) const;
  /// The same, but the images become the caller's.
  void Give(const IconRequests& requests, IconImages& images);
  void GetSize(int slot, int& width, int& height) const;

 private:
  /// Whether the slot is wanted and has not been tried; from now on it has.
  bool Claim(int slot, bool wanted) { return wanted && !std::exchange(_tried[slot], true); }
  void GenerateCompanions();
  const DlgRGB* MaskKey(int slot, const DlgRGB* background) const;

  IconImages _images = {};
  std::array<bool, IconSlot::Count> _tried = {};
  /// The background on which each variant was painted, by which its mask must go; nothing for the icon's own.
  std::array<std::optional<DlgRGB>, kMaskOffset> _paintedOn;
};

IconGroup::~IconGroup() {
  // Without generated companions, the selected image is the normal one itself; clearing the slot
  // keeps it from being deleted twice.
  if (_images[IconSlot::Selected] == Normal()) _images[IconSlot::Selected] = nullptr;
  for (KBITMAP* image : _images) delete image;
}

// Claims the slot before reading, so a cached group tries its file once, even if that fails. No
// background is applied here, because Recolor does so on every request.
void IconGroup::ReadBmp(const KYTString& fileName, const KYTUnicodeString& folder) {
  int width = 0;
  int height = 0;
  if (!Claim(IconSlot::Normal, true)) return;
  l_KYTDlgBmp::ReadFile(fileName, folder, _images[IconSlot::Normal], nullptr, width, height);
}

void IconGroup::Recolor(const DlgRGB* background) {
  l_KYTDlgBmp::ChangeBackgroundColor(Normal(), background);
  KBITMAP* disabled = _images[IconSlot::Disabled];
  // ComputeDisable keeps the face colour in palette entry 0, so a disabled image already made
  // follows a new background without being computed again.
  if (background && IsPaletteImage(disabled)) disabled->GetPalette().front() = ToQuad(*background);
}

// Makes three images in one run, which is why ComputeVariants claims them together under Selected.
// If the picture cannot be converted or is not of icon size, the normal image doubles as the
// selected one, and Shifted and Pressed stay null.
void IconGroup::GenerateCompanions() {
  auto icon = ToRgb(Normal());
  if (!icon || !mkIcons::IsIconSize(icon->width, icon->height)) {
    _images[IconSlot::Selected] = Normal();
    Normal()->SetShared(true);
    return;
  }
  RgbImage selected(icon->width + kCanvasMargin, icon->height + kCanvasMargin);
  RgbImage shifted = selected;
  RgbImage pressed = selected;
  int width = 0;
  int height = 0;
  mkIcons::Run(icon->Bytes(), icon->width, icon->height, width, height, selected.Bytes(), shifted.Bytes(),
               pressed.Bytes());
  _images[IconSlot::Selected] = FromRgb(selected.pixels.data(), width, height).release();
  _images[IconSlot::Shifted] = FromRgb(shifted.pixels.data(), width, height).release();
  _images[IconSlot::Pressed] = FromRgb(pressed.pixels.data(), width, height).release();
}

void IconGroup::ComputeVariants(const IconRequests& requests, const DlgRGB* background, bool masksShowBackground) {
  if (!Normal()) return;
  // A mask is derived from its image, so a request for the mask alone needs the image too.
  const auto needs = [&](int slot) { return requests[slot] || requests[slot + kMaskOffset]; };
  // Compared later to tell images painted in this call from those that an earlier call left on
  // another background.
  const IconImages before = _images;

  if (Claim(IconSlot::Selected, needs(IconSlot::Selected) || needs(IconSlot::Shifted) || needs(IconSlot::Pressed))) {
    GenerateCompanions();
  }
  if (Claim(IconSlot::Disabled, needs(IconSlot::Disabled))) {
    _images[IconSlot::Disabled] = l_KYTDlgBmp::PngActivated() ? l_KYTDlgBmp::ComputeNewDisabled(Normal())
                                                              : l_KYTDlgBmp::ComputeDisable(Normal(), background);
  }
  for (int slot = 0; slot < kMaskOffset; ++slot) {
    if (background && _images[slot] != before[slot]) _paintedOn[slot] = *background;
    if (!Claim(slot + kMaskOffset, requests[slot + kMaskOffset])) continue;
    _images[slot + kMaskOffset] =
        l_KYTDlgBmp::ComputeMask(_images[slot], MaskKey(slot, background), masksShowBackground);
  }
}

// Chooses the colour that ComputeMask takes for the background. The normal image goes by the
// current call, but a generated variant keeps the background it was painted on: if Selected was
// made on grey and its mask is requested on white, the key is still grey. Null lets ComputeMask
// find the colour in the image.
const DlgRGB* IconGroup::MaskKey(int slot, const DlgRGB* background) const {
  if (_images[slot] == Normal()) return background;
  const std::optional<DlgRGB>& paintedOn = _paintedOn[slot];
  return paintedOn ? &*paintedOn : nullptr;
}

void IconGroup::ReadPng(const KYTString& name, const IconRequests& requests, bool smallSize) {
  IconRequests missing = {};
  // A slot is asked of the PNG reader at most once; one that came back empty is not tried again.
  for (int slot = 0; slot < IconSlot::Count; ++slot) missing[slot] = Claim(slot, requests[slot] && !_images[slot]);
  int width = 0;
  int height = 0;
  GetSize(IconSlot::Normal, width, height);
  PngReadAndComputeMask(name, missing, _images, width, height, smallSize);
}

void IconGroup::Lend(const IconRequests& requests, IconImages& images) const {
  for (int slot = 0; slot < IconSlot::Count; ++slot) {
    if (requests[slot]) images[slot] = _images[slot];
  }
}

void IconGroup::Give(const IconRequests& requests, IconImages& images) {
  Lend(requests, images);
  // Selected may be the normal image itself. Unless the caller takes both slots, the image gets a
  // single owner and loses the shared mark. This must precede the loop, which may clear Normal.
  if (Normal() && !(requests[IconSlot::Normal] && requests[IconSlot::Selected])) Normal()->SetShared(false);
  for (int slot = 0; slot < IconSlot::Count; ++slot) {
    // Clears each slot that holds the pointer: if Selected alone is given and equals Normal, both
    // become null, and the destructor leaves the caller's image alone.
    if (requests[slot]) std::ranges::replace(_images, images[slot], nullptr);
  }
}

void IconGroup::GetSize(int slot, int& width, int& height) const {
  width = _images[slot] ? _images[slot]->GetWidth() : 0;
  height = _images[slot] ? _images[slot]->GetHeight() : 0;
}

/// Without the cache, the size is that of the canvas when a generated variant is asked for.
int SizingSlot(const IconRequests& requests) {
  const bool generated = requests[IconSlot::Selected] || requests[IconSlot::Shifted] || requests[IconSlot::Pressed];
  return generated ? IconSlot::Selected : IconSlot::Normal;
}

// A deque, because appending leaves earlier groups where they are and an IconGroup can be neither
// copied nor moved.
std::deque<IconGroup>& Cache() {
  static auto& groups = *new std::deque<IconGroup>;  // Never destroyed at unloading: GDI+ may be gone by then.
  return groups;
}

/// Null when the cache is full.
IconGroup* CachedGroup(DlgFileEntry& entry, bool smallSize) {
  std::uint16_t& index = smallSize ? entry.smallGroup : entry.normalGroup;
  if (index == DlgFileEntry::kNone) {
    // kNone marks an entry without a group, so the last index handed out is kNone - 1.
    if (Cache().size() == DlgFileEntry::kNone) return nullptr;
    index = static_cast<std::uint16_t>(Cache().size());
    Cache().emplace_back();
  }
  return &Cache()[index];
}

struct IconSource {
  KYTString name;
  bool png;
  bool smallSize;
  bool cached;
};

// If the icon is unknown, images and size stay as they were. A local group deletes on return
// whatever Give did not hand over.
void ReadIcon2(const IconSource& source, const IconRequests& requests, IconImages& images, const DlgRGB* background,
               int& width, int& height) {
  // Each reader takes the file of its own format, so that a group never mixes the two kinds of image.
  KYTString fileName;
  l_KYTDlgBmp::AddSuffix(source.name, source.png ? "png" : "bmp", fileName);
  DlgFileEntry* entry = l_KYTDlgBmp::GetIconEntry(fileName);
  const KYTUnicodeString folder = entry ? l_KYTDlgBmp::GetDirectory(*entry, source.smallSize) : KYTUnicodeString();
  if (folder.IsEmpty()) return;

  IconGroup uncached;
  IconGroup* group = source.cached ? CachedGroup(*entry, source.smallSize) : &uncached;
  if (!group) return;
  if (source.png) {
    group->ReadPng(source.name, requests, source.smallSize);
  } else {
    // The order matters: variants and masks are computed from the normal image after it has taken
    // the background.
    group->ReadBmp(fileName, folder);
    group->Recolor(background);
    group->ComputeVariants(requests, background, false);
  }
  // Of a PNG icon's variants, only the copy is made without the normal image.
  const int plain = group->Normal() ? IconSlot::Normal : IconSlot::Shifted;
  // The size is taken before Give, which empties the slots it hands out.
  group->GetSize(source.cached || source.png ? plain : SizingSlot(requests), width, height);
  if (source.cached) {
    group->Lend(requests, images);
  } else {
    group->Give(requests, images);
  }
}

bool LookHasSelectedImages() {
  return l_KYTInteractiveApplication::LookY2 && !l_KYTInteractiveApplication::LookY3;
}

// Unless the look has selected images of its own, a request for Selected becomes one for Normal,
// and likewise for the masks; UseNormalAsSelected later fills the selected slots from the result.
IconRequests RequestsForLook(IconRequests requests) {
  if (LookHasSelectedImages()) return requests;
  for (const int offset : {0, kMaskOffset}) {
    requests[IconSlot::Normal + offset] |= std::exchange(requests[IconSlot::Selected + offset], 0);
    if (!l_KYTInteractiveApplication::LookY2) requests[IconSlot::Shifted + offset] = 0;
  }
  return requests;
}

void UseNormalAsSelected(const IconRequests& requests, IconImages& images) {
  for (const int offset : {0, kMaskOffset}) {
    KBITMAP* normal = images[IconSlot::Normal + offset];
    if (!requests[IconSlot::Selected + offset]) continue;
    images[IconSlot::Selected + offset] = normal;
    if (normal && requests[IconSlot::Normal + offset]) normal->SetShared(true);
  }
}

}  // namespace

int l_KYTDlgBmp::ReadIcon(const KYTString& name, HDC, const IconRequests& requests, IconImages& images,
                          const DlgRGB* background, int& width, int& height, int noCache, int smallSize, int pngMode) {
  const IconSource source = {.name = name,
                             .png = pngMode != 0,
                             .smallSize = smallSize && l_KYTInteractiveApplication::IconSize == "normal",
                             .cached = !noCache};
  // A separate set, since Normal may be filled merely to stand in for Selected; the loop below
  // passes on just the slots requested.
  IconImages read = {};
  ReadIcon2(source, RequestsForLook(requests), read, background, width, height);
  if (!LookHasSelectedImages()) UseNormalAsSelected(requests, read);

  bool found = false;
  for (int slot = 0; slot < IconSlot::Count; ++slot) {
    if (!requests[slot]) continue;
    images[slot] = read[slot];
    // Masks do not count towards Done. A requested slot that could not be filled is set to null.
    found |= slot < kMaskOffset && read[slot];
  }
  return found ? Done : NoImage;
}

int l_KYTDlgBmp::ReadBmp(const KYTString& name, HDC dc, KBITMAP** normal, KBITMAP** second, KBITMAP** disabled,
                         KBITMAP** normalMask, KBITMAP** disabledMask, const DlgRGB* background, const DlgRGB*,
                         int& width, int& height, int y2, int noCache, int smallSize) {
  const std::array<std::pair<KBITMAP**, int>, 5> outputs = {{{normal, IconSlot::Normal},
                                                             {second, IconSlot::Normal},
                                                             {disabled, IconSlot::Disabled},
                                                             {normalMask, IconSlot::NormalMask},
                                                             {disabledMask, IconSlot::DisabledMask}}};
  IconRequests requests = {};
  for (const auto& [output, slot] : outputs) requests[slot] |= output != nullptr;

  IconImages images = {};
  const auto read = [&](const KYTString& icon) {
    return ReadIcon(icon, dc, requests, images, background, width, height, noCache, smallSize);
  };
  // With y2 set and a look that has selected images, "open" is first tried as "openY2"; if that
  // yields no image, the plain name is read.
  const int code = y2 && LookHasSelectedImages() && read(name + "Y2") == Done ? Done : read(name);
  for (const auto& [output, slot] : outputs) {
    if (output) *output = images[slot];
  }
  return code;
}

// The normal image is built even if it is not requested, since the variants come from it; the
// group then deletes it on return. Masks show clearColor, if given, instead of white.
int l_KYTDlgBmp::ReadIconFromBitmap(const unsigned char* bits, int bitsWidth, int bitsHeight, HDC,
                                    const IconRequests& requests, IconImages& images, const DlgRGB* clearColor,
                                    const DlgRGB* setColor, int& width, int& height) {
  KBITMAP* normal = nullptr;
  if (Bitmap2DlgIMAGENeutral(bits, bitsWidth, bitsHeight, clearColor, setColor, normal) != Done) return NoNormalImage;
  IconGroup group;
  group.SetNormal(normal);
  group.ComputeVariants(requests, clearColor, true);
  group.GetSize(SizingSlot(requests), width, height);
  group.Give(requests, images);
  return Done;
}

// Deletes the cached images, so those still lent must be out of use. The table goes too, because
// its entries hold indices into the emptied cache.
void l_KYTDlgBmp::FreeIconCache() {
  Cache().clear();
  DropIconTable();
}

int ReadBmp(const KYTString& name, HDC dc, KBITMAP** normal, KBITMAP** second, KBITMAP** disabled, KBITMAP** normalMask,
            KBITMAP** disabledMask, const DlgRGB* background, const DlgRGB* highlight, int& width, int& height, int y2,
            int noCache, int smallSize) {
  return l_KYTDlgBmp::ReadBmp(name, dc, normal, second, disabled, normalMask, disabledMask, background, highlight,
                              width, height, y2, noCache, smallSize);
}
