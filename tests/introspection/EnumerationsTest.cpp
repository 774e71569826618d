#include <gmock/gmock.h>

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/introspection/KYTBoxingOfint.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/introspection/Enumerations.h"
#include "wexlorn/introspection/StyleBoxing.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The boxed integer that a factory read, or the error code as a text.
std::string Read(decltype(KYTSYPOrientationFactory) factory, const char* text) {
  const KYTSYPFactoryResult result = factory(text);
  int value = 0;
  if (!result.Succeeded()) return "error " + std::to_string(result.GetErrorCode());
  if (FAILED(KYTBoxingOfint::Unbox(result.GetValue(), value))) return "not an integer";
  return std::to_string(value);
}

std::span<const KYTUnicodeString> Names(decltype(KYTSYPOrientationEnumValues) enumValues) {
  const KYTUnicodeString* names = nullptr;
  int count = 0;
  EXPECT_EQ(enumValues(names, count), names);
  return {names, static_cast<std::size_t>(count)};
}

TEST(EnumerationsTest, AFactoryReadsANameOrAPositionAndNothingElse) {
  EXPECT_EQ(Read(KYTSYPKYTDialog__KYTDlgCursorFactory, "Cross"), std::to_string(KYTDialog::Cross));
  EXPECT_EQ(Read(KYTSYPKYTDialog__KYTDlgCursorFactory, "7"), "7");
  EXPECT_EQ(Read(KYTSYPKYTDialog__KYTDlgCursorFactory, "MeasureBtwn2OnVolume"), "64");
  for (const char* refused : {"65", "-1", "cross", "", " Cross"}) {
    EXPECT_EQ(Read(KYTSYPKYTDialog__KYTDlgCursorFactory, refused), "error 9") << refused;
  }
  EXPECT_EQ(Read(KYTSYPKYTDlgControl__KYTDlgUnitFactory, "Herz"), std::to_string(KYTDlgControl::Herz));
  EXPECT_EQ(Read(KYTSYPKYTDlgControl__KYTDlgUnitFactory, "NewtonperMeter"), "102");
  EXPECT_EQ(Read(KYTSYPKYTDlgControl__KYTDlgUnitFactory, "ArcSecond"), "14");
  EXPECT_EQ(Read(KYTSYPKYTDlgControl__KYTDlgMagnitudeFactory, "SurfacicMass"), "38");
  EXPECT_EQ(Read(KYTSYPSensitivityFactory, "KYTDlgDisable"), "16");
  EXPECT_EQ(Read(KYTSYPStateFactory, "KYTDlgUncheck"), std::to_string(0x80000));
  EXPECT_EQ(Read(KYTSYPVisibilityFactory, "KYTDlgHide"), "4");
  // A position of a valued enumeration stands for the value there.
  EXPECT_EQ(Read(KYTSYPSensitivityFactory, "1"), "16");
  EXPECT_EQ(Read(KYTSYPSensitivityFactory, "16"), "error 9");
}

TEST(EnumerationsTest, TheRefusalListsEveryNameOfTheEnumeration) {
  const KYTSYPFactoryResult up = KYTSYPOrientationFactory("Up");
  EXPECT_EQ(up.GetErrorCode(), 9);
  EXPECT_EQ(up.GetErrorMessage(),
            "The enum value 'Up' is invalid for enum 'Orientation'.\nPossible values :\n * 'Vertical'\n * "
            "'Horizontal'\nEither this value doesn't exist anymore, or you forgot to add it to "
            "KYTSYP_IMPLEMENT_ENUMFACTORY(..).");

  const std::string cursors = KYTSYPKYTDialog__KYTDlgCursorFactory("65").GetErrorMessage().ConvertToUTF8();
  EXPECT_THAT(cursors, StartsWith("The enum value '65' is invalid for enum 'KYTDialog::KYTDlgCursor'.\n"));
  EXPECT_THAT(cursors, HasSubstr(" * 'NorthWestArrow'\n * 'Cross'\n"));
  std::size_t listed = 0;
  for (std::size_t at = cursors.find(" * '"); at != std::string::npos; at = cursors.find(" * '", at + 1)) ++listed;
  EXPECT_EQ(listed, 65u);
  EXPECT_THAT(KYTSYPKYTDlgControl__KYTDlgUnitFactory("Hertz").GetErrorMessage().ConvertToUTF8(),
              HasSubstr("for enum 'KYTDlgControl::KYTDlgUnit'"));
}

