#pragma once

#include "platform/Win32.h"
#include "platform/introspection/CodedStreams.h"
#include "platform/introspection/KYTISYPValues.h"
#include "platform/introspection/KYTSYPDynArray.h"
#include "platform/introspection/KYTSYPFactoryResult.h"
#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/introspection/Styles.h"

/// Calls `X(Class)` for each widget class whose style the introspection layer sees boxed.
#define WEXLORN_BOXED_STYLES(X) \
  X(KYTDlgBox)                  \
  X(KYTDlgCheckButton)          \
  X(KYTDlgCombo)                \
  X(KYTDlgContextualMenu)       \
  X(KYTDlgDialog)               \
  X(KYTDlgDocument)             \
  X(KYTDlgEditor)               \
  X(KYTDlgFrame)                \
  X(KYTDlgIconBox)              \
  X(KYTDlgLabel)                \
  X(KYTDlgMultiList)            \
  X(KYTDlgPushButton)           \
  X(KYTDlgRadioButton)          \
  X(KYTDlgScrollBar)            \
  X(KYTDlgSelectorList)         \
  X(KYTDlgSeparator)            \
  X(KYTDlgSlider)               \
  X(KYTDlgSpinner)              \
  X(KYTDlgSplitter)             \
  X(KYTDlgSubMenu)              \
  X(KYTDlgTabContainer)         \
  X(KYTDlgToolBar)              \
  X(KYTDlgWindow)

namespace wexlorn {

/// One style value of a widget class as a reference-counted value, the form in which the introspection layer passes
/// it around. Each class has its own box, `KYTBoxingOf<Class>__Style`, whose value type is called `<Class>__Style`.
template <class Style>
class StyleBox : public KYTISYPValues {
  WEXLORN_DECLARE_CLASS;

  explicit StyleBox(const Style& style) : _style(style) {}

  /// The answer holds the only reference to a new box.
  static KYTBaseUnknown_var Box(const Style& style);

  /// `E_FAIL`, with `style` untouched, when `box` is empty or holds another class's box.
  static HRESULT Unbox(const KYTBaseUnknown_var& box, Style& style);

  /// Styles have no binary form: always empty.
  static KYTBaseUnknown_var BinaryUnstream(KYTSYPCodedInputStream& stream);

  /// The value type's name, such as "KYTDlgSubMenu__Style".
  static const char* TypeName();

  /// A box of the names joined by "|"; error 10 when a name is not one of the class's.
  static KYTSYPFactoryResult Factory(const KYTUnicodeString& text);

  /// Empties `text`, then writes the names of the boxed bits; `E_FAIL` when `box` is not of this class.
  static HRESULT Serialize(const KYTBaseUnknown_var& box, KYTUnicodeString& text);

  /// The box's `KYTISYPValues` interface, for the object model.
  static KYTBaseUnknown* CreateInterface(KYTBaseUnknown* object, KYTBaseUnknown* outer);

  /// 1 when `other` is a box of the same class holding the same value.
  int Equals(const KYTBaseUnknown_var& other) const override;
  const char* GetType() const override { return TypeName(); }
  /// Writes nothing.
  int BinaryStream(KYTSYPCodedOutputStream& stream) const override;

 private:
  Style _style;
};

#define WEXLORN_DECLARE_STYLE_BOX(Class) extern template class WEXLORN_API StyleBox<Class##Style>;
WEXLORN_BOXED_STYLES(WEXLORN_DECLARE_STYLE_BOX)
#undef WEXLORN_DECLARE_STYLE_BOX

}  // namespace wexlorn

#define WEXLORN_NAME_STYLE_BOX(Class) using KYTBoxingOf##Class##__Style = wexlorn::StyleBox<Class##Style>;
WEXLORN_BOXED_STYLES(WEXLORN_NAME_STYLE_BOX)
#undef WEXLORN_NAME_STYLE_BOX

// What the introspection layer finds by name for each boxed class, such as `KYTSYPKYTDlgSubMenu__StyleFactory`:
// the factory from text, the serializer, the list of names, the binary unstreamer (always empty) and the creator
// of the `KYTISYPValues` interface.
#pragma clang diagnostic push
// These return C++ values; C linkage only keeps their names plain for GetProcAddress.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#define WEXLORN_DECLARE_STYLE_FUNCTIONS(Class)                                                                     \
  WEXLORN_C_API KYTSYPFactoryResult KYTSYP##Class##__StyleFactory(const KYTUnicodeString& text);                   \
  WEXLORN_C_API HRESULT KYTSYP##Class##__StyleSerializer(const KYTBaseUnknown_var& value, KYTUnicodeString& text); \
  WEXLORN_C_API const KYTSYPDynArray<KYTUnicodeString>& KYTSYP##Class##__StyleStringsList();                       \
  WEXLORN_C_API KYTBaseUnknown_var KYTSYP##Class##__StyleBinaryUnstreamer(KYTSYPCodedInputStream& stream);         \
  WEXLORN_C_API KYTBaseUnknown* CreateBOAKYTISYPValuesKYTBoxingOf##Class##__Style(KYTBaseUnknown* object,          \
                                                                                  KYTBaseUnknown* outer);
WEXLORN_BOXED_STYLES(WEXLORN_DECLARE_STYLE_FUNCTIONS)
#undef WEXLORN_DECLARE_STYLE_FUNCTIONS
#pragma clang diagnostic pop
