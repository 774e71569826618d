#include <gmock/gmock.h>

#include "platform/introspection/KYTBoxingOfint.h"
#include "wexlorn/introspection/StyleBoxing.h"

namespace {

TEST(StyleBoxingTest, AStyleReadFromItsNamesIsBoxedAsItsClassAndWrittenBack) {
  const KYTSYPFactoryResult read = KYTSYPKYTDlgSubMenu__StyleFactory("KYTDlgMnuPinnable|KYTDlgShow");
  ASSERT_TRUE(read.Succeeded());
  const KYTISYPValues_var box(read.GetValue());
  ASSERT_TRUE(box);
  EXPECT_STREQ(box->GetType(), "KYTDlgSubMenu__Style");
  EXPECT_STREQ(box->IsA(), "KYTBoxingOfKYTDlgSubMenu__Style");
  EXPECT_TRUE(box->IsAKindOf("KYTISYPValues"));

  KYTDlgSubMenuStyle style;
  EXPECT_EQ(KYTBoxingOfKYTDlgSubMenu__Style::Unbox(box, style), S_OK);
  EXPECT_EQ(style.GetValue(), KYTDlgMnuPinnable | KYTDlgShow);
  KYTUnicodeString text;
  EXPECT_EQ(KYTSYPKYTDlgSubMenu__StyleSerializer(box, text), S_OK);
  EXPECT_EQ(text, "KYTDlgShow|KYTDlgMnuPinnable");
  EXPECT_THAT(KYTSYPKYTDlgSubMenu__StyleStringsList(), testing::Contains("KYTDlgMnuWorkBench"));
}

TEST(StyleBoxingTest, ANameOfAnotherClassFailsWithCodeTen) {
  const KYTSYPFactoryResult read = KYTSYPKYTDlgSubMenu__StyleFactory("KYTDlgCmbEntry");
  EXPECT_FALSE(read.Succeeded());
  EXPECT_EQ(read.GetErrorCode(), 10);
  EXPECT_FALSE(read.GetValue());
  EXPECT_EQ(KYTSYPKYTDlgCombo__StyleFactory("KYTDlgCmbEntry").GetErrorCode(), 0);
}

TEST(StyleBoxingTest, ABoxOfAnotherClassOrNoneIsRefusedAndNeverEqual) {
  const KYTBaseUnknown_var combo = KYTBoxingOfKYTDlgCombo__Style::Box(KYTDlgComboStyle(KYTDlgCmbEntry));
  KYTUnicodeString text = "untouched";
  EXPECT_EQ(KYTSYPKYTDlgSubMenu__StyleSerializer(combo, text), E_FAIL);
  EXPECT_EQ(text, "");
  EXPECT_EQ(KYTSYPKYTDlgSubMenu__StyleSerializer({}, text), E_FAIL);
  EXPECT_EQ(KYTSYPKYTDlgSubMenu__StyleSerializer(KYTBoxingOfint::Box(0x40000), text), E_FAIL);

  KYTDlgSubMenuStyle style(KYTDlgMnuHelp);
  EXPECT_EQ(KYTBoxingOfKYTDlgSubMenu__Style::Unbox(combo, style), E_FAIL);
  EXPECT_EQ(style.GetValue(), KYTDlgMnuHelp);

  const KYTISYPValues_var dialog(KYTBoxingOfKYTDlgDialog__Style::Box(KYTDlgDialogStyle(KYTDlgWndOK)));
  EXPECT_TRUE(dialog->Equals(KYTBoxingOfKYTDlgDialog__Style::Box(KYTDlgDialogStyle(KYTDlgWndOK))));
  EXPECT_FALSE(dialog->Equals(KYTBoxingOfKYTDlgDialog__Style::Box(KYTDlgDialogStyle(KYTDlgWndCANCEL))));
  EXPECT_FALSE(dialog->Equals(KYTBoxingOfKYTDlgWindow__Style::Box(KYTDlgWindowStyle(0))));
  EXPECT_FALSE(dialog->Equals({}));
}

TEST(StyleBoxingTest, StylesHaveNoBinaryForm) {
  const KYTISYPValues_var box(KYTBoxingOfKYTDlgToolBar__Style::Box(KYTDlgToolBarStyle(KYTDlgTlbUnDock)));
  KYTSYPCodedOutputStream output;
  EXPECT_EQ(box->BinaryStream(output), 0);
  EXPECT_TRUE(output.GetBytes().empty());
  KYTSYPCodedInputStream input(output.GetBytes());
  EXPECT_FALSE(KYTSYPKYTDlgToolBar__StyleBinaryUnstreamer(input));
  EXPECT_EQ(KYTBoxingOfKYTDlgToolBar__Style::CreateItself(), nullptr);
}

TEST(StyleBoxingTest, EachBoxedClassNamesItsOwnType) {
  EXPECT_STREQ(KYTBoxingOfKYTDlgBox__Style::TypeName(), "KYTDlgBox__Style");
  EXPECT_STREQ(KYTBoxingOfKYTDlgTabContainer__Style::ClassName(), "KYTBoxingOfKYTDlgTabContainer__Style");
  EXPECT_NE(KYTBoxingOfKYTDlgSeparator__Style::MetaObject(), KYTBoxingOfKYTDlgSlider__Style::MetaObject());
  EXPECT_TRUE(KYTSYPKYTDlgSplitter__StyleFactory("KYTDlgSplResizeFirstPane|KYTDlgGridLayout").Succeeded());
  EXPECT_THAT(KYTSYPKYTDlgTabContainer__StyleStringsList(),
              testing::IsSupersetOf({"KYTDlgFraNoTitle", "KYTDlgGridLayout", "KYTDlgPowerInputLink"}));
}

}  // namespace
