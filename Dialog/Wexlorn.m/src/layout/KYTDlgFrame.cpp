/*
 * Joins a frame widget to its letter and gives it the child placement of ChildLayout, with the
 * frame itself as owner. Style changes are forwarded and then announced, and a menu position given
 * in floats is first brought into range. The protected helpers answer null or do nothing when no
 * frame letter is found.
 */
#include "wexlorn/layout/KYTDlgFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgFrame.h"

WEXLORN_DEFINE_WIDGET(KYTDlgFrame, KYTDlgBox)

KYTDlgFrame::KYTDlgFrame(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style), ChildLayout(static_cast<KYTDialog&>(*this)) {
  // The letter is made after ChildLayout has been handed the frame, which works because
  // ChildLayout fetches the letter at call time.
  MakeLetter<l_KYTDlgFrame>(father, name, style);
}

KYTDlgFrame::KYTDlgFrame() : KYTDlgBox(nullptr, KYTString(), 0), ChildLayout(static_cast<KYTDialog&>(*this)) {
  MakeLetterUnderHiddenRoot<l_KYTDlgFrame>();
}

void KYTDlgFrame::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

namespace {

// A window takes coordinates of 16 bits; a float beyond them would not even convert.
int Coordinate(float value) {
  constexpr float kLargest = std::numeric_limits<std::int16_t>::max();
  // NaN is caught first, since clamp would let it through to an undefined conversion. 40000
  // becomes 32767, -40000 becomes -32767 and 12.9 becomes 12.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace

void KYTDlgFrame::OpenContextualMenu(float x, float y) {
  if (_letter) _letter->OpenContextualMenu(_letter->GetCWnd(), 0, CPoint(Coordinate(x), Coordinate(y)));
}

namespace {

l_KYTDlgFrame* FrameLetter(KYTDlgFrame* frame) {
  return wexlorn::LetterOfKind<l_KYTDlgFrame>(frame, wexlorn::Kind::Frame);
}

}  // namespace

KYTNotification* KYTDlgFrameProtected::GetActivateNotification(KYTDlgFrame* frame) {
  return FrameLetter(frame) ? l_KYTDlgFrame::GetActivateNotification() : nullptr;
}

void KYTDlgFrameProtected::SetKeyboardFocusOn(KYTDlgFrame* frame) {
  if (l_KYTDlgFrame* letter = FrameLetter(frame)) letter->SetKeyboardFocusOn();
}
