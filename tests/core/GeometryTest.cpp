/*
 * Checks the rules for the place and size of widgets: what is refused, when a position counts as
 * changed, how large a side may get, and how wide a dialog's margin is. The first tests call the
 * letter directly and read back what it stored, with no native window measured. The later ones
 * show real dialogs and compare the result with the 16-bit limit of 32767 or with font metrics
 * taken from the screen.
 */
#include <string>

#include "tests/core/ProbeTest.h"
#include "tests/support/Child.h"
#include "wexlorn/controls/KYTDlgLabel.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/windows/KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using GeometryTest = ProbeTest;

TEST_F(GeometryTest, PositionAndSizeAreRefusedSeparately) {
  l_KYTDialog& letter = *control->GetLetterObject();
  const auto stored = [&] {
    return CRect(CPoint(letter.GetRectX(), letter.GetRectY()), CSize(letter.GetRectWidth(), letter.GetRectHeight()));
  };
  // The height comes before the width. A height of 0 refuses the size, which stays 80 by 30, but
  // the position is still taken; in the next call it is the other way round.
  letter.SetRectDimensions(10, 10, 0, 50, false, true);
  EXPECT_EQ(stored(), CRect(CPoint(10, 10), CSize(80, 30)));
  letter.SetRectDimensions(32768, 0, 40, 200, false, true);
  EXPECT_EQ(stored(), CRect(CPoint(10, 10), CSize(200, 40)));

  DPOS position;
  // The far edge counts: 32667 + 100 is 32767 and passes, one more does not.
  EXPECT_TRUE(letter.TranslateCoordinates({32667, 0, 100, 1}, position));
  EXPECT_FALSE(letter.TranslateCoordinates({32668, 0, 100, 1}, position));
}

TEST_F(GeometryTest, TheInitialPositionIsTakenAgainOnlyAmongBrothers) {
  l_KYTDialog& letter = *control->GetLetterObject();
  const auto movesToInitialPosition = [&] {
    // Clears earlier changes, so that the flag speaks only for the call below.
    letter.ResetUpdateState();
    letter.SetRectDimensions(1, 1, 30, 80, false, true);
    return letter.CheckUpdateStateFlag(l_KYTDialog::Change::Position);
  };
  ASSERT_TRUE(movesToInitialPosition());
  EXPECT_FALSE(movesToInitialPosition());
  new ProbeWidget(box, "Brother");
  // The coordinates are the same as before; having a brother is what makes the position count as
  // changed again.
  EXPECT_TRUE(movesToInitialPosition());
}

TEST_F(GeometryTest, AControlWhoseTitleIsWiderThanAWindowCanBeKeepsASizeThatAWindowCanHave) {
  constexpr int kLargestSide = 32767;
  // Even at one pixel a letter, 40000 letters are wider than 32767.
  const KYTUnicodeString title(std::wstring(40000, L'W'));
  auto* dialog = new KYTDlgDialog(application.get(), "Wide", KYTDlgWndNoButton);
  KYTDialog* const controls[] = {new KYTDlgPushButton(dialog, "Button"), new KYTDlgLabel(dialog, "Label")};
  for (KYTDialog* made : controls) made->SetTitle(title);
  Show(*dialog);
  for (KYTDialog* made : controls) {
    SCOPED_TRACE(made->GetLetterObject()->GetCharType());
    const l_KYTDialog& letter = *made->GetLetterObject();
    // The lower bound shows that the width was cut down to the limit and not simply refused, which
    // would leave a small one.
    EXPECT_GT(letter.GetRectWidth(), kLargestSide / 2);
    EXPECT_LE(letter.GetRectWidth(), kLargestSide);
    EXPECT_LE(letter.GetRectHeight(), kLargestSide);
  }
  delete dialog;
}

// Dialog units are those of the font that the library has when it is loaded, the system's variable-pitch font, and not
// of the message font that start-up chooses for the display scale.
TEST_F(GeometryTest, TheMarginOfADialogBoxIsInUnitsOfTheFontAtLoadAtAnyScale) {
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "150"});
  auto* dialog = new KYTDlgDialog(application.get(), "Margins", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("Inside");
  Show(*dialog);

  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, GetStockObject(ANSI_VAR_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  // The font must be put back before the screen's context is released.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  POINT corner{};
  MapWindowPoints(HandleOf(*label), HandleOf(*dialog), &corner, 1);
  // The products are divided last and cut to whole pixels: an average width of 6 gives 48 / 5 = 9,
  // and a height of 16 gives 128 / 13 = 9.
  EXPECT_EQ(CSize(corner.x, corner.y), CSize(2 * 4 * metrics.tmAveCharWidth / 5, 2 * 4 * metrics.tmHeight / 13));
}

}  // namespace
}  // namespace wexlorn::test
