#pragma once

#include <array>
#include <string_view>

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

enum BITMAP_SIZE : int { BITMAP_SIZE_SMALL = 0, BITMAP_SIZE_NORMAL = 1 };
enum BITMAP_LOOK : int { BITMAP_LOOK_PLAIN = 0, BITMAP_LOOK_Y2 = 1 };

/// The files and images of one icon name on the newer image path, and the cache of all such collections.
///
/// An icon's files are named `<name>[Y2][@<scale>x].<bmp|png|svg>`, and lie in a folder of the graphic path or in its
/// sub-folders "small", "normal" and "large". For the UI thread only.
class WEXLORN_API l_KYTDlgBitmapCollection {
 public:
  /// The icon's image, of which the caller owns one reference; or null. An extension in the name is ignored, and so is
  /// `scale`. Only the first request for an image reads a file.
  static l_KYTDlgBitmap* GetBitmap(const KYTUnicodeString& name, BITMAP_STYLE style = BITMAP_STYLE_NORMAL,
                                   BITMAP_SIZE size = BITMAP_SIZE_NORMAL, BITMAP_LOOK look = BITMAP_LOOK_PLAIN,
                                   unsigned scale = 0);
  /// The caller owns one reference. Null for an unknown name.
  static l_KYTDlgBitmapCollection* GetCollection(const KYTUnicodeString& name);

  /// Scans the graphic path, unless the cache exists.
  static void InitializeCache();
  /// Scans the graphic path again. The images made so far stay.
  static void UpdateCache();
  /// Drops the cache; the next request makes a new one.
  static void CleanCache();
  static void DumpCache();

  l_KYTDlgBitmapCollection(const l_KYTDlgBitmapCollection&) = delete;
  l_KYTDlgBitmapCollection& operator=(const l_KYTDlgBitmapCollection&) = delete;

  l_KYTDlgBitmap* GetBitmap(BITMAP_STYLE style, BITMAP_SIZE size, BITMAP_LOOK look, unsigned scale = 0);
  /// Prints the file chosen for each size and look.
  void Dump() const;

  /// Both return the new count.
  unsigned AddRef() { return ++_references; }
  unsigned Release();

 private:
  enum Variant { Small, SmallY2, Normal, NormalY2, VariantCount };
  static constexpr int kNone = -1;

  struct File {
    int folder = kNone;  ///< A position in the list of scanned folders.
    int priority = kNone;
    int designScale = kNone;
    KYTUnicodeString suffix;  ///< What follows the base name.

    bool Exists() const { return folder != kNone; }
  };

  explicit l_KYTDlgBitmapCollection(const KYTUnicodeString& baseName) : _baseName(baseName) {}
  virtual ~l_KYTDlgBitmapCollection();

  static Variant VariantOf(bool smallSize, bool y2);
  static void AnalyseFolder(const KYTUnicodeString& folder, bool smallSize);
  static void AnalyseFile(std::wstring_view name, bool smallSize);
  static void Register(std::wstring_view name, std::size_t baseLength, bool smallSize, int priority, int designScale);
  /// Keeps the file if it suits the display better than the variant's present one.
  void SetFolderIndex(Variant variant, const File& file);
  KYTUnicodeString PathOf(const File& file) const;
  l_KYTDlgBitmap* Load(bool smallSize, bool y2);

  unsigned _references = 1;
  KYTUnicodeString _baseName;
  std::array<File, VariantCount> _files;
  std::array<std::array<l_KYTDlgBitmap*, BITMAP_STYLE_SCALED + 1>, VariantCount> _images = {};
};

/// Writes the UTF-8 path of an icon's file into `path`, which must have room for any path. Without such an icon the
/// newer image path leaves the buffer alone, and the older one, which needs the extension in `name`, empties it.
WEXLORN_API void KYTDlgGetIconCompletePath(const char* name, int smallSize, char* path);

/// Scans the graphic path again, for icons that were added since.
WEXLORN_API void KYTDlgInitIconList();
