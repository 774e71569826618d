/*
 * Measures labels and separators as the user sees them, by window size and by the colours of
 * pixels on the screen. Most tests add controls to the dialog of the fixture, show it and then
 * look, with a call to Idle after a later change so that layout and drawing catch up. Tests that
 * depend on environment variables set them before the application starts, build their own dialog
 * and delete it while the application still exists. Sizes are compared with the measured text, so
 * they do not depend on a particular font.
 */
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgLabel.h"
#include "wexlorn/controls/l_KYTDlgSeparator.h"

namespace wexlorn::test {
namespace {

// Masks out the alignment bits, so that a comparison ignores other style bits such as the frame.
constexpr KYTULONG64 kAlignments = KYTDlgLabRight | KYTDlgLabCenter | KYTDlgLabLeft;

using LabelTest = DialogBoxTest;

CSize SizeOf(const KYTDialog& widget) {
  return CWnd::FromHandle(HandleOf(widget))->GetWindowRect().Size();
}

/// How many pixels of the widget's window the user sees in `colour`.
int PixelsOfColour(const KYTDialog& widget, COLORREF colour) {
  const HWND window = HandleOf(widget);
  // Forces a pending paint through now; otherwise the loop could count the pixels of the previous
  // state.
  UpdateWindow(window);
  const HDC dc = GetDC(window);
  RECT client{};
  GetClientRect(window, &client);
  int count = 0;
  for (int y = 0; y < client.bottom; ++y) {
    // The comparison adds 1 for an exact match and 0 otherwise, so blended pixels at the edges of
    // letters are not counted.
    for (int x = 0; x < client.right; ++x) count += GetPixel(dc, x, y) == colour;
  }
  ReleaseDC(window, dc);
  return count;
}

TEST_F(LabelTest, OnlyAnAlignmentGivenAloneIsKept) {
  // Left is the fallback both for no alignment and for a combination: right with centre gives
  // left, not one of the two. The frame bit is no alignment and leaves centre standing.
  const std::pair<KYTULONG64, KYTULONG64> cases[] = {{0, KYTDlgLabLeft},
                                                     {KYTDlgLabRight, KYTDlgLabRight},
                                                     {KYTDlgLabCenter | KYTDlgLabFramed, KYTDlgLabCenter},
                                                     {KYTDlgLabRight | KYTDlgLabCenter, KYTDlgLabLeft},
                                                     {kAlignments, KYTDlgLabLeft}};
  for (const auto& [given, kept] : cases) {
    const auto* label = new KYTDlgLabel(dialog, "Label", given);
    EXPECT_EQ(label->GetLetterObject()->GetStyle() & kAlignments, kept) << given;
    EXPECT_EQ(label->GetLetterObject()->HasStyle(KYTDlgLabFramed), (given & KYTDlgLabFramed) != 0);
  }
}

TEST_F(LabelTest, ALabelTakesTheSizeOfItsTextAndABlankTakesOnePixel) {
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("A label of some length");
  auto* blank = new KYTDlgLabel(dialog, "Blank");
  blank->SetTitle(" ");
  Show(*dialog);

  const CSize text = l_KYTDialog::SizeOfText("A label of some length");
  // The 4 is a margin of 2 pixels on each side of the text.
  EXPECT_EQ(SizeOf(*label), CSize(text.cx + 4, text.cy + 4));
  EXPECT_EQ(SizeOf(*blank), CSize(1, 1));

  // The same rule has to hold for a label already on the screen, which must shrink from its text
  // size to one pixel.
  label->SetTitle(" ");
  Idle();
  EXPECT_EQ(SizeOf(*label), CSize(1, 1));
}

/// The alignments of a label, by the word that names them in a case.
KYTULONG64 AlignmentNamed(std::string_view name) {
  // A name other than "right" and "centred" means left, including a misspelt one.
  if (name == "right") return KYTDlgLabRight;
  return name == "centred" ? KYTDlgLabCenter : KYTDlgLabLeft;
}

/// A label beside a spinner at the display scale of the process holds its text with its margin on each side. The case
/// is the alignment's name, a bar and the text.
void ExpectLabelHoldsItsTextWithItsMargin(const std::string& which) {
  // For "left|Words" the bar is at 4, so the name is the first four characters and the text starts
  // at 5. Without a bar, npos + 1 wraps to 0 and the whole string serves as both name and text.
  const std::size_t bar = which.find('|');
  const std::string text = which.substr(bar + 1);
  RunningApplication application;
  // The margin of 2 grows with the scale and is rounded up: a ratio of 1.25 gives 2.5 and so 3,
  // and 1.5 gives exactly 3.
  const int margin = static_cast<int>(std::ceil(2 * l_KYTInteractiveApplication::GetDPIScaleRatio()));
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton | KYTDlgGridLayout);
  auto* label = new KYTDlgLabel(dialog, "Label", AlignmentNamed(std::string_view(which).substr(0, bar)));
  label->SetTitle(KYTUnicodeString(text));
  label->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft);
  // The spinner fills the next column, so a label that grows too wide or is placed wrongly would
  // run into it.
  auto* spinner = new KYTDlgSpinner(dialog, "Spinner", KYTDlgSpnUserIncrement);
  spinner->SetGridConstraints(0, 1, 1, 1, KYTDlgGridLeft);
  Show(*dialog);

