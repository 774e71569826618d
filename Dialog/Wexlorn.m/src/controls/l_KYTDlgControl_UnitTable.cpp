/*
 * Holds the conversion data for dialog units as two constant tables, one row per unit and one per
 * magnitude, and answers lookups on them. An enum value is itself the index of its row, so the
 * lookups by unit or magnitude need no search; the one exception walks the magnitudes to find
 * which of them owns a unit. Units of one magnitude therefore sit side by side, in the order of
 * the magnitude table. A compile-time check keeps the tables and the enums in step, and
 * out-of-range values get a null, a zero or kNoMagnitude rather than a read outside the tables.
 */
#include <array>
#include <cstddef>

#include "wexlorn/controls/l_KYTDlgControl.h"

namespace {

using Magnitude = KYTDlgControl::KYTDlgMagnitude;
using Unit = KYTDlgControl::KYTDlgUnit;

// The numbers fit a conversion from the base unit that adds the offset first and multiplies by the
// factor second. For 273.15 kelvin, Fahrenheit gives (273.15 - 255.3722) * 1.8 = 32, and Celsius
// gives (273.15 - 273.15) * 1 = 0. Going back means dividing by the factor and then subtracting
// the offset.
struct UnitRow {
  // Repeats the row's own index, so that the compile-time check can tell when a row has been moved
  // or left out.
  Unit unit;
  const char* name;
  // Null for the three feet-and-inch notations, which have no single symbol, and an empty string
  // for plain ratios and numbers. Code that prints it has to tell these two cases apart.
  const char* symbol;
  // Expressed in the base unit, not in the row's unit, because it applies before the factor. It is
  // zero except for the two temperature scales whose zero differs from that of the kelvin.
  double offset;
  // How many of this unit make one base unit, so a smaller unit has a larger factor: 1000 for the
  // millimeter, 0.001 for the kilometer. It must be above zero, which also makes dividing by it
  // possible.
  double factor;
};

// A magnitude owns the run of units from first up to, but not including, first + count. Length,
// for example, starts at Meter and takes the ten rows that end with FeetInchDecimal.
struct MagnitudeRow {
  Magnitude magnitude;
  const char* name;
  // Must be the unit that follows the last one of the magnitude before, since the runs leave no
  // gap and do not overlap.
  Unit first;
  // Adding a unit to a magnitude means raising this count as well as inserting the unit's row and
  // its enum value at the same place in the order.
  int count;
  // Usually the first unit of the run, but not by rule: Dilatation starts at PerFahrenheit and
  // defaults to PerCelsius, which is the unit with factor 1 there.
  Unit defaultUnit;
};

using enum KYTDlgControl::KYTDlgUnit;

// Stored values were made with these factors, so each stays digit for digit as it was, except the three smaller
// units of absolute viscosity, which were ten times too small: a centipoise is a thousandth of a pascal second.
// clang-format off
constexpr std::array<UnitRow, KYTDlgControl::kUnitCount> kUnits = {{
    {Decapoise, "Decapoise", "dapoise", 0, 1},
    {Poise, "Poise", "poise", 0, 10},
    {Centipoise, "Centipoise", "cpoise", 0, 1000},
    {Millipoise, "Millipoise", "mpoise", 0, 10000},
    {Micropoise, "Micropoise", "micpoise", 0, 10000000},
    {LbfSecondPerSqFt, "LbfSecondPerSqFt", "lbfs/ft2", 0, 0.020885440063448},
    {LbfSecondPerSqIn, "LbfSecondPerSqIn", "lbfs/in2", 0, 0.00014503777821839},
    {PoundPerSecondFoot, "PoundPerSecondFoot", "lb/s.ft", 0, 0.67196908550262},
    {MeterPerSquareSecond, "MeterPerSquareSecond", "m/s2", 0, 1},
    {FootPerSquareSecond, "FootPerSquareSecond", "ft/s2", 0, 3.2808398950131},
    {InchPerSquareSecond, "InchPerSquareSecond", "in/s2", 0, 39.370078740157},
    {Radian, "Radian", "rad", 0, 1},
    {Degree, "Degree", "deg", 0, 57.295779513082},
    {ArcMinute, "ArcMinute", "'", 0, 3437.74677078492},
    {ArcSecond, "ArcSecond", "\"", 0, 206264.8062470952},
    {Grade, "Grade", "grad", 0, 63.66197723676},
    {SquareMeter, "SquareMeter", "m2", 0, 1},
    {SquareMillimeter, "SquareMillimeter", "mm2", 0, 1000000},
    {SquareCentimeter, "SquareCentimeter", "cm2", 0, 10000},
    {SquareInch, "SquareInch", "in2", 0, 1550.0031000062},
    {SquareFoot, "SquareFoot", "ft2", 0, 10.76391041671},
    {KilogramPerM3, "KilogramPerM3", "kg/m3", 0, 1},
    {PoundPerCubicFoot, "PoundPerCubicFoot", "lb/ft3", 0, 0.062427970829214},
    {PoundPerCubicInch, "PoundPerCubicInch", "lb/in3", 0, 3.6127297933573e-05},
    {Fraction, "Fraction", "", 0, 1},
    {Percentage, "Percentage", "%", 0, 100},
    {PartPerMillion, "PartPerMillion", "ppm", 0, 1000000},
    {Joule, "Joule", "J", 0, 1},
    {WattXHour, "WattXHour", "Wxh", 0, 0.00027777777777778},
    {BritishThermalUnit, "BritishThermalUnit", "Btu", 0, 0.0009478134},
    {PoundforceXFoot, "PoundforceXFoot", "ft.lbf", 0, 0.73756235517229},
    {Newton, "Newton", "N", 0, 1},
    {Poundforce, "Poundforce", "lbf", 0, 0.22480900585651},
    {JoulePerKelvin, "JoulePerKelvin", "J/Kdeg", 0, 1},
    {BtuPerFahrenheit, "BtuPerFahrenheit", "Btu/Fdeg", 0, 0.00052656301394916},
    {Meter4, "Meter4", "m4", 0, 1},
    {Millimeter4, "Millimeter4", "mm4", 0, 1000000000000},
    {Centimeter4, "Centimeter4", "cm4", 0, 100000000},
    {Inch4, "Inch4", "in4", 0, 2402509.6100288},
    {Foot4, "Foot4", "ft4", 0, 115.86176745895},
    {SquareMeterPerSecond, "SquareMeterPerSecond", "m2/s", 0, 1},
    {Stoke, "Stoke", "stoke", 0, 10000},
    {SquareFootPerSecond, "SquareFootPerSecond", "ft2/s", 0, 10.76391041671},
    {Meter, "Meter", "m", 0, 1},
    {Micrometer, "Micrometer", "micron", 0, 1000000},
    {Millimeter, "Millimeter", "mm", 0, 1000},
    {Centimeter, "Centimeter", "cm", 0, 100},
    {Kilometer, "Kilometer", "km", 0, 0.001},
    {Inch, "Inch", "in", 0, 39.370078740157},
    {Foot, "Foot", "ft", 0, 3.2808398950131},
    {FeetInchFraction64, "FeetInchFraction64", nullptr, 0, 3.2808398950131},
    {FeetInchFraction16, "FeetInchFraction16", nullptr, 0, 3.2808398950131},
    {FeetInchDecimal, "FeetInchDecimal", nullptr, 0, 3.2808398950131},
    {KilogramPerMeter, "KilogramPerMeter", "kg/m", 0, 1},
    {PoundPerFoot, "PoundPerFoot", "lb/ft", 0, 0.67196908550262},
    {PoundPerInch, "PoundPerInch", "lb/in", 0, 0.055997423791885},
    {NewtonPerMeter, "NewtonPerMeter", "N/m", 0, 1},
    {PoundforcePerFoot, "PoundforcePerFoot", "lbf/ft", 0, 0.068521784985065},
    {PoundforcePerInch, "PoundforcePerInch", "lbf/in", 0, 0.0057101487487555},
    {Kilogram, "Kilogram", "kg", 0, 1},
    {Gram, "Gram", "g", 0, 1000},
    {Ton, "Ton", "T", 0, 0.001},
    {Pound, "Pound", "lb", 0, 2.2046229839325},
    {KilogramPerSecond, "KilogramPerSecond", "kg/s", 0, 1},
    {PoundPerHour, "PoundPerHour", "lb/h", 0, 7936.642742157},
    {KilogramPerHour, "KilogramPerHour", "kg/h", 0, 3600},
    {PoundPerMinute, "PoundPerMinute", "lb/min", 0, 132.277379036},
    {KilogramPerMole, "KilogramPerMole", "kg/mol", 0, 1},
    {GramPerMole, "GramPerMole", "g/mol", 0, 1000},
    {NewtonXMeter, "NewtonXMeter", "Nxm", 0, 1},
    {PoundforceXInch, "PoundforceXInch", "lbfxin", 0, 8.8507482620675},
    {NewtonXMillimeter, "NewtonXMillimeter", "Nxmm", 0, 1000},
    {NewtonPerSquareMeter, "NewtonPerSquareMeter", "N/m2", 0, 1},
    {Pascal, "Pascal", "Pa", 0, 1},
    {LbforcePerSquareInch, "LbforcePerSquareInch", "psi", 0, 0.00014503777821839},
    {NewtonMeterPerRadian, "NewtonMeterPerRadian", "Nxm/rad", 0, 1},
    {NewtonMMPerMradian, "NewtonMMPerMradian", "Nxmm/mrd", 0, 1},
    {PoundforceInchPerRad, "PoundforceInchPerRad", "lbfxin/r", 0, 8.8507482620675},
    {SlopeRatio, "SlopeRatio", "", 0, 1},
    {SlopePercentage, "SlopePercentage", "%", 0, 100},
    {SlopeInCmPerM, "SlopeInCmPerM", "cm/m", 0, 100},
    {SlopeInMMPerM, "SlopeInMMPerM", "mm/m", 0, 1000},
    {SlopeInInchPerFoot, "SlopeInInchPerFoot", "in/ft", 0, 12},
    {MeterPerSecond, "MeterPerSecond", "m/s", 0, 1},
    {FootPerSecond, "FootPerSecond", "ft/s", 0, 3.2808398950131},
    {MilePerHour, "MilePerHour", "mph", 0, 2.2369362920544},
    {KilometerPerHour, "KilometerPerHour", "km/h", 0, 3.6},
    {FootPerMinute, "FootPerMinute", "fpm", 0, 196.8503937},
    {FootPerHour, "FootPerHour", "ft/h", 0, 11811.0236221},
    {JoulePerKgKelvin, "JoulePerKgKelvin", "J/kgKdeg", 0, 1},
    {BtuPerLbFahren, "BtuPerLbFahren", "Btu/lb.F", 0, 0.00023884492622403},
    {NewtonPerSqMeter, "NewtonPerSqMeter", "N/m2", 0, 1},
    {LbforcePerSqInch, "LbforcePerSqInch", "psi", 0, 0.00014503777821839},
    {KilogramPerSqSecond, "KilogramPerSqSecond", "kg/s2", 0, 1},
    {DynePerCentimeter, "DynePerCentimeter", "dyn/cm", 0, 1000},
    {Kelvindegree, "Kelvindegree", "Kdeg", 0, 1},
    {Celsius, "Celsius", "Cdeg", -273.15, 1},
    {Fahrenheit, "Fahrenheit", "Fdeg", -255.37222222222223, 1.8},
    {JoulePerMSecKelvin, "JoulePerMSecKelvin", "J/msKdeg", 0, 1},
    {BtuFtPerHrFt2Fahren, "BtuFtPerHrFt2Fahren", "Bft/hf2F", 0, 0.57778706394613},
    {Second, "Second", "s", 0, 1},
    {Hour, "Hour", "h", 0, 0.00027777777777778},
    {NewtonperMeter, "NewtonperMeter", "N/m", 0, 1},
    {NewtonperMillimeter, "NewtonperMillimeter", "N/mm", 0, 0.001},
    {PoundforceperFoot, "PoundforceperFoot", "lbf/ft", 0, 0.068521784985065},
    {PoundforceperInch, "PoundforceperInch", "lbf/in", 0, 0.0057101487487555},
    {CubicMeter, "CubicMeter", "m3", 0, 1},
    {CubicMillimeter, "CubicMillimeter", "mm3", 0, 1000000000},
    {CubicCentimeter, "CubicCentimeter", "cm3", 0, 1000000},
    {CubicInch, "CubicInch", "in3", 0, 61023.744094732},
    {CubicFoot, "CubicFoot", "ft3", 0, 35.314666721489},
    {Liter, "Liter", "L", 0, 1000},
    {CubicMeterPerSecond, "CubicMeterPerSecond", "m3/s", 0, 1},
    {CubicMeterPerHour, "CubicMeterPerHour", "m3/h", 0, 3600},
    {CubicFootPerHour, "CubicFootPerHour", "ft3/h", 0, 127132.80019736},
    {USGallonPerMinute, "USGallonPerMinute", "gal/min", 0, 15850.325317383},
    {BarrelPerHour, "BarrelPerHour", "brl/h", 0, 22643.280601501},
    {BarrelPerDay, "BarrelPerDay", "brl/day", 0, 543438.734436024},
    {CubicFootPerMinute, "CubicFootPerMinute", "cfm", 0, 2118.88000329},
    {LiterPerSecond, "LiterPerSecond", "L/s", 0, 1000},
    {Steradian, "Steradian", "sr", 0, 1},
    {Number, "Number", "", 0, 1},
    {NewtonPerCubicMeter, "NewtonPerCubicMeter", "N/m3", 0, 1},
    {LbforcePerCubicInch, "LbforcePerCubicInch", "lbf/in3", 0, 3.6839595667471e-06},
    {RadianPerSecond, "RadianPerSecond", "rad/s", 0, 1},
    {DegreePerSecond, "DegreePerSecond", "deg/s", 0, 57.295779513082},
    {GradePerSecond, "GradePerSecond", "grad/s", 0, 63.66197723676},
    {RadianPerSquareSecond, "RadianPerSquareSecond", "rad/s2", 0, 1},
    {DegreePerSquareSecond, "DegreePerSquareSecond", "deg/s2", 0, 57.295779513082},
    {GradePerSquareSecond, "GradePerSquareSecond", "grad/s2", 0, 63.66197723676},
    {PerFahrenheit, "PerFahrenheit", "PerFdeg", 0, 0.555555555555556},
    {PerCelsius, "PerCelsius", "PerCdeg", 0, 1},
    {Herz, "Herz", "Hz", 0, 1},
    {KilogramPerSquareMeter, "KilogramPerSquareMeter", "kg/m2", 0, 1},
    {PoundPerSquareInch, "PoundPerSquareInch", "lb/in2", 0, 0.001422334564313926},
}};
// clang-format on

using enum KYTDlgControl::KYTDlgMagnitude;

// clang-format off
constexpr std::array<MagnitudeRow, KYTDlgControl::kMagnitudeCount> kMagnitudes = {{
    {AbsoluteViscosity, "AbsoluteViscosity", Decapoise, 8, Decapoise},
    {Acceleration, "Acceleration", MeterPerSquareSecond, 3, MeterPerSquareSecond},
    {Angle, "Angle", Radian, 5, Radian},
    {Area, "Area", SquareMeter, 5, SquareMeter},
    {VolumicMass, "VolumicMass", KilogramPerM3, 3, KilogramPerM3},
    {DissolvedSolidFraction, "DissolvedSolidFraction", Fraction, 3, Fraction},
    {Energy, "Energy", Joule, 4, Joule},
    {Force, "Force", Newton, 2, Newton},
    {HeatCapacity, "HeatCapacity", JoulePerKelvin, 2, JoulePerKelvin},
    {Inertia, "Inertia", Meter4, 5, Meter4},
    {KinematicViscosity, "KinematicViscosity", SquareMeterPerSecond, 3, SquareMeterPerSecond},
    {Length, "Length", Meter, 10, Meter},
    {LinearMass, "LinearMass", KilogramPerMeter, 3, KilogramPerMeter},
    {LineicForce, "LineicForce", NewtonPerMeter, 3, NewtonPerMeter},
    {Mass, "Mass", Kilogram, 4, Kilogram},
    {MassicFlow, "MassicFlow", KilogramPerSecond, 4, KilogramPerSecond},
    {MolecularWeight, "MolecularWeight", KilogramPerMole, 2, KilogramPerMole},
    {Moment, "Moment", NewtonXMeter, 3, NewtonXMeter},
    {Pressure, "Pressure", NewtonPerSquareMeter, 3, NewtonPerSquareMeter},
    {AngularStiffness, "AngularStiffness", NewtonMeterPerRadian, 3, NewtonMeterPerRadian},
    {Slope, "Slope", SlopeRatio, 5, SlopeRatio},
    {Speed, "Speed", MeterPerSecond, 6, MeterPerSecond},
    {SpecificHeatCapacity, "SpecificHeatCapacity", JoulePerKgKelvin, 2, JoulePerKgKelvin},
    {Stress, "Stress", NewtonPerSqMeter, 2, NewtonPerSqMeter},
    {SurfacicTension, "SurfacicTension", KilogramPerSqSecond, 2, KilogramPerSqSecond},
    {Temperature, "Temperature", Kelvindegree, 3, Kelvindegree},
    {ThermalConductivity, "ThermalConductivity", JoulePerMSecKelvin, 2, JoulePerMSecKelvin},
    {TimeMagnitude, "TimeMagnitude", Second, 2, Second},
    {LinearStiffness, "LinearStiffness", NewtonperMeter, 4, NewtonperMeter},
    {Volume, "Volume", CubicMeter, 6, CubicMeter},
    {VolumetricFlow, "VolumetricFlow", CubicMeterPerSecond, 8, CubicMeterPerSecond},
    {SolidAngle, "SolidAngle", Steradian, 1, Steradian},
    {Scalar, "Scalar", Number, 1, Number},
    {VolumicForce, "VolumicForce", NewtonPerCubicMeter, 2, NewtonPerCubicMeter},
    {AngularVelocity, "AngularVelocity", RadianPerSecond, 3, RadianPerSecond},
    {AngularAcceleration, "AngularAcceleration", RadianPerSquareSecond, 3, RadianPerSquareSecond},
    {Dilatation, "Dilatation", PerFahrenheit, 2, PerCelsius},
    {Frequency, "Frequency", Herz, 1, Herz},
    {SurfacicMass, "SurfacicMass", KilogramPerSquareMeter, 2, KilogramPerSquareMeter},
}};
// clang-format on

constexpr bool EachRowIsInItsPlace() {
  // Looks for rows out of order. Swapping two rows would otherwise compile and silently give one
  // unit the name and factor of the other.
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    // The factor test also catches a table that is too short: std::array fills missing rows with
    // zeros, so their factor is 0 and the check fails.
    if (kUnits[i].unit != static_cast<int>(i) || kUnits[i].factor <= 0) return false;
  }
  // The unit at which the next magnitude has to start, which is also the number of units claimed
  // so far.
  int next = 0;
  for (std::size_t i = 0; i < kMagnitudes.size(); ++i) {
    const MagnitudeRow& row = kMagnitudes[i];
    // Traced from the top: AbsoluteViscosity starts at 0 with 8 units, so Acceleration must start
    // at 8, and with its 3 units Angle must start at 11.
    if (row.magnitude != static_cast<int>(i) || row.first != next) return false;
    // A default outside the run would belong to another magnitude, and a value would then be
    // converted with an unrelated factor.
    if (row.defaultUnit < row.first || row.defaultUnit >= row.first + row.count) return false;
    next += row.count;
  }
  // The last run has to end exactly at the end of the unit table. A smaller sum would leave units
  // without a magnitude, a larger one would claim units that do not exist.
  return next == KYTDlgControl::kUnitCount;
}
// Breaks the build instead of the running program when an enum value, a row or a count is changed
// alone. The direct indexing in FindUnit and FindMagnitude rests on this check.
static_assert(EachRowIsInItsPlace());

