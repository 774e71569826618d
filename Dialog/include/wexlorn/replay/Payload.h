#pragma once

// What a letter needs to capture and replay its notifications:
//
//   int l_KYTDlgX::SaveState(KYTNotification* notification, KYTMarshal& stream) {
//     if (!IsOneOf<KYTDlgXModifyNotification>(notification)) return l_KYTDialog::SaveState(notification, stream);
//     return SavePayload(*this, stream, _state, _text);
//   }
//
//   int l_KYTDlgX::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
//     if (!IsOneOf<KYTDlgXModifyNotification>(notification)) return l_KYTDialog::RestoreState(notification, stream);
//     RestorePayload(*this, stream, _state, _text);
//     RequestChange(Change::State);
//     TraceRestore("KYTDlgX", *this, *notification);
//     TraceRestoreDetail("_state= %d\n", _state);
//     return AdviseRestored(*this, notification);
//   }
//
// A widget that records no drags answers `KYTRecord::kNotSaved` and `kNotRestored` in place of calling the base.

#include "platform/record/KYTRecord.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/KYTBubbleDebug.h"
#include "wexlorn/replay/l_KYTDlgMarshalling.h"

namespace wexlorn {

/// The first "IADRecordLevel" whose payloads open with the style record.
inline constexpr int kStyleRecordLevel = 12;

/// Writes the style record and `values`, and answers `kSaved`; or nothing, and `kNotSaved`, for a letter that is left
/// out of records. `SaveValues` appends more.
template <class... Values>
int SavePayload(const l_KYTDialog& letter, KYTMarshal& stream, const Values&... values) {
  if (letter.IsNoSaveState()) return KYTRecord::kNotSaved;
  l_KYTDialog::SaveStyle(stream, letter.IsA(), letter.GetStyle());
  SaveValues(stream, values...);
  return KYTRecord::kSaved;
}

/// Checks the letter against the style record, and reads `values`. `RestoreValues` and `Restored` read more.
template <class... Values>
void RestorePayload(const l_KYTDialog& letter, KYTMarshal& stream, Values&... values) {
  letter.ReplayCheck(l_KYTDialog::RestoreStyle(stream));
  RestoreValues(stream, values...);
}

/// Sends the replayed notification, which is the shared one of its class, and answers `kRestored`.
inline int AdviseRestored(l_KYTDialog& letter, KYTNotification* notification) {
  letter.Advise(notification);
  return KYTRecord::kRestored;
}

/// Reports a failed replay with `code` to the record engine, as `l_KYTDialog::ReplayExit` does after naming the letter.
WEXLORN_API void ReportReplayCode(int code);

/// Whether RECORD_TRACE asks for the traces of `level`, from 1 to 4.
WEXLORN_API bool IsRecordTraced(int level);

/// The first line of a restore, at level 1. `label` is padded with blanks to `width`.
WEXLORN_API void TraceRestore(const char* label, const l_KYTDialog& letter, const KYTNotification& notification,
                              int width = 22);

/// A detail at level 2, after the common prefix and its indentation.
[[gnu::format(printf, 1, 2)]] WEXLORN_API void TraceRestoreDetail(const char* format, ...);

/// Any other trace of `level`, printed as it stands.
[[gnu::format(printf, 2, 3)]] WEXLORN_API void TraceRecord(int level, const char* format, ...);

/// Tells whoever watches the replay what is about to happen to the letter's window, when they asked for that, for
/// `delay` milliseconds.
inline void ShowReplayBubble(const l_KYTDialog& letter, const KYTUnicodeString& text,
                             int delay = KYTBubbleDebug::kUsualDelay) {
  if (KYTBubbleDebug::IsVisualDebug()) {
    KYTBubbleDebug::GetInstance()->DrawBubbleDebug(letter.GetHwnd(), text, false, delay);
  }
}

}  // namespace wexlorn
