/*
 * Renders small SVG documents through the library and compares single pixels and sizes of the
 * bitmaps with what the markup asks for. A test builds its markup with Svg, Render writes it to a
 * temporary file and hands that to the renderer, and ExpectPixels or SizeOf judges the result,
 * where an empty Image means that the renderer refused. The fixture switches SVG support on and
 * keeps GDI+ running around each of its tests. The later tests feed the renderer oversized,
 * looping and damaged input, and mostly ask that it returns and still gives a usable answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/GdiPlus.h"
#include "tests/support/Rig.h"
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"

namespace {

using namespace wexlorn::test;
using Image = std::unique_ptr<Gdiplus::Bitmap>;

// Colours are 0xAARRGGBB, as Gdiplus::Color::GetValue gives them, so kClear is fully transparent
// and not white.
constexpr uint32_t kClear = 0, kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
const std::string kSquare = "<rect width='16' height='16' fill='red'/>";
// The first stop has no offset and counts as 0, and the second has its colour in a style, so
// gradients built from this test both ways of writing a stop.
const std::string kRedToBlue = "<stop stop-color='red'/><stop offset='100%' style='stop-color:blue'/>";

std::string Svg(const std::string& body, const std::string& root = "width='16' height='16'") {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " + root + ">" + body +
         "</svg>";
}

std::string Repeated(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

// Each call writes icon.svg anew. A width or height of 0 leaves that side to the document, and the
// returned Image owns the bitmap.
Image Render(const std::string& file, double scale = 1, int width = 0, int height = 0) {
  return Image(KYTDlgSVGRenderer::RenderSVGFile(WriteTempFile("icon.svg", file).c_str(), scale, width, height));
}

std::string SizeOf(const Image& image) {
  return image ? std::to_string(image->GetWidth()) + "x" + std::to_string(image->GetHeight()) : "none";
}

struct Probe {
  int x, y;
  uint32_t argb;
};

// Each of the four channels may be off by 6, which allows for rounding in blending: where red 0x8F
// is expected, 0x89 to 0x95 pass. A missing image ends this function, but not the test that called
// it.
void ExpectPixels(const Image& image, const std::vector<Probe>& probes) {
  constexpr int kTolerance = 6;
  ASSERT_TRUE(image);
  for (const auto& [x, y, argb] : probes) {
    Gdiplus::Color found;
    image->GetPixel(x, y, &found);
    bool close = true;
    for (const int shift : {0, 8, 16, 24}) {
      close &=
          std::abs(static_cast<uint8_t>(found.GetValue() >> shift) - static_cast<uint8_t>(argb >> shift)) <= kTolerance;
    }
    EXPECT_TRUE(close) << x << "," << y << std::hex << " is " << found.GetValue() << ", not " << argb;
  }
}

class SvgTest : public testing::Test {
 protected:
  SvgTest() {
    // Without this variable the renderer has no SVG support, and each test of the fixture would
    // get no image.
    SetEnvironmentVariableW(L"KYTDlgSVGSupport", L"1");
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&_token, &input, nullptr);
  }
  // The images must be gone by now, since GDI+ objects may not outlive the shutdown. They are
  // locals or temporaries of the test bodies, which end before the fixture is destroyed.
  ~SvgTest() override { Gdiplus::GdiplusShutdown(_token); }

 private:
  ULONG_PTR _token = 0;
};

// Tries both edges of the allowed length: unset, empty and eight characters leave support off,
// seven turn it on. Each value has a child process to itself, so no state left by one case reaches
// the next.
TEST(SvgSwitchTest, NeedsOneToSevenCharacters) {
  const auto off = [] { EXPECT_FALSE(KYTDlgSVGRenderer::HasSVGSupport()); };
  RunInChild({.variables = {{"KYTDlgSVGSupport", std::nullopt}}}, off);
  RunInChild({.variables = {{"KYTDlgSVGSupport", ""}}}, off);
  RunInChild({.variables = {{"KYTDlgSVGSupport", "12345678"}}}, off);
  RunInChild({.variables = {{"KYTDlgSVGSupport", "1234567"}}}, [] { EXPECT_TRUE(KYTDlgSVGRenderer::HasSVGSupport()); });
}

TEST_F(SvgTest, StaysReleasedUntilRecreated) {
  EXPECT_TRUE(Render(Svg(kSquare)));
  KYTDlgSVGRenderer::ReleaseSVGSupport();
  EXPECT_FALSE(Render(Svg(kSquare)));
  // Also leaves support on for whatever runs later in the same process.
  KYTDlgSVGRenderer::InitSVGSupport(true);
  EXPECT_TRUE(Render(Svg(kSquare)));
}

// A size from the caller counts when both sides are given; otherwise the document's own size comes
// first, and the caller's fills in a side that the document lacks.
TEST_F(SvgTest, SizeComesFromTheCallerOrElseTheDocument) {
  const std::string icon = Svg("<rect x='8' y='8' width='8' height='8' fill='red'/>");
  EXPECT_EQ(SizeOf(Render(icon, 1.5)), "24x24");
  // At scale 1.5 the square's edge at 8 moves to 12, so pixel 11 is still clear and pixel 12 is
  // red.
  ExpectPixels(Render(icon, 1.5), {{11, 11, kClear}, {12, 12, kRed}, {23, 23, kRed}});
  EXPECT_EQ(SizeOf(Render(icon, 2, 22, 22)), "44x44");
  // The drawing is stretched from 16 to 44 pixels, a factor of 2.75, which puts the edge at 22.
  ExpectPixels(Render(icon, 2, 22, 22), {{21, 21, kClear}, {43, 43, kRed}});
  // The 30 is ignored because the document has a width. 10.9 is cut to 10 before it is doubled to
  // 20, and 6pt are 8 pixels, doubled to 16.
  EXPECT_EQ(SizeOf(Render(Svg("", "width='10.9px' height='6pt'"), 2, 30, 0)), "20x16");
  // Here the document has no width, so the caller's 30 is used beside the document's height.
  EXPECT_EQ(SizeOf(Render(Svg("", "height='8'"), 1, 30, 0)), "30x8");
  // None of these gives a usable size: a viewBox alone is not one, percentages have nothing to
  // refer to, and the last two are too large.
  for (const char* root : {"viewBox='0 0 16 16'", "width='100%' height='100%'", "width='1e30' height='9'",
                           "width='60000' height='60000'"}) {
    EXPECT_FALSE(Render(Svg(kSquare, root))) << root;
  }
  // 16 times 0.01 is less than a pixel, so there is nothing to make a bitmap of.
  EXPECT_FALSE(Render(icon, 0.01));
  EXPECT_FALSE(KYTDlgSVGRenderer::RenderSVGFile(nullptr, 1, 16, 16));
  EXPECT_FALSE(KYTDlgSVGRenderer::RenderSVGFile(L"missing.svg", 1, 16, 16));
}

// Each body is drawn on a canvas of 16 by 16, and its probes sit where a wrong reading would show.
// Group opacity, for one, applies to the finished group: blue over red at .5 gives 0x800000FF,
// with no red shining through. A fill-opacity of .5 on the blue alone gives the mixture
// 0xFF800080.
TEST_F(SvgTest, DrawsEachFeature) {
  // Both squares run clockwise. The middle therefore has a winding number of 2, which is filled by
  // default and left open under evenodd.
  const std::string rings = "d='M0 0H16V16H0Z M4 4h8v8h-8z'/>";
  // Takes its paint from whichever gradient a case names g. Colours are reckoned at pixel centres:
  // in a gradient from x 4 to x 12, pixel 7 lies at (7.5 - 4) / 8 = 0.4375, so red is 0.5625 *
  // 255, or 0x8F, and blue 0x70. With reflect over a length of 8, row 15 lies at 1.9375, which
  // folds back to 0.0625 and looks like row 0.
  const std::string shaded = "<rect width='16' height='16' fill='url(#g)'/>";
  // Some cases worked out. A rect from x .5 with a width of 50% ends at 8.5, so pixel 0 is half
  // covered and has alpha 0x80. In the arc "0116" the flags 0 and 1 run into the number 16, and
  // its radius of 1 grows to the 8 needed to span the ends. After "oops" the rest of a path is
  // dropped, but what came before is drawn. A viewBox of 2 by 1 fills 16 by 8 pixels, centred on
  // rows 4 to 11 unless preserveAspectRatio moves it.
  const struct {
    std::string body;
    std::vector<Probe> probes;
  } cases[] = {
      {"<rect x='.5' width='50%' height='16'/>", {{0, 4, 0x80000000}, {7, 4, kBlack}, {9, 4, kClear}}},
      {"<rect width='16' height='16' rx='6' fill='#f00'/>", {{0, 0, kClear}, {15, 15, kClear}, {8, 0, kRed}}},
      {"<circle cx='8' cy='8' r='6' fill='rgb(0,0,100%)'/>", {{8, 3, kBlue}, {8, 12, kBlue}, {2, 2, kClear}}},
      {"<ellipse cx='8' cy='8' rx='8' ry='3' fill='Teal'/>", {{2, 8, 0xFF008080}, {8, 3, kClear}}},
      {"<polygon points='0,0 16,0 0,16' fill='#0000ff80'/>", {{3, 3, 0x800000FF}, {12, 12, kClear}}},
      {"<polyline points='2,2 14,2 14,14' fill='none' stroke='red' stroke-width='2'/>",
       {{8, 1, kRed}, {14, 1, kRed}, {8, 8, kClear}}},
      {"<line x1='4' x2='12' y1='8' y2='8' stroke='red' stroke-width='4'/>", {{4, 6, kRed}, {3, 8, kClear}}},
      {"<path d='M4 8h8' stroke='red' stroke-width='4' stroke-linecap='square'/>", {{2, 6, kRed}, {1, 8, kClear}}},
      {"<path d='M4 16V4H16' fill='none' stroke='red' stroke-width='8' stroke-linejoin='bevel'/>",
       {{0, 0, kClear}, {3, 3, kRed}}},
      {"<path d='M4 16V4H16' fill='none' stroke='red' stroke-width='8' stroke-linejoin='round'/>",
       {{0, 0, kClear}, {3, 3, kRed}}},
      {"<rect x='2' y='2' width='12' height='12' fill='blue' stroke='red' stroke-width='2'/>",
       {{1, 1, kRed}, {8, 8, kBlue}}},
      {"<path d='M2 0v16' stroke='red' transform='scale(4 1)'/>", {{6, 8, kRed}, {9, 8, kRed}, {10, 8, kClear}}},
      {"<path " + rings, {{8, 8, kBlack}}},
      {"<path fill-rule='evenodd' " + rings, {{8, 8, kClear}, {2, 2, kBlack}}},
      {"<path d='m8,8 8-0 0+.8e1-8.0.0z oops M0 0H8V8'/>", {{9, 14, kBlack}, {6, 1, kClear}}},
      {"<path d='M0 8C0 0 8 0 8 8s8 8 8 0'/>", {{4, 4, kBlack}, {9, 10, kBlack}, {12, 4, kClear}}},
      {"<path d='M0 8Q4 0 8 8t8 0'/>", {{4, 5, kBlack}, {4, 2, kClear}, {12, 10, kBlack}}},
      {"<path d='M0 8a1 1 0 0116 0'/>", {{8, 1, kBlack}, {8, 10, kClear}}},
      {"<path d='M8 2A6 6 0 1 0 14 8L8 8'/>", {{4, 10, kBlack}, {10, 5, kClear}}},
      {"<path d='M8 2A6 6 0 0 1 14 8L8 8'/>", {{4, 10, kClear}, {11, 5, kBlack}}},
      {"<path d='M8 0A8 3 90 0 1 8 16'/>", {{9, 8, kBlack}, {12, 8, kClear}}},
      {"<g transform='translate(8) scale(2)'><rect width='2' height='2'/></g>", {{11, 3, kBlack}, {12, 3, kClear}}},
      {"<rect width='4' height='4' transform='rotate(90 8 8)'/>", {{14, 1, kBlack}, {1, 1, kClear}}},
      {"<rect width='4' height='8' transform='matrix(1 0 0 1 0 8),skewX(45)'/>", {{8, 14, kBlack}, {1, 14, kClear}}},
      {"<g fill='currentColor' color='blue'><rect width='8' height='8'/><rect x='8' width='8' height='8' fill='lime' "
       "style='x; fill : red'/></g>",
       {{4, 4, kBlue}, {12, 4, kRed}}},
      {"<g opacity='.5'>" + kSquare + "<rect width='8' height='8' fill='blue'/></g>",
       {{4, 4, 0x800000FF}, {12, 12, 0x80FF0000}}},
      {kSquare + "<rect width='8' height='8' fill='blue' fill-opacity='.5'/>", {{4, 4, 0xFF800080}}},
      {"<g display='none'>" + kSquare + "</g><g visibility='hidden'>" + kSquare + "</g><defs>" + kSquare + "</defs>",
       {{8, 8, kClear}}},
      {"<use xlink:href='#r' x='8' fill='red'/><defs><rect id='r' width='4' height='4'/></defs>",
       {{9, 1, kRed}, {1, 1, kClear}}},
      {"<symbol id='s' viewBox='0 0 1 1'><rect width='1' height='1'/></symbol><use href='#s' y='8' width='8' "
       "height='8'/>",
       {{7, 15, kBlack}, {0, 0, kClear}, {9, 9, kClear}}},
      {"<svg viewBox='10 10 2 1'><rect x='10' y='10' width='2' height='1'/></svg>", {{8, 3, kClear}, {0, 4, kBlack}}},
      {"<svg viewBox='0 0 2 1' preserveAspectRatio='xMinYMax'><rect width='2' height='1'/></svg>",
       {{8, 7, kClear}, {8, 15, kBlack}}},
      {"<switch><foreignObject/>" + kSquare + "<rect width='16' height='16'/></switch>", {{8, 8, kRed}}},
      {"<linearGradient id='g' x1='.25' x2='.75'>" + kRedToBlue + "</linearGradient>" + shaded,
       {{1, 8, kRed}, {7, 8, 0xFF8F0070}, {14, 8, kBlue}}},
      {"<linearGradient id='t'>" + kRedToBlue +
           "</linearGradient><linearGradient id='g' href='#t' x2='8' gradientUnits='userSpaceOnUse' "
           "gradientTransform='rotate(90)' spreadMethod='reflect'/>" +
           shaded,
       {{3, 0, 0xFFEF0010}, {3, 7, 0xFF1000EF}, {3, 15, 0xFFEF0010}}},
      {"<radialGradient id='g'>" + kRedToBlue + "</radialGradient>" + shaded, {{0, 0, kBlue}, {12, 8, 0xFF6F0090}}},
      {"<radialGradient id='g' fx='.25'>" + kRedToBlue + "</radialGradient>" + shaded, {{10, 8, 0xFF74008B}}},
      {"<rect width='16' height='16' fill='url(other.svg#g) blue'/>", {{8, 8, kBlue}}},
  };
  for (const auto& [body, probes] : cases) {
    // Names the markup in a failure, since all cases share the same check.
    SCOPED_TRACE(body);
    ExpectPixels(Render(Svg(body)), probes);
  }
}

// The root element may come after an XML declaration, a comment and a DOCTYPE that refers to an
// outside DTD, and a title is not drawn.
TEST_F(SvgTest, ReadsThePreambleOfDrawingPrograms) {
  ExpectPixels(
      Render("<?xml version='1.0' encoding='UTF-8'?>\n<!-- icon -->\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
             "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
             Svg("<title>Red</title>" + kSquare)),
      {{8, 8, kRed}});
}

TEST_F(SvgTest, RefusesWhatIsNoIcon) {
  EXPECT_FALSE(Render(""));
  EXPECT_FALSE(Render("<html width='16' height='16'/>"));
  // Well formed, but nested so deep that a reader calling itself for each level could run out of
  // stack.
  EXPECT_FALSE(Render(Svg(Repeated("<g>", 100'000) + Repeated("</g>", 100'000))));
  // Also well formed; its five million blanks alone make it too long.
  EXPECT_FALSE(Render(Svg(std::string(5'000'000, ' '))));
}

// What counts is that each render comes back in reasonable time, and that a shape which cannot be
// drawn does not cost the rest of the picture.
TEST_F(SvgTest, LoopsExplosionsAndWildNumbersAreHarmless) {
  RUN_WITH_VARIABLES({"WINEDEBUG", "-all"});
  std::string uses = "<defs><rect id='u0' width='4' height='4' opacity='.5'/>";
  std::string entities = "<!DOCTYPE svg [<!ENTITY e0 'ha'>";
  // Each level refers ten times to the one below. Followed to the end, u12 would draw u0 10^12
  // times and e12 would grow to as many copies of its text.
  for (int level = 1; level <= 12; ++level) {
    const std::string below = std::to_string(level - 1);
    uses += "<g id='u" + std::to_string(level) + "'>" + Repeated("<use href='#u" + below + "'/>", 10) + "</g>";
    entities += "<!ENTITY e" + std::to_string(level) + " '" + Repeated("&e" + below + ";", 10) + "'>";
  }
  // The result is not checked, as either a refusal or an image will do.
  Render(entities + "]>" + Svg("<g id='&e12;'/>"));
  for (const std::string& body : std::vector<std::string>{
           uses + "</defs><use href='#u12'/>",
           "<g id='a'><use href='#a'/><use href='#b'/></g><use id='b' href='#b'/>",
           "<linearGradient id='g' href='#g'/><rect width='4' height='4' fill='url(#g)'/>",
           "<path d='M0 0C1e38 1e38-1e38 3e38 1 1A1e-38 1e38 1e38 1 1 3e38 0' stroke='red'/>",
           "<circle r='1e9'/><path d='M0 0H1' stroke='red' stroke-width='1e30'/><circle r='1' transform='scale(0)'/>",
           "<path d='M1 1zL1 1z' stroke='red'/><circle r='1e30' transform='scale(1e-30 1e-8)' stroke='red'/>",
       }) {
    SCOPED_TRACE(body);
    // The red square comes first in the document, so its far corner shows both that an image was
    // made and that the body behind it did not spoil it.
    ExpectPixels(Render(Svg(kSquare + body)), {{15, 15, kRed}});
  }
}

TEST_F(SvgTest, DamagedFilesGiveNoImageOrAHarmlessOne) {
  RUN_WITH_VARIABLES({"WINEDEBUG", "-all"});
  const std::string sound = Svg("<radialGradient id='g' fx='.2'>" + kRedToBlue +
                                "</radialGradient><g id='a' transform='rotate(10 8 8)' opacity='.9'>"
                                "<path d='M1 1c2 3 4 5 6 1s1 2 3 4q1 1 2 5a3 4 10 1 0-5 2z' stroke='#123' "
                                "fill='url(#g)'/></g><use href='#a' x='2'/>");
  // The full length is never reached, so the closing tag of the root is always cut and no piece is
  // a complete document.
  for (std::size_t length = 0; length < sound.size(); length += 7)
    EXPECT_FALSE(Render(sound.substr(0, length))) << length;

  // Characters that mean something in numbers, paths or markup, and the byte 0xFF, which never
  // occurs in valid UTF-8.
  const std::string damage = "0123456789e-.#%<>&'( zMA\xFF";
  // Seeded by default, so the sequence of damage is the same in every run and a failure can be
  // repeated.
  std::minstd_rand random;
  for (int round = 0; round < 300; ++round) {
    std::string file = sound;
    // One to three bytes are replaced, depending on the round. The right side of the assignment is
    // evaluated first, so the character is drawn before its place.
    for (int hit = 0; hit <= round % 3; ++hit) file[random() % file.size()] = damage[random() % damage.size()];
    // The caller gives both sides, so damage to the document's own width or height cannot change
    // the size of an image.
    const std::string size = SizeOf(Render(file, 1, 16, 16));
    EXPECT_TRUE(size == "none" || size == "16x16") << file;
  }
}

}  // namespace
