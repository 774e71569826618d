/*
 * Reads and writes small dialog values, such as colours, icon names, intervals, points, rectangles
 * and grid constraints, as texts of key=value attributes. Each factory goes through MakeValue,
 * which parses the text, creates the object and lets a lambda fill it; each serializer goes
 * through WriteValue, which checks the object's class before a lambda writes it. Except for
 * unpaired attributes, the factories do not refuse a text: where required attributes are missing,
 * the new object keeps its initial state. Most serializers build their text with AttributeWriter,
 * while the indexed constraints keep a spacing of their own.
 */
#include "wexlorn/introspection/ValueTextForms.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/introspection/Attributes.h"
#include "platform/objects/Ref.h"
#include "platform/system/Checks.h"
#include "platform/text/Lists.h"
#include "wexlorn/introspection/KYTDlgSYPColor.h"
#include "wexlorn/introspection/KYTDlgSYPIconName.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/introspection/KYTDlgSYPPoint.h"
#include "wexlorn/introspection/KYTDlgSYPRectDimensions.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"
#include "wexlorn/layout/KYTDlgIndexedConstraints.h"

using namespace wexlorn;

namespace {

// Shared by parsing and writing, so that written texts can be read back.
constexpr char kSeparator[] = " ";

/// The attributes of a text form.
class Attributes {
 public:
  /// Empty when an attribute has no "=".
  static std::optional<Attributes> Parse(const KYTUnicodeString& text) {
    Attributes attributes;
    ParseAttributeString(text, attributes._keys, attributes._values, kSeparator);
    // The two lists are parallel: the value at a position belongs to the key at that position.
    // Find and ForEach rely on this, so a text that breaks it must not become an Attributes
    // object.
    if (attributes._keys.Size() != attributes._values.Size()) return std::nullopt;
    return attributes;
  }

  /// The value of the last attribute that has one of the keys, or null.
  const KYTUnicodeString* Find(std::initializer_list<std::wstring_view> keys) const {
    // The place in the text decides, not the order of the keys asked for. With the keys X and
    // Begin, "X=1 Begin=2" gives 2 and "Begin=2 X=1" gives 1. The pointer leads into this object
    // and must not outlive it.
    const KYTUnicodeString* found = nullptr;
    // The lists count from 1, so the last position is Size() itself.
    for (int position = 1; position <= _keys.Size(); ++position) {
      for (const std::wstring_view key : keys) {
        if (_keys[position].View() == key) found = &_values[position];
      }
    }
    return found;
  }

  /// Calls `visit` with the value of each attribute that has the key, in order. False when there is none.
  template <class Visit>
  bool ForEach(std::wstring_view key, Visit visit) const {
    bool given = false;
    for (int position = 1; position <= _keys.Size(); ++position) {
      if (_keys[position].View() != key) continue;
      visit(_values[position]);
      given = true;
    }
    return given;
  }

  /// Converts each value of the key into `number`, which a value that is no number leaves alone.
  bool Convert(std::wstring_view key, int& number) const {
    // The result tells whether the key was present, not whether a number was read. "Row=2 Row=x"
    // returns true and leaves 2 in place.
    return ForEach(key, [&number](const KYTUnicodeString& value) { value.ConvertToNum(&number); });
  }

  /// Empty when no attribute has one of the keys; 0 when its value is no number.
  template <class Number>
  std::optional<Number> NumberOf(std::initializer_list<std::wstring_view> keys) const {
    const KYTUnicodeString* text = Find(keys);
    if (!text) return std::nullopt;
    Number number = 0;
    // Whole numbers and fractions need different formats. The reset makes sure that a failed
    // conversion yields 0 and nothing half read; unlike Convert, no earlier value survives.
    if (!text->ConvertToNum(&number, std::is_integral_v<Number> ? "%d" : "%le")) number = 0;
    return number;
  }

 private:
  // Private, so that Parse is the only way in from outside and its check on the two lists cannot
  // be passed by.
  Attributes() = default;

  KYTListValKYTUnicodeString _keys;
  KYTListValKYTUnicodeString _values;
};

/// Joins attributes with one blank.
class AttributeWriter {
 public:
  AttributeWriter& Add(const char* key, const KYTUnicodeString& value) {
    // The separator goes before each attribute but the first, so the text has no blank at its end:
    // "X=3 Y=4".
    if (!_text.IsEmpty()) _text += kSeparator;
    _text += KYTUnicodeString(key) + "=" + value;
    return *this;
  }
  AttributeWriter& Add(const char* key, int value) { return Add(key, KYTUnicodeString().BuildFromNum(value)); }
  AttributeWriter& Add(const char* key, double value) { return Add(key, KYTUnicodeString().BuildFromNum(value)); }