  const CRect place = CWnd::FromHandle(HandleOf(*label))->GetWindowRect();
  const CRect next = CWnd::FromHandle(HandleOf(*spinner))->GetWindowRect();
  // The end is the column after the last one with ink, which is why end + margin may equal the
  // width.
  const auto [first, end] = ColumnsOfInk(HandleOf(*label));
  EXPECT_GE(first, margin) << which;
  // Without this check a label that drew only its first letters would pass the two margin checks.
  EXPECT_GT(end, place.Width() / 2) << which;
  EXPECT_LE(end + margin, place.Width()) << which;
  EXPECT_LE(place.right, next.left);
  delete dialog;
}

// Under Wine the dialog font at 125 % is drawn wider than it measures, which a label holds all the same, whatever its
// alignment.
TEST(ScaledLabelTest, AtEveryScaleALabelHoldsItsTextWithItsMarginBeforeTheNextColumn) {
  const std::pair<const char*, const char*> cases[] = {
      {"150", "left|Words that the host chooses"},
      {"125", "left|Synchronised: sorting or scrolling one moves the other"},
      {"125", "left|A long label across the first three columns"},
      {"125", "centred|A long label across the first three columns"},
      {"125", "right|A long label across the first three columns"},
  };
  for (const auto& [scale, which] : cases) {
    // The scale belongs to the whole process, so each case gets a child of its own with the
    // variable set from the start.
    RunInChild({.variables = {{"KYTDlgDPIScaleRatio", scale}}}, ExpectLabelHoldsItsTextWithItsMargin, which);
  }
}

TEST_F(LabelTest, ADisabledLabelDrawsItsTextInTheGreyOfDisabledText) {
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("IIII HHHH llll");
  Show(*dialog);
  EXPECT_GT(PixelsOfColour(*label, GetSysColor(COLOR_BTNTEXT)), 0);

  // The dialog is disabled, not the label, so this also checks that the state reaches the controls
  // inside it.
  dialog->SetSensitivity(KYTDlgDisable);
  Idle();
  // Not one pixel of the normal text colour may remain, which shows that the old text was wiped
  // and not merely drawn over.
  EXPECT_EQ(PixelsOfColour(*label, GetSysColor(COLOR_BTNTEXT)), 0);
  EXPECT_GT(PixelsOfColour(*label, GetSysColor(COLOR_GRAYTEXT)), 0);
}

TEST_F(LabelTest, AnIconGivesTheLabelItsSize) {
  constexpr int kSide = 16;
  // One bit stands for one pixel: 16 * 16 / 8 makes 32 bytes, with each bit set. The pixel in the
  // middle therefore shows the colour given by the last three arguments, 0, 0, 200.
  const std::vector<unsigned char> bits(kSide * kSide / CHAR_BIT, 0xFF);
  auto* label = new KYTDlgLabel(dialog, "Icon");
  label->SetTitle("A title that the icon replaces");
  label->SetIconBitmap(bits.data(), kSide, kSide, 0, 0, 0, 0, 0, 200);
  Show(*dialog);
  EXPECT_EQ(SizeOf(*label), CSize(kSide, kSide));
  EXPECT_EQ(PixelAt(Place(*label, POINT{8, 8})), RGB(0, 0, 200));
}

