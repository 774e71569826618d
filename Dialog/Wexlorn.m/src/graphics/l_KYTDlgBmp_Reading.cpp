/*
 * Reads BMP files into KBITMAP images and converts images to and from RGB arrays and one-bit data.
 * Files pass through ReadData, which reads the headers, has Check judge them and then lets
 * ReadImage allocate and fill the image. ReadFile adds opening by folder and the background
 * colour, while KYTDlgBmp2Rgb goes on to RGB through ReadBitMapFile. Images and arrays handed out
 * belong to the caller.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "graphics/Dib.h"
#include "graphics/ImageFiles.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

namespace {

constexpr WORD kBmpMagic = 0x4D42;  // "BM"

struct Headers {
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  std::int64_t start = 0;  ///< Where the file header lies in the stream.
  std::int64_t length = 0;

  // Relative to start, like bfOffBits. With a 40-byte BITMAPINFOHEADER the palette begins at 14 +
  // 40 = 54; with a 108-byte BITMAPV4HEADER, of which just the first 40 bytes are read, at 122.
  std::int64_t PaletteOffset() const { return static_cast<std::int64_t>(sizeof file) + info.biSize; }
};

// Leaves the stream at its end, so later reads must seek first. The image may begin in the middle
// of a stream.
bool ReadHeaders(std::FILE* file, Headers& headers) {
  headers.start = _ftelli64(file);
  if (std::fread(&headers.file, sizeof headers.file, 1, file) != 1 ||
      std::fread(&headers.info, sizeof headers.info, 1, file) != 1 || _fseeki64(file, 0, SEEK_END) != 0) {
    return false;
  }
  headers.length = _ftelli64(file) - headers.start;
  return true;
}

/// A file may be cut short, but may not claim far more pixels than it has bytes for.
bool HasRoomForPixels(const Headers& headers) {
  // A 16 by 16 image at 24 bits needs 768 bytes and passes even if the file ends where the pixels
  // should begin, since up to 1048576 bytes may be missing.
  constexpr std::size_t kMostMissingBytes = 1 << 20;
  const BITMAPINFOHEADER& info = headers.info;
  const std::int64_t offset = headers.file.bfOffBits;
  return IsReasonableSize(info.biWidth, info.biHeight) && offset >= headers.PaletteOffset() &&
         offset <= headers.length &&
         KBITMAP::Stride(info.biWidth, info.biBitCount) * info.biHeight <= headers.length - offset + kMostMissingBytes;
}

l_KYTDlgBmp::Code Check(const Headers& headers) {
  constexpr std::array kHeaderSizes = {sizeof(BITMAPINFOHEADER), sizeof(BITMAPV4HEADER), sizeof(BITMAPV5HEADER)};
  const BITMAPINFOHEADER& info = headers.info;
  if (headers.file.bfType != kBmpMagic || std::ranges::count(kHeaderSizes, info.biSize) == 0 || info.biPlanes != 1) {
    return l_KYTDlgBmp::BadFile;
  }
  // A negative height, which marks rows stored from the top down, is refused here along with
  // compressed data.
  if (info.biCompression != BI_RGB || !IsSupportedDepth(info.biBitCount) || info.biWidth < 1 || info.biHeight < 1) {
    return l_KYTDlgBmp::Unsupported;
  }
  return HasRoomForPixels(headers) ? l_KYTDlgBmp::Done : l_KYTDlgBmp::BadFile;
}

// A failed seek or short read is not reported; bytes that do not arrive leave the buffer as it
// was, so a file cut short still gives an image.
void ReadAt(std::FILE* file, std::int64_t position, void* buffer, std::size_t bytes) {
  if (_fseeki64(file, position, SEEK_SET) == 0) std::fread(buffer, 1, bytes, file);
}

std::unique_ptr<KBITMAP> ReadImage(std::FILE* file, const Headers& headers) {
  auto image = KBITMAP::Create(headers.info.biWidth, headers.info.biHeight, headers.info.biBitCount);
  const auto palette = image->GetPalette();
  const auto pixels = image->GetPixels();
  image->GetInfo()->bmiHeader.biClrUsed = std::min<DWORD>(headers.info.biClrUsed, palette.size());
  // The palette read stops where the pixels begin: with the palette at 54 and pixels at 62, 8
  // bytes or two colours are read, even if the image has room for more.
  ReadAt(file, headers.start + headers.PaletteOffset(), palette.data(),
         std::min<std::size_t>(palette.size_bytes(), headers.file.bfOffBits - headers.PaletteOffset()));
  ReadAt(file, headers.start + headers.file.bfOffBits, pixels.data(), pixels.size());
  return image;
}

}  // namespace

int l_KYTDlgBmp::OpenBitmapFile(const KYTString& name, const KYTUnicodeString& folder, std::FILE*& file) {
  file = KYTFOpen(KYTMakePath(folder, name), "rb");
  return file ? Done : BadFile;
}

// Does not close the file. On failure image is null, so the caller has nothing to free.
int l_KYTDlgBmp::ReadData(std::FILE* file, KBITMAP*& image) {
  image = nullptr;
  Headers headers;
  if (!file || !ReadHeaders(file, headers)) return BadFile;
  if (const Code code = Check(headers); code != Done) return code;
  try {
    image = ReadImage(file, headers).release();
  } catch (const std::bad_alloc&) {
    return NoMemory;
  }
  return Done;
}

int l_KYTDlgBmp::ReadFile(const KYTString& name, const KYTUnicodeString& folder, KBITMAP*& image,
                          const DlgRGB* background, int& width, int& height) {
  UniqueFile file;
  // The result can be ignored, because ReadData reports a null file as BadFile.
  OpenBitmapFile(name, folder, *file.Put());
  if (const int code = ReadData(file, image); code != Done) return code;
  width = image->GetWidth();
  height = image->GetHeight();
  ChangeBackgroundColor(image, background);
  return Done;
}

int l_KYTDlgBmp::ReadBitMapFile(std::FILE* file, unsigned char*& rgb, int& width, int& height) {
  KBITMAP* read = nullptr;
  const int code = ReadData(file, read);
  const std::unique_ptr<KBITMAP> image(read);
  return code == Done ? ReadBitMapFile(image.get(), rgb, width, height) : code;
}

// rgb must be null or point to a buffer for the whole image. If it is null, an array is allocated
// that the caller frees with delete[].
int l_KYTDlgBmp::ReadBitMapFile(const KBITMAP* image, unsigned char*& rgb, int& width, int& height) {
  if (!image || !image->GetInfo()) return NoImage;
  const auto converted = ToRgb(image);
  if (!converted) return BadFile;
  const std::size_t bytes = converted->pixels.size() * sizeof(DlgRGB);
  if (!rgb) rgb = new (std::nothrow) unsigned char[bytes];
  if (!rgb) return NoMemory;
  std::memcpy(rgb, converted->pixels.data(), bytes);
  width = converted->width;
  height = converted->height;
  return Done;
}

int l_KYTDlgBmp::KYTDlgIMAGENeutral2Rgb(const KBITMAP* image, unsigned char*& rgb, int& width, int& height) {
  return ReadBitMapFile(image, rgb, width, height);
}

int l_KYTDlgBmp::KYTRgb2DlgIMAGE(const unsigned char* rgb, int width, int height, KBITMAP*& image) {
  image = FromRgb(reinterpret_cast<const DlgRGB*>(rgb), width, height).release();
  return image ? Done : NoImage;
}

int l_KYTDlgBmp::Bitmap2DlgIMAGENeutral(const unsigned char* bits, int width, int height, const DlgRGB* clearColor,
                                        const DlgRGB* setColor, KBITMAP*& image) {
  image = bits ? KBITMAP::Create(width, height, 1).release() : nullptr;
  if (!image) return NoImage;
  image->GetPalette()[0] = ToQuad(clearColor ? *clearColor : kWhitePixel);
  image->GetPalette()[1] = ToQuad(setColor ? *setColor : DlgRGB());
  // The data pack each row into whole bytes, while rows of the image lie Stride apart: 17 pixels
  // take (17 + 7) / 8 = 3 bytes here, but 4 in the image.
  const std::size_t rowBytes = (width + CHAR_BIT - 1) / CHAR_BIT;
  for (int row = 0; row < height; ++row) {
    std::copy_n(bits + row * rowBytes, rowBytes, &image->GetPixels()[row * KBITMAP::Stride(width, 1)]);
  }
  return Done;
}

// A name with a slash or backslash is opened as a path; another is looked up as a BMP icon of
// normal size. A status of 1 means not found or not opened, 2 means not readable, and both come
// with a null result.
unsigned char* l_KYTDlgBmp::KYTDlgBmp2Rgb(const char* name, int& width, int& height, int& status) {
  constexpr int kCannotOpen = 1;
  constexpr int kCannotRead = 2;
  const KYTString given(name);
  const bool isPath = given.View().find_first_of("/\\") != std::string_view::npos;
  const KYTUnicodeString path = isPath ? KYTUnicodeString(given) : GetIconPath(given, "bmp", false);
  const UniqueFile file(path.IsEmpty() ? nullptr : KYTFOpen(path, "rb"));
  unsigned char* rgb = nullptr;
  if (!file) {
    status = kCannotOpen;
  } else {
    status = ReadBitMapFile(file.Get(), rgb, width, height) == Done ? Done : kCannotRead;
  }
  return rgb;
}

unsigned char* KYTDlgBmp2Rgb(const char* name, int& width, int& height, int& status) {
  return l_KYTDlgBmp::KYTDlgBmp2Rgb(name, width, height, status);
}