  // Refers to the writer's own string. The serializers call it on a temporary, which is fine only
  // because they copy the text within the same statement.
  const KYTUnicodeString& Text() const { return _text; }

 private:
  KYTUnicodeString _text;
};

/// A new value of the class, which `fill` fills from the attributes of the text.
template <class Value, class Fill>
KYTSYPFactoryResult MakeValue(const KYTUnicodeString& text, Fill fill) {
  const std::optional<Attributes> attributes = Attributes::Parse(text);
  // An attribute without its partner is the one error a text can cause here; no object is made for
  // it.
  if (!attributes) return {nullptr, KYTSYPFactoryResult::kUnpairedAttributes};
  Ref<Value> value = MakeRef<Value>();
  // The fill has no way to report failure. If it returns early, the caller still gets a valid
  // object, in the state in which it was made.
  fill(*attributes, *value);
  return KYTBaseUnknown_var(std::move(value));
}

/// Writes what `write` makes of the value, when it is of the class.
template <class Value, class Write>
HRESULT WriteValue(const KYTBaseUnknown_var& object, KYTUnicodeString& text, Write write) {
  // An empty reference is a misuse like a value of another class, and gets the same answer.
  const Value* value = object ? KYTSysDynamicCast<Value>(object->GetImpl()) : nullptr;
  // The text is not touched on this path, so it keeps what the caller had in it.
  if (!value) {
    WEXLORN_POINTER_FAILED("object");
    return E_FAIL;
  }
  return write(*value, text);
}

// The justification names, with the bits that each gives.
struct NamedSides {
  const char* name;
  unsigned sides;
};
constexpr std::array kSideNames = {
    NamedSides{"Center", KYTDlgGridCenter},     NamedSides{"CstSize", KYTDlgGridCstSize},
    NamedSides{"CstWidth", KYTDlgGridCstWidth}, NamedSides{"CstHeight", KYTDlgGridCstHeight},
    NamedSides{"4Sides", KYTDlgGrid4Sides},     NamedSides{"Left", KYTDlgGridLeft},
    NamedSides{"Right", KYTDlgGridRight},       NamedSides{"Bottom", KYTDlgGridBottom},
    NamedSides{"Top", KYTDlgGridTop},
};

// Turns names joined by "|" into bits. Names that are not in the table add nothing, and a repeated
// name changes nothing, because the bits are combined with OR. "Left|Top" gives the bits of both.
unsigned SidesOf(const KYTUnicodeString& names) {
  KYTListValKYTUnicodeString members;
  KYTGetMembers(names, members, "|");
  unsigned sides = 0;
  for (const KYTUnicodeString& member : members) {
    for (const auto& [name, bits] : kSideNames) {
      if (member == KYTUnicodeString(name)) sides |= bits;
    }
  }
  return sides;
}

/// The names of the justification bits, joined by "|"; the bit 1 and those above 64 have none.
KYTUnicodeString NamesOf(unsigned sides) {
  // A name may stand for several bits, and all of them must be set. For a mask of 12, sides of 4
  // do not count, while sides of 14 do.
  const auto has = [sides](unsigned bits) { return (sides & bits) == bits; };
  KYTUnicodeString names;
  const auto name = [&names](const char* text) {
    if (!names.IsEmpty()) names += "|";
    names += text;
  };
  // The combined name is tried first; otherwise a cell held on all four sides would be written as
  // four separate names. Returning from this branch keeps the single sides from being added after
  // it.
  if (has(KYTDlgGrid4Sides)) {
    // All four sides with a constant size have a name of their own, so "Center" alone is written
    // here.
    if (has(KYTDlgGridCstSize)) {
      name("Center");
    } else {
      name("4Sides");
      if (has(KYTDlgGridCstHeight)) name("CstHeight");
      if (has(KYTDlgGridCstWidth)) name("CstWidth");
    }
    return names;
  }
  if (has(KYTDlgGridTop)) name("Top");
  if (has(KYTDlgGridLeft)) name("Left");
  if (has(KYTDlgGridRight)) name("Right");
  if (has(KYTDlgGridBottom)) name("Bottom");
  // The same idea as above: one name for the whole size if it applies, or else the height and the
  // width each on their own.
  if (has(KYTDlgGridCstSize)) {
    name("CstSize");
  } else {
    if (has(KYTDlgGridCstHeight)) name("CstHeight");
    if (has(KYTDlgGridCstWidth)) name("CstWidth");
  }
  return names;
}

}  // namespace

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"

