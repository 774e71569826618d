#include <gmock/gmock.h>

#include <climits>
#include <span>
#include <string>
#include <vector>

#include "platform/commands/KYTCommand.h"
#include "platform/introspection/Attributes.h"
#include "platform/introspection/KYTBoxingOfint.h"
#include "platform/introspection/KYTISYPCollection.h"
#include "platform/introspection/KYTSYPFactoryResult.h"
#include "platform/introspection/KYTSYPHashMap.h"
#include "platform/introspection/KYTSYPIntrospectableAdapter.h"
#include "platform/system/Checks.h"
#include "tests/support/ApplicationTest.h"
#include "wexlorn/introspection/KYTDlgSYPColor.h"
#include "wexlorn/introspection/KYTDlgSYPIconName.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/introspection/KYTDlgSYPPoint.h"
#include "wexlorn/introspection/KYTDlgSYPRectDimensions.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/windows/KYTDlgDialog.h"

/// The door to the widgets' private introspection accessors.
struct KYTDialogIntrospection {
  static KYTISYPCollection_var Items(KYTDlgDialog& dialog) { return dialog.GetItems(); }
};

namespace {

using testing::ElementsAre;

TEST(IntrospectionTest, OnlyAnObjectWithAnAdapterAnnouncesItsProperties) {
  auto* object = new KYTCommand;
  std::vector<KYTString> heard;
  EXPECT_FALSE(KYTISYPIntrospectable_var(object));
  wexlorn::AnnounceProperty(*object, "Unheard");

  KYTSYPIntrospectableAdapter::Attach(*object, [&](const KYTString& property) {
    if (property == "Fatal") delete object;
    heard.push_back(property);
  });
  EXPECT_TRUE(KYTISYPIntrospectable_var(object));
  wexlorn::AnnounceProperty(*object, "Title");
  wexlorn::AnnounceProperty(*object, "Fatal");
  EXPECT_THAT(heard, ElementsAre("Title", "Fatal"));
}

TEST(IntrospectionTest, ADialogBoxIsACollectionOnlyOnceTheLayerMadeItOne) {
  KYTDlgDialog dialog(static_cast<KYTDialog*>(nullptr), "Designed");
  EXPECT_FALSE(KYTDialogIntrospection::Items(dialog));
  auto* collection = new KYTISYPCollection;
  dialog.AttachExtension(*KYTISYPCollection::MetaObject(), collection);
  EXPECT_EQ(KYTDialogIntrospection::Items(dialog).Get(), collection);
}

// A widget's report names the widget base, whichever class set the property.
TEST(IntrospectionTest, AnImplementationThatIsNoAdapterIsReported) {
  std::vector<std::string> reports;
  const wexlorn::CheckObserver observer([&](const wexlorn::CheckReport& report) {
    reports.push_back(report.message + " " + report.file + ":" + std::to_string(report.line));
  });
  KYTCommand object;
  object.AttachExtension(*KYTISYPIntrospectable::MetaObject(), new KYTISYPIntrospectable);
  wexlorn::AnnounceProperty(object, "Title");
  const int line = __LINE__ - 1;

  wexlorn::test::RunningApplication application;
  auto* frame = new KYTDlgFrame(new KYTDlgDialog(&application, "Dialog"), "Frame");
  frame->AttachExtension(*KYTISYPIntrospectable::MetaObject(), new KYTISYPIntrospectable);
  frame->SetStyle(KYTDlgFrame::Style());
  EXPECT_THAT(reports, ElementsAre("Bad Introspectable implementation! IntrospectionTest.cpp:" + std::to_string(line),
                                   testing::StartsWith("Bad Introspectable implementation! KYTDialog:")));
}

TEST(IntrospectionTest, ABoxedIntegerLivesInAFactoryResultAndSurvivesItsBinaryForm) {
  const KYTSYPFactoryResult result(KYTBoxingOfint::Box(-7));
  const KYTISYPValues_var box(result.GetValue());
  KYTSYPCodedOutputStream output;
  box->BinaryStream(output);
  KYTSYPCodedInputStream input(output.GetBytes());
  EXPECT_TRUE(box->Equals(KYTBoxingOfint::BinaryUnstream(input)));
  EXPECT_FALSE(box->Equals(KYTBoxingOfint::BinaryUnstream(input)));
  EXPECT_FALSE(box->Equals(KYTBoxingOfint::Box(7)));

  int value = 0;
  EXPECT_EQ(KYTBoxingOfint::Unbox(box, value), S_OK);
  EXPECT_EQ(KYTBoxingOfint::Unbox(wexlorn::MakeRef<KYTDlgSYPPoint>(), value), E_FAIL);
  EXPECT_EQ(value, -7);
  EXPECT_FALSE(KYTSYPFactoryResult(0, KYTSYPFactoryResult::kInvalidBitField).Succeeded());
}

TEST(IntrospectionTest, AttributesSplitIntoParallelLists) {
  KYTListValKYTUnicodeString keys;
  KYTListValKYTUnicodeString values;
  ParseAttributeString("Row=2  Normal= Test=a=b ", keys, values, " ");
  EXPECT_THAT(keys, ElementsAre("Row", "Normal", "Test"));
  EXPECT_THAT(values, ElementsAre("2", "", "a=b"));

  ParseAttributeString("Row=2 Column", keys, values, " ");
  EXPECT_THAT(keys, ElementsAre("Row", "Column"));
  EXPECT_THAT(values, ElementsAre("2"));
}

TEST(IntrospectionTest, InsertingAKnownKeyReplacesItsValue) {
  KYTSYPHashMap<KYTULONG64, int, KYTSYPHashMapHasherKYTULONG64> map;
  EXPECT_EQ(map.Insert(1, 1), 1);
  EXPECT_EQ(map.Insert(0x100000000, 10), 1);
  EXPECT_EQ(map.Insert(1, 100), 0);
  int sum = 0;
  for (KYTSYPHashMapBaseIterator pair(map); !pair.IsDone(); pair.Next()) sum += pair.CurrentItem().second;
  EXPECT_EQ(sum, 110);
}

TEST(ValueTypesTest, ACopyExportsItsOwnFields) {
  KYTDlgSYPColor colour;
  colour.SetR(1);
  colour.SetG(2);
  const unsigned char* exported = colour.Export();
  KYTDlgSYPColor copy(colour);
  copy.SetB(3);
  EXPECT_THAT(std::span(copy.Export(), 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(std::span(exported, 3), ElementsAre(1, 2, 0));

  KYTDlgSYPIconName icons;
  icons.SetNormal("I_Open");
  icons.SetFocused("IF_Open");
  EXPECT_THAT(std::span(icons.Export(), 5), ElementsAre("I_Open", "", "IF_Open", "", "FALSE"));

  KYTDlgSYPRectDimensions rect;
  rect.SetRect(1, 2, 3, 4);
  EXPECT_EQ(KYTDlgSYPRectDimensions(rect).Export(), (DRECT{1, 2, 3, 4}));
  EXPECT_STREQ(rect.IsA(), "KYTDlgSYPRectDimensions");
}

TEST(ValueTypesTest, AnIntervalTruncatesTowardZeroAndKeepsItsIncrement) {
  KYTDlgSYPInterval interval;
  interval.SetBegin(-2.9);
  interval.SetEnd(1e30);
  interval.SetIncrement(0.5);
  EXPECT_EQ(interval.ExportInteger(), (DPOS{-2, INT_MAX}));

  interval.ImportInteger({3, 4});
  EXPECT_EQ(interval.GetEnd(), 4);
  EXPECT_EQ(interval.GetIncrement(), 0.5);
}

}  // namespace
