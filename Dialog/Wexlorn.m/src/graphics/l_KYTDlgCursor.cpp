/*
 * Hands out small numeric ids for mouse cursors, and makes the picture and the native cursor
 * behind an id only when they are asked for. A request by name, file or text picture becomes a
 * text key, and one shared registry leads from the key to a cursor and from the id to the same
 * cursor, so equal requests get equal ids. These lookups first run Initialize, which registers the
 * standard names ahead of everything else. After Cleanup the registry is not built again, and
 * lookups answer 0 or null.
 */
#include "wexlorn/graphics/l_KYTDlgCursor.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Trace.h"
#include "graphics/ArgbPixels.h"
#include "graphics/ImageFiles.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

namespace {

// Hosts rely on the ids that this order gives.
constexpr std::array kStandardNames = {
    "I_CursorNorthWestArrow",
    "I_CursorCross",
    "I_CursorNorthHand",
    "I_CursorNorthWestHand",
    "I_CursorFilterNorthWestHand",
    "I_CursorNoArrow",
    "I_CursorMoveArrow",
    "I_CursorNorthSouthArrow",
    "I_CursorTarget",
    "I_CursorForward",
    "I_CursorBackward",
    "I_CursorOpenedHand",
    "I_CursorMagnifier",
    "I_CursorClosedHand",
    "I_CursorNoEntry",
    "I_CursorMeasureItemSeek",
    "I_CursorMeasureItemOnTarget",
    "I_CursorMeasureItemOnTargetPlus",
    "I_CursorMeasureItemOnTargetMinus",
    "I_CursorMeasureBetweenOnFirstTarget",
    "I_CursorMeasureBetweenOnSecondTarget",
    "I_CursorMeasureThreePointsOnFirstPoint",
    "I_CursorMeasureThreePointsOnSecondPoint",
    "I_CursorMeasureThreePointsOnThirdPoint",
    "I_CursorEastWestArrow",
    "I_CursorEastArrow",
    "I_CursorNorthWestSmallArrow",
    "I_CursorNorthWestSmallArrowWithPoint",
    "I_CursorNorthWestSmallArrowWithEdge",
    "I_CursorNorthWestSmallArrowWithFace",
    "I_CursorNorthWestContextualArrow",
    "I_CursorCrossWhiteContour",
    "I_CursorMeasureItemOnPlane",
    "I_CursorMeasureItemOnCylinder",
    "I_CursorMeasureItemOnCone",
    "I_CursorMeasureItemOnSphere",
    "I_CursorMeasureItemOnSurface",
    "I_CursorMeasureItemOnLine",
    "I_CursorMeasureItemOnCircle",
    "I_CursorMeasureItemOnCurve",
    "I_CursorMeasureItemOnPoint",
    "I_CursorMeasureItemOnAxisSystem",
    "I_CursorMeasureItemOnVolume",
    "I_CursorMeasureBtwn1OnPlane",
    "I_CursorMeasureBtwn1OnCylinder",
    "I_CursorMeasureBtwn1OnCone",
    "I_CursorMeasureBtwn1OnSphere",
    "I_CursorMeasureBtwn1OnSurface",
    "I_CursorMeasureBtwn1OnLine",
    "I_CursorMeasureBtwn1OnCircle",
    "I_CursorMeasureBtwn1OnCurve",
    "I_CursorMeasureBtwn1OnPoint",
    "I_CursorMeasureBtwn1OnAxisSystem",
    "I_CursorMeasureBtwn1OnVolume",
    "I_CursorMeasureBtwn2OnPlane",
    "I_CursorMeasureBtwn2OnCylinder",
    "I_CursorMeasureBtwn2OnCone",
    "I_CursorMeasureBtwn2OnSphere",
    "I_CursorMeasureBtwn2OnSurface",
    "I_CursorMeasureBtwn2OnLine",
    "I_CursorMeasureBtwn2OnCircle",
    "I_CursorMeasureBtwn2OnCurve",
    "I_CursorMeasureBtwn2OnPoint",
    "I_CursorMeasureBtwn2OnAxisSystem",
    "I_CursorMeasureBtwn2OnVolume",
};
// A cursor's id is its position plus one, so I_CursorCross, the second name, has id 2. A name
// inserted in the middle would move every id after it.
static_assert(kStandardNames.size() == l_KYTDlgCursor::kStandardCount);

constexpr int kLargestPicture = 32;

// Both containers point to the same cursors, and Cleanup deletes them through byId. The cursor
// with id n sits at index n - 1; entries are not removed singly, so an id stays valid until
// Cleanup.
struct Registry {
  std::unordered_map<KYTUnicodeString, l_KYTDlgCursor*> byKey;
  std::vector<l_KYTDlgCursor*> byId;
};

// Never destroyed at unloading: GDI+ may be gone by then.
Registry* registry = nullptr;
// Cleanup sets this too, so it can be true while the registry is null.
bool initialized = false;

// Refusing slashes also keeps plain names apart from the "/FILE/" and "/XCUR/" keys in the same
// map.
bool IsIconName(const KYTUnicodeString& name) {
  return !name.IsEmpty() && name.View().find_first_of(L"/\\") == std::wstring_view::npos;
}

// KeySuffix(4, 7) gives "_4_7". At least one number is needed, because this fold has no value for
// an empty list.
std::string KeySuffix(auto... numbers) {
  return (("_" + std::to_string(numbers)) + ...);
}

// Zero stays zero, so that it can still mean a colour that was not given.
unsigned OpaqueOrDefault(unsigned color) {
  return color == 0 ? 0 : color | kOpaque;
}

// Brings the text to exactly width * height characters, since the bitmap maker reads that many
// without looking for an end. A 16 x 16 picture of 250 characters gets 6 blanks; a longer one is
// cut.
std::string FitPicture(std::string_view picture, int width, int height) {
  const int size = width * height;
  if (std::cmp_less(picture.size(), size)) {
    Print(
        "Warning, the SDS buffer provided for cursor is incomplete (expected size: %d x %d = %d, provided size: %d)\n",
        width, height, size, static_cast<int>(picture.size()));
  }
  std::string fitted(picture);
  fitted.resize(size, ' ');
  return fitted;
}

// Black given as three zero bytes becomes 0xFF000000, because this Color constructor sets full
// opacity. It thus differs from the 0 of a null pointer.
unsigned ColorOf(const unsigned char* rgb) {
  return rgb ? Gdiplus::Color(rgb[0], rgb[1], rgb[2]).GetValue() : 0;
}

}  // namespace

