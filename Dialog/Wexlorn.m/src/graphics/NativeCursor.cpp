/*
 * Turns a GDI+ bitmap and a hot spot into a native cursor. Both are first scaled to the user's
 * cursor size; the cursor is then loaded through a temporary file if KYTTemp names a folder, and
 * built in memory when that route is off or fails. The system size, the file's path and the PNG
 * encoder are each looked up once and kept for the life of the process.
 */
#include "graphics/NativeCursor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Switches.h"
#include "graphics/ArgbPixels.h"
#include "graphics/ImageFiles.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/graphics/KBITMAP.h"

namespace wexlorn {
namespace {

constexpr int kStandardCursorSize = 32;

#pragma pack(push, 1)
/// A cursor file's directory, with its one entry.
struct CursorFileHeader {
  static constexpr std::uint16_t kCursorResource = 2;

  std::uint16_t reserved = 0;
  std::uint16_t type = kCursorResource;
  std::uint16_t imageCount = 1;
  std::uint8_t width = 0;  ///< Modulo 256, like the height.
  std::uint8_t height = 0;
  std::uint8_t colorCount = 0;
  std::uint8_t entryReserved = 0;
  std::uint16_t hotX = 0;
  std::uint16_t hotY = 0;
  std::uint32_t imageBytes = 0;
  // Packed, the header takes 22 bytes and the PNG follows at once. With natural alignment
  // imageBytes would move from offset 14 to 16, and the file could not be read as a cursor.
  std::uint32_t imageOffset = sizeof(CursorFileHeader);
};
#pragma pack(pop)

int cursorFileCount = 0;

// Read once, so a change of the user's setting takes effect in the next process. Without the
// registry value the standard 32 applies, which turns scaling off.
int SystemCursorSize() {
  static const int size = [] {
    DWORD value = 0;
    DWORD bytes = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Cursors", L"CursorBaseSize",
                                        RRF_RT_REG_DWORD, nullptr, &value, &bytes);
    return status == ERROR_SUCCESS ? static_cast<int>(value) : kStandardCursorSize;
  }();
  return size;
}

// The 64-bit parameter keeps the product from overflowing before the division, which truncates: at
// a system size of 48, a length of 5 becomes 5 * 48 / 32 = 7.
int ToSystemSize(std::int64_t length) {
  return static_cast<int>(length * SystemCursorSize() / kStandardCursorSize);
}

// Null means that the image is to be used as it stands, either because the size is standard or
// because no larger bitmap could be made.
std::unique_ptr<Gdiplus::Bitmap> ResizeForSystem(Gdiplus::Bitmap& image) {
  if (SystemCursorSize() == kStandardCursorSize) return nullptr;
  const Gdiplus::Rect bounds(0, 0, ToSystemSize(image.GetWidth()), ToSystemSize(image.GetHeight()));
  auto resized = NewArgbBitmap(bounds.Width, bounds.Height);
  if (!resized) return nullptr;
  Gdiplus::Graphics graphics(resized.get());
  // Nearest neighbour repeats whole pixels, so the edges gain no blended, half-transparent
  // colours.
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
  graphics.DrawImage(&image, bounds);
  return resized;
}

/// Where cursors go through a file, chosen once.
struct CursorFile {
  bool isAsked = false;   ///< `KYTTemp` names a folder.
  KYTUnicodeString path;  ///< Empty when that folder cannot be made.
};

CursorFile ChooseCursorFile() {
  const KYTUnicodeString folder = ReadEnvironment("KYTTemp").value_or(KYTUnicodeString());
  if (folder.IsEmpty()) return {};
  if (KYTCreateDirectoryR(folder) != 0) return {.isAsked = true, .path = {}};
  // The process id keeps processes that share the folder apart. Within a process each cursor uses
  // the same path again, after the previous file has been deleted.
  return {.isAsked = true, .path = KYTMakePath(folder, "cursor_" + std::to_string(GetCurrentProcessId()) + ".cur")};
}

/// Empty on failure.
std::string Encode(Gdiplus::Bitmap& image, const CLSID& encoder) {
  ComPtr<IStream> stream;
  STATSTG status = {};
  // TRUE makes the stream free its memory with its last reference.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
      image.Save(stream.Get(), &encoder, nullptr) != Gdiplus::Ok || FAILED(stream->Stat(&status, STATFLAG_NONAME))) {
    return {};
  }
  std::string bytes(status.cbSize.LowPart, '\0');
  ULONG read = 0;
  // Saving leaves the position behind the written data, so it has to go back before the read.
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), status.cbSize.LowPart, &read);
  // Cut to what was really read; a read that fails leaves an empty string.
  bytes.resize(read);
  return bytes;
}

bool WriteCursorFile(const KYTUnicodeString& path, const CursorFileHeader& header, const std::string& png) {
  const UniqueFile file(KYTFOpen(path, "wb"));
  // An empty PNG fails here as well, because fwrite returns 0 for items of size 0.
  return file && std::fwrite(&header, sizeof header, 1, file) == 1 && std::fwrite(png.data(), png.size(), 1, file) == 1;
}

