#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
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

/// Decodes with colour management, and leaves the file free. Null when the file is missing, damaged or huge.
std::unique_ptr<Gdiplus::Bitmap> DecodeImageFile(const KYTUnicodeString& path);
std::optional<CLSID> FindEncoder(std::wstring_view mimeType);

}  // namespace wexlorn
