#include <array>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace {

using Units = std::array<KYTDlgControl::KYTDlgUnit, KYTDlgControl::kMagnitudeCount>;

Units DefaultUnits() {
  Units units{};
  for (int magnitude = 0; magnitude < KYTDlgControl::kMagnitudeCount; ++magnitude) {
    units[magnitude] = l_KYTDlgControl::GetDefaultUnit(static_cast<KYTDlgControl::KYTDlgMagnitude>(magnitude));
  }
  return units;
}

Units currentUnits = DefaultUnits();
KYTUnicodeString valueText;

bool IsMagnitude(int magnitude) {
  return magnitude >= 0 && magnitude < KYTDlgControl::kMagnitudeCount;
}

}  // namespace

void l_KYTInteractiveApplication::InitUnit() {
  currentUnits = DefaultUnits();
}

KYTDlgControl::KYTDlgUnit l_KYTInteractiveApplication::GetMagnitudeCurrentUnit(
    KYTDlgControl::KYTDlgMagnitude magnitude) {
  return IsMagnitude(magnitude) ? currentUnits[magnitude] : KYTDlgControl::KYTDlgUnit();
}

void l_KYTInteractiveApplication::SetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude,
                                                          KYTDlgControl::KYTDlgUnit unit) {
  if (!IsMagnitude(magnitude)) return;
  currentUnits[magnitude] = unit;
  UpdateWindows(l_KYTDlgControl::Change::Presentation);
}

KYTUnicodeString& l_KYTInteractiveApplication::GetDoubleValueString(double value,
                                                                    KYTDlgControl::KYTDlgMagnitude magnitude) {
  const auto unit = IsMagnitude(magnitude) ? currentUnits[magnitude] : KYTDlgControl::Number;
  valueText = KYTUnicodeString(l_KYTDlgControl::WriteStringValue(value, unit, "%.5g %s", 0));
  return valueText;
}
