/*
 * Checks how KYTUnicodeString writes numbers into text and reads them back, with the C library as
 * the yardstick. Built formats through BuildFromNum and Printed through snprintf with the same
 * format, so a difference in width, sign or precision shows as two unequal texts. Read goes the
 * other way through ConvertToNum and folds refusal and result into one number that a test can
 * compare.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/text/KYTUnicodeString.h"

namespace {

std::string Built(auto value, const char* format) {
  return KYTUnicodeString().BuildFromNum(value, format).ConvertToUTF8();
}

std::string Printed(auto value, const char* format) {
  // With no buffer and size 0, snprintf only measures. The second call may write size() + 1
  // characters because its terminator falls on the one the string already has.
  std::string text(std::snprintf(nullptr, 0, format, value), '\0');
  std::snprintf(text.data(), text.size() + 1, format, value);
  return text;
}

/// The number read, or 77 when the text was refused.
template <class Number>
Number Read(const char* text, const char* format) {
  Number value = 77;
  const int converted = KYTUnicodeString(text).ConvertToNum(&value, format);
  // 77 marks a refusal, so the variable must be left alone exactly when 0 comes back. A text that
  // really reads as 77 would fail here and cannot be used as input.
  EXPECT_EQ(converted == 0, value == 77) << text;
  return value;
}

TEST(Numbers, FormatsAgreeWithPrintf) {
  for (const char* format :
       {"%d", "%5d|", "%-5d|", "%+05d", "% d", "%.3d", "%.0d", "%u", "%#x", "%08X", "%#o", "%d%%"}) {
    for (const int value : {0, 7, -42, std::numeric_limits<int>::min()}) {
      EXPECT_EQ(Built(value, format), Printed(value, format)) << format;
    }
  }
  for (const char* format : {"%g", "%f", "%le", "%.0f", "%#.0f", "%+012.3f", "%E", "%.15g", "%#g", "%-9.2f mm"}) {
    for (const double value : {0.0, -1.75, 0.1, 1e-7, 123456789.125}) {
      EXPECT_EQ(Built(value, format), Printed(value, format)) << format;
    }
  }
}

TEST(Numbers, AFormatThatDoesNotSuitTheValueIsHarmless) {
  // What cannot take the value stays as written: "%s", "%n" and "%*d" are kept, the first "%d"
  // takes the 3, and the second "%d" and the lone "%" at the end are kept too.
  EXPECT_EQ(Built(3, "%s %n %*d %d %d %"), "%s %n %*d 3 %d %");
  EXPECT_EQ(Built(3, "%.1f"), "3.0");
  EXPECT_EQ(Built(-3.9, "%d"), "-3");
  // 1e20 is beyond 64 bits, so an integer format must not pass it through an integer type.
  EXPECT_EQ(Built(1e20, "%d"), "100000000000000000000");
  EXPECT_EQ(Built(std::numeric_limits<std::uint64_t>::max(), "%d"), "18446744073709551615");
  // 1e308 alone has 309 digits before the mark. The bound shows that the huge width and precision
  // are not carried out as asked.
  EXPECT_LT(Built(1e308, "%99999999999.99999999999f").size(), 10000U);
}

TEST(Numbers, ReadsALeadingNumberThatFits) {
  EXPECT_EQ(Read<int>(" +12px", "%d"), 12);
  EXPECT_EQ(Read<int>("-2147483648", "%d"), std::numeric_limits<int>::min());
  EXPECT_EQ(Read<int>("010", "%d"), 10);
  // "%i" takes a leading 0 as octal, so "010" is 8, while "%d" above reads it as 10.
  EXPECT_EQ(Read<int>("010", "%i"), 8);
  EXPECT_EQ(Read<unsigned>("0x40c", "%04x"), 0x40CU);
  EXPECT_EQ(Read<double>("-1.5e3 mm", "%le"), -1500);
  // The last text is one above the largest int and must be refused, not wrapped round.
  for (const char* text : {"", "x1", "--1", "+-1", "2147483648"}) EXPECT_EQ(Read<int>(text, "%d"), 77);
  EXPECT_EQ(Read<unsigned>("-1", "%u"), 77U);
  EXPECT_EQ(Read<float>("1e39", "%f"), 77);
}

TEST(Numbers, TheLocaleDoesNotMoveTheDecimalMark) {
  ASSERT_NE(std::setlocale(LC_ALL, "French"), nullptr);
  EXPECT_EQ(Built(1.5, "%g"), "1.5");
  EXPECT_EQ(Read<double>("1.5", "%le"), 1.5);
  // The comma is the French decimal mark. Reading has to stop there and keep the 1.
  EXPECT_EQ(Read<double>("1,5", "%le"), 1);
}

}  // namespace
