/*
 * Tests the overlay that shows the cells of a container's grid, both what it reports about columns
 * and rows and what it paints. Blocks of known size are put into cells and the dialog box is
 * shown, because positions exist only after a layout; then the overlay is built on top and
 * queried. Painting goes into an in-memory picture in which pixels of the two overlay colours are
 * counted. The last test covers finding the object under a screen point.
 */
#include "tests/layout/LayoutTest.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/l_KYTDlgMfcContainerGrid.h"

namespace wexlorn::test {
namespace {

/// A white picture on which an overlay draws.
class Canvas {
 public:
  Canvas() : _dc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = kSide,
                      .biHeight = -kSide,
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB,
                      .biSizeImage = 0,
                      .biXPelsPerMeter = 0,
                      .biYPelsPerMeter = 0,
                      .biClrUsed = 0,
                      .biClrImportant = 0};
    void* bits = nullptr;
    _bitmap = CreateDIBSection(_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    _pixels = static_cast<DWORD*>(bits);
    SelectObject(_dc, _bitmap);
    std::fill(_pixels, _pixels + kSide * kSide, 0xFFFFFF);
  }
  ~Canvas() {
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(_dc);
    DeleteObject(_bitmap);
  }

  HDC Dc() const { return _dc; }
  /// How many pixels are of the red of the ticks, or of the purple of the full grid.
  int Count(COLORREF colour) const {
    // COLORREF keeps red in its lowest byte, the picture keeps blue there, so the bytes are
    // swapped: RGB(200, 0, 100) is looked for as 0xC80064.
    const DWORD wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    return static_cast<int>(std::count(_pixels, _pixels + kSide * kSide, wanted));
  }

 private:
  static constexpr int kSide = 400;
  HDC _dc;
  HBITMAP _bitmap = nullptr;
  DWORD* _pixels = nullptr;
};

constexpr COLORREF kTickRed = RGB(255, 0, 0);
constexpr COLORREF kGridPurple = RGB(200, 0, 100);

class ContainerGridTest : public DialogBoxTest {
 protected:
  ContainerGridTest() : DialogBoxTest(KYTDlgGridLayout) {}

  // The spans count columns first and then rows, whereas the place is given as line and then
  // column.
  Block* Put(KYTDialog* father, int line, int column, int width, int height, short xSpan = 1, short ySpan = 1) {
    auto* block = new Block(father, "Block", width, height);
    block->SetGridConstraints(static_cast<short>(line), static_cast<short>(column), xSpan, ySpan, KYTDlgGrid4Sides);
    return block;
  }
};

TEST_F(ContainerGridTest, ItKnowsWhereColumnsAndLinesLieAndWhichCellHoldsAPoint) {
  Put(dialog, 0, 0, 40, 20);
  Put(dialog, 0, 1, 60, 20);
  // Spans both columns, and its 100 equals 40 + 60, so it does not widen them.
  Put(dialog, 1, 0, 100, 30, 2);
  auto* inner = new KYTDlgFrame(dialog, "Inner", KYTDlgGridLayout | KYTDlgFraNoMargin);
  inner->SetGridConstraints(2, 0, 1, 1, KYTDlgGrid4Sides);
  Put(inner, 0, 0, 20, 20);
  Show(*dialog);

  l_KYTDlgMfcContainerGrid grid(dialog, 0);
  ASSERT_EQ(grid.GetColumnCount(), 2);
  ASSERT_EQ(grid.GetRowCount(), 3);
  // The right edge of the first column, less its width, is where the grid starts.
  const int left = grid.GetColumnPosition(0) - 40;
  EXPECT_GE(left, 0);
  EXPECT_EQ(grid.GetColumnPosition(1), left + 100);
  // Columns are known by their right edges, so index 2 is already out of range and answers -1.
  EXPECT_EQ(grid.GetColumnPosition(2), -1);
  EXPECT_EQ(grid.GetRowPosition(1) - grid.GetRowPosition(0), 20);
  // Rows are known by their top edges instead, and one index past the last row gives its bottom: 3
  // less 2 is the height of the last row, 20.
  EXPECT_EQ(grid.GetRowPosition(3) - grid.GetRowPosition(2), 20);

  int row = 0;
  int column = 0;
  // An x of 50 lies in the second column, which runs from 40 to 100, but the block there spans
  // both, so the answer is the column where it begins, 0.
  grid.GetRowColumn(left + 50, grid.GetRowPosition(1) + 5, row, column);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 0);
  grid.GetRowColumn(left - 5, grid.GetRowPosition(0) - 5, row, column);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(column, -1);
  EXPECT_NE(grid.GetGridFromDialog(inner), nullptr);
  EXPECT_EQ(grid.GetGridFromDialog(nullptr), nullptr);

