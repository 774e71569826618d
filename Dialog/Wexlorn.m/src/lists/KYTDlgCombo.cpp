/*
 * Gives callers the combo's public interface and passes the work to its letter, an l_KYTDlgCombo
 * made by the constructors. Calls check that the letter exists and otherwise return a neutral
 * value or do nothing. The SetLine overloads build ComboItem objects and hand them to the letter's
 * InsertItems, while the GetLine overloads find an item in the letter and copy its content out. A
 * combo holds either numbers or other lines, as IsDouble tells, and the plain text and number
 * overloads refuse the wrong kind.
 */
#include "wexlorn/lists/KYTDlgCombo.h"

#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"

WEXLORN_DEFINE_WIDGET(KYTDlgCombo, KYTDlgControl)

KYTDlgCombo::KYTDlgCombo(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgCombo>(father, name, style);
}

// With no father to attach to, the letter is placed under a hidden root instead.
KYTDlgCombo::KYTDlgCombo() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgCombo>();
}

// A host that fills a combo line by line adds one at a time, so one line takes no array of its own.
int KYTDlgCombo::SetLine(const KYTUnicodeString& text, int index, unsigned long mode) {
  if (!_letter) return 0;
  // The refusal is -1, distinct from the 0 returned when there is no letter; otherwise the answer
  // is that of InsertItems.
  if (Letter()->IsDouble()) return -1;
  auto item = std::make_unique<ComboItem>(ComboItem::Text, text);
  // The span covers just this local pointer, so InsertItems can move the item out of it; an item
  // still held here on return is freed.
  return Letter()->InsertItems({&item, 1}, index, mode);
}

int KYTDlgCombo::SetLine(const KYTUnicodeString* texts, int count, int index, unsigned long mode) {
  if (!_letter) return 0;
  // A null array is refused even when `count` is 0.
  if (!texts || Letter()->IsDouble()) return -1;
  std::vector<std::unique_ptr<ComboItem>> items;
  // A negative count is taken as 0, since converting -3 straight to size_t would give a huge span.
  // InsertItems is then called with no items.
  for (const KYTUnicodeString& text : std::span(texts, static_cast<size_t>(std::max(count, 0)))) {
    items.push_back(std::make_unique<ComboItem>(ComboItem::Text, text));
  }
  // All the lines go in with a single call, so `index` and `mode` apply to the group and not to
  // each text.
  return Letter()->InsertItems(items, index, mode);
}

int KYTDlgCombo::SetLine(double value, int index, unsigned long mode) {
  if (!_letter) return 0;
  if (!Letter()->IsDouble()) return -1;
  // The letter makes number lines itself, unlike the other kinds, which are built here.
  auto item = Letter()->MakeValueItem(value);
  return Letter()->InsertItems({&item, 1}, index, mode);
}

int KYTDlgCombo::SetLine(const double* values, int count, int index, unsigned long mode) {
  if (!_letter) return 0;
  if (!values || !Letter()->IsDouble()) return -1;
  std::vector<std::unique_ptr<ComboItem>> items;
  // As with texts, a negative count gives an empty span.
  for (const double value : std::span(values, static_cast<size_t>(std::max(count, 0)))) {
    items.push_back(Letter()->MakeValueItem(value));
  }
  return Letter()->InsertItems(items, index, mode);
}

// Palette lines are not tested against IsDouble here, so the result is whatever InsertItems
// answers.
int KYTDlgCombo::SetLine(const KYTUnicodeString& text, unsigned char red, unsigned char green, unsigned char blue,
                         int index, unsigned long mode) {
  if (!_letter) return 0;
  auto item = std::make_unique<ComboItem>(ComboItem::Color, text);
  // The item must be of type Color for this to take effect; any other type would silently keep its
  // old colour.
  item->SetRGBValue(red, green, blue);
  return Letter()->InsertItems({&item, 1}, index, mode);
}

int KYTDlgCombo::SetLine(const KYTUnicodeString& text, unsigned short mask, unsigned short repeat,
                         unsigned short weight, int index, unsigned long mode) {
  if (!_letter) return 0;
  auto item = std::make_unique<ComboItem>(ComboItem::LineType, text);
  // The line sample is prepared here, before insertion, so the letter receives an item with its
  // picture ready. In the newer layout the weight is capped at this point.
  item->SetLine(mask, repeat, weight);
  return Letter()->InsertItems({&item, 1}, index, mode);
}

