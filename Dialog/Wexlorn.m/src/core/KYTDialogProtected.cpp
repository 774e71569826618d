/*
 * Gives access to letter operations that the public widget does not offer, as functions that take
 * the widget as an argument. Each widget operation finds the letter through LetterOf and does
 * nothing, or returns an empty result, when there is none; Deletion still informs the command.
 * Screen geometry is exchanged with the letter in pixels and converted at this boundary. The rest
 * covers sounds, bitmap paths and driver traces, which need no letter.
 */
#include "wexlorn/core/KYTDialogProtected.h"

#include <cstdarg>
#include <cstdio>

#include "core/RecordLevels.h"
#include "core/Scaling.h"
#include "platform/commands/KYTCommand.h"
#include "platform/objects/Ref.h"
#include "platform/record/KYTRecord.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

namespace {

// The literal does not fit in a signed 32-bit long, so the cast turns it into a negative value, as
// Windows failure codes are.
constexpr long kFailed = static_cast<long>(0x80004005);

}  // namespace

const char* KYTDialogProtected::CursorDefinitionChanged() {
  return DeclareEvent("KYTDialogProtectedCursorDefinitionChangedEvt");
}

KYTDlgCursorDefinitionChangedNotification* KYTDialogProtected::GetCursorDefinitionChangedNotification(
    KYTDialog* object) {
  // The object serves as a check here: the notification comes from the class and not from this
  // letter.
  return LetterOf(object) ? l_KYTDialog::GetCursorDefinitionChangedNotification() : nullptr;
}

KYTDlgTitleChangedNotification* KYTDialogProtected::GetTitleChangedNotification(KYTDialog* object) {
  return LetterOf(object) ? l_KYTDialog::GetTitleChangedNotification() : nullptr;
}

// Without a main record the answer is false. Otherwise level 1 is stored, and the answer is true
// outside replay; during replay it is true if the level read back for the record is 1.
bool KYTDialogProtected::PngPriorityOnBmp() {
  constexpr const char* kLevel = "Q7PngBmpPriority";
  const KYTRecord* record = KYTRecord::GetMain();
  if (!record) return false;
  StoreRecordLevel(kLevel, 1);
  return !record->IsReplay() || RecordLevel(kLevel) == 1;
}

void KYTDialogProtected::Deletion(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->RequestDelayedDestruction();
  // Called even when the object has no letter, so the command side still learns of the deletion.
  KYTCommandDeletion(object);
}

void KYTDialogProtected::DontDisplayNextContextualMenu(KYTDialog* object) {
  if (LetterOf(object)) l_KYTDialog::DontDisplayNextContextualMenu();
}

void KYTDialogProtected::VirtuallyCloseCurrentContextualMenu(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->VirtuallyCloseCurrentContextualMenu();
}

void KYTDialogProtected::HideCursor(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->HideCursor();
}

void KYTDialogProtected::RestoreCursor(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->RestoreCursor();
}

void KYTDialogProtected::GetCursorImage(KYTDialog* object, int& width, int& height, int& hotX, int& hotY,
                                        unsigned char*& picture) {
  if (const l_KYTDialog* letter = LetterOf(object)) letter->GetCursorImage(width, height, hotX, hotY, picture);
}

// The last argument is neither read nor written, so it keeps the value the caller gave it.
void KYTDialogProtected::GetCursorImage(KYTDialog* object, int& width, int& height, int& hotX, int& hotY,
                                        unsigned char*& picture, KYTUnicodeString&) {
  GetCursorImage(object, width, height, hotX, hotY, picture);
}

KYTUnicodeString KYTDialogProtected::GetInputText(KYTDialog* object) {
  l_KYTDialog* letter = LetterOf(object);
  return letter ? KYTUnicodeString(letter->GetInputText()) : KYTUnicodeString();
}

void KYTDialogProtected::GetScreenPosition(KYTDialog* object, int& x, int& y) {
  GetScreenPositionEx(object, x, y, 0);
}

void KYTDialogProtected::GetScreenPositionEx(KYTDialog* object, int& x, int& y, unsigned char inPixels) {
  const l_KYTDialog* letter = LetterOf(object);
  if (!letter) return;
  // Cleared before the letter is asked, so the results do not depend on what the caller passed in.
  // Without a letter they keep their old values.
  x = 0;
  y = 0;
  letter->GetScreenPosition(x, y);
  // Units are produced if the caller did not ask for pixels and the public geometry is not in
  // pixels already.
  if (inPixels || IsPublicGeometryInPixels()) return;
  x = ToUnits(x);
  y = ToUnits(y);
}

