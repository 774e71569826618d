#include "wexlorn/windows/KYTDlgFile.h"

#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgFile, KYTDlgWindow)

KYTDlgFile::KYTDlgFile(KYTDialog* father, const KYTString& name, KYTULONG64 style) : KYTDlgWindow(father, name, style) {
  MakeLetter<l_KYTDlgFile>(father, name, style);
}

KYTDlgFile::KYTDlgFile(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(nullptr, application, name, style) {
  l_KYTInteractiveApplication* letter = application && !KYTDlgBouchon ? application->GetLetterObject() : nullptr;
  if (letter) _letter = new l_KYTDlgFile(letter, name, this, style);
}

KYTDlgFile::~KYTDlgFile() = default;

int KYTDlgFile::DisplayBlocked() {
  return _letter ? Letter()->DisplayBlocked() : static_cast<int>(E_FAIL);
}

void KYTDlgFile::SetDirectory(const KYTUnicodeString& directory) {
  if (_letter) Letter()->SetDirectorie(directory);
}

void KYTDlgFile::GetDirectory(KYTUnicodeString& directory) {
  directory = KYTUnicodeString();
  if (_letter) Letter()->GetDirectorie(directory);
}

void KYTDlgFile::SetFileName(const KYTUnicodeString& name) {
  if (_letter) Letter()->SetFileName(name);
}

void KYTDlgFile::SetFilterPattern(const KYTUnicodeString& pattern) {
  if (_letter) Letter()->SetFilterPattern(pattern);
}

void KYTDlgFile::GetFilterPattern(KYTUnicodeString& pattern) {
  pattern = KYTUnicodeString();
  if (_letter) Letter()->GetFilterPattern(pattern);
}

void KYTDlgFile::SetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int count) {
  if (_letter) Letter()->SetFilterStrings(names, patterns, count);
}

int KYTDlgFile::GetFilterStrings(KYTUnicodeString* names, KYTString* patterns, int max) {
  return _letter ? Letter()->GetFilterStrings(names, patterns, max) : 0;
}

void KYTDlgFile::SetActiveFilterIndex(int index) {
  if (_letter) Letter()->SetActiveFilterIndex(index);
}

int KYTDlgFile::GetActiveFilterIndex() {
  return _letter ? Letter()->GetActiveFilterIndex() : 0;
}

void KYTDlgFile::SetReadOnlyState(int state) {
  if (_letter) Letter()->SetReadOnlyState(state);
}

int KYTDlgFile::GetReadOnlyState() {
  return _letter ? Letter()->GetReadOnlyState() : 0;
}

int KYTDlgFile::GetSelectionCount() {
  return _letter ? Letter()->GetSelectionCount() : 0;
}

int KYTDlgFile::GetSelection(KYTUnicodeString* paths, int max) {
  return _letter ? Letter()->GetSelection(paths, max) : 0;
}

void KYTDlgFile::GetSelection(KYTUnicodeString& path) {
  path = KYTUnicodeString();
  if (_letter) Letter()->GetSelection(path);
}

#define WEXLORN_DEFINE_FILE_TEXT(NAME)                                                        \
  void KYTDlgFile::Set##NAME(const KYTUnicodeString& text) {                                  \
    if (_letter) Letter()->SetText(l_KYTDlgFile::Text::NAME, "Set" #NAME, text);              \
  }                                                                                           \
  KYTUnicodeString& KYTDlgFile::Get##NAME() {                                                 \
    return _letter ? Letter()->GetText(l_KYTDlgFile::Text::NAME) : Empty<KYTUnicodeString>(); \
  }

WEXLORN_DEFINE_FILE_TEXT(OKTitle)
WEXLORN_DEFINE_FILE_TEXT(APPLYTitle)
WEXLORN_DEFINE_FILE_TEXT(CANCELTitle)
WEXLORN_DEFINE_FILE_TEXT(HELPTitle)
WEXLORN_DEFINE_FILE_TEXT(FILTERTitle)
WEXLORN_DEFINE_FILE_TEXT(FilterLabel)
WEXLORN_DEFINE_FILE_TEXT(DirectoriesLabel)
WEXLORN_DEFINE_FILE_TEXT(FilesLabel)
WEXLORN_DEFINE_FILE_TEXT(SelectionLabel)
#undef WEXLORN_DEFINE_FILE_TEXT

#define WEXLORN_DEFINE_FILE_SENSITIVITY(NAME)                                             \
  void KYTDlgFile::Set##NAME##Sensitivity(unsigned long sensitivity) {                    \
    if (_letter) Letter()->SetButtonSensitivity(l_KYTDlgFile::Button::NAME, sensitivity); \
  }                                                                                       \
  unsigned long KYTDlgFile::Get##NAME##Sensitivity() {                                    \
    return _letter ? Letter()->GetButtonSensitivity(l_KYTDlgFile::Button::NAME) : 0;      \
  }

WEXLORN_DEFINE_FILE_SENSITIVITY(OK)
WEXLORN_DEFINE_FILE_SENSITIVITY(APPLY)
WEXLORN_DEFINE_FILE_SENSITIVITY(CANCEL)
WEXLORN_DEFINE_FILE_SENSITIVITY(HELP)
WEXLORN_DEFINE_FILE_SENSITIVITY(FILTER)
#undef WEXLORN_DEFINE_FILE_SENSITIVITY

KYTDlgFileSelectNotification* KYTDlgFile::GetDlgFileSelectNotification() const {
  return Notification<KYTDlgFileSelectNotification>();
}

KYTDlgDiaOKNotification* KYTDlgFile::GetDiaOKNotification() const {
  return Notification<KYTDlgDiaOKNotification>();
}

KYTDlgDiaCANCELNotification* KYTDlgFile::GetDiaCANCELNotification() const {
  return Notification<KYTDlgDiaCANCELNotification>();
}

KYTDlgDiaAPPLYNotification* KYTDlgFile::GetDiaAPPLYNotification() const {
  return Notification<KYTDlgDiaAPPLYNotification>();
}

KYTDlgDiaHELPNotification* KYTDlgFile::GetDiaHELPNotification() const {
  return Notification<KYTDlgDiaHELPNotification>();
}

void KYTDlgFileProtected::IgnoreSetDirectory(KYTDlgFile* box, unsigned char ignore) {
  l_KYTDialog* letter = LetterOf(box);
  if (letter && letter->IsAKindOf(Kind::File)) static_cast<l_KYTDlgFile*>(letter)->IgnoreSetDirectory(ignore);
}
