/*
 * Translates the property names of a dialog description into the numbers that the widgets take.
 * Most exported functions come from one macro and look the text up in a table of names; those for
 * magnitudes and units search the control base's own names and answer with the position. Text that
 * matches no name gives 0 everywhere.
 */
#include "wexlorn/designer/Converters.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"
#include "wexlorn/introspection/StyleBits.h"
#include "wexlorn/layout/Attachment.h"

namespace {

// A name as it is written in the description, with the style bits or enumeration value that it
// stands for.
struct Name {
  std::string_view text;
  std::uint32_t value;
};

// The type bits of editors and spinners that work in double precision; no style name carries them.
constexpr std::uint32_t kEditorDouble = 0x20000;
constexpr std::uint32_t kSpinnerDouble = 0x20000;

constexpr Name kChecked[] = {{"false", KYTDlgUncheck}, {"true", KYTDlgCheck}};
// Names with the value 0 add no style bit. They are listed for completeness, since an unknown name
// gives the same answer.
constexpr Name kComboType[] = {
    {"DropDown", KYTDlgCmbDropDown}, {"AlwaysDown", 0}, {"OptionStyle", KYTDlgCmbOptionStyle}};
constexpr Name kDialogButton[] = {
    {"ApplyButton", KYTDlgWndAPPLY},     {"HelpButton", KYTDlgWndHELP},   {"None", 0},
    {"PreviewButton", KYTDlgWndPREVIEW}, {"CloseButton", KYTDlgWndCLOSE}, {"CancelButton", KYTDlgWndCANCEL},
    {"OKButton", KYTDlgWndOK},
};
constexpr Name kDialogDecoration[] = {
    {"Default", 0}, {"NoTitleNoBorder", KYTDlgWndNoDecoration}, {"NoTitleBar", KYTDlgWndSmallDecoration}};
constexpr Name kDirectionHV[] = {{"Horizontal", KYTDlgCtrHorizontal}, {"Vertical", KYTDlgCtrVertical}};
constexpr Name kEditorType[] = {
    {"Double", kEditorDouble},
    {"Numerical", KYTDlgEdtNumerical},
    {"Alphabetical", KYTDlgEdtAlphabetical},
    {"Alphanumerical", KYTDlgEdtAlphanumerical},
    {"Password", KYTDlgEdtPassword},
    {"Float", KYTDlgEdtFloat},
    {"Text", 0},
    {"Integer", KYTDlgEdtInteger},
};
constexpr Name kEnabled[] = {{"false", KYTDlgDisable}, {"true", KYTDlgEnable}};
constexpr Name kJustification[] = {{"Right", KYTDlgLabRight}, {"Center", KYTDlgLabCenter}, {"Left", KYTDlgLabLeft}};
constexpr Name kLayoutType[] = {{"Tabulation", 0}, {"Grid", KYTDlgGridLayout}};
constexpr Name kPaletteType[] = {
    {"None", 0}, {"Color", KYTDlgCmbColor}, {"LineType", KYTDlgCmbLineType}, {"Bitmap", KYTDlgCmbBitmap}};
constexpr Name kSpinnerType[] = {
    {"Default", 0}, {"UserIncrement", KYTDlgSpnUserIncrement}, {"DoublePrecision", kSpinnerDouble}};
// These are values of the attachment enumeration, not style bits to be combined.
constexpr Name kTabAttachmentType[] = {
    {"TopOrLeft", TopOrLeft},
    {"TopOrLeftRelative", TopOrLeftRelative},
    {"BottomOrRight", BottomOrRight},
    {"BottomOrRightRelative", BottomOrRightRelative},
    {"Center", Center},
    {"CenterRelative", CenterRelative},
};
constexpr Name kVisible[] = {{"false", KYTDlgHide}, {"true", KYTDlgShow}};

// The comparison is exact, including upper and lower case: "true" is found in kChecked, "True" is
// not and gives 0. A caller cannot tell an unknown name from one whose value is 0.
std::uint32_t Find(std::span<const Name> names, const KYTUnicodeString& text) {
  const std::string_view wanted = text.Utf8();
  for (const Name& name : names) {
    if (name.text == wanted) return name.value;
  }
  return 0;
}

/// The position of the name in the control base's unit table, whose names are those of the enumeration.
template <class Value, const char* (*NameOf)(Value), int kCount>
std::uint32_t FindPosition(const KYTUnicodeString& text) {
  const std::string_view wanted = text.Utf8();
  // The third name gives 2. The first gives 0, just as unknown text does. NameOf must return a
  // real string for each position below kCount, since the comparison reads it.
  for (int position = 0; position < kCount; ++position) {
    if (wanted == NameOf(static_cast<Value>(position))) return static_cast<std::uint32_t>(position);
  }
  return 0;
}

}  // namespace

// The type becomes part of the exported name: DLGChecked produces QZxDevGetDLGCheckedValue.
// Renaming an entry in the list below therefore renames the function that callers link to.
#define WEXLORN_CONVERTER(type, names)                                              \
  WEXLORN_C_API unsigned int QZxDevGet##type##Value(const KYTUnicodeString& text) { \
    return Find(names, text);                                                       \
  }

WEXLORN_CONVERTER(DLGChecked, kChecked)
WEXLORN_CONVERTER(DLGComboType, kComboType)
WEXLORN_CONVERTER(DLGDialogButton, kDialogButton)
WEXLORN_CONVERTER(DLGDialogDecoration, kDialogDecoration)
WEXLORN_CONVERTER(DLGDirectionHV, kDirectionHV)
WEXLORN_CONVERTER(DLGEditorType, kEditorType)
WEXLORN_CONVERTER(DLGEnabled, kEnabled)
WEXLORN_CONVERTER(DLGJustification, kJustification)
WEXLORN_CONVERTER(DLGLayoutType, kLayoutType)
WEXLORN_CONVERTER(DLGPaletteType, kPaletteType)
WEXLORN_CONVERTER(DLGSpinnerType, kSpinnerType)
WEXLORN_CONVERTER(DLGTabAttachmentType, kTabAttachmentType)
WEXLORN_CONVERTER(DLGVisible, kVisible)

#undef WEXLORN_CONVERTER

WEXLORN_C_API unsigned int QZxDevGetKYTDlgMagnitudeValue(const KYTUnicodeString& text) {
  // The result depends on the order of the magnitudes, so a new one in the middle shifts the
  // values of those after it.
  return FindPosition<l_KYTDlgControl::Magnitude, &l_KYTDlgControl::GetMagnitudeName, KYTDlgControl::kMagnitudeCount>(
      text);
}

// Every unit name gives its position, "ArcMinute" and "ArcSecond" too: answered 0, they would be read as Decapoise, a
// viscosity on a field of angles.
WEXLORN_C_API unsigned int QZxDevGetKYTDlgUnitValue(const KYTUnicodeString& text) {
  // The count must match the unit names: a unit beyond it would not be found and would give 0.
  return FindPosition<l_KYTDlgControl::Unit, &l_KYTDlgControl::GetUnitName, KYTDlgControl::kUnitCount>(text);
}
