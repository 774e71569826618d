#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/GdiPlus.h"
#include "platform/system/Files.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/UniqueHandle.h"

namespace wexlorn {

using UniqueFile = UniqueHandle<std::FILE*, FreeWith<std::fclose>>;

/// The sides of icons in design pixels.
constexpr int kSmallIconSide = 16;
constexpr int kNormalIconSide = 22;

/// Whether an image of this size has pixels, and few enough to be worth the memory.
constexpr bool IsReasonableSize(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kMostPixels = std::int64_t{1} << 25;
  return width > 0 && height > 0 && width <= kMostPixels / height;
}

/// What follows the last dot, if there is one.
std::optional<KYTUnicodeString> ExtensionOf(const KYTUnicodeString& name);
KYTUnicodeString WithoutExtension(const KYTUnicodeString& name);
/// Case does not matter.
bool HasExtension(const KYTUnicodeString& name, const KYTUnicodeString& extension);
/// Icons of a "large" folder are shown at the icon size, whatever their own.
bool IsInLargeFolder(const KYTUnicodeString& path);
bool PrefersSmallIcons();
/// Writes a path as null-terminated UTF-8 into a buffer whose owner vouches for its size.
void CopyPath(const KYTUnicodeString& path, char* buffer);

/// The names of a folder's entries in the file system's order; nothing when there is no such folder.
std::optional<std::vector<KYTUnicodeString>> ListFolder(const KYTUnicodeString& folder);

/// An image cache's walk through the graphic search path, folder by folder in order. The shipped look only fills in
/// what the host has not: once the walk reaches the shipped folder, a name that a host's folder gave, in any format,
/// stays the host's, so that a PNG of ours does not beat a BMP of the host's.
class GraphicPathWalk {
 public:
  /// Calls `scan` with each folder, which the cache reads with its sub-folders; `shipped` tells the library's own.
  void ForEachFolder(const std::function<void(const KYTUnicodeString& folder, bool shipped)>& scan);
  /// Whether the cache takes a file of this name, without its extension, from the folder being scanned.
  bool Takes(std::wstring_view baseName);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>()(name); }
  };

  bool _inShippedFolder = false;
  std::unordered_set<std::wstring, NameHash, std::equal_to<>> _hostNames;
};

/// Decodes with colour management, and leaves the file free. Null when the file is missing, damaged or huge.
std::unique_ptr<Gdiplus::Bitmap> DecodeImageFile(const KYTUnicodeString& path);
std::optional<CLSID> FindEncoder(std::wstring_view mimeType);

}  // namespace wexlorn