KYTSYPFactoryResult KYTSYPKYTDlgSYPColorFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgSYPColor>(text, [](const Attributes& attributes, KYTDlgSYPColor& colour) {
    const auto red = attributes.NumberOf<int>({L"Red"});
    const auto green = attributes.NumberOf<int>({L"Green"});
    const auto blue = attributes.NumberOf<int>({L"Blue"});
    // A colour is set as a whole or not at all. A channel that is present but no number counts as
    // given, with the value 0: "Red=x Green=1 Blue=2" sets 0, 1 and 2.
    if (!red || !green || !blue) return;
    // The cast keeps the low eight bits, so 255 stays 255 and 300 becomes 44.
    colour.SetR(static_cast<unsigned char>(*red));
    colour.SetG(static_cast<unsigned char>(*green));
    colour.SetB(static_cast<unsigned char>(*blue));
  });
}

HRESULT KYTSYPKYTDlgSYPColorSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgSYPColor>(value, text, [](const KYTDlgSYPColor& colour, KYTUnicodeString& out) {
    out = AttributeWriter().Add("Red", colour.GetR()).Add("Green", colour.GetG()).Add("Blue", colour.GetB()).Text();
    return S_OK;
  });
}

KYTSYPFactoryResult KYTSYPKYTDlgSYPIconNameFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgSYPIconName>(text, [](const Attributes& attributes, KYTDlgSYPIconName& icons) {
    const KYTUnicodeString* normal = attributes.Find({L"Normal"});
    // Normal is the one name that must be present. Without it the others are ignored, even if they
    // are given.
    if (!normal) return;
    icons.SetNormal(normal->ToKYTString());
    using Setter = void (KYTDlgSYPIconName::*)(const KYTString&);
    // Pairs each optional key with its setter, so that a further name needs only another row, here
    // and in the serializer's list.
    const std::array<std::pair<std::wstring_view, Setter>, 4> others = {{
        {L"Selected", &KYTDlgSYPIconName::SetSelected},
        {L"Focused", &KYTDlgSYPIconName::SetFocused},
        {L"Disabled", &KYTDlgSYPIconName::SetDisabled},
        {L"ForceSmall", &KYTDlgSYPIconName::SetForceSmall},
    }};
    for (const auto& [key, set] : others) {
      if (const KYTUnicodeString* name = attributes.Find({key})) (icons.*set)(name->ToKYTString());
    }
  });
}

HRESULT KYTSYPKYTDlgSYPIconNameSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgSYPIconName>(value, text, [](const KYTDlgSYPIconName& icons, KYTUnicodeString& out) {
    // An icon set without a normal name cannot be written, since the factory would take nothing
    // from such a text. The text is left as it was.
    if (icons.GetNormal().IsEmpty()) return E_FAIL;
    AttributeWriter writer;
    writer.Add("Normal", icons.GetNormal());
    const std::array<std::pair<const char*, KYTString>, 4> others = {{
        {"Selected", icons.GetSelected()},
        {"Focused", icons.GetFocused()},
        {"Disabled", icons.GetDisabled()},
        {"ForceSmall", icons.GetForceSmall()},
    }};
    for (const auto& [key, name] : others) {
      // Empty names are left out, so reading the text back does not call their setters.
      if (!name.IsEmpty()) writer.Add(key, name);
    }
    out = writer.Text();
    return S_OK;
  });
}

KYTSYPFactoryResult KYTSYPKYTDlgSYPIntervalFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgSYPInterval>(text, [](const Attributes& attributes, KYTDlgSYPInterval& interval) {
    // Two spellings are read for each bound, and if both occur, the later one in the text counts.
    // The serializer writes only Begin and End.
    const auto begin = attributes.NumberOf<double>({L"X", L"Begin"});
    const auto end = attributes.NumberOf<double>({L"Y", L"End"});
    // Both bounds are needed. With one missing, the increment is not read either.
    if (!begin || !end) return;
    interval.SetBegin(*begin);
    interval.SetEnd(*end);
    // The increment is optional; without it the new interval keeps the one it was made with.
    if (const auto increment = attributes.NumberOf<double>({L"Increment", L"Fraction"}))
      interval.SetIncrement(*increment);
  });
}

HRESULT KYTSYPKYTDlgSYPIntervalSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgSYPInterval>(value, text, [](const KYTDlgSYPInterval& interval, KYTUnicodeString& out) {
    // The increment is written every time, although reading does not require it.
    out = AttributeWriter()
              .Add("Begin", interval.GetBegin())
              .Add("End", interval.GetEnd())
              .Add("Increment", interval.GetIncrement())
              .Text();
    return S_OK;
  });
}

KYTSYPFactoryResult KYTSYPKYTDlgSYPPointFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgSYPPoint>(text, [](const Attributes& attributes, KYTDlgSYPPoint& point) {
    // A point may also be given as a grid cell: "Row=2 Column=5" sets the coordinates 2 and 5. It
    // is written back with X and Y.
    const auto x = attributes.NumberOf<int>({L"X", L"Row"});
    const auto y = attributes.NumberOf<int>({L"Y", L"Column"});
    if (x && y) point.SetCoordinates(*x, *y);
  });
}