l_KYTDlgCursor::l_KYTDlgCursor(unsigned long id, Source source) : _id(id), _source(std::move(source)) {}

void l_KYTDlgCursor::Initialize() {
  // The flag is set before the names are registered: GetCursor calls Initialize again, and that
  // nested call must return at once.
  if (std::exchange(initialized, true)) return;
  registry = new Registry;
  for (const char* name : kStandardNames) GetCursor(name);
}

void l_KYTDlgCursor::Cleanup() {
  // Set even if nothing was ever registered, so that a late lookup cannot build a new registry.
  initialized = true;
  const std::unique_ptr<Registry> dropped(std::exchange(registry, nullptr));
  if (!dropped) return;
  for (l_KYTDlgCursor* cursor : dropped->byId) delete cursor;
}

// Needs a registry. Ids start at 1, so 0 can only mean that the key is unknown.
unsigned long l_KYTDlgCursor::Find(const KYTUnicodeString& key) {
  const auto found = registry->byKey.find(key);
  return found == registry->byKey.end() ? 0 : found->second->GetCursorID();
}

unsigned long l_KYTDlgCursor::FindOrAdd(const KYTUnicodeString& key, Source source) {
  // For a new key the map inserts a null pointer, which is filled through this reference. For a
  // known key the given source is dropped and the first one stays in force.
  l_KYTDlgCursor*& cursor = registry->byKey[key];
  if (!cursor) {
    cursor = new l_KYTDlgCursor(registry->byId.size() + 1, std::move(source));
    registry->byId.push_back(cursor);
  }
  return cursor->GetCursorID();
}

unsigned long l_KYTDlgCursor::GetCursor(const KYTUnicodeString& name) {
  Initialize();
  const KYTUnicodeString icon = WithoutExtension(name);
  return registry && IsIconName(icon) ? FindOrAdd(icon, {.name = icon}) : 0;
}

unsigned long l_KYTDlgCursor::GetCursorFromFile(const KYTUnicodeString& name, int hotX, int hotY) {
  Initialize();
  const KYTUnicodeString icon = WithoutExtension(name);
  if (!registry || !IsIconName(icon) || hotX < 0 || hotY < 0) return 0;
  // The hot spot belongs to the key, so one icon with two hot spots gives two cursors: "arrow" at
  // (4, 7) is filed as "/FILE/arrow_4_7".
  return FindOrAdd(KYTUnicodeString("/FILE/") + icon + KeySuffix(hotX, hotY), {.name = icon, .hotSpot = {hotX, hotY}});
}

