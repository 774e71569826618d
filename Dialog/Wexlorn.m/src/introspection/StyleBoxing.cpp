/*
 * Wraps the style bit fields of the controls in objects, so that code which handles KYTBaseUnknown
 * values can carry, compare, read and write them. Text goes through Factory into
 * Style::GetValueFromString and comes back through Serialize and Style::GetString, with Box and
 * Unbox as the only ways between a style and its object. The templates are defined here and
 * instantiated for each listed class, and the exported functions at the end forward to them.
 */
#include "wexlorn/introspection/StyleBoxing.h"

#include <string>
#include <string_view>

#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/Ref.h"

namespace wexlorn {
namespace {

/// "KYTDlgSubMenu::Style" gives "KYTDlgSubMenu__Style".
std::string TypeNameOf(StyleClass styleClass) {
  // Works on a copy of the table's name, and only the first "::" is replaced; a name without one
  // comes back unchanged.
  std::string name = StyleTable::Of(styleClass).qualifiedName;
  const std::size_t scope = name.find("::");
  if (scope != std::string::npos) name.replace(scope, 2, "__");
  return name;
}

}  // namespace

// Looks the meta object up once and keeps it. The name is static as well and declared first, so
// its characters stay valid for as long as the meta object may refer to them. For
// KYTDlgSubMenu::Style the name is KYTBoxingOfKYTDlgSubMenu__Style.
template <class Style>
const KYTMetaClass* StyleBox<Style>::MetaObject() {
  static const std::string name = "KYTBoxingOf" + std::string(TypeName());
  static const KYTMetaClass* const meta =
      qzy::internal::fct_RetrieveMetaObject(name.c_str(), KYTMetaClass::Implementation, KYTISYPValues::MetaObject(),
                                            KYTMetaClass::kNoClass, "Dialog", sizeof(StyleBox));
  return meta;
}

template <class Style>
const KYTMetaClass* StyleBox<Style>::GetMetaObject() const {
  return MetaObject();
}

// The string is static because the caller gets a pointer into it.
template <class Style>
const char* StyleBox<Style>::TypeName() {
  static const std::string name = TypeNameOf(Style::kStyleClass);
  return name.c_str();
}

template <class Style>
KYTBaseUnknown_var StyleBox<Style>::Box(const Style& style) {
  return MakeRef<StyleBox>(style);
}

// Only a box of this very style type is accepted. On failure the style keeps its former value, so
// callers must look at the result before they use it.
template <class Style>
HRESULT StyleBox<Style>::Unbox(const KYTBaseUnknown_var& box, Style& style) {
  const auto* boxed = KYTSysDynamicCast<StyleBox>(box.Get());
  if (!boxed) return E_FAIL;
  style = boxed->_style;
  return S_OK;
}

template <class Style>
KYTBaseUnknown_var StyleBox<Style>::BinaryUnstream(KYTSYPCodedInputStream& /*stream*/) {
  return {};
}

// When the style refuses the text, the result has no value and says kInvalidBitField; otherwise
// the parsed bits are wrapped in a new box.
template <class Style>
KYTSYPFactoryResult StyleBox<Style>::Factory(const KYTUnicodeString& text) {
  KYTULONG64 value = 0;
  if (FAILED(Style::GetValueFromString(text, value))) return {nullptr, KYTSYPFactoryResult::kInvalidBitField};
  return Box(Style(value));
}

// The text is emptied before the box is checked, so a failed call leaves an empty text and not the
// caller's old one.
template <class Style>
HRESULT StyleBox<Style>::Serialize(const KYTBaseUnknown_var& box, KYTUnicodeString& text) {
  text = KYTUnicodeString();
  Style style;
  if (FAILED(Unbox(box, style))) return E_FAIL;
  text = style.GetString();
  return S_OK;
}

template <class Style>
KYTBaseUnknown* StyleBox<Style>::CreateInterface(KYTBaseUnknown* object, KYTBaseUnknown* outer) {
  return ToCreateBOA(object, outer, MetaObject(), IID_KYTISYPValues, &StyleBox::CreateItself);
}

// Compares the bits, not the objects. A box of another style type is unequal even if its bits are
// the same, because Unbox refuses it.
template <class Style>
int StyleBox<Style>::Equals(const KYTBaseUnknown_var& other) const {
  Style style;
  return SUCCEEDED(Unbox(other, style)) && style.GetValue() == _style.GetValue();
}

template <class Style>
int StyleBox<Style>::BinaryStream(KYTSYPCodedOutputStream& /*stream*/) const {
  return 0;
}

// The export comes from the declarations in the header.
#define WEXLORN_DEFINE_STYLE_BOX(Class) template class StyleBox<Class##Style>;
// The member definitions above are visible only in this source, so other sources can link only to
// the instantiations made here. A style missing from the list compiles elsewhere but fails at link
// time.
WEXLORN_BOXED_STYLES(WEXLORN_DEFINE_STYLE_BOX)
#undef WEXLORN_DEFINE_STYLE_BOX

}  // namespace wexlorn

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
// Generates the free functions of one style class, with names pasted together from Class. Each
// passes its arguments on unchanged, so behaviour is changed in StyleBox or in the style class and
// not here.
#define WEXLORN_DEFINE_STYLE_FUNCTIONS(Class)                                                                        \
  KYTSYPFactoryResult KYTSYP##Class##__StyleFactory(const KYTUnicodeString& text) {                                  \
    return KYTBoxingOf##Class##__Style::Factory(text);                                                               \
  }                                                                                                                  \
  HRESULT KYTSYP##Class##__StyleSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text) {                \
    return KYTBoxingOf##Class##__Style::Serialize(value, text);                                                      \
  }                                                                                                                  \
  const KYTSYPDynArray<KYTUnicodeString>& KYTSYP##Class##__StyleStringsList() {                                      \
    return Class##Style::GetStringsList();                                                                           \
  }                                                                                                                  \
  KYTBaseUnknown_var KYTSYP##Class##__StyleBinaryUnstreamer(KYTSYPCodedInputStream& stream) {                        \
    return KYTBoxingOf##Class##__Style::BinaryUnstream(stream);                                                      \
  }                                                                                                                  \
  KYTBaseUnknown* CreateBOAKYTISYPValuesKYTBoxingOf##Class##__Style(KYTBaseUnknown* object, KYTBaseUnknown* outer) { \
    return KYTBoxingOf##Class##__Style::CreateInterface(object, outer);                                              \
  }
// Uses the same list as the instantiations above, so each class that gets functions also has its
// StyleBox.
WEXLORN_BOXED_STYLES(WEXLORN_DEFINE_STYLE_FUNCTIONS)
#undef WEXLORN_DEFINE_STYLE_FUNCTIONS
#pragma clang diagnostic pop