TEST(OlderLabelTest, AFramedLabelLiesInASunkenFrameFourPixelsLarger) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label", KYTDlgLabFramed);
  label->SetTitle("Framed");
  Show(*dialog);

  const HWND frame = HandleOf(*label);
  ASSERT_TRUE(GetWindowLongW(frame, GWL_STYLE) & SS_SUNKEN);
  // With a frame, the handle of the label is that of the frame, and the text is a child window
  // inside it.
  const HWND text = GetWindow(frame, GW_CHILD);
  ASSERT_TRUE(text);
  RECT inner{};
  GetWindowRect(text, &inner);
  // Converts from screen coordinates to those of the frame. A RECT is laid out as two points,
  // hence the count of 2.
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&inner), 2);
  const CSize size = l_KYTDialog::SizeOfText("Framed", l_KYTDialog::hFont, 0);
  EXPECT_EQ(SizeOf(*label), CSize(size.cx + 4, size.cy + 4));
  EXPECT_EQ(CRect(inner), CRect(CPoint(2, 2), size));
  delete dialog;
}

TEST(OlderLabelTest, AnIconGivenToAShownLabelReplacesItsTitle) {
  // The icon is found by its bare name "Present" in the folder that KYTGraphicPath gives, so the
  // file must be there before the label asks for it.
  WriteTempFile("icons/Present.bmp", PaletteBmp());
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"},
                     {"KYTGraphicPath", (TempFolder() / "icons").string()});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Icon");
  label->SetTitle("A title that the icon replaces");
  Show(*dialog);

  label->SetIconName("Present");
  Idle();
  EXPECT_EQ(SizeOf(*label), CSize(16, 16));
  // The size is settled after Idle, but the drawing may reach the screen later, so the pixel is
  // polled.
  EXPECT_TRUE(WaitUntil([&] { return PixelAt(Place(*label, POINT{8, 8})) == RGB(255, 0, 0); }));
  delete dialog;
}

// A separator owns its window, which a copy would share and delete twice.
static_assert(!std::is_copy_assignable_v<l_KYTDlgSeparator> && !std::is_copy_constructible_v<l_KYTDlgSeparator>);

class SeparatorTest : public DialogBoxTest {
 protected:
  // The grid layout is needed for the constraints that place the line below the button.
  SeparatorTest() : DialogBoxTest(KYTDlgGridLayout) {}
};

TEST_F(SeparatorTest, ASeparatorIsHorizontalUnlessOnlyVerticalIsAsked) {
  // Horizontal wins when both directions are given, and is also the default when neither is.
  const std::pair<KYTULONG64, bool> cases[] = {{0, true},
                                               {KYTDlgCtrHorizontal, true},
                                               {KYTDlgCtrHorizontal | KYTDlgCtrVertical, true},
                                               {KYTDlgCtrVertical, false}};
  for (const auto& [style, horizontal] : cases) {
    const auto* separator = new KYTDlgSeparator(dialog, "Separator", style);
    EXPECT_EQ(separator->GetLetterObject()->HasStyle(KYTDlgCtrHorizontal), horizontal) << style;
  }
}

TEST_F(SeparatorTest, AHorizontalLineIsAShadowWithAHighlightBelowItShiftedByOne) {
  auto* above = new KYTDlgPushButton(dialog, "Above");
  above->SetTitle("A button above the line");
  above->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft);
  auto* separator = new KYTDlgSeparator(dialog, "Line");
  // Attached on both sides, the line stretches to the width of its column, which the button above
  // provides.
  separator->SetGridConstraints(1, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  Show(*dialog);

  const CSize size = SizeOf(*separator);
  ASSERT_EQ(size.cy, 2);
  // The points sampled below are counted from both ends, so a very short line would make them fall
  // together.
  ASSERT_GT(size.cx, 10);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(PixelAt(Place(*separator, POINT{0, 0})), shadow);
  // Each row is one pixel shorter than the window. At a width of 100 the shadow covers columns 0
  // to 98 of the upper row, and the highlight columns 1 to 99 of the lower one.
  EXPECT_EQ(PixelAt(Place(*separator, POINT{size.cx - 2, 0})), shadow);
  EXPECT_NE(PixelAt(Place(*separator, POINT{size.cx - 1, 0})), shadow);
  EXPECT_NE(PixelAt(Place(*separator, POINT{0, 1})), highlight);
  EXPECT_EQ(PixelAt(Place(*separator, POINT{1, 1})), highlight);
  EXPECT_EQ(PixelAt(Place(*separator, POINT{size.cx - 1, 1})), highlight);
}

}  // namespace
}  // namespace wexlorn::test