HRESULT KYTSYPKYTDlgSYPPointSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgSYPPoint>(value, text, [](const KYTDlgSYPPoint& point, KYTUnicodeString& out) {
    out = AttributeWriter().Add("X", point.GetX()).Add("Y", point.GetY()).Text();
    return S_OK;
  });
}

KYTSYPFactoryResult KYTSYPKYTDlgSYPRectDimensionsFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgSYPRectDimensions>(text, [](const Attributes& attributes, KYTDlgSYPRectDimensions& rect) {
    const auto x = attributes.NumberOf<int>({L"X"});
    const auto y = attributes.NumberOf<int>({L"Y"});
    const auto dx = attributes.NumberOf<int>({L"Dx"});
    const auto dy = attributes.NumberOf<int>({L"Dy"});
    // All four numbers are needed, because SetRect takes them together; a text with only three
    // leaves the rectangle as it was made.
    if (x && y && dx && dy) rect.SetRect(*x, *y, *dx, *dy);
  });
}

HRESULT KYTSYPKYTDlgSYPRectDimensionsSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgSYPRectDimensions>(
      value, text, [](const KYTDlgSYPRectDimensions& dimensions, KYTUnicodeString& out) {
        // One export supplies all four numbers for the text.
        const DRECT rect = dimensions.Export();
        out = AttributeWriter().Add("X", rect.x).Add("Y", rect.y).Add("Dx", rect.dx).Add("Dy", rect.dy).Text();
        return S_OK;
      });
}

KYTSYPFactoryResult KYTSYPKYTDlgIndexedConstraintsFactory(const KYTUnicodeString& text) {
  return MakeValue<KYTDlgIndexedConstraints>(text, [](const Attributes& attributes,
                                                      KYTDlgIndexedConstraints& constraints) {
    // These stand in for the half of a pair that the text leaves out. "Row=3" sets the position 3,
    // 0, and "ySpan=2" sets the span 1, 2.
    int row = 0;
    int column = 0;
    int xSpan = 1;
    int ySpan = 1;
    bool placed = attributes.Convert(L"Row", row);
    // Convert must stand before the ||. The other way round, a given Row would end the evaluation
    // early and Column would not be read.
    placed = attributes.Convert(L"Column", column) || placed;
    bool spanned = attributes.Convert(L"xSpan", xSpan);
    spanned = attributes.Convert(L"ySpan", ySpan) || spanned;
    // A pair is set only if the text names at least one half of it; otherwise the object's own
    // position or span stays.
    if (placed) constraints.SetPosition(row, column);
    if (spanned) constraints.SetSpan(xSpan, ySpan);
    unsigned sides = 0;
    // The bits of several Justification attributes add up. The setter is called whenever the key
    // is present, so a value without a known name sets 0.
    if (attributes.ForEach(L"Justification", [&sides](const KYTUnicodeString& names) { sides |= SidesOf(names); })) {
      constraints.SetJustification(sides);
    }
  });
}

HRESULT KYTSYPKYTDlgIndexedConstraintsSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {
  return WriteValue<KYTDlgIndexedConstraints>(
      value, text, [](const KYTDlgIndexedConstraints& constraints, KYTUnicodeString& out) {
        // Each attribute but the justification ends with its blank, which stored texts keep.
        const auto attribute = [](const char* key, int number) {
          // The blank at the end is part of each attribute. Row 1 and column 2 with no spans or
          // sides give "Row=1 Column=2 ", blank included, so AttributeWriter cannot be used here.
          return KYTUnicodeString(key) + "=" + KYTUnicodeString().BuildFromNum(number) + kSeparator;
        };
        KYTUnicodeString written =
            attribute("Row", constraints.GetRow()) + attribute("Column", constraints.GetColumn());
        // A span of 1 is left out, because the factory assumes 1 for a missing half. A span of 1
        // by 3 is written as "ySpan=3 " and reads back as 1 by 3.
        if (constraints.GetxSpan() > 1) written += attribute("xSpan", constraints.GetxSpan());
        if (constraints.GetySpan() > 1) written += attribute("ySpan", constraints.GetySpan());
        const KYTUnicodeString names = NamesOf(constraints.GetJustification());
        // The names are joined by "|" and contain no blank, so the whole list stays one attribute
        // when it is parsed. Bits without a name are not written.
        if (!names.IsEmpty()) written += "Justification=" + names;
        out = written;
        return S_OK;
      });
}

#pragma clang diagnostic pop
