#include "wexlorn/graphics/l_KYTDlgPng.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/Switches.h"
#include "graphics/ArgbPixels.h"
#include "graphics/ImageFiles.h"
#include "graphics/PixelEffects.h"
#include "platform/record/KYTRecord.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

using namespace wexlorn;
using Gdiplus::Bitmap;

namespace {

int PreferredIconSide() {
  if (PrefersSmallIcons()) return kSmallIconSide;
  return l_KYTInteractiveApplication::IconSize == "normal" ? kNormalIconSide : 0;
}

std::unique_ptr<Bitmap> Shrink(Bitmap& image, int side) {
  // GDI+ cannot draw into an indexed bitmap.
  const Gdiplus::PixelFormat decoded = image.GetPixelFormat();
  auto shrunk = std::make_unique<Bitmap>(side, side, (decoded & PixelFormatIndexed) ? PixelFormat32bppARGB : decoded);
  if (shrunk->GetLastStatus() != Gdiplus::Ok) return nullptr;
  Gdiplus::Graphics(shrunk.get()).DrawImage(&image, 0, 0, side, side);
  return shrunk;
}

KBITMAP* Wrap(Bitmap* bitmap) {
  return bitmap ? new KBITMAP(bitmap) : nullptr;
}

Bitmap* UsableNormal(const IconImages& images) {
  Bitmap* bitmap = images[IconSlot::Normal] ? images[IconSlot::Normal]->GetGdiplusBitmap() : nullptr;
  return bitmap && bitmap->GetLastStatus() == Gdiplus::Ok ? bitmap : nullptr;
}

void LoadNormal(const KYTString& name, IconImages& images, int& width, int& height, int smallSize) {
  if (!images[IconSlot::Normal]) images[IconSlot::Normal] = Wrap(GetBitmapFromPng(name, width, height, smallSize));
}

bool AreTintsBlank() {
  const auto& tool = SwitchValue<"WEM_QTR_EXECTOOL">();
  const KYTRecord* record = KYTRecord::GetMain();
  return (record && record->IsReplay()) || (tool && tool->SearchSubString("MemoryCheck") >= 0);
}

Gdiplus::ARGB Tinted(Gdiplus::Color color, Tint tint) {
  const DlgRGB tinted = tint({color.GetR(), color.GetG(), color.GetB()});
  return Gdiplus::Color::MakeARGB(color.GetA(), tinted.red, tinted.green, tinted.blue);
}

bool ComputeTinted(const KYTString& name, int slot, Tint tint, IconImages& images, int& width, int& height,
                   int smallSize) {
  const l_KYTDlgGdiplus gdiplus;
  LoadNormal(name, images, width, height, smallSize);
  Bitmap* normal = UsableNormal(images);
  if (!normal) return false;
  ArgbPixels pixels = ArgbPixels(*normal).Resized(width, height);
  const bool blank = AreTintsBlank();
  for (Gdiplus::ARGB& pixel : pixels.values) pixel = blank ? 0 : Tinted(pixel, tint);
  images[slot] = Wrap(pixels.ToBitmap().release());
  return images[slot] != nullptr;
}

KBITMAP* CopyOfNormal(const KYTString& name, const IconImages& images, int& width, int& height, int smallSize) {
  const l_KYTDlgGdiplus gdiplus;
  Bitmap* normal = UsableNormal(images);
  if (!normal) return Wrap(GetBitmapFromPng(name, width, height, smallSize));
  return Wrap(ArgbPixels(*normal).Resized(width, height).ToBitmap().release());
}

}  // namespace

Bitmap* GetBitmapFromPng(const KYTString& name, int& width, int& height, int smallSize) {
  return GetBitmapFromPngPath(l_KYTDlgBmp::GetIconPath(name, "png", smallSize), width, height);
}

Bitmap* GetBitmapFromPngPath(const KYTUnicodeString& path, int& width, int& height) {
  const l_KYTDlgGdiplus gdiplus;
  std::unique_ptr<Bitmap> image = DecodeImageFile(path);
  if (image && std::min(image->GetWidth(), image->GetHeight()) > kNormalIconSide && IsInLargeFolder(path)) {
    image = Shrink(*image, PreferredIconSide());
  }
  width = image ? static_cast<int>(image->GetWidth()) : 0;
  height = image ? static_cast<int>(image->GetHeight()) : 0;
  return image.release();
}

bool ComputePngDisable(const KYTString& name, const IconRequests&, IconImages& images, int& width, int& height,
                       int smallSize) {
  return ComputeTinted(name, IconSlot::Disabled, GreyOfBrightest, images, width, height, smallSize);
}

bool ComputePngPressed(const KYTString& name, const IconRequests&, IconImages& images, int& width, int& height,
                       int smallSize) {
  return ComputeTinted(name, IconSlot::Pressed, Orange, images, width, height, smallSize);
}

bool PngReadAndComputeMask(const KYTString& name, const IconRequests& requests, IconImages& images, int& width,
                           int& height, int smallSize) {
  bool tinted = true;
  if (requests[IconSlot::Normal]) LoadNormal(name, images, width, height, smallSize);
  if (requests[IconSlot::Disabled]) tinted = ComputePngDisable(name, requests, images, width, height, smallSize);
  if (requests[IconSlot::Shifted]) images[IconSlot::Shifted] = CopyOfNormal(name, images, width, height, smallSize);
  if (requests[IconSlot::Pressed]) tinted = ComputePngPressed(name, requests, images, width, height, smallSize);
  return tinted;
}

Gdiplus::Color UIntToColor(unsigned argb) {
  return {argb};
}

int l_KYTDlgPng::ReadPng(const KYTString& name, KBITMAP** normal, KBITMAP** pressed, KBITMAP** copy, KBITMAP** disabled,
                         int& width, int& height, int direct, int smallSize) {
  const std::array<std::pair<KBITMAP**, int>, 4> outputs = {{{normal, IconSlot::Normal},
                                                             {pressed, IconSlot::Pressed},
                                                             {copy, IconSlot::Shifted},
                                                             {disabled, IconSlot::Disabled}}};
  IconRequests requests = {};
  for (const auto& [output, slot] : outputs) requests[slot] = output || slot == IconSlot::Normal;
  IconImages images = {};
  const int done = ReadPng(name, requests, images, width, height, direct, smallSize);
  for (const auto& [output, slot] : outputs) {
    if (output) *output = images[slot];
  }
  if (direct && !normal) delete images[IconSlot::Normal];
  return done;
}

int l_KYTDlgPng::ReadPng(const KYTString& name, const IconRequests& requests, IconImages& images, int& width,
                         int& height, int direct, int smallSize) {
  if (direct) {
    return PngReadAndComputeMask(name, requests, images, width, height, smallSize) &&
           (!requests[IconSlot::Normal] || images[IconSlot::Normal]);
  }
  return l_KYTDlgBmp::ReadIcon(name, nullptr, requests, images, nullptr, width, height, /*noCache=*/0, smallSize,
                               /*pngMode=*/1) == l_KYTDlgBmp::Done;
}
