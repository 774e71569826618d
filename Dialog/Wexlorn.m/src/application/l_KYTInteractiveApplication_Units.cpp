#include <array>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace {

using enum KYTDlgControl::KYTDlgUnit;
using Units = std::array<KYTDlgControl::KYTDlgUnit, KYTDlgControl::kMagnitudeCount>;

// clang-format off
constexpr Units kDefaultUnits = {
    Decapoise, MeterPerSquareSecond, Radian, SquareMeter, KilogramPerM3, Fraction, Joule, Newton, JoulePerKelvin,
    Meter4, SquareMeterPerSecond, Meter, KilogramPerMeter, NewtonPerMeter, Kilogram, KilogramPerSecond, KilogramPerMole,
    NewtonXMeter, NewtonPerSquareMeter, NewtonMeterPerRadian, SlopeRatio, MeterPerSecond, JoulePerKgKelvin,
    NewtonPerSqMeter, KilogramPerSqSecond, Kelvindegree, JoulePerMSecKelvin, Second, NewtonperMeter, CubicMeter,
    CubicMeterPerSecond, Steradian, Number, NewtonPerCubicMeter, RadianPerSecond, RadianPerSquareSecond, PerCelsius,
    Herz, KilogramPerSquareMeter,
};
// clang-format on

Units currentUnits = kDefaultUnits;

bool IsMagnitude(int magnitude) {
  return magnitude >= 0 && magnitude < KYTDlgControl::kMagnitudeCount;
}

}  // namespace

void l_KYTInteractiveApplication::InitUnit() {
  currentUnits = kDefaultUnits;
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
