#include <gmock/gmock.h>

#include <bit>
#include <string>
#include <vector>

#include "platform/system/Checks.h"
#include "wexlorn/introspection/Styles.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr KYTULONG64 kCommonBits = 0x800001FF;

template <class Style>
void ExpectNamesConvertBothWays(KYTULONG64 ownBits) {
  KYTULONG64 all = 0;
  for (const KYTUnicodeString& name : Style::GetStringsList()) {
    KYTULONG64 bit = 0;
    EXPECT_EQ(Style::GetValueFromString(name, bit), S_OK) << name;
    EXPECT_TRUE(std::has_single_bit(bit)) << name;
    EXPECT_EQ(Style(bit).GetString(), name);
    all |= bit;
  }
  EXPECT_EQ(all, kCommonBits | ownBits) << Style(all).GetString();
  EXPECT_EQ(Style::GetStringsList().Size(), std::popcount(all));
  EXPECT_TRUE(Style::CheckValid(all));
}

TEST(StyleSetTest, EveryListedNameConvertsBothWays) {
  ExpectNamesConvertBothWays<KYTDialogStyle>(0);
  ExpectNamesConvertBothWays<KYTDlgBoxStyle>(0);
  ExpectNamesConvertBothWays<KYTDlgCheckButtonStyle>(0x100000);
  ExpectNamesConvertBothWays<KYTDlgComboStyle>(0x1FE0000);
  ExpectNamesConvertBothWays<KYTDlgContextualMenuStyle>(0x20000);
  ExpectNamesConvertBothWays<KYTDlgDialogStyle>(0xFFFFFFFF);
  ExpectNamesConvertBothWays<KYTDlgDocumentStyle>(0xD0000);
  ExpectNamesConvertBothWays<KYTDlgEditorStyle>(0x3FFC0000);
  ExpectNamesConvertBothWays<KYTDlgFrameStyle>(0x1C0000);
  ExpectNamesConvertBothWays<KYTDlgIconBoxStyle>(0x1800000);
  ExpectNamesConvertBothWays<KYTDlgLabelStyle>(0x3C0000);
  ExpectNamesConvertBothWays<KYTDlgMultiListStyle>(0x1C0000);
  ExpectNamesConvertBothWays<KYTDlgPushButtonStyle>(0x2C0000);
  ExpectNamesConvertBothWays<KYTDlgRadioButtonStyle>(0x340000);
  ExpectNamesConvertBothWays<KYTDlgScrollBarStyle>(0xC0000);
  ExpectNamesConvertBothWays<KYTDlgSelectorListStyle>(0x1C0000);
  ExpectNamesConvertBothWays<KYTDlgSeparatorStyle>(0x1C0000);
  ExpectNamesConvertBothWays<KYTDlgSliderStyle>(0x1C0000);
  ExpectNamesConvertBothWays<KYTDlgSpinnerStyle>(0xC0000);
  ExpectNamesConvertBothWays<KYTDlgSplitterStyle>(0x100000);
  ExpectNamesConvertBothWays<KYTDlgSubMenuStyle>(0xE0000);
  ExpectNamesConvertBothWays<KYTDlgTabContainerStyle>(0x40000);
  ExpectNamesConvertBothWays<KYTDlgToolBarStyle>(0xFE0000);
  ExpectNamesConvertBothWays<KYTDlgWindowStyle>(0xC0000);
}

TEST(StyleSetTest, UnknownBitsAreDroppedAndReportedOnce) {
  std::vector<std::string> reports;
  const wexlorn::CheckObserver observer([&](const wexlorn::CheckReport& report) { reports.push_back(report.message); });

  KYTDlgSubMenuStyle style(0x1040000);
  EXPECT_EQ(style.GetValue(), KYTDlgMnuPinnable);
  style = 0;
  style = 0x100000002;
  EXPECT_EQ(style.GetValue(), KYTDlgShow);
  EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr("0x1040000"), HasSubstr("KYTDlgSubMenu::Style constructor")),
                                   AllOf(HasSubstr("0x100000002"), HasSubstr("KYTDlgSubMenu::Style operator="))));
}

TEST(StyleSetTest, FailedConversionsLeaveTheirOutputAlone) {
  KYTULONG64 value = 0;
  EXPECT_EQ(KYTDlgSubMenuStyle::GetValueFromString("KYTDlgMnuPinnable | KYTDlgShow", value), S_OK);
  EXPECT_EQ(KYTDlgLabelStyle::GetValueFromString("KYTDlgHide|KYTDlgCmbEntry", value), E_FAIL);
  EXPECT_EQ(value, 0x40002u);

  KYTUnicodeString text;
  EXPECT_EQ(KYTDlgSubMenuStyle::GetStringFromValue(value, text), S_OK);
  EXPECT_EQ(KYTDlgSubMenuStyle::GetStringFromValue(0x1040000, text), E_FAIL);
  EXPECT_EQ(text, "KYTDlgShow|KYTDlgMnuPinnable");
}

TEST(StyleSetTest, ASharedBitIsReadByEitherNameAndWrittenWithTheBases) {
  KYTULONG64 value = 0;
  ASSERT_EQ(KYTDlgDialogStyle::GetValueFromString("KYTDlgWndNoResize|KYTDlgWndBtnBottom|KYTDlgWndBtnWizard", value),
            S_OK);
  EXPECT_EQ(KYTDlgDialogStyle(value).GetString(), "KYTDlgCtrHorizontal|KYTDlgCtrVertical|KYTDlgNoExternResource");
}

}  // namespace
