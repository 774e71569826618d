#include "wexlorn/controls/KYTDlgControl.h"

#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgControl, KYTDialog)

KYTDlgControl::KYTDlgControl(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDialog(father, name, style) {}

KYTDlgControl::KYTDlgMagnitude KYTDlgControl::GetMagnitude() const {
  return _letter ? Letter()->GetMagnitude() : KYTDlgMagnitude();
}

void KYTDlgControl::SetMagnitude(KYTDlgMagnitude magnitude) {
  if (!_letter) return;
  Letter()->SetMagnitude(magnitude);
  AnnounceProperty("Magnitude");
}

KYTDlgControl::KYTDlgUnit KYTDlgControl::GetUnit() const {
  return _letter ? Letter()->GetUnit() : KYTDlgUnit();
}

void KYTDlgControl::SetUnit(KYTDlgUnit unit) {
  if (!_letter) return;
  Letter()->SetUnit(unit);
  AnnounceProperty("Unit");
}

int KYTDlgControl::GetPrecision() const {
  return _letter ? Letter()->GetPrecision() : 0;
}

void KYTDlgControl::SetPrecision(int precision, unsigned char fixed) {
  if (!_letter) return;
  Letter()->SetPrecision(precision, fixed != 0);
  AnnounceProperty("Precision");
}

void KYTDlgControl::DefineContentsAsFilePath() {
  if (_letter) Letter()->DefineContentsAsFilePath();
}

void KYTDlgControl::SetIconBitmap(const unsigned char* bits, int width, int height, unsigned char fgRed,
                                  unsigned char fgGreen, unsigned char fgBlue, unsigned char bgRed,
                                  unsigned char bgGreen, unsigned char bgBlue) {
  if (_letter) Letter()->SetIconBitmap(bits, width, height, fgRed, fgGreen, fgBlue, bgRed, bgGreen, bgBlue);
}

KYTDlgContextualMenu* KYTDlgControl::GetContextualMenu() const {
  return wexlorn::PublicContextualMenuOf(_letter);
}
