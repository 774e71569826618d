#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class l_KYTDlgCombo;

/// A field and a list of lines from which the user picks one. The list drops down under the field with
/// `KYTDlgCmbDropDown` and is always shown otherwise; `KYTDlgCmbEntry` lets the user type into the field. Lines are
/// texts, or numbers in the control's unit with `KYTDlgCmbDouble`; `KYTDlgCmbColor`, `KYTDlgCmbLineType` and
/// `KYTDlgCmbBitmap` make a drop-down palette of colour swatches, line-type samples or small icons.
///
/// Lines are numbered from 0. An index outside the lines appends; `mode` with `KYTDlgDataModify` replaces lines in
/// place, and otherwise inserts before the index. The first lines given to a combo without selection select line 0.
class WEXLORN_API KYTDlgCombo : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgCombo);
  using Style = KYTDlgComboStyle;
  /// Hears each change of an entry field's text, with the data given beside it.
  using InputCallback = int (*)(const KYTUnicodeString& text, void* data);

  KYTDlgCombo(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  // Each returns the new line count, or -1 when the combo refuses the kind of line.
  int SetLine(const KYTUnicodeString& text, int index = -1, unsigned long mode = 0);
  int SetLine(const KYTUnicodeString* texts, int count, int index = -1, unsigned long mode = 0);
  int SetLine(double value, int index = -1, unsigned long mode = 0);
  int SetLine(const double* values, int count, int index = -1, unsigned long mode = 0);
  int SetLine(const KYTUnicodeString& text, unsigned char red, unsigned char green, unsigned char blue, int index = -1,
              unsigned long mode = 0);
  /// A line type: bit i of `mask` draws pixels i x `repeat` to i x `repeat` + `repeat` - 1, on `weight` rows.
  int SetLine(const KYTUnicodeString& text, unsigned short mask, unsigned short repeat, unsigned short weight,
              int index = -1, unsigned long mode = 0);
  /// A one-bit icon, bottom row first, each row padded to whole bytes.
  int SetLine(const KYTUnicodeString& text, const char* pixels, int width, int height, int index = -1,
              unsigned long mode = 0);
  int SetLine(const KYTUnicodeString& text, const KYTString& iconName, int index = -1, unsigned long mode = 0);

  void ClearLine();
  /// Each index names a line of the combo as it was before the call. The selection is cleared.
  void ClearLine(int index);
  void ClearLine(int* indices, int count);
  int GetLineCount() const;

  /// An index outside the lines gives the last line. The value is that of a double combo, else 0.
  double GetLine(int index) const;
  void GetLine(KYTUnicodeString& text, int index) const;
  // These leave their outputs alone unless the index is a line of that kind.
  void GetLine(KYTUnicodeString& text, unsigned char& red, unsigned char& green, unsigned char& blue, int index) const;
  void GetLine(KYTUnicodeString& text, unsigned short& mask, unsigned short& repeat, unsigned short& weight,
               int index) const;
  void GetLine(KYTUnicodeString& text, KYTString& iconName, int index) const;
  /// Copies the pixels when `pixels` is not null and the line has some.
  void GetLine(KYTUnicodeString& text, char* pixels, int& width, int& height, int index) const;
  /// The first line of that text, or -1; always -1 in a double combo.
  int Locate(const KYTUnicodeString& text) const;

  /// Each returns the selection afterwards; the text and value forms -1 for the wrong kind of combo. A non-zero
  /// `notify` sends the select notification: always by index and by text, only when a line matched by value.
  int SetSelect(int index, int notify = 0);
  int SetSelect(const KYTUnicodeString& text, int notify = 0);
  int SetSelect(double value, int notify = 0);
  /// The selected line, also 0 when there is none.
  int GetSelect() const;
  /// Does nothing with `KYTDlgCmbOptionStyle`.
  void ClearSelect();

  /// The text of a text combo's field, and the value of a double combo's; the others ignore them.
  void SetField(const KYTUnicodeString& text);
  void SetField(double value);
  void GetField(KYTUnicodeString& text) const;
  double GetField() const;
  void ClearField();

  /// In characters and lines, at least 1. Until the height is set the list shows up to 12 lines.
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const;
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const;
  /// The width of the dropped list in characters; the field's until it is set.
  void SetDropDownTextWidth(int characters);
  int GetDropDownTextWidth() const;
  void SetInputCallback(InputCallback callback, void* data);
  /// Adds the style's bits to the combo's.
  void SetStyle(const Style& style);

  /// The user chose a line.
  KYTDlgComboSelectNotification* GetComboSelectNotification() const;
  /// The user committed a typed entry, by Enter, Tab or leaving the field.
  KYTDlgComboModifyNotification* GetComboModifyNotification() const;
  /// The user committed it by Enter; it follows the modify notification.
  KYTDlgComboModifyExtNotification* GetComboModifyExtNotification() const;
  KYTDlgComboDropNotification* GetComboDropNotification() const;
  KYTDlgComboCloseUpNotification* GetComboCloseUpNotification() const;
  /// A left press on the combo or its field.
  KYTDlgComboSingleClickNotification* GetComboSingleClickNotification() const;
  /// The editor's notification; a combo never sends it.
  KYTDlgEditModifyNotification* GetEditModifyNotification() const;

 private:
  friend class KYTDlgComboProtected;

  KYTDlgCombo();
};

/// For privileged callers.
class WEXLORN_API KYTDlgComboProtected {
 public:
  /// Opens or closes the combo's list, except during a replay.
  static void ShowDropDown(KYTDlgCombo* combo, unsigned char show);
};