HCURSOR LoadThroughFile(Gdiplus::Bitmap& image, POINT hotSpot) {
  // Tested on every call and before the statics, so while it is set no folder is made and no
  // cursor is counted.
  if (IsSwitchSet<"KYTDlgNoCursorOnDisk">()) return nullptr;
  static const CursorFile& file = *new CursorFile(ChooseCursorFile());
  static const std::optional<CLSID> encoder = FindEncoder(L"image/png");
  if (!file.isAsked || !encoder) return nullptr;

  // Counted before the outcome is known, so an attempt that ends in the in-memory route counts
  // too.
  ++cursorFileCount;
  // A folder that cannot be made fails each cursor's file as its opening would, and its path, which may be a file of
  // the user's, is never written.
  if (file.path.IsEmpty()) return nullptr;
  const std::string png = Encode(image, *encoder);
  // A side of 256 pixels is stored as 0, which the format reads as 256.
  const CursorFileHeader header = {.width = static_cast<std::uint8_t>(image.GetWidth()),
                                   .height = static_cast<std::uint8_t>(image.GetHeight()),
                                   .hotX = static_cast<std::uint16_t>(hotSpot.x),
                                   .hotY = static_cast<std::uint16_t>(hotSpot.y),
                                   .imageBytes = static_cast<std::uint32_t>(png.size())};
  HANDLE cursor = nullptr;
  if (WriteCursorFile(file.path, header, png))
    cursor = LoadImageW(nullptr, file.path.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE);
  // The loaded cursor no longer needs the file. Deleting it here also clears away one that was
  // written only in part.
  KYTDeleteFile(file.path);
  return static_cast<HCURSOR>(cursor);
}

UniqueBitmap MakeColorBitmap(const ArgbPixels& pixels) {
  constexpr WORD kBitCount = 32;
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof header;
  header.bV5Width = pixels.width;
  // The negative height makes the rows run top-down, in the order of the pixels copied in below.
  header.bV5Height = -pixels.height;
  header.bV5Planes = 1;
  header.bV5BitCount = kBitCount;
  header.bV5Compression = BI_BITFIELDS;
  // The GDI+ colour constants carry full alpha, which is taken off to leave the bare channel mask.
  // Lime is the full green, 0x00FF00; the constant Green is only 0x008000 and would give too
  // narrow a mask.
  header.bV5RedMask = Gdiplus::Color::Red & ~kOpaque;
  header.bV5GreenMask = Gdiplus::Color::Lime & ~kOpaque;
  header.bV5BlueMask = Gdiplus::Color::Blue & ~kOpaque;
  header.bV5AlphaMask = kOpaque;

  void* bits = nullptr;
  UniqueBitmap bitmap(
      CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
  // Rows of 32-bit pixels need no padding, so the whole image can be copied in one run.
  if (bitmap) std::ranges::copy(pixels.values, static_cast<Gdiplus::ARGB*>(bits));
  return bitmap;
}

HCURSOR MakeInMemory(Gdiplus::Bitmap& image, POINT hotSpot) {
  const ArgbPixels pixels(image);
  const UniqueBitmap colors = MakeColorBitmap(pixels);
  if (!colors) return nullptr;
  // The mask counts only when no pixel has any alpha, and then the cursor is to be invisible, not a black square.
  const bool blank = std::ranges::none_of(pixels.values, [](Gdiplus::ARGB pixel) { return pixel & kOpaque; });
  const std::vector<unsigned char> maskBits(KBITMAP::Stride(pixels.width, 1) * pixels.height, blank ? UINT8_MAX : 0);
  const UniqueBitmap mask(CreateBitmap(pixels.width, pixels.height, 1, 1, maskBits.data()));
  ICONINFO info = {FALSE, static_cast<DWORD>(hotSpot.x), static_cast<DWORD>(hotSpot.y), mask, colors};
  // CreateIconIndirect copies both bitmaps, so the local ones can go when this returns.
  return CreateIconIndirect(&info);
}

}  // namespace

HCURSOR MakeNativeCursor(Gdiplus::Bitmap& image, POINT hotSpot) {
  const std::unique_ptr<Gdiplus::Bitmap> resized = ResizeForSystem(image);
  // The hot spot is scaled only if the image was, so that it stays on the same point of the
  // drawing.
  if (resized) hotSpot = {ToSystemSize(hotSpot.x), ToSystemSize(hotSpot.y)};
  Gdiplus::Bitmap& shown = resized ? *resized : image;
  HCURSOR cursor = LoadThroughFile(shown, hotSpot);
  return cursor ? cursor : MakeInMemory(shown, hotSpot);
}

int CursorFileCount() {
  return cursorFileCount;
}

}  // namespace wexlorn