// The bounds are tested at both ends because a caller may pass a negative or stale number as a
// unit. The pointer leads into a constant table, so it stays valid for the whole run and nobody
// frees it.
const UnitRow* FindUnit(Unit unit) {
  return unit >= 0 && unit < KYTDlgControl::kUnitCount ? &kUnits[unit] : nullptr;
}

// Follows the same rule as FindUnit: null for a number outside the table, kNoMagnitude included as
// long as it lies outside that range.
const MagnitudeRow* FindMagnitude(Magnitude magnitude) {
  return magnitude >= 0 && magnitude < KYTDlgControl::kMagnitudeCount ? &kMagnitudes[magnitude] : nullptr;
}

}  // namespace

// Returns null for an unknown unit, so the result needs a test before it is printed or compared.
const char* l_KYTDlgControl::GetUnitName(Unit unit) {
  const UnitRow* row = FindUnit(unit);
  return row ? row->name : nullptr;
}

// Null has two meanings here: the unit is unknown, or it is one of the feet-and-inch notations.
// GetUnitName tells them apart, since those notations do have a name.
const char* l_KYTDlgControl::GetUnitSymbol(Unit unit) {
  const UnitRow* row = FindUnit(unit);
  return row ? row->symbol : nullptr;
}

// Zero marks an unknown unit. No real row can give it, because the compile-time check demands a
// positive factor, so a caller can test for it before dividing.
double l_KYTDlgControl::GetUnitFactor(Unit unit) {
  const UnitRow* row = FindUnit(unit);
  return row ? row->factor : 0;
}

