#include <gmock/gmock.h>

#include "tests/graphics/Sketch.h"
#include "tests/support/Rig.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgTextTools.h"

namespace wexlorn::test {
namespace {

using Letter = l_KYTDialog;

HFONT MakeFont(int height) {
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
}

class TextMeasurementTest : public testing::Test {
 protected:
  TextMeasurementTest() {
    Letter::hFont = _normal;
    Letter::hFontMenu = _large;
  }

  /// The box around what a text paints.
  static CRect InkOf(const KYTUnicodeString& text, DLG_PREFIXMODE prefix,
                     DLG_TEXTALIGNMENT alignment = DLG_TEXTALIGNMENT_NEAR, bool disabled = false) {
    constexpr CRect kPage(0, 0, 120, 60);
    const l_KYTDlgGdiplus guard;
    Canvas page(kPage.Width(), kPage.Height());
    {
      l_KYTDlgGdiplusGraphics graphics(&page);
      graphics.DrawTextW(text, kPage, DLG_FONT_MENU, 0, 0, alignment, alignment, prefix, disabled);
    }
    CRect ink;
    for (int y = 0; y < kPage.bottom; ++y) {
      for (int x = 0; x < kPage.right; ++x) {
        if (page.At(x, y)) ink = ink | CRect(x, y, x + 1, y + 1);
      }
    }
    return ink;
  }

 private:
  UniqueFont _normal{MakeFont(12)};
  UniqueFont _large{MakeFont(24)};
};

TEST_F(TextMeasurementTest, BlanksCountAndMnemonicMarksDoNot) {
  const std::function<CSize(const char*, int)> forms[] = {
      [](const char* text, int mode) { return Letter::SizeOfText(text, nullptr, mode); },
      [](const char* text, int mode) { return Letter::SizeOfText(text, DLG_FONT{7}, DLG_PREFIXMODE{mode}); }};
  for (const auto& size : forms) {
    EXPECT_GT(size("", 0).cx, 0);
    EXPECT_EQ(size("", 0), size(" ", 0));
    EXPECT_GT(size("Open  ", 0).cx, size("Open", 0).cx);
    EXPECT_GT(size("&Open", 0).cx, size("Open", 0).cx);
    EXPECT_EQ(size("&Open", 1), size("Open", 0));
    EXPECT_EQ(size("&Open", 2), size("Open", 0));
    EXPECT_LT(size("Open", 0).cy, Letter::SizeOfText("Open", DLG_FONT_MENU).cy);
  }
}

TEST_F(TextMeasurementTest, TheOlderPathMeasuresAsGdiDraws) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOG_VERSION", "0"});
  const CSize marked = Letter::SizeOfText("&Open", DLG_FONT_MENU, DLG_PREFIXMODE_HIDE);
  EXPECT_EQ(marked, Letter::SizeOfText("&Open", Letter::hFontMenu, 0));
  EXPECT_EQ(marked.cy, Letter::GetTextMetricsW(Letter::hFontMenu).cy);
}

TEST_F(TextMeasurementTest, SizesFollowReplacedFontsAndSurviveARestartOfGdiplus) {
  const CSize before = Letter::SizeOfText("Width", DLG_FONT_MENU);
  const int objects = LiveGdiObjects();
  int previous = 0;
  for (int height = 10; height < 100; height += 4) {
    const UniqueFont font(MakeFont(height));
    Letter::hFontFAT = font;
    const int width = Letter::SizeOfText("Width", DLG_FONT_FAT).cx;
    EXPECT_GT(width, previous);
    previous = width;
  }
  EXPECT_LE(LiveGdiObjects(), objects);
  l_KYTDlgGdiplus::Shutdown();
  EXPECT_EQ(Letter::SizeOfText("Width", DLG_FONT_MENU), before);
  EXPECT_EQ(CSize(l_KYTDlgGdiplusGraphics().MeasureText("Width", DLG_FONT_MENU, 0, DLG_PREFIXMODE_NONE)), before);
}

TEST_F(TextMeasurementTest, OnlyARatioAboveOneWidensTheWidestCharacter) {
  for (const auto& [ratio, percent] : {std::pair{"1.5", "150"}, {"0.8", "100"}, {"wide", "100"}}) {
    const auto check = [](const std::string& expected) {
      const UniqueFont font(MakeFont(20));
      Letter::hFont = font;
      const CSize w = Letter::SizeOfText("W", font);
      ASSERT_GT(w.cx, 0);
      EXPECT_EQ(Letter::MaxSizeOfChar(), CSize(w.cx * std::stoi(expected) / 100, w.cy));
    };
    RunInChild({.variables = {{"QZDlgMaxCharWidthRatio", ratio}}}, check, percent);
  }
}

TEST_F(TextMeasurementTest, TextIsDrawnAlignedMarkedAndEmbossed) {
  const CRect plain = InkOf("one", DLG_PREFIXMODE_NONE);
  ASSERT_FALSE(plain.IsRectEmpty());
  EXPECT_EQ(InkOf("&one", DLG_PREFIXMODE_HIDE), plain);
  EXPECT_GT(InkOf("&one", DLG_PREFIXMODE_NONE).right, plain.right);
  EXPECT_GT(InkOf("&one", DLG_PREFIXMODE_SHOW).bottom, plain.bottom);
  EXPECT_NEAR(InkOf("one", DLG_PREFIXMODE_NONE, DLG_TEXTALIGNMENT_CENTER).CenterPoint().x, 60, 2);
  EXPECT_GT(InkOf("one", DLG_PREFIXMODE_NONE, DLG_TEXTALIGNMENT_FAR).top, 30);
  EXPECT_EQ(InkOf("one", DLG_PREFIXMODE_NONE, DLG_TEXTALIGNMENT_NEAR, true).Size(), plain.Size() + CSize(1, 1));
  EXPECT_NEAR(l_KYTDlgGdiplusGraphics().MeasureDistanceBetweenTopAndLowerCaseMiddle(DLG_FONT_MENU, 0),
              plain.CenterPoint().y, 1);
}

TEST_F(TextMeasurementTest, ANullFontDrawsAndMeasuresNothing) {
  Letter::hFontMenu = nullptr;
  EXPECT_TRUE(InkOf("one", DLG_PREFIXMODE_NONE).IsRectEmpty());
  EXPECT_EQ(Letter::SizeOfText("one", DLG_FONT_MENU), CSize());
  EXPECT_EQ(l_KYTDlgGdiplusGraphics().MeasureDistanceBetweenTopAndLowerCaseMiddle(DLG_FONT_MENU, 0), 0);
}

TEST_F(TextMeasurementTest, AWindowGivesItsTextAndTakesALibraryFont) {
  CWnd label;
  ASSERT_TRUE(label.CreateEx(0, L"Static", L"Größe", WS_POPUP, CRect(0, 0, 50, 20), nullptr));
  const HWND window = CWnd::HandleOf(&label);
  KYTUnicodeString text;
  EXPECT_EQ(l_KYTDlgTextTools::GetText(window, text), 5u);
  EXPECT_EQ(text, L"Größe");
  EXPECT_EQ(l_KYTDlgTextTools::GetText(nullptr, text), 0u);
  EXPECT_TRUE(text.IsEmpty());
  l_KYTDlgTextTools::SetFont(window, DLG_FONT_MENU);
  EXPECT_EQ(SendMessageW(window, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(Letter::hFontMenu));
}

}  // namespace
}  // namespace wexlorn::test
