#include <gmock/gmock.h>

#include "platform/system/Environment.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/StandardTexts.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/graphics/l_KYTDlgStaticNLSTexts.h"

namespace wexlorn::test {
namespace {

using Texts = l_KYTDlgStaticNLSTexts;

class LookValuesTest : public testing::Test {
 protected:
  LookValuesTest() { WriteEnvironment("KYTCatalogPath", TempFolder().native()); }
};

TEST_F(LookValuesTest, WhatTheCatalogLacksBecomesZero) {
  WriteTempFile("Dialog2.rsc", "ToolBarHandle.color.R = 255\nMDITab.color.B = 7\nPushButtonCorner.size = 4");
  EXPECT_EQ(l_KYTDlgRsc::ToolBarHandleThickness, 3);
  l_KYTDlgRsc::Init();
  EXPECT_EQ(l_KYTDlgRsc::ToolBarHandleColor, RGB(255, 0, 0));
  EXPECT_EQ(l_KYTDlgRsc::MDITabColor, RGB(0, 0, 7));
  EXPECT_EQ(l_KYTDlgRsc::PushButtonCornerSize, 4);
  EXPECT_EQ(l_KYTDlgRsc::ToolBarHandleThickness, 0);
}

TEST_F(LookValuesTest, MalformedValuesGiveTheDefault) {
  WriteTempFile("Dialog2.rsc",
                "Odd.R = 300\nOdd.G = -1\nOdd.B = blue\nEmpty = \"\"\n"
                "Good.RGB = 255, 128,0\nHigh.RGB = 1,256,1\nShort.RGB = 1,2\nBelow.RGB = -1,0,0");
  EXPECT_EQ(l_KYTDlgRsc::GetRGBRsc("Odd", 1, 2, 3), RGB(44, 255, 2));
  EXPECT_EQ(l_KYTDlgRsc::GetRGBRsc("Missing", 206, 231, 10), RGB(206, 10, 231));
  EXPECT_EQ(l_KYTDlgRsc::GetString("Empty", "x"), "");
  EXPECT_EQ(l_KYTDlgRsc::GetString("Missing", "x"), "x");
  std::uint32_t argb = 0;
  EXPECT_EQ(l_KYTDlgRsc::GetRGBColor("Good", argb), 1);
  for (const char* key : {"High", "Short", "Below", "Missing"})
    EXPECT_EQ(l_KYTDlgRsc::GetRGBColor(key, argb), 0) << key;
  EXPECT_EQ(argb, 0xFFFF8000);
}

TEST_F(LookValuesTest, TextsAreTranslatedWhereTheCatalogCanAndEnglishElsewhere) {
  WriteTempFile("Dialog.msg",
                "KYTDlgDialog.CancelButton = Annuler\nKYTDlgDialog.OKButton = OK {1}\n"
                "KYTDlgDialog.CloseItem.Mnemonic = Fermer\nKYTDlgDocument.MoveHelp = Déplacer");
  l_KYTDlgStatic pool;
  const ScopedValue current(Static, &pool);
  LoadStandardTexts();
  EXPECT_EQ(pool.dialogTexts.cancel, L"Annuler");
  EXPECT_EQ(pool.systemMenuHelp.move, L"Déplacer");
  EXPECT_EQ(pool.dialogTexts.ok, L"OK");
  EXPECT_EQ(pool.dialogTexts.finish, L"Finish");
  EXPECT_EQ(pool.dialogTexts.reset, L"");
  EXPECT_EQ(KYTDialogShortHelpFontList, l_KYTDialog::hFont);

  Texts::Initialize();
  EXPECT_EQ(Texts::KYTDlgDialog_CancelButton, L"Annuler");
  EXPECT_EQ(Texts::KYTDlgDialog_ResetButton, L"Reset");
  EXPECT_EQ(Texts::KYTDlgDialog_CloseItem_Mnemonic, KYTUnicodeChar('F'));
  EXPECT_EQ(Texts::KYTDlgDialog_MoveItem_Mnemonic, KYTUnicodeChar('M'));
}

TEST_F(LookValuesTest, TheShippedCatalogHoldsEveryStandardText) {
#define WEXLORN_CLEAR_TEXT(Type, name, english) Texts::name = {};
  WEXLORN_STANDARD_TEXTS(WEXLORN_CLEAR_TEXT)
  Texts::Initialize();
#define WEXLORN_EXPECT_ENGLISH(Type, name, english) EXPECT_EQ(Texts::name, Type(english));
  WEXLORN_STANDARD_TEXTS(WEXLORN_EXPECT_ENGLISH)
}

TEST_F(LookValuesTest, AnUnknownLanguageSetsNothingAndTheFirstCallIsFinal) {
  for (const char* language : {"german", "German"}) {
    WriteEnvironment("KYTLanguage", language);
    SetProcessUILanguage();
    EXPECT_EQ(GetUILanguageId(), 0);
  }
}

}  // namespace
}  // namespace wexlorn::test
