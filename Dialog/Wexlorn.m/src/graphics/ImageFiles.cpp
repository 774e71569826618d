/*
 * Finds, checks and decodes image files, and holds the rules on names that image caches share.
 * Decoding goes from a size limit on the file, through a look at the dimensions that a PNG or BMP
 * claims, to GDI+ on a memory stream, and then tests the size of the decoded result. Each stage
 * may end in null. `GraphicPathWalk` carries the state that lets host images win over shipped
 * ones.
 */
#include "graphics/ImageFiles.h"

#include <shlwapi.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/system/SearchPath.h"
#include "platform/text/Encoding.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/KBITMAP.h"

namespace wexlorn {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kBmpSignature = "BM";

// Copies instead of casting, since the offset may be unaligned. A value that would pass the end
// reads as zero, so a truncated header later fails the size test.
template <class Value>
Value ValueAt(std::string_view bytes, std::size_t offset) {
  Value value = {};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

bool IsPlausiblePng(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kDepthAt = 24;
  constexpr std::size_t kBestCompression = 1032;
  // PNG stores numbers with the high byte first. The unsigned value is widened to 64 bits, so a
  // huge width stays positive.
  const std::int64_t width = _byteswap_ulong(ValueAt<std::uint32_t>(bytes, kWidthAt));
  const std::int64_t height = _byteswap_ulong(ValueAt<std::uint32_t>(bytes, kHeightAt));
  if (!IsReasonableSize(width, height)) return false;
  // Counts a single sample per pixel, which is the least any colour type needs. A 1000 x 1000
  // picture at 8 bits claims 1,000,000 bytes, so the file must have at least 969.
  const std::size_t leastBytes = width * height * ValueAt<std::uint8_t>(bytes, kDepthAt) / CHAR_BIT;
  return leastBytes <= bytes.size() * kBestCompression;
}

bool IsPlausibleBmp(std::string_view bytes) {
  // A run of two bytes gives 255 pixels at most, but a packed picture may also skip what is blank.
  constexpr std::size_t kBestPacking = 128;
  constexpr std::size_t kMostSkippedPixels = 1 << 20;
  const auto core = ValueAt<BITMAPCOREHEADER>(bytes, sizeof(BITMAPFILEHEADER));
  auto header = ValueAt<BITMAPINFOHEADER>(bytes, sizeof(BITMAPFILEHEADER));
  // The old core header has narrower fields, so its values are moved into the newer form and the
  // tests below need only one.
  if (core.bcSize == sizeof core) {
    header = {};
    header.biWidth = core.bcWidth;
    header.biHeight = core.bcHeight;
    header.biBitCount = core.bcBitCount;
  }
  // The height is negative when rows are stored from the top.
  const std::int64_t height = std::llabs(header.biHeight);
  if (!IsReasonableSize(header.biWidth, height) || header.biClrUsed > bytes.size()) return false;
  if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) {
    // A packed file of 1000 bytes may claim up to 128,000 + 1,048,576 pixels.
    return std::cmp_less_equal(header.biWidth * height, bytes.size() * kBestPacking + kMostSkippedPixels);
  }
  return KBITMAP::Stride(header.biWidth, header.biBitCount) * height <= bytes.size();
}

// A decoder allocates what the header claims before it finds that the data is not there.
bool IsPlausible(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return IsPlausiblePng(bytes);
  if (bytes.starts_with(kBmpSignature)) return IsPlausibleBmp(bytes);
  // Other formats pass here on their content alone; `DecodeImageFile` still tests their size after
  // decoding.
  return !bytes.empty();
}

std::optional<std::string> ReadImageFile(const KYTUnicodeString& path) {
  constexpr std::uintmax_t kLargestFile = 64 << 20;
  std::error_code error;
  // The size is asked for before reading, so that a huge file never gets into memory.
  if (std::filesystem::file_size(path.View(), error) > kLargestFile || error) return std::nullopt;
  return ReadWholeFile(path);
}

// Not a stream on global memory: Wine's crashes when a damaged file makes the decoder read beyond the end.
ComPtr<IStream> StreamOf(std::string_view bytes) {
  return ComPtr<IStream>::Adopt(
      SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
}

}  // namespace

// "icon.big.png" gives "png", and "icon." gives an empty text, not nothing.
std::optional<KYTUnicodeString> ExtensionOf(const KYTUnicodeString& name) {
  const std::size_t dot = name.View().rfind(L'.');
  if (dot == std::wstring_view::npos) return std::nullopt;
  return name.View().substr(dot + 1);
}

KYTUnicodeString WithoutExtension(const KYTUnicodeString& name) {
  const std::size_t dot = name.View().rfind(L'.');
  return dot == std::wstring_view::npos ? name : KYTUnicodeString(name.View().substr(0, dot));
}

bool HasExtension(const KYTUnicodeString& name, const KYTUnicodeString& extension) {
  const auto found = ExtensionOf(name);
  return found && found->Compare(extension) > 0;
}

bool IsInLargeFolder(const KYTUnicodeString& path) {
  // Needs a separator on both sides, so "\enlarge\" does not match, nor does "\Large\".
  return path.View().find(L"\\large\\") != std::wstring_view::npos;
}

void CopyPath(const KYTUnicodeString& path, char* buffer) {
  // The length counts UTF-8 bytes, not characters, and the extra one is the terminating null.
  std::memcpy(buffer, path.ConvertToChar(), path.Utf8().size() + 1);
}

bool PrefersSmallIcons() {
  return l_KYTInteractiveApplication::IconSize == "small";
}

void GraphicPathWalk::ForEachFolder(const std::function<void(const KYTUnicodeString& folder, bool shipped)>& scan) {
  const KYTUnicodeString shippedFolder = KYTMakePath(ShippedResourceFolder(), "graphic");
  for (const KYTUnicodeString& folder : GraphicSearchPath()) {
    // Set before `scan` runs, because the callback calls `Takes`, which reads it. Names can only
    // be held back if the host's folders come earlier in the search path than the shipped one.
    _inShippedFolder = folder == shippedFolder;
    scan(folder, _inShippedFolder);
  }
  _inShippedFolder = false;
}

bool GraphicPathWalk::Takes(std::wstring_view baseName) {
  // After a host's "save.bmp", the shipped "save.png" is refused. Shipped names are not recorded,
  // so two shipped formats of one name are both taken.
  if (_inShippedFolder) return !_hostNames.contains(baseName);
  _hostNames.emplace(baseName);
  return true;
}

std::optional<std::vector<KYTUnicodeString>> ListFolder(const KYTUnicodeString& folder) {
  WIN32_FIND_DATAW entry;
  const UniqueHandle<HANDLE, FreeWith<::FindClose>> search(
      FindFirstFileExW(KYTMakePath(folder, "*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                       FIND_FIRST_EX_LARGE_FETCH));
  if (!search) return std::nullopt;
  std::vector<KYTUnicodeString> names;
  // The search has already filled `entry` with the first name, hence the test at the end.
  // Sub-folders are listed too, as are "." and "..".
  do {
    names.emplace_back(entry.cFileName);
  } while (FindNextFileW(search, &entry));
  return names;
}

std::unique_ptr<Gdiplus::Bitmap> DecodeImageFile(const KYTUnicodeString& path) {
  const std::optional<std::string> bytes = ReadImageFile(path);
  if (!bytes || !IsPlausible(*bytes)) return nullptr;
  const ComPtr<IStream> stream = StreamOf(*bytes);
  if (!stream) return nullptr;
  // The stream has its own copy of the bytes, and GDI+ holds a reference to it, so both locals may
  // go while the bitmap lives on.
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream.Get(), TRUE);
  if (bitmap->GetLastStatus() != Gdiplus::Ok || !IsReasonableSize(bitmap->GetWidth(), bitmap->GetHeight())) {
    return nullptr;
  }
  return bitmap;
}

std::optional<CLSID> FindEncoder(std::wstring_view mimeType) {
  UINT count = 0;
  UINT bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok) return std::nullopt;
  // The texts follow the records in the same block.
  std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
  if (Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok) return std::nullopt;
  // Runs to `count`, not to the vector's size, since the elements after the records hold text.
  for (UINT i = 0; i < count; ++i) {
    if (EqualsIgnoringCase(encoders[i].MimeType, mimeType)) return encoders[i].Clsid;
  }
  return std::nullopt;
}

}  // namespace wexlorn
