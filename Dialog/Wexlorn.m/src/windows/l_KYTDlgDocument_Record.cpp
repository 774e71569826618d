// Capture and replay of the main window.
#include <string>

#include "core/DialogBoxChecker.h"
#include "core/Switches.h"
#include "platform/objects/KYTFillDictionary.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 22;

/// Whether the main window records the size of its work area; decided once per process.
bool IsResizeCapture() {
  static const bool on = IsSwitchSet<"KYTDlgDocumentResizeCapture">() || IsFrameProjectModeActive();
  return on;
}

// SaveState writes only the first of these two, and only in resize capture, while RestoreState
// reads both in the same way, as a width and a height.
bool IsSize(const KYTNotification* notification) {
  return IsOneOf<KYTDlgDocClientAreaSizeNotification, KYTDlgWindSizeNotification>(notification);
}

bool HasNoValue(const KYTNotification* notification) {
  return IsOneOf<KYTDlgWindCloseNotification, KYTDlgEscapeNotification>(notification);
}

KYTUnicodeString Number(int value) {
  return KYTUnicodeString(std::to_string(value));
}

}  // namespace

// At most one branch writes a payload. A notification that no branch takes leaves the result at
// kNotSaved, and a successful write is reported as kSavedByMainWindow instead of kSaved.
int l_KYTDlgDocument::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!notification || IsNoSaveState()) return KYTRecord::kNotSaved;
  int saved = KYTRecord::kNotSaved;
  if (const auto* dropped = dynamic_cast<const KYTDlgDroppedFileNotification*>(notification)) {
    saved = SavePayload(*this, stream, dropped->GetDroppedFile());
  } else if (HasNoValue(notification)) {
    saved = SavePayload(*this, stream, 0);
  } else if (IsOneOf<KYTDlgKeyboardEarlyNotification>(notification)) {
    saved = SavePayload(*this, stream, GetCurrentKeyboardCombination());
  } else if (IsOneOf<KYTDlgDocClientAreaSizeNotification>(notification) && IsResizeCapture()) {
    int width = 0;
    int height = 0;
    // Leaves before SavePayload is called, so a size that can't be read puts nothing into the
    // stream.
    if (!GetRealWorkArea(width, height)) return KYTRecord::kNotSaved;
    saved = SavePayload(*this, stream, width, height);
  }
  return saved == KYTRecord::kSaved ? KYTRecord::kSavedByMainWindow : KYTRecord::kNotSaved;
}

// Reads must follow the order in which SaveState's payloads were written: the style first, then
// the values of the kind of notification. A value skipped or read twice would shift what is read
// after it.
int l_KYTDlgDocument::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (StartReplayedTool(notification, GetAPIObject())) return KYTRecord::kNotRestored;
  const bool isDropped = IsOneOf<KYTDlgDroppedFileNotification>(notification);
  const bool isHandled = isDropped || IsSize(notification) || HasNoValue(notification) ||
                         IsOneOf<KYTDlgKeyboardEarlyNotification, KYTDlgResizeNotification>(notification);
  if (!isHandled) return KYTRecord::kNotRestored;

  const Hold hold(this);
  ReplayCheck(RestoreStyle(stream));
  KYTUnicodeString bubble;
  KYTNotification* sent = notification;
  if (IsSize(notification)) {
    // Two statements fix the order, width before height. As arguments of one call, the two reads
    // could run in either order.
    const auto width = Restored<int>(stream);
    const auto height = Restored<int>(stream);
    // Comes before the texts below, so that the position and size they show are those after the
    // restore, next to the recorded client size.
    RestoreRealWorkArea(width, height);
    bubble = "Resize : Recorded Client Size (" + Number(width) + "," + Number(height) + ") Position (" +
             Number(GetRectX()) + "," + Number(GetRectY()) + ") Size (" + Number(GetRectWidth()) + "," +
             Number(GetRectHeight()) + ")";
    TraceRestore("KYTDlgDocument", *this, *notification, kTraceLabelWidth);
    TraceRestoreDetail("DX,DY x,y dx,dy = %d,%d %d,%d %d,%d\n", width, height, GetRectX(), GetRectY(), GetRectWidth(),
                       GetRectHeight());
  } else if (isDropped) {
    const auto file = Restored<KYTUnicodeString>(stream);
    // Made as a real drop makes it, and deleted at the end of the transaction.
    sent = GetDroppedFileNotification(file);
    bubble = file;
    TraceRestore("KYTDlgDocument", *this, *notification, kTraceLabelWidth);
    TraceRestoreDetail("dropped file = %s\n", file.ConvertToChar());
  } else {
    // Takes the 0 that SaveState wrote as a placeholder out of the stream; the value itself is not
    // used.
    if (HasNoValue(notification)) Restored<int>(stream);
    if (IsOneOf<KYTDlgKeyboardEarlyNotification>(notification)) {
      // Set before AdviseRestored, so that code it runs finds the recorded combination as the
      // current one.
      SetCurrentKeyboardCombination(Restored<KYTUnicodeString>(stream));
    }
    if (IsOneOf<KYTDlgWindCloseNotification>(notification)) bubble = "Close Window";
    if (IsOneOf<KYTDlgEscapeNotification>(notification)) bubble = "Escape Key";
    TraceRestore("KYTDlgDocument", *this, *notification, kTraceLabelWidth);
  }
  ShowReplayBubble(*this, bubble);
  // For a size, restoring the work area is the whole replay, so AdviseRestored is left out. The
  // other kinds go on to it, a drop with the notification rebuilt from the recorded file.
  if (IsSize(notification)) return KYTRecord::kRestored;
  return AdviseRestored(*this, sent);
}
