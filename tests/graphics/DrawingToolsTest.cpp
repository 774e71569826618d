/*
 * Draws with the library's tools into small canvases and real windows, and checks the pixels. Draw
 * runs a function on a fresh canvas and reads it back as rows of letters, which a legend ties to
 * colours, so that an expected picture can stand in the test as text. The window tests nest
 * patches that paint one rectangle each, then look at the screen, at a device context or at its
 * clip region. What a test changes in the system colours, the fixture puts back.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "platform/wnd/CClientDC.h"
#include "tests/graphics/Sketch.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/ImageTiling.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusColor.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusLineDrawer.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using Graphics = l_KYTDlgGdiplusGraphics;
using Tools = l_KYTDlgDrawingTools;

// A COLORREF keeps red in its lowest byte, as GetPixel returns it; an ARGB value keeps blue there.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class DrawingToolsTest : public testing::Test {
 protected:
  static Sketch Draw(int width, int height, const std::function<void(Graphics&)>& draw,
                     const Legend& legend = kPrimaries) {
    Canvas canvas(width, height);
    {
      // The graphics is destroyed before the canvas is read, as GDI+ may hold drawing back until
      // then.
      Graphics graphics(&canvas);
      draw(graphics);
    }
    return canvas.Read(legend);
  }

  /// Gives each system colour of a border a value of its own, since a theme may have several alike.
  Legend BorderColours() {
    const std::map<char, int> indices = {{'H', COLOR_BTNHIGHLIGHT}, {'l', COLOR_3DLIGHT}, {'s', COLOR_BTNSHADOW},
                                         {'D', COLOR_3DDKSHADOW},   {'f', COLOR_BTNFACE}, {'W', COLOR_WINDOWFRAME}};
    Legend legend = {{'.', 0}};
    for (const auto& [letter, index] : indices) {
      // The theme's colour has to be saved before SetSysColors replaces it for the whole desktop.
      _themeColours[index] = GetSysColor(index);
      // The letter's own code serves as the red value, so 'H' becomes RGB(72, 0, 0) and no two
      // letters share a colour.
      const COLORREF colour = RGB(letter, 0, 0);
      SetSysColors(1, &index, &colour);
      legend[letter] = l_KYTDlgGdiplusColor(colour).GetValue();
    }
    return legend;
  }

  // Done in the destructor so that the user's colours return even when a test stops at a failed
  // assertion. A test that never asked for the border colours has nothing to restore.
  ~DrawingToolsTest() override {
    for (const auto& [index, colour] : _themeColours) SetSysColors(1, &index, &colour);
  }

 private:
  // As a member it exists before the test body starts and outlives the canvases and bitmaps made
  // there.
  l_KYTDlgGdiplus _guard;
  std::map<int, COLORREF> _themeColours;
};

TEST_F(DrawingToolsTest, BordersPutEachSystemColourInItsPlace) {
  const Legend legend = BorderColours();
  const CRect whole(0, 0, 6, 5);
  // Two pixels wide and one high: it is the hollow that remains when the border is drawn around
  // the rectangle. Two lines on each side then fill the 6 x 5 canvas, and one line leaves its edge
  // empty. With the whole canvas as the rectangle, the border goes inside.
  const CRect middle(2, 2, 4, 3);
  const Gdiplus::Rect all(0, 0, 6, 5);
  // DrawFrameRect is two outlines of one pixel: the highlight lies one pixel right and down, and
  // the shadow covers it where they cross.
  const std::pair<std::function<void(Graphics&)>, Sketch> cases[] = {
      {[&](Graphics& g) { g.Draw3DRect(whole, true, false); }, {"HHHHHD", "HlllsD", "Hl..sD", "HssssD", "DDDDDD"}},
      {[&](Graphics& g) { g.Draw3DRect(middle, false, true); }, {"DDDDDD", "DssssH", "Ds..lH", "DslllH", "DHHHHH"}},
      {[&](Graphics& g) { g.DrawHalf3DRect(middle, false); }, {"......", ".sssH.", ".s..H.", ".HHHH.", "......"}},
      {[&](Graphics& g) { g.DrawFrameRect(whole, true); }, {"sssss.", "sHHHsH", "sH..sH", "sssssH", ".HHHHH"}},
      {[&](Graphics& g) { Tools::Draw3DRect(&g, all, false, false); },
       {"HHHHHW", "HfffsW", "Hf..sW", "HssssW", "WWWWWW"}},
      {[&](Graphics& g) { Tools::Draw3DRect(&g, all, true, false); },
       {"WWWWWf", "WsssHf", "Ws..Hf", "WHHHHf", "ffffff"}},
  };
  for (const auto& [draw, expected] : cases) EXPECT_EQ(Draw(6, 5, draw, legend), expected);
}

TEST_F(DrawingToolsTest, AnOutlineRespectsTheClipAndLeavesItAsItWas) {
  const auto draw = [](Graphics& g) {
    g.SetClip(Gdiplus::Rect(0, 0, 4, 4));
    // The outline runs around the rectangle, in columns 0 and 4 and rows 0 and 3, and the clip
    // cuts off column 4. The fill that follows would also reach column 4, so its absence there
    // shows that DrawRect kept the clip.
    g.DrawRect(CRect(1, 1, 4, 3), 1, kRed, false);
    g.FillRect(CRect(2, 1, 5, 2), kBlue | 0x02000000);
  };
  EXPECT_EQ(Draw(5, 4, draw), (Sketch{"rrrr.", "r.bb.", "r....", "rrrr."}));
}

TEST_F(DrawingToolsTest, AFocusBandIsDottedAndHollow) {
  const Sketch sketch = Draw(12, 10, [](Graphics& g) { Tools::DrawFocusRect(&g, {0, 0, 12, 10}, true); });
  EXPECT_EQ(sketch[2], "............");
  // The band lies three pixels inside the rectangle. Its dots may start on either of two
  // neighbouring columns, so both patterns pass.
  EXPECT_THAT(sketch[3], testing::AnyOf("...#.#.#....", "....#.#.#..."));
  EXPECT_EQ(sketch[4].substr(4, 4), "....");
}

TEST_F(DrawingToolsTest, TheLineDrawerGoesOnFromItsLastPoint) {
  const auto draw = [](Graphics& g) {
    // In this mode pixel centres have whole coordinates, so a thin line at x = 4 covers column 4
    // alone.
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
    l_KYTDlgGdiplusLineDrawer pen(&g);
    pen.MoveTo(1, 0);
    pen.LineTo(4, 0);
    pen.SetColor(Gdiplus::Color::Red);
    // There is no MoveTo before this line, so it starts at (4, 0), where the last one ended, and
    // only this one is red.
    pen.LineTo(4, 3);
  };
  const Sketch sketch = Draw(5, 4, draw);
  EXPECT_EQ(sketch[0].substr(2, 2), "##");
  EXPECT_EQ(sketch[2], "....r");
}

TEST_F(DrawingToolsTest, SlicedImagesStretchOnlyTheirMiddle) {
  Canvas image({"rrggbb", "rrggbb", "wwbbww", "wwbbww", "bbggrr", "bbggrr"});
  // Each block of the image is 2 x 2. The corners keep that size in the 12 x 12 target and the
  // middle grows from 2 to 8 pixels. The samples skip most pixels near the seams, where stretching
  // may mix colours.
  const Sketch nine =
      Draw(12, 12, [&](Graphics& g) { Tools::DrawNineBlocksImage(&g, &image, 2, 2, 2, 2, {0, 0, 12, 12}); });
  EXPECT_EQ(nine[0].substr(0, 2) + nine[0][5] + nine[0].substr(10), "rrgbb");
  EXPECT_EQ(nine[5].substr(0, 1) + nine[5][5] + nine[5][10], "wbw");
  EXPECT_EQ(nine[11].substr(0, 2) + nine[11].substr(10), "bbrr");

  Canvas row(Sketch{"rrggb"});
  Canvas column({"r", "g", "g", "b", "b"});
  const auto three = [](Canvas& source, int first, int second, bool vertical, int expected) {
    const Gdiplus::Rect to(0, 0, vertical ? 1 : 7, vertical ? 7 : 1);
    return Draw(to.Width, to.Height, [&](Graphics& g) {
      EXPECT_EQ(Tools::DrawThreeBlocksImage(&g, &source, first, second, vertical, to), expected);
    });
  };
  // Two pixels of red and one of blue keep their size, and the two green ones stretch over columns
  // 2 to 5. Column 5, next to the seam, may have any colour.
  EXPECT_THAT(three(row, 2, 1, false, 1)[0], testing::MatchesRegex("rrggg.b"));
  const Sketch tall = three(column, 1, 2, true, 1);
  EXPECT_EQ(tall[0] + tall[2] + tall[5] + tall[6], "rgbb");
  // The end blocks take 2 + 3 of the five pixels and leave no middle to stretch, so the call
  // returns 0 and draws nothing.
  EXPECT_EQ(three(row, 2, 3, false, 0), Sketch{"......."});
}

TEST_F(DrawingToolsTest, SlicesMeetWithoutASeamAtAnyWidth) {
  Canvas image(Sketch(20, std::string(36, 'r')));
  // The target is as high as the image, so only the width is stretched, by a different ratio in
  // each round. A seam would show in row 10 as a pixel that is not pure red.
  for (int width = 40; width < 420; width += 7) {
    const Sketch face =
        Draw(width, 20, [&](Graphics& g) { Tools::DrawNineBlocksImage(&g, &image, 9, 9, 9, 9, {0, 0, width, 20}); });
    EXPECT_EQ(face[10], std::string(width, 'r')) << width;
  }
}

TEST_F(DrawingToolsTest, TheLastTilesAreCut) {
  Canvas image({"wrg", "wb#"});
  // The tile is the 2 x 2 part of the image from column 1, "rg" over "b#". The target of 5 x 3
  // holds two and a half tiles across and one and a half down.
  EXPECT_EQ(
      Draw(6, 3, [&](Graphics& g) { EXPECT_EQ(TileImageInRect(&g, &image, 1, 0, 5, 3, 1, 0, 2, 2), Gdiplus::Ok); }),
      (Sketch{".rgrgr", ".b#b#b", ".rgrgr"}));
  // A tile of zero width could never fill the target, so it is an error.
  Draw(1, 1,
       [&](Graphics& g) { EXPECT_EQ(TileImageInRect(&g, &image, 0, 0, 1, 1, 0, 0, 0, 2), Gdiplus::GenericError); });
}

TEST_F(DrawingToolsTest, APreTiledImageRepeatsTheTintedSource) {
  Canvas source({"rb", "wg"});
  source.SetPixel(1, 1, Gdiplus::Color(10, 128, 128, 128));
  Gdiplus::Bitmap* made = nullptr;
  PaintPreTiledImage(Gdiplus::Color(0, 0, 128, 255), &source, made);
  // The caller owns the bitmap that comes back through the pointer.
  const std::unique_ptr<Gdiplus::Bitmap> tiled(made);
  ASSERT_TRUE(tiled);
  EXPECT_EQ(tiled->GetWidth(), 20u);
  Gdiplus::Color pixel;
  tiled->GetPixel(19, 19, &pixel);
  // The source repeats every two pixels, so (19, 19) shows its pixel (1, 1) and (4, 6) its red
  // pixel (0, 0). Both values fit a + b - 2ab / 255 in each channel: green 128 with 128 gives 127,
  // and 0 with 128 gives 128. The result is opaque although source and tint are not.
  EXPECT_EQ(pixel.GetValue(), 0xFF807F7F);
  tiled->GetPixel(4, 6, &pixel);
  EXPECT_EQ(pixel.GetValue(), 0xFFFF80FF);
}

TEST_F(DrawingToolsTest, ADisabledColourIsALightGreyOfTheSameAlpha) {
  Gdiplus::Color colour(40, 255, 0, 0);
  Tools::MakeDisabledColor(colour);
  // 170 fits the mean of the channels, 85, moved halfway to white: (85 + 255) / 2.
  EXPECT_EQ(colour.GetValue(), Gdiplus::Color(40, 170, 170, 170).GetValue());
}

/// A window of the library that paints one patch, and nothing else.
class Patch : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  // Without a parent the window is a popup, placed in screen coordinates. The default patch is
  // empty, so such a window adds no pixels of its own.
  Patch(CWnd* parent, const CRect& place, bool transparent, const CRect& patch = {}, COLORREF colour = 0)
      : l_KYTDlgMfcCommonClass(nullptr), _patch(patch), _colour(colour) {
    CreateEx(0, GetWindowClassName(0), L"", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, place, parent);
    MarkWindowTransparent(HandleOf(this), transparent);
  }

 protected:
  bool PrintHook(HDC dc) override {
    CDC(dc).FillSolidRect(_patch, _colour);
    return true;
  }

 private:
  CRect _patch;
  COLORREF _colour;
};

TEST_F(DrawingToolsTest, ATransparentChildShowsItsParentOverItsGrandparent) {
  l_KYTInteractiveApplication::LookY2 = true;
  // Parents are declared before their children, so the children are destroyed first.
  Patch top(nullptr, {100, 100, 300, 300}, false, {0, 0, 200, 200}, kRed);
  Patch parent(&top, {20, 20, 120, 120}, true, {30, 30, 40, 40}, kBlue);
  const Patch child(&parent, {25, 25, 75, 75}, true);
  const HWND window = CWnd::HandleOf(&child);
  EXPECT_EQ(PixelAt({window, {4, 4}}), kRed);
  // The child starts at (25, 25) in its parent, so the blue patch from 30 to 40 covers 5 to 14
  // here. Its right and bottom edges are exclusive, hence red again at 15.
  EXPECT_EQ(PixelAt({window, {5, 5}}), kBlue);
  EXPECT_EQ(PixelAt({window, {15, 15}}), kRed);
}

TEST_F(DrawingToolsTest, AnOpaqueChildGetsTheButtonFaceExceptInTheY2Look) {
  Patch top(nullptr, {100, 100, 300, 300}, false);
  const Patch child(&top, {20, 20, 120, 120}, false);
  // Paint messages still waiting are handled first, as they could later draw over what the test
  // puts in the window.
  PumpMessages();
  const CClientDC dc(&child);
  for (const bool y2 : {true, false}) {
    l_KYTInteractiveApplication::LookY2 = y2;
    // Filled with red again in each round, so that the button face cannot be left over from an
    // earlier one.
    dc.FillSolidRect(child.GetClientRect(), kRed);
    EXPECT_EQ(Tools::DrawParentBackground(CWnd::HandleOf(&child), dc), y2 ? 0 : 1);
    EXPECT_EQ(GetPixel(dc, 50, 50), y2 ? kRed : GetSysColor(COLOR_BTNFACE));
  }
  // The Y2 look is off by now, so the 0 comes from the missing parent.
  EXPECT_EQ(Tools::DrawParentBackground(CWnd::HandleOf(&top), dc), 0);
}

TEST_F(DrawingToolsTest, OnlyWhatShowsOfOpaqueDescendantsIsClipped) {
  Patch top(nullptr, {100, 100, 300, 300}, false);
  Patch frame(&top, {20, 20, 80, 80}, true);
  const Patch overflowing(&frame, {40, 40, 100, 100}, false);
  const Patch hidden(&top, {150, 0, 200, 50}, false);
  ShowWindow(CWnd::HandleOf(&hidden), SW_HIDE);
  const CClientDC dc(&top);
  Tools::ClipOpaqueDescendants(CWnd::HandleOf(&top), dc);
  // The opaque window starts at 20 + 40 = 60 in the top one and its frame ends at 80, so just 60
  // to 79 is cut out. The transparent frame itself and the hidden window stay paintable.
  EXPECT_FALSE(PtVisible(dc, 60, 60));
  for (const POINT free : {POINT{59, 59}, POINT{80, 80}, POINT{160, 10}}) EXPECT_TRUE(PtVisible(dc, free.x, free.y));
}

TEST_F(DrawingToolsTest, AWindowIsTiledFromOutsideItsTopLeft) {
  Patch window(nullptr, {100, 100, 110, 110}, false);
  PumpMessages();
  Canvas image({"rrbb", "rrbb", "wwww", "wwww"});
  CClientDC dc(&window);
  ShowTiledImage(&dc, &image, &window);
  // Tiles of four pixels that start at (-2, -2) put their red corner at (2, 2) and blue at (9, 7).
  // Tiles from (0, 0) would make (2, 2) white.
  EXPECT_EQ(GetPixel(dc, 2, 2), kRed);
  EXPECT_EQ(GetPixel(dc, 9, 7), kBlue);
}

}  // namespace
}  // namespace wexlorn::test
