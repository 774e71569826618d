#include "wexlorn/layout/KYTDlgFrame.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgFrame.h"

WEXLORN_DEFINE_WIDGET(KYTDlgFrame, KYTDlgBox)

KYTDlgFrame::KYTDlgFrame(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style), ChildLayout(static_cast<KYTDialog&>(*this)) {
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

void KYTDlgFrame::OpenContextualMenu(float x, float y) {
  if (_letter) _letter->OpenContextualMenu(_letter->GetCWnd(), 0, CPoint(static_cast<int>(x), static_cast<int>(y)));
}

namespace {

l_KYTDlgFrame* FrameLetter(KYTDlgFrame* frame) {
  l_KYTDialog* letter = wexlorn::LetterOf(frame);
  return letter && letter->IsAKindOf(wexlorn::Kind::Frame) ? static_cast<l_KYTDlgFrame*>(letter) : nullptr;
}

}  // namespace

KYTNotification* KYTDlgFrameProtected::GetActivateNotification(KYTDlgFrame* frame) {
  return FrameLetter(frame) ? l_KYTDlgFrame::GetActivateNotification() : nullptr;
}

void KYTDlgFrameProtected::SetKeyboardFocusOn(KYTDlgFrame* frame) {
  if (l_KYTDlgFrame* letter = FrameLetter(frame)) letter->SetKeyboardFocusOn();
}
