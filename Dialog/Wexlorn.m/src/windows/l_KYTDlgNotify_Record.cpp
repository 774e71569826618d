// Capture and replay of a message box's answer.
#include <array>

#include "platform/record/KYTRecord.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgNotify.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;
/// A box's text is longer to read than a button's title.
constexpr int kBubbleDelay = 2500;

struct Answered {
  bool (*matches)(const KYTNotification*);
  const char* bubble;
};

constexpr std::array<Answered, 10> kAnswers = {{
    {IsOneOf<KYTDlgNfyAbortNotification>, "Abort"},
    {IsOneOf<KYTDlgNfyRetryNotification>, "Retry"},
    {IsOneOf<KYTDlgNfyIgnoreNotification>, "Ignore"},
    {IsOneOf<KYTDlgNfyOKNotification>, "OK"},
    {IsOneOf<KYTDlgNfyCancelNotification>, "Cancel"},
    {IsOneOf<KYTDlgNfyYesNotification>, "Yes"},
    {IsOneOf<KYTDlgNfyNoNotification>, "No"},
    {IsOneOf<KYTDlgDiaOKNotification>, "OK"},
    {IsOneOf<KYTDlgDiaCANCELNotification>, "Cancel"},
    {IsOneOf<KYTDlgDiaHELPNotification>, "Help"},
}};

const Answered* FindAnswer(const KYTNotification* notification) {
  for (const Answered& answer : kAnswers) {
    if (answer.matches(notification)) return &answer;
  }
  return nullptr;
}

}  // namespace

int l_KYTDlgNotify::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (GetKeepQuiet()) return KYTRecord::kNotSaved;
  if (FindAnswer(notification)) return SavePayload(*this, stream, _answerIndex);
  if (IsOneOf<KYTDlgWindCloseNotification>(notification)) return SavePayload(*this, stream, 0);
  return KYTRecord::kNotSaved;
}

int l_KYTDlgNotify::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  const Answered* answered = FindAnswer(notification);
  const bool closes = IsOneOf<KYTDlgWindCloseNotification>(notification);
  if (!answered && !closes) return KYTRecord::kNotRestored;

  const Hold hold(this);
  ShowReplayBubble(*this, _text + " -> " + (answered ? answered->bubble : "Close"), kBubbleDelay);
  // The answer is what the display waits for, so the check must not take it for a stray notification.
  l_KYTInteractiveApplication::SetInDisplayBlocked(false);
  RestorePayload(*this, stream);
  int index = 0;
  RestoreValues(stream, index);
  if (!closes) _answerIndex = index;
  TraceRestore("KYTDlgNotify", *this, *notification, kTraceLabelWidth);
  if (!closes) TraceRestoreDetail("_response= %d\n", index);
  Advise(notification);
  // The display that waits for this answer can end only once the replay lets it.
  if (_inBlockingDisplay) ReplaySuspend();
  return KYTRecord::kRestored;
}
