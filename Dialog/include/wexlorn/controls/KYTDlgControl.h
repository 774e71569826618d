#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

class KYTDlgContextualMenu;
class l_KYTDlgControl;

/// The base of the controls. Those that show a physical value take it in SI units, and show it in the unit set here.
class WEXLORN_API KYTDlgControl : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgControl);

  // Hosts store these values, so neither list may be reordered.
  // clang-format off
  enum KYTDlgMagnitude : int {
    AbsoluteViscosity, Acceleration, Angle, Area, VolumicMass, DissolvedSolidFraction, Energy, Force, HeatCapacity,
    Inertia, KinematicViscosity, Length, LinearMass, LineicForce, Mass, MassicFlow, MolecularWeight, Moment, Pressure,
    AngularStiffness, Slope, Speed, SpecificHeatCapacity, Stress, SurfacicTension, Temperature, ThermalConductivity,
    TimeMagnitude, LinearStiffness, Volume, VolumetricFlow, SolidAngle, Scalar, VolumicForce, AngularVelocity,
    AngularAcceleration, Dilatation, Frequency, SurfacicMass,
  };

  /// The units of each magnitude in turn.
  enum KYTDlgUnit : int {
    Decapoise, Poise, Centipoise, Millipoise, Micropoise, LbfSecondPerSqFt, LbfSecondPerSqIn, PoundPerSecondFoot,
    MeterPerSquareSecond, FootPerSquareSecond, InchPerSquareSecond,
    Radian, Degree, ArcMinute, ArcSecond, Grade,
    SquareMeter, SquareMillimeter, SquareCentimeter, SquareInch, SquareFoot,
    KilogramPerM3, PoundPerCubicFoot, PoundPerCubicInch,
    Fraction, Percentage, PartPerMillion,
    Joule, WattXHour, BritishThermalUnit, PoundforceXFoot,
    Newton, Poundforce,
    JoulePerKelvin, BtuPerFahrenheit,
    Meter4, Millimeter4, Centimeter4, Inch4, Foot4,
    SquareMeterPerSecond, Stoke, SquareFootPerSecond,
    Meter, Micrometer, Millimeter, Centimeter, Kilometer, Inch, Foot, FeetInchFraction64, FeetInchFraction16,
    FeetInchDecimal,
    KilogramPerMeter, PoundPerFoot, PoundPerInch,
    NewtonPerMeter, PoundforcePerFoot, PoundforcePerInch,
    Kilogram, Gram, Ton, Pound,
    KilogramPerSecond, PoundPerHour, KilogramPerHour, PoundPerMinute,
    KilogramPerMole, GramPerMole,
    NewtonXMeter, PoundforceXInch, NewtonXMillimeter,
    NewtonPerSquareMeter, Pascal, LbforcePerSquareInch,
    NewtonMeterPerRadian, NewtonMMPerMradian, PoundforceInchPerRad,
    SlopeRatio, SlopePercentage, SlopeInCmPerM, SlopeInMMPerM, SlopeInInchPerFoot,
    MeterPerSecond, FootPerSecond, MilePerHour, KilometerPerHour, FootPerMinute, FootPerHour,
    JoulePerKgKelvin, BtuPerLbFahren,
    NewtonPerSqMeter, LbforcePerSqInch,
    KilogramPerSqSecond, DynePerCentimeter,
    Kelvindegree, Celsius, Fahrenheit,
    JoulePerMSecKelvin, BtuFtPerHrFt2Fahren,
    Second, Hour,
    NewtonperMeter, NewtonperMillimeter, PoundforceperFoot, PoundforceperInch,
    CubicMeter, CubicMillimeter, CubicCentimeter, CubicInch, CubicFoot, Liter,
    CubicMeterPerSecond, CubicMeterPerHour, CubicFootPerHour, USGallonPerMinute, BarrelPerHour, BarrelPerDay,
    CubicFootPerMinute, LiterPerSecond,
    Steradian,
    Number,
    NewtonPerCubicMeter, LbforcePerCubicInch,
    RadianPerSecond, DegreePerSecond, GradePerSecond,
    RadianPerSquareSecond, DegreePerSquareSecond, GradePerSquareSecond,
    PerFahrenheit, PerCelsius,
    Herz,
    KilogramPerSquareMeter, PoundPerSquareInch,
  };
  // clang-format on

  static constexpr int kMagnitudeCount = SurfacicMass + 1;
  static constexpr int kUnitCount = PoundPerSquareInch + 1;

  static constexpr auto kNoMagnitude = static_cast<KYTDlgMagnitude>(-1);

  /// `kNoMagnitude` until one is set.
  KYTDlgMagnitude GetMagnitude() const;
  /// From now on the control follows the application's unit for that magnitude.
  void SetMagnitude(KYTDlgMagnitude magnitude);
  KYTDlgUnit GetUnit() const;
  /// Ignored once the control has a magnitude.
  void SetUnit(KYTDlgUnit unit);
  int GetPrecision() const;
  /// 1 to 15 significant digits or, when `fixed` is not 0, 0 to 15 decimals. Any other number is ignored.
  void SetPrecision(int precision, unsigned char fixed = 0);

  /// Tells a capture to check the control's text as a file path.
  void DefineContentsAsFilePath();
  /// Gives a button a one-bit icon whose rows are padded to whole bytes.
  void SetIconBitmap(const unsigned char* bits, int width, int height, unsigned char fgRed, unsigned char fgGreen,
                     unsigned char fgBlue, unsigned char bgRed, unsigned char bgGreen, unsigned char bgBlue);

  /// The menu that a right click on the control opens, or null.
  KYTDlgContextualMenu* GetContextualMenu() const;

 protected:
  KYTDlgControl(KYTDialog* father, const KYTString& name, KYTULONG64 style);
};
