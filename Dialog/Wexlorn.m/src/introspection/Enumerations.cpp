/*
 * Translates enumeration values to and from the names that stored texts and JSON use. One
 * Enumeration object per enumeration holds the names and, where the values are not simply 0, 1, 2
 * and so on, a parallel array of values. Reading goes from text to position to boxed int; writing
 * goes from boxed int to position to name. The objects are built on first use by the functions in
 * described, and the exported functions generated at the end only forward to them.
 */
#include "wexlorn/introspection/Enumerations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/introspection/KYTBoxingOfint.h"
#include "platform/text/Numbers.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/introspection/StyleBits.h"

namespace {

// The names, in the order of their positions, and letter for letter as stored texts spell them.
// clang-format off
constexpr std::array<const char*, 65> kCursorNames = {
    "NorthWestArrow", "Cross", "NorthHand", "NorthWestHand", "FilterNorthWestHand", "NoArrow", "MoveArrow",
    "NorthSouthArrow", "Target", "Forward", "Backward", "OpenedHand", "Magnifier", "ClosedHand", "NoEntry",
    "MeasureItemSeek", "MeasureItemOnTarget", "MeasureItemOnTargetPlus", "MeasureItemOnTargetMinus",
    "MeasureBetweenOnFirstTarget", "MeasureBetweenOnSecondTarget", "MeasureThreePointsOnFirstPoint",
    "MeasureThreePointsOnSecondPoint", "MeasureThreePointsOnThirdPoint", "EastWestArrow", "EastArrow",
    "NorthWestSmallArrow", "NorthWestSmallArrowWithPoint", "NorthWestSmallArrowWithEdge",
    "NorthWestSmallArrowWithFace", "NorthWestContextualArrow", "CrossWhiteContour", "MeasureItemOnPlane",
    "MeasureItemOnCylinder", "MeasureItemOnCone", "MeasureItemOnSphere", "MeasureItemOnSurface", "MeasureItemOnLine",
    "MeasureItemOnCircle", "MeasureItemOnCurve", "MeasureItemOnPoint", "MeasureItemOnAxisSystem",
    "MeasureItemOnVolume", "MeasureBtwn1OnPlane", "MeasureBtwn1OnCylinder", "MeasureBtwn1OnCone",
    "MeasureBtwn1OnSphere", "MeasureBtwn1OnSurface", "MeasureBtwn1OnLine", "MeasureBtwn1OnCircle",
    "MeasureBtwn1OnCurve", "MeasureBtwn1OnPoint", "MeasureBtwn1OnAxisSystem", "MeasureBtwn1OnVolume",
    "MeasureBtwn2OnPlane", "MeasureBtwn2OnCylinder", "MeasureBtwn2OnCone", "MeasureBtwn2OnSphere",
    "MeasureBtwn2OnSurface", "MeasureBtwn2OnLine", "MeasureBtwn2OnCircle", "MeasureBtwn2OnCurve",
    "MeasureBtwn2OnPoint", "MeasureBtwn2OnAxisSystem", "MeasureBtwn2OnVolume",
};
// clang-format on
constexpr std::array<const char*, 2> kOrientationNames = {"Vertical", "Horizontal"};
// The order must match that of the value array below: the index of a name is what picks its value.
constexpr std::array<const char*, 3> kSensitivityNames = {"KYTDlgEnable", "KYTDlgDisable", "KYTDlgUndefined"};
constexpr std::array<const char*, 2> kStateNames = {"KYTDlgCheck", "KYTDlgUncheck"};
constexpr std::array<const char*, 2> kVisibilityNames = {"KYTDlgShow", "KYTDlgHide"};

// The values of the enumerations whose values are not their positions.
constexpr std::array<int, 3> kSensitivityValues = {KYTDlgEnable, KYTDlgDisable, KYTDlgUndefined};
constexpr std::array<int, 2> kStateValues = {KYTDlgCheck, KYTDlgUncheck};
constexpr std::array<int, 2> kVisibilityValues = {KYTDlgShow, KYTDlgHide};

// A cursor's value is its position, so a name too many or too few would shift or lose names; the
// build stops instead.
static_assert(kCursorNames.size() == KYTDialog::kCursorCount);

/// The names of the units or magnitudes, in the order of their positions, from the control base's table: the fields
/// that read and write values in a unit and the tools that read these enumerations spell them alike.
template <class Value, const char* (*NameOf)(Value), int kCount>
std::array<const char*, kCount> NamesFromControls() {
  // Each position is cast straight to the enumeration, so its values must run from 0 to kCount - 1
  // without gaps.
  std::array<const char*, kCount> names{};
  for (int position = 0; position < kCount; ++position) names[position] = NameOf(static_cast<Value>(position));
  return names;
}

/// An enumeration as the introspection layer sees it: its names and, unless they are the positions, its values.
class Enumeration {
 public:
  // The names are copied into strings of the object's own, so a temporary array will do. The
  // values are only viewed, so their array must outlive the object, as the constexpr arrays above
  // do.
  Enumeration(const char* storedName, std::span<const char* const> names, std::span<const int> values = {})
      : _storedName(storedName), _names(names.begin(), names.end()), _values(values) {}