int KYTDialogProtected::IsPartiallyOrTotallyHidden(KYTDialog* object, int x, int y, int width, int height,
                                                   KYTRawCollPV& covering) {
  return IsPartiallyOrTotallyHiddenEx(object, x, y, width, height, 0, covering);
}

int KYTDialogProtected::IsPartiallyOrTotallyHiddenEx(KYTDialog* object, int x, int y, int width, int height,
                                                     unsigned char inPixels, KYTRawCollPV& covering) {
  const l_KYTDialog* letter = LetterOf(object);
  if (!letter) return 0;
  // The opposite direction of GetScreenPositionEx: the rectangle comes from the caller and must be
  // in pixels for the letter. The arguments are copies, so converting them in place does not
  // affect the caller.
  if (!inPixels && !IsPublicGeometryInPixels()) {
    x = ToPixels(x);
    y = ToPixels(y);
    width = ToPixels(width);
    height = ToPixels(height);
  }
  return letter->IsPartiallyOrTotallyHidden(x, y, width, height, covering) ? 1 : 0;
}

void KYTDialogProtected::LimitedRefresh(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->Refresh();
}

void KYTDialogProtected::PartialUpdate(KYTDialog* object) {
  if (l_KYTDialog* letter = LetterOf(object)) letter->globalUpdate(0);
}

int KYTDialogProtected::IsMultiTouch() {
  return l_KYTDialog::IsMultiTouch();
}

KYTDialog* KYTDialogProtectedGetParent(KYTDialog* object) {
  const l_KYTDialog* letter = LetterOf(object);
  const l_KYTDialog* father = letter ? letter->GetParent() : nullptr;
  return father ? father->GetAPIObject() : nullptr;
}

long KYTDlgBeep(KYTDlgBeepType type, const KYTDialog*) {
  UINT sound = 0;
  switch (type) {
    case KYTDlgBeepAsterisk: sound = MB_ICONASTERISK; break;
    case KYTDlgBeepExclamation: sound = MB_ICONEXCLAMATION; break;
    case KYTDlgBeepHand: sound = MB_ICONHAND; break;
    case KYTDlgBeepQuestion: sound = MB_ICONQUESTION; break;
    // An unlisted type fails without making a sound.
    default: return kFailed;
  }
  // MessageBeep returns nonzero on success, while this function returns 0 on success.
  return MessageBeep(sound) ? 0 : kFailed;
}

KYTUnicodeString KYTDlgBitmap::GetPath(const KYTUnicodeString& iconName, unsigned char small) {
  KYTUnicodeString name = iconName;
  // Cuts at the last dot, so "open.small.png" becomes "open.small"; a name without a dot stays
  // whole. The lookups below take the bare name and choose the format themselves.
  if (const int dot = name.SearchSubString(".", 0, KYTUnicodeString::KYTSearchModeBackward); dot >= 0)
    name = name.SubString(0, dot);
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    // Adopt takes over the reference that GetBitmap returned, so it is released when the function
    // leaves, after the path has been read.
    const auto image = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(
        name, BITMAP_STYLE_NORMAL, small ? BITMAP_SIZE_SMALL : BITMAP_SIZE_NORMAL, BITMAP_LOOK_PLAIN));
    return image ? image->GetFilePath() : KYTUnicodeString();
  }
  const KYTString narrow = name.ConvertToChar();
  KYTUnicodeString path = l_KYTDlgBmp::GetIconPath(narrow, "png", small != 0);
  // The png path was tried first, and bmp is the fallback when it is empty.
  return path.IsEmpty() ? l_KYTDlgBmp::GetIconPath(narrow, "bmp", small != 0) : path;
}

// Adds no line end, so the format has to bring its own.
void DRIVER_TRACES(const char* driver, const char* topic, const char* format, ...) {
  if (!driver || !topic || !format) return;
  std::printf("## DRIVER %s ## %s ## ", driver, topic);
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  // Flushed at once so that the text is not lost in the buffer if the driver ends abruptly.
  std::fflush(stdout);
}
