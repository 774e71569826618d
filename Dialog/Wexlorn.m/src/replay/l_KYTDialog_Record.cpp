/*
 * Records drag notifications of dialogs and plays them back, and checks that a dialog's state at
 * replay matches the one captured. Saving turns the source and target dialogs into paths;
 * restoring turns the paths back into dialogs, fills a pooled notification and sends it. Both
 * sides must handle the values in the same order, because the stream is read sequentially.
 * Differences in style end in a replay code that is reported as a record failure.
 */
#include <optional>
#include <string>

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/objects/KYTCallbackManager.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/Process.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

// Replay code for a visibility or sensitivity that differs from the recorded one.
constexpr int kStyleDiffers = 10;

template <class... Classes>
struct NotificationFamily {
  // The dynamic casts also accept classes derived from those listed; a null notification gives
  // false.
  static bool HasKindOf(const KYTNotification* notification) {
    return notification && (dynamic_cast<const Classes*>(notification) || ...);
  }

  /// The pool's instance of exactly the notification's class; null for a stranger.
  static KYTNotification* SharedLike(const KYTNotification* notification) {
    KYTNotification* shared = nullptr;
    ((shared = IsOneOf<Classes>(notification) ? Pooled<Classes>() : shared), ...);
    return shared;
  }
};

using DragNotifications =
    NotificationFamily<KYTDlgDragOverNotification, KYTDlgDragEnterNotification, KYTDlgDragLeaveNotification,
                       KYTDlgStartDragNotification, KYTDlgDragButtonNotification, KYTDlgDropNotification,
                       KYTDlgEndDropNotification, KYTDlgCancelDragNotification>;

KYTUnicodeString& DisplayBlockedMessage() {
  static KYTUnicodeString& message = *new KYTUnicodeString;  // Outlives static destructors.
  return message;
}

const char* VisibilityName(KYTULONG64 style) {
  return style & KYTDlgShow ? "KYTDlgShow" : "KYTDlgHide";
}

// Tests the enable bit first; a style with neither bit gives "KYTDlgUndefined".
const char* SensitivityName(KYTULONG64 style) {
  if (style & KYTDlgEnable) return "KYTDlgEnable";
  return style & KYTDlgDisable ? "KYTDlgDisable" : "KYTDlgUndefined";
}

// Prints warnings only, and the replay goes on. The window checks need a handle, so a letter
// without one gets at most the first warning.
void WarnIfUnreachable(const l_KYTDialog& letter) {
  const auto warn = [&](const char* state) {
    Print(
        "/REPLAY/ RestoreState WARNING l_KYTDialog::ReplayCheck A notification is sent by Dialog Object %s whereas it "
        "is %s\n",
        letter.GetName().c_str(), state);
  };
  const bool isDisabled = letter.GetSensitivity() == KYTDlgDisable;
  if (isDisabled) warn("disabled");
  if (!letter.GetHwnd()) return;
  // A window counts as visible only if its parents are too, so a letter marked as shown can still
  // be hidden by one of them.
  if (letter.IsShown() && !letter.GetCWnd()->IsWindowVisible()) warn("not actually visible");
  // Skipped for a letter already reported as disabled, to avoid a second warning on the same
  // state.
  if (!isDisabled && (letter.GetCWnd()->GetStyle() & WS_DISABLED)) warn("not actually enabled");
}

void ReportDifference(const l_KYTDialog& letter, const char* property, const char* now, const char* recorded) {
  Print("/REPLAY/ RestoreState ERROR l_KYTDialog::ReplayCheck : %s at replay time is %s \n", property, now);
  Print("/REPLAY/ RestoreState whereas it was %s at capture time. Aborting...\n", recorded);
  letter.ReplayExit(kStyleDiffers);
}

// The paths are printed next to the pointers because addresses differ from run to run.
void TraceDrag(const DragData& drag, const KYTString& sourcePath, const KYTString& targetPath) {
  TraceRestoreDetail("SourceDialog = %p %s\n", static_cast<void*>(drag.source), sourcePath.c_str());
  TraceRestoreDetail("TatgetDialog = %p %s\n", static_cast<void*>(drag.target), targetPath.c_str());
  TraceRestoreDetail("x = %d y = %d   PossibleEffects = %d\n", drag.x, drag.y, static_cast<int>(drag.allowedEffects));
  TraceRestoreDetail("CurrentEffect = %d KeyModifier = %d\n", static_cast<int>(drag.dropEffect),
                     static_cast<int>(drag.keyState));
}

}  // namespace

const KYTUnicodeString& l_KYTDialog::GetDisplayBlockedMessage() {
  return DisplayBlockedMessage();
}

void l_KYTDialog::SetDisplayBlockedMessage(const KYTUnicodeString& message) {
  DisplayBlockedMessage() = message;
}

// The final flag passed with the style must be the same as in RestoreStyle.
void l_KYTDialog::SaveStyle(KYTMarshal& stream, const char* className, KYTULONG64 style) {
  l_KYTDlgMarshalling::SaveValue(stream, className);
  l_KYTDlgMarshalling::SaveValue(stream, style, true);
}