  // Hands out the same pointer twice, as the result and through `names`. It points into _names,
  // which does not change after construction, so callers need not copy the strings.
  const KYTUnicodeString* Names(const KYTUnicodeString*& names, int& count) const {
    names = _names.data();
    count = Count();
    return names;
  }

  // Text that is neither a name nor a position in range gives no value but an error code and a
  // message that lists the possible names.
  KYTSYPFactoryResult Read(const KYTUnicodeString& text) const {
    const std::optional<int> position = PositionOf(text);
    if (!position) return {nullptr, KYTSYPFactoryResult::kUnknownEnumValue, RefusalOf(text)};
    return KYTBoxingOfint::Box(ValueAt(*position));
  }

  HRESULT Write(const KYTBaseUnknown_var& value, KYTUnicodeString& text) const {
    // A positional enumeration empties the text even when the value is then refused; one with
    // values of its own leaves the text alone on failure.
    if (IsPositional()) text = KYTUnicodeString();
    const std::optional<int> position = PositionOfValue(value);
    if (!position) return E_FAIL;
    text = _names[*position];
    return S_OK;
  }

  // On failure the JSON is left as it was. The name goes in as UTF-8, the encoding nlohmann::json
  // expects of its strings.
  HRESULT Write(const KYTBaseUnknown_var& value, nlohmann::json& json) const {
    const std::optional<int> position = PositionOfValue(value);
    if (!position) return E_FAIL;
    json = _names[*position].ConvertToUTF8();
    return S_OK;
  }

 private:
  bool IsPositional() const { return _values.empty(); }
  int Count() const { return static_cast<int>(_names.size()); }
  // The position must lie between 0 and Count() - 1, since nothing is checked here; PositionOf
  // gives no other.
  int ValueAt(int position) const { return IsPositional() ? position : _values[position]; }

  // A name, or else a decimal position. The position of a valued enumeration gives the value at that position, so
  // that what the factory reads, the serializer writes back.
  std::optional<int> PositionOf(const KYTUnicodeString& text) const {
    // Names are tried before numbers. For State, "KYTDlgUncheck" matches at position 1, while "1"
    // matches no name and reaches the same position as a number.
    for (int position = 0; position < Count(); ++position) {
      if (_names[position] == text) return position;
    }
    const std::optional<std::int64_t> number = wexlorn::ParseSigned(text.Utf8(), "%d");
    // The range is tested on the 64-bit number, before the cast, so that a huge number cannot wrap
    // round to a valid position. With two names, "1" passes while "2" and "-1" are refused.
    if (number && *number >= 0 && *number < Count()) return static_cast<int>(*number);
    return std::nullopt;
  }

