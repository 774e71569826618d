#include "wexlorn/controls/KYTDlgEditor.h"

#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPColor.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"

WEXLORN_DEFINE_WIDGET(KYTDlgEditor, KYTDlgControl)

KYTDlgEditor::KYTDlgEditor(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgEditor>(father, name, style);
}

KYTDlgEditor::KYTDlgEditor() : KYTDlgControl(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgEditor>();
}

KYTDlgEditor::~KYTDlgEditor() = default;

void KYTDlgEditor::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTUnicodeString& KYTDlgEditor::GetText() {
  return _letter ? Letter()->GetText() : wexlorn::Empty<KYTUnicodeString>();
}

void KYTDlgEditor::SetText(const KYTUnicodeString& text, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("Text", [&] { Letter()->SetText(text, notify != 0); });
}

double KYTDlgEditor::GetValue() const {
  return _letter ? Letter()->GetValue() : 0.0;
}

void KYTDlgEditor::SetValue(double value, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("Value", [&] { Letter()->SetValue(value, notify != 0); });
}

int KYTDlgEditor::GetIntegerValue() const {
  return _letter ? Letter()->GetIntegerValue() : 0;
}

void KYTDlgEditor::SetIntegerValue(int value, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("IntegerValue", [&] { Letter()->SetIntegerValue(value, notify != 0); });
}

float KYTDlgEditor::GetFloatValue() const {
  return _letter ? Letter()->GetFloatValue() : 0.0F;
}

void KYTDlgEditor::SetFloatValue(float value, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("FloatValue", [&] { Letter()->SetFloatValue(value, notify != 0); });
}

void KYTDlgEditor::GetLine(KYTUnicodeString& line, int number) const {
  if (_letter) Letter()->GetLine(line, number);
}

int KYTDlgEditor::SetLine(const KYTUnicodeString& text, int number) {
  return _letter ? Letter()->SetLine(text, number) : 0;
}

void KYTDlgEditor::ClearLine(int number) {
  if (_letter) Letter()->ClearLine(number);
}

int KYTDlgEditor::GetLineCount() const {
  return _letter ? Letter()->GetLineCount() : 0;
}

void KYTDlgEditor::GetSelection(int& start, int& end) const {
  if (_letter) Letter()->GetSelection(start, end);
}

void KYTDlgEditor::SetSelection(int start, int end) {
  if (_letter) Letter()->SetSelection(start, end);
}

int KYTDlgEditor::GetFirstLine() const {
  return _letter ? Letter()->GetFirstLine() : 0;
}

int KYTDlgEditor::SetFirstLine(int line) {
  return _letter ? Letter()->SetFirstLine(line) : 0;
}

int KYTDlgEditor::GetFirstColumn() const {
  return _letter ? Letter()->GetFirstColumn() : 0;
}

int KYTDlgEditor::SetFirstColumn(int column) {
  return _letter ? Letter()->SetFirstColumn(column) : 0;
}

void KYTDlgEditor::SetVisibleTextWidth(int characters) {
  if (!_letter) return;
  Letter()->SetVisibleTextWidth(characters);
  AnnounceProperty("VisibleTextWidth");
}

int KYTDlgEditor::GetVisibleTextWidth() const {
  return _letter ? Letter()->GetVisibleTextWidth() : 0;
}

void KYTDlgEditor::SetVisibleTextHeight(int lines) {
  if (!_letter) return;
  Letter()->SetVisibleTextHeight(lines);
  AnnounceProperty("VisibleTextHeight");
}

int KYTDlgEditor::GetVisibleTextHeight() const {
  return _letter ? Letter()->GetVisibleTextHeight() : 0;
}

void KYTDlgEditor::SetMaxCharacterWidth(int characters) {
  if (!_letter) return;
  Letter()->SetMaxCharacterWidth(characters);
  AnnounceProperty("MaxCharacterWidth");
}

int KYTDlgEditor::GetMaxCharacterWidth() const {
  return _letter ? Letter()->GetMaxCharacterWidth() : 0;
}

void KYTDlgEditor::SetReadOnly(unsigned char readOnly) {
  if (_letter) Letter()->SetReadOnly(readOnly != 0);
}

void KYTDlgEditor::SetTabChangesFocusFlag(unsigned char changesFocus) {
  if (_letter) Letter()->SetTabChangesFocusFlag(changesFocus != 0);
}

void KYTDlgEditor::SetVerifyCallback(TextCallback callback, void* data) {
  if (_letter) Letter()->SetVerifyCallback(callback, data);
}

void KYTDlgEditor::SetInputCallback(TextCallback callback, void* data) {
  if (_letter) Letter()->SetInputCallback(callback, data);
}

void KYTDlgEditor::SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count) {
  if (_letter) Letter()->SetAdditionalKeystrokesToGetFocus(keys, count);
}

void KYTDlgEditor::SetColor(unsigned char red, unsigned char green, unsigned char blue) {
  if (_letter) Letter()->SetColor(red, green, blue);
}

KYTDlgSYPColor* KYTDlgEditor::GetSYPColor() const {
  return _letter ? new KYTDlgSYPColor : nullptr;
}