unsigned long l_KYTDlgCursor::GetCursorFromSDSBuffer(const char* picture, int width, int height, int hotX, int hotY,
                                                     unsigned color1, unsigned color2) {
  Initialize();
  // A hot spot inside the picture implies a side of at least 1, so both sides lie between 1 and 32
  // and the size product stays small.
  const auto fits = [](int hot, int side) { return hot >= 0 && hot < side && side <= kLargestPicture; };
  if (!registry || !picture || !fits(hotX, width) || !fits(hotY, height)) return 0;
  color1 = OpaqueOrDefault(color1);
  color2 = OpaqueOrDefault(color2);
  const KYTUnicodeString key = std::string("/XCUR/") + picture + KeySuffix(width, height, hotX, hotY, color1, color2);
  // Looked up before the picture is fitted, so that a repeated request neither copies the text nor
  // prints the warning again.
  if (const unsigned long known = Find(key)) return known;
  return FindOrAdd(key, {{}, FitPicture(picture, width, height), width, height, {hotX, hotY}, color1, color2});
}

l_KYTDlgCursor* l_KYTDlgCursor::GetCursor(unsigned long id) {
  Initialize();
  return registry && id >= 1 && id <= registry->byId.size() ? registry->byId[id - 1] : nullptr;
}

l_KYTDlgBitmap* l_KYTDlgCursor::MakeImage() const {
  const bool newerPath = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  // A text picture holds at least one character after fitting, so an empty one means that the
  // cursor comes from a named icon.
  if (_source.picture.empty()) {
    if (newerPath) return l_KYTDlgBitmapCollection::GetBitmap(_source.name);
    return l_KYTDlgBitmap::CreateFromFile(l_KYTDlgBmp::GetIconPath(_source.name.ToKYTString(), "png", false), 1);
  }
  auto image = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmap::CreateCursorBitmap(
      _source.picture.c_str(), _source.width, _source.height, 1, _source.color1, _source.color2));
  // The newer path wants the picture at display size. If that version cannot be made, the unscaled
  // image is handed over instead; either way the caller adopts the result.
  l_KYTDlgBitmap* scaled = image && newerPath ? image->CreateDerivedBitmap(BITMAP_STYLE_NORMAL) : nullptr;
  return scaled ? scaled : image.Detach();
}

// The native cursor is made once, the first time the pointer needs it; a host that only looks at the picture makes
// none, so that nothing is written to disk or warned about for it.
HCURSOR l_KYTDlgCursor::GetNativeCursor() {
  if (_nativeMade) return _native;
  l_KYTDlgBitmap* image = GetCursorBitmap();
  if (!image) return nullptr;
  // Set only once there is an image: a missing image is tried again at the next call, while a
  // failed CreateCursor is remembered as null.
  _nativeMade = true;
  _native.Reset(image->CreateCursor(_source.hotSpot.x, _source.hotSpot.y));
  return _native;
}

l_KYTDlgBitmap* l_KYTDlgCursor::GetCursorBitmap() {
  // A null result is not remembered, so the next call tries again. The caller borrows the pointer;
  // the cursor keeps its reference.
  if (!_image) _image = Ref<l_KYTDlgBitmap>::Adopt(MakeImage());
  return _image.Get();
}

void l_KYTDlgCursor::GetCursorImage(int& width, int& height, int& hotX, int& hotY, unsigned char*& pixels) {
  // Without an image the arguments keep the values that the caller gave them.
  if (l_KYTDlgBitmap* image = GetCursorBitmap()) image->GetPixels(width, height, hotX, hotY, pixels);
}

unsigned long KYTDlgDefCur(int hotX, int hotY, const KYTUnicodeString& fileName) {
  return l_KYTDlgCursor::GetCursorFromFile(fileName, hotX, hotY);
}

unsigned long KYTDlgDefCur(int width, int height, int hotX, int hotY, const char* picture, const unsigned char* color1,
                           const unsigned char* color2) {
  return l_KYTDlgCursor::GetCursorFromSDSBuffer(picture, width, height, hotX, hotY, ColorOf(color1), ColorOf(color2));
}