int KYTDlgCombo::SetLine(const KYTUnicodeString& text, const char* pixels, int width, int height, int index,
                         unsigned long mode) {
  if (!_letter) return 0;
  auto item = std::make_unique<ComboItem>(ComboItem::PixelIcon, text);
  // The item copies the pixels, so the caller may free its array after the call. Null pixels or a
  // size that is not positive still insert the line, with its text and an empty picture.
  item->SetIconData(pixels, width, height);
  return Letter()->InsertItems({&item, 1}, index, mode);
}

int KYTDlgCombo::SetLine(const KYTUnicodeString& text, const KYTString& iconName, int index, unsigned long mode) {
  if (!_letter) return 0;
  auto item = std::make_unique<ComboItem>(ComboItem::IconName, text);
  // The icon is looked up now; if none is found, the line is still inserted and keeps the name.
  item->SetIconName(iconName);
  return Letter()->InsertItems({&item, 1}, index, mode);
}

void KYTDlgCombo::ClearLine() {
  if (_letter) Letter()->ClearLine();
}

void KYTDlgCombo::ClearLine(int index) {
  // Works on the parameter's own copy, so the array form can serve a single line.
  ClearLine(&index, 1);
}

void KYTDlgCombo::ClearLine(int* indices, int count) {
  if (_letter) Letter()->ClearLine(indices, count);
}

int KYTDlgCombo::GetLineCount() const {
  return _letter ? Letter()->GetLineCount() : 0;
}

// The answer is 0.0 for a combo of texts, for a missing line and for a combo without a letter, as
// well as for a line whose value is zero.
double KYTDlgCombo::GetLine(int index) const {
  const ComboItem* line = _letter && Letter()->IsDouble() ? Letter()->GetLineOrLast(index) : nullptr;
  return line ? line->GetDoubleValue() : 0.0;
}

void KYTDlgCombo::GetLine(KYTUnicodeString& text, int index) const {
  const ComboItem* line = _letter && !Letter()->IsDouble() ? Letter()->GetLineOrLast(index) : nullptr;
  // When there is no line to read, `text` keeps what the caller put in it, so set it beforehand if
  // an empty result matters.
  if (line) text = line->GetText();
}

void KYTDlgCombo::GetLine(KYTUnicodeString& text, unsigned char& red, unsigned char& green, unsigned char& blue,
                          int index) const {
  const ComboItem* line = _letter ? Letter()->GetComboItem(index) : nullptr;
  // The type is tested before anything is written: for a line of another kind all four outputs
  // stay untouched, never partly filled.
  if (!line || line->GetType() != ComboItem::Color) return;
  text = line->GetText();
  line->GetRGBValue(red, green, blue);
}

void KYTDlgCombo::GetLine(KYTUnicodeString& text, unsigned short& mask, unsigned short& repeat, unsigned short& weight,
                          int index) const {
  const ComboItem* line = _letter ? Letter()->GetComboItem(index) : nullptr;
  // As for colours, a line of another kind leaves every output unchanged.
  if (!line || line->GetType() != ComboItem::LineType) return;
  text = line->GetText();
  line->GetLine(mask, repeat, weight);
}

// Accepts a line of any type: the text is copied, and a line without a picture gives an empty icon
// name.
void KYTDlgCombo::GetLine(KYTUnicodeString& text, KYTString& iconName, int index) const {
  const ComboItem* line = _letter ? Letter()->GetComboItem(index) : nullptr;
  if (!line) return;
  text = line->GetText();
  iconName = line->GetIconName();
}

void KYTDlgCombo::GetLine(KYTUnicodeString& text, char* pixels, int& width, int& height, int index) const {
  const ComboItem* line = _letter ? Letter()->GetComboItem(index) : nullptr;
  if (!line || line->GetType() != ComboItem::PixelIcon) return;
  text = line->GetText();
  // Pass null `pixels` first to learn the size, then call again with a buffer of (width + 7) / 8
  // times height bytes.
  line->GetIconData(pixels, width, height);
}

// Without a letter the answer is -1, not 0, because 0 is a valid line index.
int KYTDlgCombo::Locate(const KYTUnicodeString& text) const {
  return _letter ? Letter()->Locate(text) : -1;
}

int KYTDlgCombo::SetSelect(int index, int notify) {
  return _letter ? Letter()->SetSelect(index, notify != 0) : 0;
}

