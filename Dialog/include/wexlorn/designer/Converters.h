#pragma once

// What an outside dialog designer calls, by name, to turn the text of an enumerated design property into the number
// that the widgets take: a style bit, a state, a sensitivity, a magnitude, a unit or an attachment. The text must equal
// a name exactly, case included; any other text gives 0. A property source answers `GetEnum(path, type)` with the
// converter of that type.

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

/// "true" `KYTDlgCheck`, "false" `KYTDlgUncheck`.
WEXLORN_C_API unsigned int QZxDevGetDLGCheckedValue(const KYTUnicodeString& text);
/// "DropDown", "AlwaysDown" or "OptionStyle".
WEXLORN_C_API unsigned int QZxDevGetDLGComboTypeValue(const KYTUnicodeString& text);
/// The style bit of a standard button, as "OKButton"; "None" 0.
WEXLORN_C_API unsigned int QZxDevGetDLGDialogButtonValue(const KYTUnicodeString& text);
/// "Default", "NoTitleNoBorder" or "NoTitleBar".
WEXLORN_C_API unsigned int QZxDevGetDLGDialogDecorationValue(const KYTUnicodeString& text);
/// "Horizontal" or "Vertical".
WEXLORN_C_API unsigned int QZxDevGetDLGDirectionHVValue(const KYTUnicodeString& text);
/// The type bit of an editor, as "Integer"; "Text" 0.
WEXLORN_C_API unsigned int QZxDevGetDLGEditorTypeValue(const KYTUnicodeString& text);
/// "true" `KYTDlgEnable`, "false" `KYTDlgDisable`.
WEXLORN_C_API unsigned int QZxDevGetDLGEnabledValue(const KYTUnicodeString& text);
/// "Right", "Center" or "Left", as a label's style bit.
WEXLORN_C_API unsigned int QZxDevGetDLGJustificationValue(const KYTUnicodeString& text);
/// "Tabulation" 0, "Grid" `KYTDlgGridLayout`.
WEXLORN_C_API unsigned int QZxDevGetDLGLayoutTypeValue(const KYTUnicodeString& text);
/// The palette bit of a combo, as "Color"; "None" 0.
WEXLORN_C_API unsigned int QZxDevGetDLGPaletteTypeValue(const KYTUnicodeString& text);
/// "Default", "UserIncrement" or "DoublePrecision".
WEXLORN_C_API unsigned int QZxDevGetDLGSpinnerTypeValue(const KYTUnicodeString& text);
/// A `KYTDlgAttachment`, by its name.
WEXLORN_C_API unsigned int QZxDevGetDLGTabAttachmentTypeValue(const KYTUnicodeString& text);
/// "true" `KYTDlgShow`, "false" `KYTDlgHide`.
WEXLORN_C_API unsigned int QZxDevGetDLGVisibleValue(const KYTUnicodeString& text);
/// A `KYTDlgControl::KYTDlgMagnitude`, by its name.
WEXLORN_C_API unsigned int QZxDevGetKYTDlgMagnitudeValue(const KYTUnicodeString& text);
/// A `KYTDlgControl::KYTDlgUnit`, by its name.
WEXLORN_C_API unsigned int QZxDevGetKYTDlgUnitValue(const KYTUnicodeString& text);