void KYTDlgEditor::SetSYPColor(KYTDlgSYPColor* colour) {
  if (!_letter || !colour) return;
  Letter()->SetColor(colour->GetR(), colour->GetG(), colour->GetB());
  AnnounceProperty("SYPColor");
}

KYTDlgSYPInterval* KYTDlgEditor::GetSYPSelection() const {
  if (!_letter) return nullptr;
  int start = 0;
  int end = 0;
  Letter()->GetSelection(start, end);
  auto* selection = new KYTDlgSYPInterval;
  selection->SetBegin(start);
  selection->SetEnd(end);
  return selection;
}

void KYTDlgEditor::SetSYPSelection(KYTDlgSYPInterval* selection) {
  if (!_letter || !selection) return;
  Letter()->SetSelection(static_cast<int>(selection->GetBegin()), static_cast<int>(selection->GetEnd()));
  AnnounceProperty("SYPSelection");
}

KYTDlgEditModifyNotification* KYTDlgEditor::GetEditModifyNotification() const {
  return Notification<KYTDlgEditModifyNotification>();
}

KYTDlgEditModifyExtNotification* KYTDlgEditor::GetEditModifyExtNotification() const {
  return Notification<KYTDlgEditModifyExtNotification>();
}

KYTDlgEditFocusInNotification* KYTDlgEditor::GetEditFocusInNotification() const {
  return Notification<KYTDlgEditFocusInNotification>();
}

KYTDlgEditFocusOutNotification* KYTDlgEditor::GetEditFocusOutNotification() const {
  return Notification<KYTDlgEditFocusOutNotification>();
}

KYTDlgSelectionChangeNotification* KYTDlgEditor::GetSelectionChangeNotification() const {
  return Notification<KYTDlgSelectionChangeNotification>();
}

namespace {

l_KYTDlgEditor* EditorLetter(KYTDlgEditor* editor) {
  l_KYTDialog* letter = wexlorn::LetterOf(editor);
  return letter && letter->IsAKindOf(wexlorn::Kind::Editor) ? static_cast<l_KYTDlgEditor*>(letter) : nullptr;
}

}  // namespace

KYTNotification* KYTDlgEditorProtected::GetKeyboardCtrlNotification(KYTDlgEditor* editor, char letter) {
  l_KYTDlgEditor* found = EditorLetter(editor);
  return found ? found->GetKeyboardCtrlNotification(letter) : nullptr;
}

void KYTDlgEditorProtected::SetTabCallback(KYTDlgEditor* editor, KeyCallback callback, void* data) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetTabCallback(callback, data);
}

void KYTDlgEditorProtected::SetEnterCallback(KYTDlgEditor* editor, KeyCallback callback, void* data) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetEnterCallback(callback, data);
}

void KYTDlgEditorProtected::SetEscapeCallback(KYTDlgEditor* editor, KeyCallback callback, void* data) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetEscapeCallback(callback, data);
}

void KYTDlgEditorProtected::SetFocus(KYTDlgEditor* editor) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->RequestFocus();
}

void KYTDlgEditorProtected::SetShiftEnterActive(KYTDlgEditor* editor, unsigned char active) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetShiftEnterActive(active != 0);
}

void KYTDlgEditorProtected::SetQuickEditMode(KYTDlgEditor* editor, unsigned char active) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetQuickEditMode(active != 0);
}

void KYTDlgEditorProtected::SetFontColor(KYTDlgEditor* editor, unsigned char red, unsigned char green,
                                         unsigned char blue) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetFontColor(red, green, blue);
}

void KYTDlgEditorProtected::SetFontHeight(KYTDlgEditor* editor, int height) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetFontHeight(height);
}

void KYTDlgEditorProtected::SetFontHeightInPixels(KYTDlgEditor* editor, int pixels) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetFontHeightInPixels(pixels);
}

void KYTDlgEditorProtected::SetFontName(KYTDlgEditor* editor, const KYTUnicodeString& name) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetFontName(name);
}

void KYTDlgEditorProtected::SetTextColor(KYTDlgEditor* editor, unsigned char red, unsigned char green,
                                         unsigned char blue, int start, int end) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetTextColor(red, green, blue, start, end);
}

float KYTDlgEditorProtected::getZoom(KYTDlgEditor* editor) {
  l_KYTDlgEditor* found = EditorLetter(editor);
  return found ? found->getZoom() : 1.0F;
}

int KYTDlgEditorProtected::SetLines(KYTDlgEditor* editor, const KYTUnicodeString* lines, int count, int append) {
  l_KYTDlgEditor* found = EditorLetter(editor);
  return found ? found->SetLines(lines, count, append) : 0;
}

void KYTDlgEditorProtected::SetLineCount(KYTDlgEditor* editor, int count) {
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->SetLineCount(count);
}

void KYTDlgEditorProtected::GetTextImage(KYTDlgEditor* editor, RectangleDefinition definition, int& width, int& height,
                                         unsigned char*& pixels) {
  width = 0;
  height = 0;
  pixels = nullptr;
  if (l_KYTDlgEditor* found = EditorLetter(editor)) found->GetTextImage(definition, width, height, pixels);
}
