#include <gmock/gmock.h>

#include <span>
#include <string>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/system/Checks.h"
#include "wexlorn/introspection/KYTDlgSYPColor.h"
#include "wexlorn/introspection/KYTDlgSYPIconName.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/introspection/ValueTextForms.h"
#include "wexlorn/layout/KYTDlgIndexedConstraints.h"

namespace {

using testing::ElementsAre;

using Factory = decltype(KYTSYPKYTDlgSYPColorFactory);
using Serializer = decltype(KYTSYPKYTDlgSYPColorSerializer);

struct TextForm {
  Factory* factory;
  Serializer* serializer;
};

const TextForm kColour{KYTSYPKYTDlgSYPColorFactory, KYTSYPKYTDlgSYPColorSerializer};
const TextForm kIcons{KYTSYPKYTDlgSYPIconNameFactory, KYTSYPKYTDlgSYPIconNameSerializer};
const TextForm kInterval{KYTSYPKYTDlgSYPIntervalFactory, KYTSYPKYTDlgSYPIntervalSerializer};
const TextForm kPoint{KYTSYPKYTDlgSYPPointFactory, KYTSYPKYTDlgSYPPointSerializer};
const TextForm kRect{KYTSYPKYTDlgSYPRectDimensionsFactory, KYTSYPKYTDlgSYPRectDimensionsSerializer};
const TextForm kConstraints{KYTSYPKYTDlgIndexedConstraintsFactory, KYTSYPKYTDlgIndexedConstraintsSerializer};

/// What the serializer writes of what the factory read.
std::string Rewritten(const TextForm& form, const char* text) {
  const KYTSYPFactoryResult read = form.factory(text);
  if (!read.Succeeded()) return "error " + std::to_string(read.GetErrorCode());
  KYTUnicodeString written = "untouched";
  if (FAILED(form.serializer(read.GetValue(), written))) return "refused, " + written.ConvertToUTF8();
  return written.ConvertToUTF8();
}

struct Case {
  const TextForm& form;
  const char* read;
  const char* written;
};

TEST(ValueTextFormsTest, EachValueReadsItsAttributesAndWritesThemInItsOwnOrder) {
  const std::vector<Case> cases = {
      {kColour, "Red=1 Green=2 Blue=3", "Red=1 Green=2 Blue=3"},
      {kColour, "Blue=3 Red=1 Green=2 Red=7", "Red=7 Green=2 Blue=3"},
      {kColour, "Red=300 Green=-1 Blue=dark", "Red=44 Green=255 Blue=0"},
      {kColour, "Red=10 Green=20", "Red=0 Green=0 Blue=0"},
      {kColour, "red=10 Green=20 Blue=30 Alpha=4", "Red=0 Green=0 Blue=0"},
      {kPoint, "Row=3 Column=4", "X=3 Y=4"},
      {kPoint, "X=-3 Column=4 Y=5", "X=-3 Y=5"},
      {kPoint, "X=3", "X=0 Y=0"},
      {kRect, "Dy=4 Dx=3 Y=2 X=1", "X=1 Y=2 Dx=3 Dy=4"},
      {kRect, "X=1 Y=2 Dx=3", "X=0 Y=0 Dx=0 Dy=0"},
      {kInterval, "Begin=0.5 End=2.5 Increment=0.25", "Begin=0.5 End=2.5 Increment=0.25"},
      {kInterval, "X=0 Y=10 Fraction=0.5", "Begin=0 End=10 Increment=0.5"},
      {kInterval, "Begin=-1.5 End=1e3", "Begin=-1.5 End=1000 Increment=0"},
      {kInterval, "Begin=1 Increment=2", "Begin=0 End=0 Increment=0"},
      {kIcons, "Normal=I_Open", "Normal=I_Open ForceSmall=FALSE"},
      {kIcons, "Focused=IF_Open Normal=I_Open ForceSmall=TRUE Disabled=ID_Open",
       "Normal=I_Open Focused=IF_Open Disabled=ID_Open ForceSmall=TRUE"},
      {kIcons, "Normal=I_Open ForceSmall=", "Normal=I_Open"},
      {kIcons, "Selected=IS_Open", "refused, untouched"},
      {kConstraints, "Row=2 Column=1 Justification=Right", "Row=2 Column=1 Justification=Right"},
      {kConstraints, "Row=2 Column=1 Justification=Left|Top", "Row=2 Column=1 Justification=Top|Left"},
      {kConstraints, "Row=2 Column=1 ", "Row=2 Column=1 "},
      {kConstraints, "Column=5", "Row=0 Column=5 "},
      {kConstraints, "xSpan=3 ySpan=2 Justification=Left", "Row=0 Column=0 xSpan=3 ySpan=2 Justification=Left"},
      {kConstraints, "ySpan=2 xSpan=x", "Row=0 Column=0 ySpan=2 "},
      {kConstraints, "Justification=Left Justification=Right|Nowhere", "Row=0 Column=0 Justification=Left|Right"},
      {kConstraints, "Justification=Center", "Row=0 Column=0 Justification=Center"},
      {kConstraints, "Justification=4Sides", "Row=0 Column=0 Justification=4Sides"},
      {kConstraints, "Justification=4Sides|CstHeight", "Row=0 Column=0 Justification=4Sides|CstHeight"},
      {kConstraints, "Justification=CstWidth|CstHeight", "Row=0 Column=0 Justification=CstSize"},
      {kConstraints, "Justification=Bottom|CstWidth|Top", "Row=0 Column=0 Justification=Top|Bottom|CstWidth"},
      {kColour, "Red=1 Green", "error 8"},
      {kConstraints, "Row", "error 8"},
      {kIcons, "", "refused, untouched"},
  };
  for (const Case& each : cases) EXPECT_EQ(Rewritten(each.form, each.read), each.written) << each.read;
}

TEST(ValueTextFormsTest, AValueOfAnotherClassIsReportedAndLeavesTheTextAlone) {
  std::vector<std::string> reports;
  const wexlorn::CheckObserver observer([&](const wexlorn::CheckReport& report) { reports.push_back(report.message); });
  const KYTBaseUnknown_var colour = wexlorn::MakeRef<KYTDlgSYPColor>();
  KYTUnicodeString text = "untouched";
  EXPECT_EQ(KYTSYPKYTDlgSYPPointSerializer(colour, text), E_FAIL);
  EXPECT_EQ(KYTSYPKYTDlgIndexedConstraintsSerializer(colour, text), E_FAIL);
  EXPECT_EQ(KYTSYPKYTDlgSYPColorSerializer({}, text), E_FAIL);
  EXPECT_EQ(text, "untouched");
  EXPECT_THAT(reports, ElementsAre("object", "object", "object"));
}

TEST(ValueTextFormsTest, TheValuesThatAFactoryMakesHoldWhatItRead) {
  const KYTSYPFactoryResult interval = KYTSYPKYTDlgSYPIntervalFactory("Begin=0.5 End=2.5 Increment=0.25");
  const auto* range = KYTSysDynamicCast<KYTDlgSYPInterval>(interval.GetValue().Get());
  ASSERT_TRUE(range);
  EXPECT_EQ(range->GetBegin(), 0.5);
  EXPECT_EQ(range->GetIncrement(), 0.25);
  EXPECT_EQ(range->ExportInteger(), (DPOS{0, 2}));

  const KYTSYPFactoryResult icons = KYTSYPKYTDlgSYPIconNameFactory("Normal=I_Open Selected=IS_Open");
  const auto* names = KYTSysDynamicCast<KYTDlgSYPIconName>(icons.GetValue().Get());
  ASSERT_TRUE(names);
  EXPECT_THAT(std::span(names->Export(), 5), ElementsAre("I_Open", "IS_Open", "", "", "FALSE"));

  const KYTSYPFactoryResult placed = KYTSYPKYTDlgIndexedConstraintsFactory("Row=2 Column=1 ySpan=3 Justification=Top");
  const auto* constraints = KYTSysDynamicCast<KYTDlgIndexedConstraints>(placed.GetValue().Get());
  ASSERT_TRUE(constraints);
  EXPECT_EQ(constraints->Export(), KYTDlgGridConstraints(2, 1, 1, 3, KYTDlgGridTop));
}

}  // namespace