// Gives 0 for records below the style level and reads nothing then: those hold no style, and a
// read would eat the values that follow. ReplayCheck takes 0 to mean that no style was recorded.
KYTULONG64 l_KYTDialog::RestoreStyle(KYTMarshal& stream) {
  if (GetIADRecordLevel() < kStyleRecordLevel) return 0;
  // The class name is of no use here, and a letter without one wrote none.
  stream.ReadNextLength();
  if (stream.MshLastDataType() == KYTMarshal::kText) stream.ReadText();
  KYTULONG64 style = 0;
  l_KYTDlgMarshalling::RestoreValue(stream, style, true);
  return style;
}

// With a recorded style, compares visibility and then sensitivity with the present state. Without
// one, it can only warn about a letter the user could not have reached.
void l_KYTDialog::ReplayCheck(KYTULONG64 recordedStyle) const {
  if (l_KYTInteractiveApplication::IsInDisplayBlocked()) {
    Print(
        "\n/REPLAY/ RestoreState WARNING l_KYTDialog::ReplayCheck : unexpected Dialog object notification sent under "
        "DisplayBlocked\n%s\n",
        GetDisplayBlockedMessage().ConvertToChar());
  }
  if (recordedStyle == 0) {
    WarnIfUnreachable(*this);
    return;
  }
  // This switch turns off the comparison only; the warnings above are still given.
  if (AtLoad().noReplayStyleCheck) return;

  // Contextual menus are exempt from the visibility check but not from the sensitivity check
  // below.
  if ((recordedStyle & kVisibilityBits) != GetVisibility() && !IsAKindOf(Kind::ContextualMenu)) {
    ReportDifference(*this, "Visibility", VisibilityName(GetVisibility()), VisibilityName(recordedStyle));
  }
  if ((recordedStyle & kSensitivityBits) != GetSensitivity()) {
    ReportDifference(*this, "Sensitivity", SensitivityName(_style), SensitivityName(recordedStyle));
  }
}

void l_KYTDialog::ReplayExit(int code) const {
  Print("\n/REPLAY/ RestoreState Object name is %s\n", _name.c_str());
  Print("/REPLAY/ RestoreState Object path is : ");
  PrintTreePath(*this);

  ReportReplayCode(code);
}

// Prints from the letter up to its root, for example "button->frame->window".
void wexlorn::PrintTreePath(const l_KYTDialog& letter) {
  Print("%s", letter.GetName().c_str());
  for (const l_KYTDialog* father = letter.GetParent(); father; father = father->GetParent())
    Print("->%s", father->GetName().c_str());
  Print("\n");
}

// Code 10 gives "RECORD ERROR RC = 10". In the development stage, advice from the message catalog
// is added on lines of its own.
void wexlorn::ReportReplayCode(int code) {
  KYTString report = "RECORD ERROR RC = " + std::to_string(code);
  if (KYTDevelopmentStage()) {
    KYTString advice;
    KYTRscCatalog::BuildResource("Dialog2", "RecordFailureDetected", advice);
    report += "\n" + advice + "\n";
  }
  KYTSysRecordFailureDetected(report.c_str());
}

// Handles the drag family only; for any other notification it returns kNotSaved before writing
// anything.
int l_KYTDialog::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  const KYTRecord* record = KYTRecord::GetMain();
  if (!record || !DragNotifications::HasKindOf(notification)) return KYTRecord::kNotSaved;
  if (SavePayload(*this, stream) != KYTRecord::kSaved) return KYTRecord::kNotSaved;

  // The drag values sit in a separate base class, hence the cast across. A reference cast throws
  // if that base is absent.
  const auto& drag = dynamic_cast<const DragData&>(*notification);
  const std::optional<KYTString> source = record->GetPathFromCmd(drag.source);
  const std::optional<KYTString> target = record->GetPathFromCmd(drag.target);
  if (!source || !target) return KYTRecord::kNotSaved;
  SaveValues(stream, *source, *target, drag.x, drag.y, static_cast<int>(drag.allowedEffects),
             static_cast<int>(drag.dropEffect), static_cast<int>(drag.keyState));
  return KYTRecord::kSaved;
}

// Works on the pool's instance and not on the notification passed in, which only tells the class
// wanted.
int l_KYTDialog::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  const KYTRecord* record = KYTRecord::GetMain();
  KYTNotification* shared = DragNotifications::SharedLike(notification);
  if (!record || !shared) return KYTRecord::kNotRestored;

  auto& drag = dynamic_cast<DragData&>(*shared);
  KYTString source;
  KYTString target;
  RestorePayload(*this, stream, source, target, drag.x, drag.y);
  // If the path leads to no dialog, the cast leaves a null pointer here.
  drag.source = dynamic_cast<KYTDialog*>(record->GetCmdFromPath(source));
  drag.target = dynamic_cast<KYTDialog*>(record->GetCmdFromPath(target));
  // One read per statement keeps the order in which SaveState wrote them: allowed effects, drop
  // effect, key state.
  drag.allowedEffects = Restored<int>(stream);
  drag.dropEffect = Restored<int>(stream);
  drag.keyState = Restored<int>(stream);
  TraceRestore("KYTDialog", *this, *shared);
  TraceDrag(drag, source, target);

  // Held until the return, so it spans both the advice and the callbacks of the application.
  const Hold hold(this);
  Advise(shared);
  // The end of a drag, by drop or by cancel, is also announced to the application itself.
  if (IsOneOf<KYTDlgEndDropNotification, KYTDlgCancelDragNotification>(shared)) {
    ::DispatchCallbacks(l_KYTInteractiveApplication::GetApplication(), shared);
  }
  return KYTRecord::kRestored;
}