  // The reverse of ValueAt. It gives nothing for a box that holds no int or for a value that has
  // no name, and both Write methods turn that into E_FAIL.
  std::optional<int> PositionOfValue(const KYTBaseUnknown_var& box) const {
    int value = 0;
    if (FAILED(KYTBoxingOfint::Unbox(box, value))) return std::nullopt;
    if (IsPositional()) return value >= 0 && value < Count() ? std::optional(value) : std::nullopt;
    // The values may have gaps and any order, so they are searched one by one, and the first match
    // counts.
    for (int position = 0; position < Count(); ++position) {
      if (_values[position] == value) return position;
    }
    return std::nullopt;
  }

  // The stored name is a C++ identifier, which cannot contain "::", so it carries "__" instead.
  // The message turns that back: KYTDialog__KYTDlgCursor is shown as KYTDialog::KYTDlgCursor.
  KYTUnicodeString RefusalOf(const KYTUnicodeString& text) const {
    KYTUnicodeString message = "The enum value '" + text + "' is invalid for enum '" +
                               KYTUnicodeString(_storedName).ReplaceAll("__", "::") + "'.\nPossible values :\n";
    for (const KYTUnicodeString& name : _names) message += " * '" + name + "'\n";
    return message +
           "Either this value doesn't exist anymore, or you forgot to add it to "
           "KYTSYP_IMPLEMENT_ENUMFACTORY(..).";
  }

  const char* _storedName;
  std::vector<KYTUnicodeString> _names;
  std::span<const int> _values;
};

// Made on first use, so that no order of static initialisation can find one empty.
#define WEXLORN_ENUMERATION(E, ...)                        \
  const Enumeration& E() {                                 \
    static const Enumeration enumeration(#E, __VA_ARGS__); \
    return enumeration;                                    \
  }

namespace described {

// The macro argument serves both as the name of the accessor function and, as a string, as the
// stored name shown in refusals. Commas within template arguments are harmless, because
// __VA_ARGS__ joins the pieces again.
WEXLORN_ENUMERATION(KYTDialog__KYTDlgCursor, kCursorNames)
WEXLORN_ENUMERATION(
    KYTDlgControl__KYTDlgMagnitude,
    NamesFromControls<l_KYTDlgControl::Magnitude, &l_KYTDlgControl::GetMagnitudeName, KYTDlgControl::kMagnitudeCount>())
WEXLORN_ENUMERATION(
    KYTDlgControl__KYTDlgUnit,
    NamesFromControls<l_KYTDlgControl::Unit, &l_KYTDlgControl::GetUnitName, KYTDlgControl::kUnitCount>())
WEXLORN_ENUMERATION(Orientation, kOrientationNames)
WEXLORN_ENUMERATION(Sensitivity, kSensitivityNames, kSensitivityValues)
WEXLORN_ENUMERATION(State, kStateNames, kStateValues)
WEXLORN_ENUMERATION(Visibility, kVisibilityNames, kVisibilityValues)

}  // namespace described

#undef WEXLORN_ENUMERATION

}  // namespace

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
// Generates the four functions of one enumeration: the list of names, the factory from text, the
// text serializer and the JSON builder. The function names are pasted together from E, so renaming
// an enumeration renames its functions too.
#define WEXLORN_DEFINE_ENUMERATION(E)                                                         \
  const KYTUnicodeString* KYTSYP##E##EnumValues(const KYTUnicodeString*& names, int& count) { \
    return described::E().Names(names, count);                                                \
  }                                                                                           \
  KYTSYPFactoryResult KYTSYP##E##Factory(const KYTUnicodeString& text) {                      \
    return described::E().Read(text);                                                         \
  }                                                                                           \
  HRESULT KYTSYP##E##Serializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {    \
    return described::E().Write(value, text);                                                 \
  }                                                                                           \
  HRESULT KYTSYP##E##JsonBuilder(const KYTBaseUnknown_var& value, nlohmann::json& json) {     \
    return described::E().Write(value, json);                                                 \
  }
// Each enumeration in this list needs an accessor of the same name in described; without it the
// generated functions do not compile.
WEXLORN_DESCRIBED_ENUMERATIONS(WEXLORN_DEFINE_ENUMERATION)
#undef WEXLORN_DEFINE_ENUMERATION
#pragma clang diagnostic pop