  Canvas canvas;
  grid.Draw(CDC(canvas.Dc()));
  EXPECT_GT(canvas.Count(kTickRed), 0);
  // Both drawings go onto the same canvas, so purple has to be absent here for the later count to
  // prove anything about mode 1.
  EXPECT_EQ(canvas.Count(kGridPurple), 0);
  grid.SetGridShowMode(1);
  grid.Draw(CDC(canvas.Dc()));
  EXPECT_GT(canvas.Count(kGridPurple), 0);
}

TEST_F(ContainerGridTest, ARefreshFollowsAGridThatGrew) {
  Put(dialog, 0, 0, 40, 20);
  Put(dialog, 0, 1, 60, 20);
  Show(*dialog);
  l_KYTDlgMfcContainerGrid grid(dialog, 0);
  ASSERT_EQ(grid.GetColumnCount(), 2);
  Put(dialog, 1, 2, 30, 30);
  dialog->SetVisibility(KYTDlgHide);
  Show(*dialog);
  // The overlay was built when there were two columns. The dialog box is hidden and shown to lay
  // out the new block, and the grid is then computed anew before the counts are read.
  grid.ComputeGrid(1);
  EXPECT_EQ(grid.GetColumnCount(), 3);
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetColumnPosition(3), -1);
}

TEST_F(ContainerGridTest, ASingleColumnDrawsNothing) {
  Put(dialog, 0, 0, 40, 20);
  Put(dialog, 1, 0, 40, 20);
  Show(*dialog);
  l_KYTDlgMfcContainerGrid grid(dialog, 1);
  Canvas canvas;
  grid.Draw(CDC(canvas.Dc()));
  EXPECT_EQ(canvas.Count(kTickRed) + canvas.Count(kGridPurple), 0);
}

TEST_F(ContainerGridTest, ABoxLaidOutByTabsHasAColumnForEachVerticalTab) {
  auto* row = new KYTDlgFrame(dialog, "Row", KYTDlgFraNoMargin);
  row->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  new Block(row, "Left", 40, 20);
  new Block(row, "Right", 40, 20);
  Show(*dialog);
  l_KYTDlgMfcContainerGrid grid(row, 1);
  // The frame has no grid style. Its two blocks lie side by side, yet they count as a single
  // column and row, and so nothing is drawn even in mode 1.
  EXPECT_EQ(grid.GetColumnCount(), 1);
  EXPECT_EQ(grid.GetRowCount(), 1);
  EXPECT_EQ(grid.GetColumnPosition(1), -1);
  Canvas canvas;
  grid.Draw(CDC(canvas.Dc()));
  EXPECT_EQ(canvas.Count(kTickRed) + canvas.Count(kGridPurple), 0);
}

TEST_F(ContainerGridTest, TheHitObjectIsTheDeepestWidgetUnderThePoint) {
  auto* frame = new KYTDlgFrame(dialog, "Frame", KYTDlgGridLayout);
  frame->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  auto* inner = new KYTDlgFrame(frame, "Inner", KYTDlgGridLayout | KYTDlgFraNoTitle);
  inner->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  Put(inner, 0, 0, 50, 50);
  Show(*dialog);
  RECT rect;
  GetWindowRect(HandleOf(*inner), &rect);
  // Hit points are in screen coordinates. This one lies in both nested frames, and the inner one
  // wins; a point outside everything falls back to the object the search began with.
  CPoint inside(rect.left + 5, rect.top + 5);
  EXPECT_EQ(l_KYTDlgMfcContainerGrid::GetHitObject(dialog, inside), inner);
  CPoint outside(rect.right + 500, rect.bottom + 500);
  EXPECT_EQ(l_KYTDlgMfcContainerGrid::GetHitObject(dialog, outside), dialog);
  EXPECT_EQ(l_KYTDlgMfcContainerGrid::GetHitObject(nullptr, outside), nullptr);
}

}  // namespace
}  // namespace wexlorn::test