// Unlike the factor, a zero here says nothing about whether the unit exists, as nearly all rows
// hold zero. GetUnitFactor is the one to ask for that.
double l_KYTDlgControl::GetUnitOffset(Unit unit) {
  const UnitRow* row = FindUnit(unit);
  return row ? row->offset : 0;
}

// Finds the owner by comparing with the end of each run in turn. Degree is 12: the runs end at 8,
// 11 and 16, so the third magnitude, Angle, is the answer.
l_KYTDlgControl::Magnitude l_KYTDlgControl::GetUnitMagnitude(Unit unit) {
  // Needed before the loop, which tests upper ends alone: a negative number would be below the
  // first end and pass for a viscosity.
  if (!FindUnit(unit)) return KYTDlgControl::kNoMagnitude;
  for (const MagnitudeRow& row : kMagnitudes) {
    // The lower end needs no test, because the runs are contiguous and the earlier rows have
    // already turned down anything below this one.
    if (unit < row.first + row.count) return row.magnitude;
  }
  return KYTDlgControl::kNoMagnitude;
}

// The name is the identifier spelled in the table, not a translated text, and null stands for an
// unknown magnitude.
const char* l_KYTDlgControl::GetMagnitudeName(Magnitude magnitude) {
  const MagnitudeRow* row = FindMagnitude(magnitude);
  return row ? row->name : nullptr;
}

// An unknown magnitude yields the zero unit, which is Decapoise and also the true default of
// AbsoluteViscosity. The result cannot serve to detect a bad magnitude; GetMagnitudeName can.
l_KYTDlgControl::Unit l_KYTDlgControl::GetDefaultUnit(Magnitude magnitude) {
  const MagnitudeRow* row = FindMagnitude(magnitude);
  return row ? row->defaultUnit : Unit();
}
