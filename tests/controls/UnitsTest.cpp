/*
 * Checks how control values become text and how typed text becomes values again. Values are held
 * in SI units; Written turns one into text in a given unit, and Read turns text back or gives NAN
 * when it is refused, so most tests are tables of cases run through one of the two. Further tests
 * cover integers, floats, character classes and random text. The last ones go through a record
 * made in one process and replayed in another, and through the application's current unit for a
 * magnitude.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

namespace wexlorn::test {
namespace {

using Control = l_KYTDlgControl;
using enum KYTDlgControl::KYTDlgUnit;
using Unit = KYTDlgControl::KYTDlgUnit;

// An inch in metres, since lengths go in and out in metres.
constexpr double kInch = 0.0254;

// Copies the result into a string, so that no test depends on how long the returned pointer stays
// good. With integer set, the fraction of the shown number is cut off.
std::string Written(double value, Unit unit, const char* format = "%.5g %s", bool integer = false) {
  return Control::WriteStringValue(value, unit, format, integer ? 1 : 0);
}

/// The SI value of a text, or NAN when the text is refused.
double Read(const char* text, Unit unit) {
  // Starts at neither 0 nor a value the caller expects, so that a refusal which leaves the result
  // untouched is noticed: refused text must set it to 0.
  double value = -1;
  const int valid = Control::IsDouble(text, &value, unit);
  EXPECT_TRUE(valid || value == 0) << text << " left " << value;
  return valid ? value : NAN;
}

// Also used with numbers that are no unit, such as -1 or kUnitCount, to see how those are
// answered.
Unit AsUnit(int unit) {
  return static_cast<Unit>(unit);
}

// The units whose symbol is null, because their text carries the marks ' and " instead.
bool IsFeetAndInches(Unit unit) {
  return unit == FeetInchFraction64 || unit == FeetInchFraction16 || unit == FeetInchDecimal;
}

/// How far a written and read value may be from the original: the last digit shown, or half the smallest fraction
/// of an inch.
double Tolerance(double value, Unit unit, int digits) {
  // Beyond the inches of a 32-bit integer the text is in plain feet with the digits of the format,
  // so the general rule below applies. Of the values tested, 42e9 m is about 1.65e12 inches and
  // takes that way.
  const bool inInches = std::fabs(value) / kInch <= 2147483647;
  if (unit == FeetInchDecimal && inInches) return 0.0005 * kInch;
  if (unit == FeetInchFraction64 && inInches) return kInch / 128;
  if (unit == FeetInchFraction16 && inInches) return kInch / 32;
  // One step of the last significant digit is at most this share of the number: with 5 digits,
  // 1e-4 of it. The offset is added because rounding falls on the shifted number: 0 K is near -273
  // Cdeg, and a tolerance taken from 0 alone would be 0.
  return std::fabs(value + Control::GetUnitOffset(unit)) * std::pow(10.0, 1 - digits);
}

TEST(Units, EachUnitReadsBackWhatItWrites) {
  const double values[] = {0, 1, -2.5, 0.3937, 1234.5678, 7.25e-4, -3.1e5, 42e9};
  for (int i = 0; i < KYTDlgControl::kUnitCount; ++i) {
    const Unit unit = AsUnit(i);
    const std::string name = Control::GetUnitName(unit);
    const char* symbol = Control::GetUnitSymbol(unit);
    // A null symbol and an empty one differ: null is for feet and inches, empty for a unit that
    // shows a bare number, which must then have no blank after it.
    EXPECT_EQ(symbol == nullptr, IsFeetAndInches(unit)) << name;
    for (const double value : values) {
      for (const auto& [format, digits] : {std::pair{"%.5g %s", 5}, std::pair{"%.15g %s", 15}}) {
        const std::string text = Written(value, unit, format);
        if (symbol && *symbol) EXPECT_TRUE(text.ends_with(std::string(" ") + symbol)) << name << ": " << text;
        if (symbol && !*symbol) EXPECT_EQ(text.find(' '), std::string::npos) << name << ": " << text;
        const double read = Read(text.c_str(), unit);
        EXPECT_NEAR(read, value, Tolerance(value, unit, digits)) << name << ": " << text;
      }
    }
  }
}

TEST(Units, EveryMagnitudeHasItsUnitsInTurnAndADefaultAmongThem) {
  int magnitudes = 0;
  auto previous = KYTDlgControl::kNoMagnitude;
  for (int i = 0; i < KYTDlgControl::kUnitCount; ++i) {
    const auto magnitude = Control::GetUnitMagnitude(AsUnit(i));
    // The order may not fall, so a magnitude that has been left cannot come back. The number of
    // changes is therefore the number of different magnitudes, the first unit counting as a change
    // from kNoMagnitude.
    ASSERT_GE(magnitude, previous) << Control::GetUnitName(AsUnit(i));
    if (magnitude != previous) ++magnitudes;
    previous = magnitude;
  }
  EXPECT_EQ(magnitudes, KYTDlgControl::kMagnitudeCount);
  for (int m = 0; m < KYTDlgControl::kMagnitudeCount; ++m) {
    const auto magnitude = static_cast<KYTDlgControl::KYTDlgMagnitude>(m);
    EXPECT_EQ(Control::GetUnitMagnitude(Control::GetDefaultUnit(magnitude)), magnitude)
        << Control::GetMagnitudeName(magnitude);
  }
  EXPECT_EQ(Control::GetDefaultUnit(KYTDlgControl::Dilatation), PerCelsius);
  EXPECT_EQ(Control::GetDefaultUnit(KYTDlgControl::Length), Meter);
  // The numbers just outside the units, one past the end and one before the start, are answered
  // with null and with kNoMagnitude.
  EXPECT_EQ(Control::GetUnitName(AsUnit(KYTDlgControl::kUnitCount)), nullptr);
  EXPECT_EQ(Control::GetUnitMagnitude(AsUnit(-1)), KYTDlgControl::kNoMagnitude);
}

TEST(Units, ValuesShowInTheirUnitsWithTheirSymbols) {
  struct Case {
    double value;
    Unit unit;
    const char* text;
  };
  // The default format keeps five significant digits and changes to an exponent when the number
  // needs more: 1 in SI is 10000 mpoise, written out, but 1e+07 micpoise. One radian is 3437.7468
  // minutes of arc and shows as 3437.7. NAN shows as 0.
  const Case cases[] = {
      {0.0254, Millimeter, "25.4 mm"}, {0.0254, Number, "0.0254"},           {0.25, Percentage, "25 %"},
      {273.15, Celsius, "0 Cdeg"},     {273.15, Fahrenheit, "32 Fdeg"},      {373.15, Fahrenheit, "212 Fdeg"},
      {1, Centipoise, "1000 cpoise"},  {1, Millipoise, "10000 mpoise"},      {1, Micropoise, "1e+07 micpoise"},
      {1, Poise, "10 poise"},          {std::acos(-1.0), Degree, "180 deg"}, {1, ArcMinute, "3437.7 '"},
      {NAN, Millimeter, "0 mm"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.value, c.unit), c.text) << Control::GetUnitName(c.unit);

  // A factor leads from SI to the unit, so the same flow counts 24 times as many barrels in a day
  // as in an hour.
  EXPECT_DOUBLE_EQ(Control::GetUnitFactor(BarrelPerDay), 24 * Control::GetUnitFactor(BarrelPerHour));
  EXPECT_DOUBLE_EQ(Read("1000 cpoise", Centipoise), 1);
  EXPECT_DOUBLE_EQ(Read("1e7micpoise", Micropoise), 1);
  EXPECT_DOUBLE_EQ(Read("32", Fahrenheit), 273.15);
}

TEST(Units, ControlFormatsShowFixedDecimalsAndWholeNumbers) {
  EXPECT_EQ(Written(0.0254, Millimeter, "%.2f %s"), "25.40 mm");
  EXPECT_EQ(Written(0.0254, Millimeter, "%.0f %s"), "25 mm");
  // Whole numbers are cut towards zero, not rounded: 12.7 gives 12 and -12.7 gives -12.
  EXPECT_EQ(Written(0.0127, Millimeter, "%d %s", true), "12 mm");
  EXPECT_EQ(Written(-0.0127, Millimeter, "%d %s", true), "-12 mm");
  // -0.4 is cut to zero and must lose its sign as well, also with a format for real numbers.
  EXPECT_EQ(Written(-0.0004, Millimeter, "%d %s", true), "0 mm");
  EXPECT_EQ(Written(-0.0004, Millimeter, "%.5g %s", true), "0 mm");
  EXPECT_EQ(Written(7.9, Number, "%d %s", true), "7");
  // 1e17 m is 1e20 mm, more than a 64-bit integer holds, and still every digit is written.
  EXPECT_EQ(Written(1e17, Millimeter, "%d %s", true), "100000000000000000000 mm");
}

TEST(Units, AFormatThatDoesNotSuitIsHarmless) {
  // The symbol of a percentage is itself a percent sign, so the first % comes from %s and the
  // second from %%.
  EXPECT_EQ(Written(0.5, Percentage, "%s %%"), "% %");
  EXPECT_EQ(Written(0.5, Percentage, "%g%% of %s"), "50% of %");
  // The first %s takes the symbol and %d the number, in either order. What is left over, here %n
  // and the second %s, stays in the text as it stands.
  EXPECT_EQ(Written(1, Meter, "%s %n %s %d"), "m %n %s 1");
  // The number alone has 301 digits before the point; the bound shows that the huge width and
  // precision are not followed.
  EXPECT_LT(Written(1e300, Meter, "%99999999999.99999999999f %s").size(), 10000U);
  EXPECT_EQ(Written(1, Meter, nullptr), "1 m");
  EXPECT_EQ(Written(1, AsUnit(-3)), "1") << "what is no unit shows a plain number";
}

TEST(Units, TypedTextIsReadWithOrWithoutItsSymbol) {
  struct Case {
    const char* text;
    Unit unit;
    double value;  // NAN: refused
  };
  // The start of the symbol is enough, so "25.4m" is read in millimetres, but the symbol of
  // another unit is refused and not converted. An exponent without digits is ignored, and a text
  // with no number in it, even "mm" alone, reads as 0. Too small a number becomes 0, while too
  // large a one is refused. That is judged after conversion: 1e305 fits a double, but a
  // pound-force per cubic inch is about 2.7e5 in SI, which takes it past the largest double.
  const Case cases[] = {
      {"25.4mm", Millimeter, kInch},
      {"25.4 mm", Millimeter, kInch},
      {" 25.4 ", Millimeter, kInch},
      {"- 25.4 mm", Millimeter, -kInch},
      // A blank inside a number splits it in two, which makes no number.
      {"25.4 30", Millimeter, NAN},
      {" 2 5 . 4 ", Millimeter, NAN},
      {"1 000", Number, NAN},
      {"25.4", Millimeter, kInch},
      {"25.4m", Millimeter, kInch},
      {"25.4cm", Millimeter, NAN},
      {"25.4mmx", Millimeter, NAN},
      {"-25.4mm", Millimeter, -kInch},
      {"+.5", Meter, 0.5},
      {"1e", Meter, 1},
      {"1E-", Meter, 1},
      {"2.5e3", Meter, 2500},
      {"1e-999", Meter, 0},
      {"", Meter, 0},
      {"   ", Meter, 0},
      {" - ", Meter, 0},
      {".", Meter, 0},
      {"mm", Millimeter, 0},
      {"5 %", Percentage, 0.05},
      {"5 ", Number, 5},
      {"5x", Number, NAN},
      {"nan", Number, NAN},
      {"-nan", Number, NAN},
      {"inf", Number, NAN},
      {"-Infinity", Number, NAN},
      {"inf", Inch, NAN},
      {"1e999", Number, NAN},
      {"-1e999", Meter, NAN},
      {"1e305", LbforcePerCubicInch, NAN},
      {"--5", Number, NAN},
      {"+-5", Number, NAN},
      {"0x10", Number, NAN},
      {"1,5", Number, NAN},
      {"12 ft", Inch, NAN},
  };
  for (const Case& c : cases) {
    const double read = Read(c.text, c.unit);
    // NAN equals nothing, not even itself, so a refusal cannot be checked by comparing values.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(read)) << '"' << c.text << "\" gave " << read;
    } else {
      EXPECT_NEAR(read, c.value, 1e-15) << '"' << c.text << '"';
    }
  }
  // The limit is one of length, 255 characters, and not of size: 256 ones are about 1.1e255, which
  // a double can hold.
  EXPECT_TRUE(std::isnan(Read(std::string(256, '1').c_str(), Number)));
  EXPECT_FALSE(std::isnan(Read(std::string(255, '1').c_str(), Number)));
  double value = 0;
  EXPECT_EQ(Control::IsDouble(nullptr, &value, Meter), 0);
  EXPECT_EQ(Control::IsDouble("1", nullptr, Meter), 0);
  // The text is good here; the unit number is what gets it refused.
  EXPECT_EQ(Control::IsDouble("1", &value, AsUnit(135)), 0);
}

TEST(Units, TheDecimalMarkIsAPointWhateverTheLocale) {
  // The assertion keeps the test from passing in the old locale, where a point is the decimal mark
  // anyway.
  ASSERT_NE(std::setlocale(LC_ALL, "French_France.1252"), nullptr);
  EXPECT_DOUBLE_EQ(Read("25.4 mm", Millimeter), kInch);
  EXPECT_EQ(Written(kInch, Millimeter), "25.4 mm");
  // The locale belongs to the whole process and would otherwise stay for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Units, LengthsShowInFeetAndInches) {
  struct Case {
    double value;
    Unit unit;
    const char* text;
  };
  // 0.3937 m is 15.5 inches, hence 1' 3" 1/2. Rounding comes before the split into feet, so that
  // 11.99 inches carry over to 1' and never show as 12". Fractions are reduced, 6/64 to 3/32.
  // Whole feet drop the inches, but a fraction keeps the 0" before it. A negative value that
  // rounds to nothing keeps its sign.
  const Case cases[] = {
      {0.3937, FeetInchFraction16, "1' 3\" 1/2"},
      {0.0254, FeetInchFraction16, "1\""},
      {0.3048, FeetInchFraction16, "1'"},
      {-0.3048, FeetInchFraction16, "-1'"},
      {0.3048 + kInch * 0.75, FeetInchFraction16, "1' 0\" 3/4"},
      {kInch * 0.5, FeetInchFraction16, "0\" 1/2"},
      {kInch * 11.99, FeetInchFraction16, "1'"},
      {kInch * 3 / 64, FeetInchFraction64, "0\" 3/64"},
      {kInch * 63 / 64, FeetInchFraction64, "0\" 63/64"},
      {kInch * 6 / 64, FeetInchFraction64, "0\" 3/32"},
      {0, FeetInchFraction64, "0\""},
      {-kInch / 1000, FeetInchFraction16, "-0\""},
      {0.05715, FeetInchDecimal, "2.25\""},
      {kInch * 2.005, FeetInchDecimal, "2.005\""},
      {kInch * 14.5, FeetInchDecimal, "1' 2.5\""},
      {kInch * 12.0004, FeetInchDecimal, "1'"},
      {-kInch * 2.1, FeetInchDecimal, "-2.1\""},
      {NAN, FeetInchDecimal, "0\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.value, c.unit), c.text) << c.value;
  EXPECT_EQ(Written(kInch * 3e9, FeetInchFraction16), "2.5e+08 ft") << "beyond the inches of a 32-bit integer";
}

TEST(Units, LengthsAreTypedInFeetAndInches) {
  struct Case {
    const char* text;
    double inches;  // NAN: refused
  };
  // A bare whole number is feet, so "12" is 144 inches, while one with a decimal point is inches,
  // as is a number after the feet mark. Decimals go to three places at most and do not mix with a
  // fraction other than 0. A fraction needs inches before it; 5/4 is added as it stands, but 1/3
  // is dropped and leaves 15.
  const Case cases[] = {
      {"1'3\"1/2", 15.5},
      {"1' 3\" 1/2", 15.5},
      {" 1 ' 3 \" 1 / 2 ", 15.5},
      {"1 2", NAN},
      {"1'3 4\"", NAN},
      {"-1'3\"1/2", -15.5},
      {"1'3\"1/3", 15},
      {"1'3\"1/", 15},
      {"1'3\"1", 15},
      {"1'3", 15},
      {"1'", 12},
      {"'6", 6},
      {"12", 144},
      {"3\"", 3},
      {"0\"3/64", 3.0 / 64},
      {"3\"5/4", 4.25},
      {"2.25\"", 2.25},
      {"2.005\"", 2.005},
      {"1'2.5\"", 14.5},
      {"2.5", 2.5},
      {"2.", 2},
      {"2.1234", NAN},
      {"2.\"", NAN},
      {"2.1234\"", NAN},
      {"2.5\"1", NAN},
      {"2.5\"0", 2.5},
      {"1.5/2", NAN},
      {"1/2", NAN},
      {"1/2\"", NAN},
      {"3\"1'", NAN},
      {"1'2'", NAN},
      {"1ft", 12},
      {"-", 0},
      {"", 0},
      {"1e3", NAN},
  };
  // What is typed means the same in all three units, however they write their own values.
  for (const Unit unit : {FeetInchFraction64, FeetInchFraction16, FeetInchDecimal}) {
    for (const Case& c : cases) {
      const double read = Read(c.text, unit);
      if (std::isnan(c.inches)) {
        EXPECT_TRUE(std::isnan(read)) << c.text << " gave " << read;
      } else {
        EXPECT_NEAR(read, c.inches * kInch, 1e-12) << c.text;
      }
    }
  }
}

TEST(Units, IntegersFitThirtyTwoBits) {
  struct Case {
    const char* text;
    int value;
    bool valid;
  };
  // The limits and their neighbours: 2147483648 is one too many and must be refused, not wrapped
  // round. Blanks may stand around the number and after its sign, but not between digits. An empty
  // text or a lone sign is a valid 0.
  const Case cases[] = {
      {" -2147483648 ", -2147483648, true},
      {"2147483647", 2147483647, true},
      {"2147483648", 0, false},
      {"-2147483649", 0, false},
      {"99999999999", 0, false},
      {"+-1", 0, false},
      {"- 12", -12, true},
      {"12a", 0, false},
      {"12 3", 0, false},
      {"1.0", 0, false},
      {"", 0, true},
      {" + ", 0, true},
      {"007", 7, true},
  };
  for (const Case& c : cases) {
    // No case expects 99, so a refusal that does not set the value to 0 fails.
    int value = 99;
    EXPECT_EQ(Control::IsInteger(c.text, &value), c.valid ? 1 : 0) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  int value = 0;
  EXPECT_EQ(Control::IsInteger(nullptr, &value), 0);
}

TEST(Units, FloatsAndCharacterClasses) {
  float value = 9;
  EXPECT_EQ(Control::IsFloat("2.5e3", &value), 1);
  EXPECT_EQ(value, 2500.0F);
  // Below the smallest normal float, about 1.18e-38, a number is accepted as 0.
  EXPECT_EQ(Control::IsFloat("-1e-39", &value), 1);
  EXPECT_EQ(value, 0.0F);
  // Fits a double but not a float, whose largest value is about 3.4e38.
  EXPECT_EQ(Control::IsFloat("3.5e38", &value), 0);
  EXPECT_EQ(Control::IsFloat("5 mm", &value), 0);
  EXPECT_EQ(Control::IsFloat("inf", &value), 0);

  EXPECT_EQ(Control::IsAlphabetical("Abc"), 1);
  EXPECT_EQ(Control::IsAlphabetical("Ab1"), 0);
  // Bytes above 0x7F do not count as letters.
  EXPECT_EQ(Control::IsAlphabetical("\xC3\xA9t\xC3\xA9"), 0);
  EXPECT_EQ(Control::IsAlphanumerical("Ab1"), 1);
  EXPECT_EQ(Control::IsAlphanumerical("Ab 1"), 0);
  EXPECT_EQ(Control::IsNumerical("0123"), 1);
  EXPECT_EQ(Control::IsNumerical("-1"), 0);
  // An empty text has no character that breaks the rule; null is refused.
  EXPECT_EQ(Control::IsNumerical(""), 1);
  EXPECT_EQ(Control::IsNumerical(nullptr), 0);
}

TEST(Units, RandomTextNeverBreaksTheReaders) {
  // A fixed seed repeats the same texts on every run, so a failure can be met again.
  std::mt19937 random(20261228);
  const std::string likely = "0123456789+-.eE'\"/ mincftkg%";
  for (int round = 0; round < 3000; ++round) {
    // Every tenth round may go up to 300 characters, beyond the 255 that the reader accepts.
    std::string text(std::uniform_int_distribution<>(0, round % 10 == 0 ? 300 : 12)(random), ' ');
    for (char& c : text) {
      const int pick = std::uniform_int_distribution<>(0, 9)(random);
      // One character in ten is an arbitrary byte. Zero is left out, as it would end the text
      // early.
      c = pick == 0 ? static_cast<char>(std::uniform_int_distribution<>(1, 255)(random))
                    : likely[std::uniform_int_distribution<std::size_t>(0, likely.size() - 1)(random)];
    }
    for (int unit = 0; unit < KYTDlgControl::kUnitCount; ++unit) {
      double value = 0;
      if (Control::IsDouble(text.c_str(), &value, AsUnit(unit))) {
        ASSERT_TRUE(std::isfinite(value)) << '"' << text << "\" in " << Control::GetUnitName(AsUnit(unit));
        // Writes back whatever was accepted; only getting through it matters, so the text is
        // dropped.
        Written(value, AsUnit(unit));
      }
    }
    int integer = 0;
    float real = 0;
    Control::IsInteger(text.c_str(), &integer);
    ASSERT_TRUE(!Control::IsFloat(text.c_str(), &real) || std::isfinite(real)) << '"' << text << '"';
  }
}

/// Records made before level 29 were replayed with a blank after a number that has no symbol.
TEST(Units, APlainNumberEndsWithABlankOnlyInTheReplayOfAnOldRecord) {
  for (const char* level : {"28", "29"}) {
    const std::string record = (TempFolder() / "record" / level).string();
    // Capture and replay are chosen by environment variables, so each gets a child process of its
    // own, and the two share the folder of the record.
    RunInChild(
        {.variables = {{"KYTRECORDCAPTURE", record}}},
        [](const std::string& level) {
          KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", std::stoi(level));
          // While recording, the blank is absent at both levels; the level matters in the replay.
          EXPECT_EQ(Written(0.0254, Number), "0.0254");
          // Ends the capture before the second child replays the record.
          KYTRecord::GetMain()->EndMode(KYTRecord::kCapture);
        },
        level);
    const auto replayed = RunInChild({.variables = {{"KYTRECORDREPLAY", record}}}, [] {
      std::printf("[%s]", Control::WriteStringValue(0.0254, Number, "%.5g %s", 0));
      std::printf("[%s]", Control::WriteStringValue(0.0254, Millimeter, "%.5g %s", 0));
    });
    // Level 28 brings the blank back for the plain number alone. The level is made a string first,
    // since comparing two char pointers would compare addresses.
    EXPECT_EQ(replayed.output, std::string(level) == "28" ? "[0.0254 ][25.4 mm]" : "[0.0254][25.4 mm]");
  }
}

class UnitsOfTheApplication : public ApplicationTest {};

TEST_F(UnitsOfTheApplication, ValuesAreWrittenInTheCurrentUnit) {
  EXPECT_EQ(application->GetDoubleValueString(1.5, KYTDlgControl::Length).ConvertToUTF8(), "1.5 m");
  // Changes the unit for lengths alone: the value passed stays in metres, and temperatures keep
  // their own unit.
  application->SetMagnitudeCurrentUnit(KYTDlgControl::Length, Millimeter);
  EXPECT_EQ(application->GetDoubleValueString(1.5, KYTDlgControl::Length).ConvertToUTF8(), "1500 mm");
  EXPECT_EQ(application->GetDoubleValueString(300, KYTDlgControl::Temperature).ConvertToUTF8(), "300 Kdeg");
  EXPECT_EQ(application->GetDoubleValueString(1.5, KYTDlgControl::kNoMagnitude).ConvertToUTF8(), "1.5");
}

}  // namespace
}  // namespace wexlorn::test
