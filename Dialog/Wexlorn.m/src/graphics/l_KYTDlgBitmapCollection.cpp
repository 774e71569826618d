/*
 * Finds icon files along the graphic path by base name and serves them as reference-counted
 * bitmaps. UpdateCache scans the folders; AnalyseFile, Register and SetFolderIndex then settle
 * which file each of a collection's four variants uses. GetBitmap looks up the collection, loads
 * that file on first use and derives the asked style from it. A File names its folder by an index
 * into the cache, so paths can be built only while a cache exists.
 */
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Trace.h"
#include "graphics/ImageFiles.h"
#include "graphics/NineBlockFaces.h"
#include "platform/objects/Ref.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/Environment.h"
#include "platform/text/Encoding.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

namespace {

// Each extension that PriorityOf accepts has four characters, counting the dot.
constexpr std::size_t kExtensionLength = 4;
constexpr std::wstring_view kY2Mark = L"Y2";

struct Cache {
  // The cache holds one reference to each collection and gives it up in CleanCache.
  std::unordered_map<KYTUnicodeString, l_KYTDlgBitmapCollection*> collections;
  // File::folder is an index into this list. Folders are only ever appended, so an index stays
  // good as long as its cache.
  std::vector<KYTUnicodeString> folders;
  /// While the cache is filled.
  std::optional<GraphicPathWalk> walk;
};

// Never destroyed at unloading: GDI+ may be gone by then.
Cache* cache = nullptr;
bool checkLeaks = false;

// The higher number wins when a base name comes in several formats. SVG, at 2, beats the other two
// whichever way round they stand.
int bmpPriority = 0;
int pngPriority = 1;
constexpr int kSvgPriority = 2;

int TargetScale() {
  // Design scales are whole numbers, so the display's ratio is rounded to one: 1.5 counts as 2,
  // and 1.25 as 1.
  static const int scale = static_cast<int>(std::lround(l_KYTInteractiveApplication::GetDPIScaleRatio()));
  return scale;
}

/// Older records were captured when BMP files won, and their replay must show the same icons.
void SettlePriorities() {
  if (!KYTRecord::GetMain() || KYTDialogProtected::PngPriorityOnBmp()) return;
  Print("### Info: This QTR uses BMP priority over PNG\r\n");
  pngPriority = 0;
  bmpPriority = 1;
}

/// The format of an icon file by its extension, in any case: Windows names files without regard to case, and a host's
/// "I_OPEN.PNG" is as much a PNG file as "I_OPEN.png".
std::optional<int> PriorityOf(std::wstring_view extension) {
  if (EqualsIgnoringCase(extension, L".png")) return pngPriority;
  if (EqualsIgnoringCase(extension, L".bmp")) return bmpPriority;
  if (EqualsIgnoringCase(extension, L".svg") && KYTDlgSVGRenderer::HasSVGSupport()) return kSvgPriority;
  return std::nullopt;
}

/// The number in "@2x"; 0 for any other text.
int ScaleOf(std::wstring_view mark) {
  if (!mark.ends_with(L'x')) return 0;
  // The mark starts with '@', so one that ends in 'x' has at least two characters and size() - 2
  // cannot wrap. "@2x" leaves "2", while the dot in "@1.5x" makes the result 0.
  const std::wstring_view digits = mark.substr(1, mark.size() - 2);
  int scale = 0;
  if (std::ranges::all_of(digits, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
    KYTUnicodeString(digits).ConvertToNum(&scale);
  }
  return scale;
}

}  // namespace

l_KYTDlgBitmapCollection::~l_KYTDlgBitmapCollection() {
  for (const auto& styles : _images) {
    for (l_KYTDlgBitmap* image : styles) {
      // An image that somebody else still holds outlives its collection; with leak checks on, it
      // is reported.
      const unsigned remaining = image ? image->Release() : 0;
      if (remaining == 0 || !checkLeaks) continue;
      Print("WARNING: l_KYTDlgBitmap leak '%s' (RefCount: %d)\r\n", image->GetFilePath().ConvertToChar(), remaining);
    }
  }
}

unsigned l_KYTDlgBitmapCollection::Release() {
  const unsigned remaining = --_references;
  if (remaining == 0) delete this;
  return remaining;
}

void l_KYTDlgBitmapCollection::InitializeCache() {
  if (cache) return;
  // Must be set before UpdateCache runs, which calls back here while there is no cache and would
  // never end.
  cache = new Cache;
  checkLeaks = ReadEnvironment("KYTDlgBitmapCheckLeaks").has_value();
  // Has to come before the scan, because each File takes its priority along when it is registered.
  SettlePriorities();
  UpdateCache();
}

void l_KYTDlgBitmapCollection::UpdateCache() {
  if (!cache) return InitializeCache();
  static const bool smallIsNormal = PrefersSmallIcons();
  cache->walk.emplace().ForEachFolder([](const KYTUnicodeString& folder, bool) {
    // The order matters, since the first of equal files is kept. If small icons are preferred,
    // those in "small" are registered as normal ones and so win over "normal", which in turn wins
    // over "large" and the folder itself.
    AnalyseFolder(KYTMakePath(folder, "small"), !smallIsNormal);
    AnalyseFolder(KYTMakePath(folder, "normal"), false);
    AnalyseFolder(KYTMakePath(folder, "large"), false);
    AnalyseFolder(folder, false);
  });
  cache->walk.reset();
}

void l_KYTDlgBitmapCollection::CleanCache() {
  // The global is cleared before anything is released, so a collection that outlives this call
  // finds no cache and its GetBitmap returns null. The Cache itself is deleted on return.
  const std::unique_ptr<Cache> dropped(std::exchange(cache, nullptr));
  if (!dropped) return;
  // Faces are found by the address of their image. One left behind could be taken for the face of
  // a new image at the same address.
  ForgetNineBlockFaces();
  for (const auto& [name, collection] : dropped->collections) {
    const unsigned remaining = collection->Release();
    if (remaining == 0 || !checkLeaks) continue;
    Print("WARNING: l_KYTDlgBitmapCollection leak '%s' (RefCount: %d)\r\n", name.ConvertToChar(), remaining);
  }
}

void l_KYTDlgBitmapCollection::DumpCache() {
  InitializeCache();
  for (const auto& [name, collection] : cache->collections) collection->Dump();
}

void l_KYTDlgBitmapCollection::Dump() const {
  constexpr std::array<const char*, VariantCount> kNames = {"SMALL", "SMALL_Y2", "NORMAL", "NORMAL_Y2"};
  if (!cache) return;
  Print("## '%s'\n", _baseName.ConvertToChar());
  for (int variant = 0; variant < VariantCount; ++variant) {
    const File& file = _files[variant];
    Print("##     %s: %s\n", kNames[variant], file.Exists() ? PathOf(file).ConvertToChar() : "N.A.");
  }
}

l_KYTDlgBitmapCollection::Variant l_KYTDlgBitmapCollection::VariantOf(bool smallSize, bool y2) {
  if (smallSize) return y2 ? SmallY2 : Small;
  return y2 ? NormalY2 : Normal;
}

void l_KYTDlgBitmapCollection::AnalyseFolder(const KYTUnicodeString& folder, bool smallSize) {
  const auto names = ListFolder(folder);
  if (!names) return;
  cache->folders.push_back(folder);
  for (const KYTUnicodeString& name : *names) AnalyseFile(name.View(), smallSize);
}

void l_KYTDlgBitmapCollection::AnalyseFile(std::wstring_view name, bool smallSize) {
  if (name.size() <= kExtensionLength) return;
  const std::wstring_view stem = name.substr(0, name.size() - kExtensionLength);
  const std::optional<int> priority = PriorityOf(name.substr(stem.size()));
  if (!priority) return;
  Register(name, stem.size(), smallSize, *priority, 1);

  const std::size_t mark = stem.rfind(L'@');
  const int scale = mark == std::wstring_view::npos ? 0 : ScaleOf(stem.substr(mark));
  if (scale > 1) Register(name, mark, smallSize, *priority, scale);
}

void l_KYTDlgBitmapCollection::Register(std::wstring_view name, std::size_t baseLength, bool smallSize, int priority,
                                        int designScale) {
  const auto offer = [&](std::size_t length, bool y2) {
    const KYTUnicodeString baseName = name.substr(0, length);
    if (cache->walk && !cache->walk->Takes(baseName.View())) return;
    l_KYTDlgBitmapCollection*& collection = cache->collections[baseName];
    if (!collection) collection = new l_KYTDlgBitmapCollection(baseName);
    const int folder = static_cast<int>(cache->folders.size()) - 1;
    collection->SetFolderIndex(VariantOf(smallSize, y2), {folder, priority, designScale, name.substr(length)});
  };
  offer(baseLength, false);
  // The base must be longer than the mark, so a file called just "Y2.png" does not become a
  // variant of an empty name.
  if (baseLength > kY2Mark.size() && name.substr(0, baseLength).ends_with(kY2Mark)) {
    offer(baseLength - kY2Mark.size(), true);
  }
}

void l_KYTDlgBitmapCollection::SetFolderIndex(Variant variant, const File& file) {
  File& kept = _files[variant];
  // Below the target a larger design scale is better, and above it the smallest that still reaches
  // the target. With a target of 2 and one format, a file at scale 3 replaces one at 1, a file at
  // 2 replaces that, and another at 1 is then refused.
  const bool sharper = kept.designScale < TargetScale() && file.designScale > kept.designScale;
  const bool closer = file.designScale < kept.designScale && file.designScale >= TargetScale();
  // Each condition is enough by itself, so a format of higher priority wins at any scale. A file
  // equal in both leaves the kept one in place, which lets earlier folders win.
  if (!kept.Exists() || sharper || closer || file.priority > kept.priority) kept = file;
}

KYTUnicodeString l_KYTDlgBitmapCollection::PathOf(const File& file) const {
  // A collection that outlived its cache may name a folder that the new cache lacks.
  if (std::cmp_greater_equal(file.folder, cache->folders.size())) return {};
  return KYTMakePath(cache->folders[file.folder], _baseName + file.suffix);
}

l_KYTDlgBitmapCollection* l_KYTDlgBitmapCollection::GetCollection(const KYTUnicodeString& name) {
  InitializeCache();
  const KYTUnicodeString baseName = WithoutExtension(name);
  if (bmpPriority > pngPriority && baseName == L"I_KLSPDumpSceneGraph") {
    Print("Warning: I_KLSPDumpSceneGraph is ignored since it didn't exist as BMP while capturing QTR\r\n");
    return nullptr;
  }
  const auto found = cache->collections.find(baseName);
  if (found == cache->collections.end()) return nullptr;
  // The caller gets a reference of its own beside the cache's, and has to release it.
  found->second->AddRef();
  return found->second;
}

l_KYTDlgBitmap* l_KYTDlgBitmapCollection::GetBitmap(const KYTUnicodeString& name, BITMAP_STYLE style, BITMAP_SIZE size,
                                                    BITMAP_LOOK look, unsigned scale) {
  // Adopt takes over the reference from GetCollection and gives it back on return. The bitmap
  // carries its own reference and does not depend on this one.
  const auto collection = Ref<l_KYTDlgBitmapCollection>::Adopt(GetCollection(name));
  return collection ? collection->GetBitmap(style, size, look, scale) : nullptr;
}

l_KYTDlgBitmap* l_KYTDlgBitmapCollection::GetBitmap(BITMAP_STYLE style, BITMAP_SIZE size, BITMAP_LOOK look, unsigned) {
  // The range check protects the index into the styles, and Load needs the cache to build a path.
  // The unnamed scale argument plays no part, as the scale was settled during the scan.
  if (style < BITMAP_STYLE_LOADED || style > BITMAP_STYLE_SCALED || !cache) return nullptr;
  const bool smallSize = size == BITMAP_SIZE_SMALL;
  const bool y2 = look == BITMAP_LOOK_Y2;
  auto& styles = _images[VariantOf(smallSize, y2)];

  l_KYTDlgBitmap*& loaded = styles[BITMAP_STYLE_LOADED];
  // A load that fails leaves the slot null, so the next call tries again.
  if (!loaded) loaded = Load(smallSize, y2);
  if (loaded && !styles[style]) styles[style] = loaded->CreateDerivedBitmap(style);
  // The slot keeps its reference until the collection is destroyed; this one is for the caller.
  if (styles[style]) styles[style]->AddRef();
  return styles[style];
}

l_KYTDlgBitmap* l_KYTDlgBitmapCollection::Load(bool smallSize, bool y2) {
  // A reference on purpose: a fallback chosen below is written into _files, so Dump then shows the
  // file really used.
  File& file = _files[VariantOf(smallSize, y2)];
  const File& plain = _files[VariantOf(smallSize, false)];
  // Without a Y2 file, the plain one of the same size stands in, and the bitmap is told to imitate
  // the look. This must be worked out before `file` is overwritten.
  const bool emulateY2 = y2 && !file.Exists() && plain.Exists();
  if (emulateY2) file = plain;
  if (smallSize && !file.Exists()) file = _files[Normal];
  if (!file.Exists()) return nullptr;
  return l_KYTDlgBitmap::CreateFromFile(PathOf(file), file.designScale, smallSize, emulateY2);
}

void KYTDlgGetIconCompletePath(const char* name, int smallSize, char* path) {
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    return l_KYTDlgBmp::GetIconCompletePath(name, nullptr, smallSize, path);
  }
  if (!name || !path) return;
  // The path is taken from the bitmap, so asking for it also loads the image. Without such an
  // icon, `path` is left as it was.
  const auto image = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(
      name, BITMAP_STYLE_NORMAL, smallSize ? BITMAP_SIZE_SMALL : BITMAP_SIZE_NORMAL));
  if (image) CopyPath(image->GetFilePath(), path);
}

void KYTDlgInitIconList() {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    // Walks the folders again even if there is a cache. Known collections stay and may take better
    // files, but images that are already loaded are not replaced.
    l_KYTDlgBitmapCollection::UpdateCache();
  } else {
    l_KYTDlgBmp::InitIconList();
  }
}