int KYTDlgCombo::SetSelect(const KYTUnicodeString& text, int notify) {
  return _letter ? Letter()->SetSelect(text, notify != 0) : 0;
}

int KYTDlgCombo::SetSelect(double value, int notify) {
  return _letter ? Letter()->SetSelect(value, notify != 0) : 0;
}

int KYTDlgCombo::GetSelect() const {
  // A negative selection is given out as 0, the same answer as for the first line.
  return _letter ? std::max(Letter()->GetSelection(), 0) : 0;
}

void KYTDlgCombo::ClearSelect() {
  if (_letter) Letter()->ClearSelect();
}

void KYTDlgCombo::SetField(const KYTUnicodeString& text) {
  if (_letter) Letter()->SetField(text);
}

void KYTDlgCombo::SetField(double value) {
  if (_letter) Letter()->SetField(value);
}

void KYTDlgCombo::GetField(KYTUnicodeString& text) const {
  // A combo of numbers or a palette leaves `text` unchanged.
  if (_letter && !Letter()->IsDouble() && !Letter()->IsPalette()) text = Letter()->GetFieldText();
}

double KYTDlgCombo::GetField() const {
  return _letter && Letter()->IsDouble() ? Letter()->GetFieldValue() : 0.0;
}

void KYTDlgCombo::ClearField() {
  if (_letter) Letter()->ClearField();
}

void KYTDlgCombo::SetVisibleTextWidth(int characters) {
  if (!_letter) return;
  Letter()->SetVisibleTextWidth(characters);
  // Announced after the letter has taken the new width, so that whoever reads the property in
  // response finds the new value.
  AnnounceProperty("VisibleTextWidth");
}

int KYTDlgCombo::GetVisibleTextWidth() const {
  return _letter ? Letter()->GetVisibleTextWidth() : 0;
}

void KYTDlgCombo::SetVisibleTextHeight(int lines) {
  if (!_letter) return;
  Letter()->SetVisibleTextHeight(lines);
  AnnounceProperty("VisibleTextHeight");
}

int KYTDlgCombo::GetVisibleTextHeight() const {
  return _letter ? Letter()->GetVisibleTextHeight() : 0;
}

void KYTDlgCombo::SetDropDownTextWidth(int characters) {
  if (!_letter) return;
  Letter()->SetDropDownTextWidth(characters);
  AnnounceProperty("DropDownTextWidth");
}

int KYTDlgCombo::GetDropDownTextWidth() const {
  return _letter ? Letter()->GetDropDownTextWidth() : 0;
}

void KYTDlgCombo::SetInputCallback(InputCallback callback, void* data) {
  if (_letter) Letter()->SetInputCallback(callback, data);
}

void KYTDlgCombo::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

// The template argument alone selects the notification, here and in the getters that follow; none
// of them looks at the letter.
KYTDlgComboSelectNotification* KYTDlgCombo::GetComboSelectNotification() const {
  return Notification<KYTDlgComboSelectNotification>();
}

KYTDlgComboModifyNotification* KYTDlgCombo::GetComboModifyNotification() const {
  return Notification<KYTDlgComboModifyNotification>();
}

KYTDlgComboModifyExtNotification* KYTDlgCombo::GetComboModifyExtNotification() const {
  return Notification<KYTDlgComboModifyExtNotification>();
}

KYTDlgComboDropNotification* KYTDlgCombo::GetComboDropNotification() const {
  return Notification<KYTDlgComboDropNotification>();
}

KYTDlgComboCloseUpNotification* KYTDlgCombo::GetComboCloseUpNotification() const {
  return Notification<KYTDlgComboCloseUpNotification>();
}

KYTDlgComboSingleClickNotification* KYTDlgCombo::GetComboSingleClickNotification() const {
  return Notification<KYTDlgComboSingleClickNotification>();
}

KYTDlgEditModifyNotification* KYTDlgCombo::GetEditModifyNotification() const {
  return Notification<KYTDlgEditModifyNotification>();
}

void KYTDlgComboProtected::ShowDropDown(KYTDlgCombo* combo, unsigned char show) {
  // During a replay the request is dropped, whether it was to open or to close the list.
  if (!combo || !combo->_letter || l_KYTDialog::IsReplay()) return;
  combo->Letter()->ShowDropDown(show != 0);
}