TEST(EnumerationsTest, TheNamesKeepTheirStoredSpellingsInTheOrderOfTheValues) {
  const auto units = Names(KYTSYPKYTDlgControl__KYTDlgUnitEnumValues);
  ASSERT_EQ(units.size(), std::size_t{KYTDlgControl::kUnitCount});
  EXPECT_EQ(units[KYTDlgControl::Herz], "Herz");
  EXPECT_EQ(units[KYTDlgControl::Kelvindegree], "Kelvindegree");
  EXPECT_EQ(units[KYTDlgControl::NewtonPerMeter], "NewtonPerMeter");
  EXPECT_EQ(units[KYTDlgControl::NewtonperMeter], "NewtonperMeter");
  EXPECT_EQ(units[KYTDlgControl::ArcMinute], "ArcMinute");
  EXPECT_EQ(units.back(), "PoundPerSquareInch");
  const auto magnitudes = Names(KYTSYPKYTDlgControl__KYTDlgMagnitudeEnumValues);
  ASSERT_EQ(magnitudes.size(), std::size_t{KYTDlgControl::kMagnitudeCount});
  EXPECT_EQ(magnitudes[KYTDlgControl::TimeMagnitude], "TimeMagnitude");
  const auto cursors = Names(KYTSYPKYTDialog__KYTDlgCursorEnumValues);
  ASSERT_EQ(cursors.size(), std::size_t{KYTDialog::kCursorCount});
  EXPECT_EQ(cursors[KYTDialog::CrossWhiteContour], "CrossWhiteContour");
  EXPECT_EQ(Names(KYTSYPStateEnumValues).front(), "KYTDlgCheck");
}

TEST(EnumerationsTest, AValueOutsideTheEnumerationIsNotWritten) {
  KYTUnicodeString text = "untouched";
  EXPECT_EQ(KYTSYPStateSerializer(KYTBoxingOfint::Box(0x40000), text), S_OK);
  EXPECT_EQ(text, "KYTDlgCheck");
  text = "untouched";
  EXPECT_EQ(KYTSYPStateSerializer(KYTBoxingOfint::Box(1), text), E_FAIL);
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(KYTSYPKYTDlgControl__KYTDlgUnitSerializer(KYTBoxingOfint::Box(135), text), E_FAIL);
  EXPECT_EQ(text, "");
  EXPECT_EQ(KYTSYPOrientationSerializer(KYTBoxingOfint::Box(1), text), S_OK);
  EXPECT_EQ(text, "Horizontal");
  EXPECT_EQ(KYTSYPOrientationSerializer(KYTBoxingOfint::Box(-1), text), E_FAIL);
  EXPECT_EQ(text, "");

  const KYTBaseUnknown_var style = KYTBoxingOfKYTDlgDialog__Style::Box(KYTDlgDialogStyle(KYTDlgWndOK));
  nlohmann::json json = 5;
  EXPECT_EQ(KYTSYPVisibilityJsonBuilder(style, json), E_FAIL);
  EXPECT_EQ(KYTSYPVisibilityJsonBuilder({}, json), E_FAIL);
  EXPECT_EQ(json, 5);
  EXPECT_EQ(KYTSYPKYTDlgControl__KYTDlgUnitJsonBuilder(KYTBoxingOfint::Box(KYTDlgControl::Millimeter), json), S_OK);
  EXPECT_EQ(json, "Millimeter");
}

}  // namespace
