/*
 * Checks which file the bitmap collection picks for a name, style, size and look, what it makes of
 * the pixels, and how it caches the result. Most tests write a few pictures into the fixture's
 * folder and compare the description or single pixels of the icon they get back. Tests that depend
 * on the start or end of an application, or on a replay, run in a child process. The last two feed
 * damaged and oversized files to both BMP and bitmap readers through ReadOnBothPaths.
 */
#include <cstring>
#include <memory>
#include <random>

#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"

// clang-format off
#include <psapi.h>
// clang-format on

namespace wexlorn::test {
namespace {

using ImageTest = IconFilesTest;
using testing::HasSubstr;

// The files differ in size, so the described size shows what was scaled: the small icon grows from
// 12 to 16, and the large one shrinks from 48 to 22 or 16, while files directly in the folder keep
// theirs. The extension in the request does not matter, and a look without a file of its own falls
// back to the plain one.
TEST_F(ImageTest, EachRequestGetsTheFileThatSuitsIt) {
  WritePng("I_Open.png", 16);
  WritePng("I_Open@2x.png", 32);
  WritePng("small/I_Open.png", 12);
  WritePng("I_OpenY2.png", 20);
  WritePng("large/I_Big.png", 48);
  WritePng("I_Odd@1x.png", 16);
  WritePng("I_Both.png", 16);
  Write("normal/I_Both.bmp", PaletteBmp());

  EXPECT_EQ(Describe(Icon("I_Open.bmp")), "I_Open.png 16x16");
  EXPECT_EQ(Describe(Icon("I_Open", BITMAP_STYLE_NORMAL, BITMAP_SIZE_SMALL)), "small/I_Open.png 16x16");
  EXPECT_EQ(Describe(Icon("I_Open", BITMAP_STYLE_NORMAL, BITMAP_SIZE_NORMAL, BITMAP_LOOK_Y2)), "I_OpenY2.png 20x20");
  EXPECT_EQ(Describe(Icon("I_Big")), "large/I_Big.png 22x22");
  EXPECT_EQ(Describe(Icon("I_Big", BITMAP_STYLE_NORMAL, BITMAP_SIZE_SMALL, BITMAP_LOOK_Y2)), "large/I_Big.png 16x16");
  EXPECT_EQ(Describe(Icon("I_Both")), "I_Both.png 16x16");
  // The file bears the suffix @1x, which the lookup does not accept for the plain name.
  EXPECT_FALSE(Icon("I_Odd"));
  // I_Open exists, so it is the style number that is refused.
  EXPECT_FALSE(Icon("I_Open", static_cast<BITMAP_STYLE>(6)));
}

TEST_F(ImageTest, TheShippedLookAnswersOnlyNamesThatTheHostsFoldersLackInEveryFormat) {
  Write("normal/CheckLock.bmp", PaletteBmp());
  // A BMP in the host's folder is enough to keep the shipped picture of that name out, whatever
  // its format.
  EXPECT_EQ(Describe(Icon("CheckLock")), "normal/CheckLock.bmp 16x16");
  const Ref<l_KYTDlgBitmap> shipped = Icon("CheckUnlock");
  ASSERT_TRUE(shipped);
  EXPECT_THAT(shipped->GetFilePath().ConvertToUTF8(), HasSubstr("resources"));
}

TEST_F(ImageTest, DenseDisplayTakesTheClosestScaledFileAndRendersSvgAtItsSize) {
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "150"}, {"KYTDlgSVGSupport", "1"});
  WritePng("I_Open.png", 16);
  WritePng("I_Open@2x.png", 32, kBluePixel);
  WritePng("normal/I_Open@3x.png", 48);
  Write("I_Drawn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
                          <rect x="8" width="8" height="16" fill="#00f"/></svg>)");

  // At 150 % a 16 pixel icon needs 24 pixels. The @2x file is the closest that is large enough,
  // and its blue, checked next, proves that the pixels came from it.
  ASSERT_EQ(Describe(Icon("I_Open")), "I_Open@2x.png 24x24");
  EXPECT_EQ(ArgbAt(Icon("I_Open")->GetGdiplusImage(), 12, 12), kBluePixel);
  ASSERT_EQ(Describe(Icon("I_Drawn")), "I_Drawn.svg 24x24");
  // The rectangle starts at x = 8 of 16, which is 12 of 24, so 10 is empty and 14 is blue.
  EXPECT_EQ(ArgbAt(Icon("I_Drawn")->GetGdiplusImage(), 10, 12), 0U);
  EXPECT_EQ(ArgbAt(Icon("I_Drawn")->GetGdiplusImage(), 14, 12), kBluePixel);
}

TEST_F(ImageTest, StartedApplicationGivesItsScaleAndIconSizeAndEmptiesTheCacheAtItsEnd) {
  WritePng("normal/I_Open.png", 22);
  WritePng("small/I_Open.png", 16);
  WritePng("small/I_Open@2x.png", 32);
  const Variables variables = {{"KYTDlgDPIScaleRatio", "150"}, {"KYTDlgBitmapCheckLeaks", "1"}};
  const ChildResult run = RunInChild({.variables = variables}, [] {
    RunningApplication application;
    // From here a request for the normal size gets the small icon: 16 pixels, times 1.5, is 24.
    KYTInteractiveApplicationProtected::SetIconSize(&application, KYTDlgIconSmall);
    EXPECT_EQ(Describe(Icon("I_Open")), "small/I_Open@2x.png 24x24");
    // This extra reference is never released, so the bitmap is still counted when the
    // application's end empties the cache, and the leak report names it.
    Icon("I_Open")->AddRef();
  });
  EXPECT_THAT(run.output, HasSubstr("I_Open@2x.png' (RefCount: 1)"));
}

TEST_F(ImageTest, ResolutionWarningMarksOnlyEnlargedIcons) {
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "200"}, {"KYTDlgBitmapResolutionWarning", "1"});
  WritePng("I_Coarse.png", 16, kBluePixel);
  WritePng("I_Fine@2x.png", 32, kBluePixel);
  // At 200 % the 16 pixel file is enlarged to 32, and the mark covers the corner but not the
  // middle. The @2x file already has 32 pixels and stays unmarked.
  EXPECT_EQ(ArgbAt(Icon("I_Coarse")->GetGdiplusImage(), 28, 28), kRedPixel);
  EXPECT_EQ(ArgbAt(Icon("I_Coarse")->GetGdiplusImage(), 16, 16), kBluePixel);
  EXPECT_EQ(ArgbAt(Icon("I_Fine")->GetGdiplusImage(), 28, 28), kBluePixel);
}

TEST_F(ImageTest, ReplayOfAnOlderRecordPrefersBmpAndLeavesTintedPngsBlank) {
  WritePng("I_Both.png", 16);
  Write("I_Both.bmp", PaletteBmp());
  const ChildResult replay = RunInChild({.variables = {{"KYTRECORDREPLAY", TempFolder().string()}}}, [] {
    EXPECT_EQ(Describe(Icon("I_Both")), "I_Both.bmp 16x16");
    KBITMAP *normal = nullptr, *disabled = nullptr;
    int width = 0, height = 0;
    // ReadPng reads the PNG by itself, although the lookup above prefers the BMP. Null stands for
    // the variants not wanted.
    ASSERT_EQ(l_KYTDlgPng::ReadPng("I_Both", &normal, nullptr, nullptr, &disabled, width, height), 1);
    EXPECT_EQ(ArgbAt(normal->GetGdiplusBitmap(), 8, 8), kRedPixel);
    EXPECT_EQ(ArgbAt(disabled->GetGdiplusBitmap(), 8, 8), 0U);
  });
  EXPECT_THAT(replay.output, HasSubstr("### Info: This QTR uses BMP priority over PNG"));
}

TEST_F(ImageTest, CachedIconNeedsNoFileAndSurvivesARescan) {
  WriteEnvironment("KYTDlgBitmapCheckLeaks", "");
  WritePng("I_Open.png", 16);
  const auto first = Icon("I_Open");
  // With its file gone, I_Open can come only from memory in the checks below, its disabled style
  // included.
  std::filesystem::remove(PathOf("I_Open.png"));
  WritePng("I_Late.png", 16);
  // The folder was already read for I_Open, so a file written since is unknown until UpdateCache.
  EXPECT_FALSE(Icon("I_Late"));
  l_KYTDlgBitmapCollection::UpdateCache();
  EXPECT_TRUE(Icon("I_Late"));
  EXPECT_EQ(Icon("I_Open"), first);
  EXPECT_EQ(Describe(Icon("I_Open", BITMAP_STYLE_DISABLED)), "I_Open.png 16x16");

  CapturedOutput output;
  l_KYTDlgBitmapCollection::CleanCache();
  // The one reference left is held by the variable first. Once the cache is empty, I_Open needs
  // its file again, which no longer exists.
  EXPECT_THAT(output.Take(), HasSubstr("I_Open.png' (RefCount: 1)"));
  EXPECT_FALSE(Icon("I_Open"));
}

TEST_F(ImageTest, CornerColourOfAPaletteBmpIsTransparentInEveryStyle) {
  Write("I_Square.bmp", PaletteBmp());
  // The first column and row of the square: 4 as drawn in the file, 5 in the styles that move it
  // one pixel right and down.
  const struct {
    BITMAP_STYLE style;
    Gdiplus::ARGB color;
    int first;
  } cases[] = {{BITMAP_STYLE_LOADED, kRedPixel, 4},  {BITMAP_STYLE_NORMAL, kRedPixel, 4},
               {BITMAP_STYLE_SCALED, kRedPixel, 4},  {BITMAP_STYLE_DISABLED, 0xFFAAAAAA, 4},
               {BITMAP_STYLE_SHIFTED, kRedPixel, 5}, {BITMAP_STYLE_PRESSED, kOrangePixel, 5}};
  for (const auto& [style, color, first] : cases) {
    SCOPED_TRACE(style);
    const auto icon = Icon("I_Square", style);
    // The top byte of the value is alpha, so the pixel just before the square must be fully
    // transparent.
    EXPECT_EQ(ArgbAt(icon->GetGdiplusImage(), first - 1, first - 1) >> 24, 0U);
    EXPECT_EQ(ArgbAt(icon->GetGdiplusImage(), first, first), color);
    EXPECT_EQ(ArgbAt(icon->GetGdiplusImage(), first + 7, first + 7), color);
    EXPECT_EQ(ArgbAt(icon->GetGdiplusImage(l_KYTDlgBitmap::kOpaqueBackground), 8, 8), color);
  }
  EXPECT_EQ(ArgbAt(Icon("I_Square")->GetGdiplusImage(l_KYTDlgBitmap::kOpaqueBackground), 1, 1), kMagentaPixel);
  // The opaque variant keeps its background, and the pressed style tints magenta to the same
  // orange as red.
  EXPECT_EQ(ArgbAt(Icon("I_Square", BITMAP_STYLE_PRESSED)->GetGdiplusImage(l_KYTDlgBitmap::kOpaqueBackground), 2, 2),
            kOrangePixel);
  // A bitmap in the normal style gives no further one; ReadOnBothPaths derives from a freshly
  // loaded bitmap instead.
  EXPECT_EQ(Icon("I_Square")->CreateDerivedBitmap(BITMAP_STYLE_DISABLED), nullptr);
}

TEST_F(ImageTest, TintKeepsWhiteAndInventsNoKeyColour) {
  WritePng("I_White.png", 16, Gdiplus::Color::White);
  const auto pressed = Icon("I_White", BITMAP_STYLE_PRESSED);
  EXPECT_EQ(ArgbAt(pressed->GetGdiplusImage(), 8, 8), 0xFFFFFFFF);
  // The picture has no transparent key colour, so both requests return the very same image.
  EXPECT_EQ(pressed->GetGdiplusImage(l_KYTDlgBitmap::kOpaqueBackground), pressed->GetGdiplusImage());
}

TEST_F(ImageTest, MissingY2FileIsEmulatedWithAFaintShadow) {
  Write("I_Square.bmp", PaletteBmp());
  const auto icon = Icon("I_Square", BITMAP_STYLE_NORMAL, BITMAP_SIZE_NORMAL, BITMAP_LOOK_Y2);
  EXPECT_EQ(ArgbAt(icon->GetGdiplusImage(), 8, 8), kRedPixel);
  // The point lies three pixels to the right of the square, which ends at column 11. An alpha of
  // 51 is a fifth of 255.
  EXPECT_NEAR(ArgbAt(icon->GetGdiplusImage(), 14, 10) >> 24, 51, 5);
}

TEST_F(ImageTest, BitPatternRunsBottomUpAndSavesByExtension) {
  // Nine pixels take two bytes a row, highest bit first. The first pair is the bottom row and sets
  // (0, 1); the second is the top row, where the ninth pixel sets (8, 0).
  const unsigned char bits[] = {0x80, 0x00, 0x00, 0x80};
  const auto image = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmap::CreateMonochromeBitmap(bits, 9, 2, 1, 0, kBluePixel));
  image->SaveToFile((TempFolder() / "bits.jpg").wstring());
  image->SaveToFile((TempFolder() / "bits.PNG").wstring());
  // An extension other than PNG writes no file, and the case of the letters does not matter.
  EXPECT_FALSE(std::filesystem::exists(TempFolder() / "bits.jpg"));
  Gdiplus::Bitmap saved((TempFolder() / "bits.PNG").c_str());
  EXPECT_EQ(ArgbAt(&saved, 0, 1), kBluePixel);
  EXPECT_EQ(ArgbAt(&saved, 8, 0), kBluePixel);
  EXPECT_EQ(ArgbAt(&saved, 0, 0), 0U);
}

// Runs one file through the bitmap class and through KYTDlgBmp2Rgb; the main check is that both
// return at all. CreateFromFile has to give an object even for a damaged file, since it is used at
// once, while the derived bitmap may be null. Neither reader may report 2^24 pixels or more.
void ReadOnBothPaths(const KYTUnicodeString& path) {
  const auto loaded = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmap::CreateFromFile(path, 1));
  const auto pressed = Ref<l_KYTDlgBitmap>::Adopt(loaded->CreateDerivedBitmap(BITMAP_STYLE_PRESSED));
  int width = 0, height = 0, status = 0;
  delete[] KYTDlgBmp2Rgb(path.ConvertToChar(), width, height, status);
  EXPECT_LT(width * height, 1 << 24);
  if (pressed) pressed->GetSize(width, height);
  EXPECT_LT(width * height, 1 << 24);
}

TEST_F(ImageTest, DamagedFilesAreHarmless) {
  WritePng("sound.png", 16);
  // The fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (const auto& [name, sound] :
       {std::pair{"bad.bmp", PaletteBmp()}, {"bad.png", ReadTempFile(PathOf("sound.png"))}}) {
    // In the BMP the first 62 bytes are the two headers and the palette, so 70 reaches into the
    // pixels. Each position is tried both as the end of the file and with four values in its byte.
    for (size_t at = 0; at < 70; ++at) {
      SCOPED_TRACE(name + (" at " + std::to_string(at)));
      ReadOnBothPaths(Write(name, sound.substr(0, at)));
      for (const unsigned value : {0x00U, 0x7FU, 0xFFU, static_cast<unsigned>(random())}) {
        ReadOnBothPaths(Write(name, std::string(sound).replace(at, 1, 1, static_cast<char>(value))));
      }
    }
    for (int round = 0; round < 50; ++round) {
      std::string damaged = sound;
      // Up to four bytes change anywhere in the file, as the same position may be hit twice.
      for (int hit = 0; hit < 4; ++hit) damaged[random() % damaged.size()] = static_cast<char>(random());
      ReadOnBothPaths(Write(name, damaged));
      ReadOnBothPaths(Write(name, sound.substr(0, random() % sound.size())));
    }
  }
}

TEST_F(ImageTest, OversizedFilesAndClaimsTakeNoMemory) {
  // The peak never falls during the life of the process, so the difference of two readings is what
  // the files between them added.
  const auto peakMemory = [] {
    PROCESS_MEMORY_COUNTERS counters = {};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
  };
  std::string packed = PaletteBmp();
  // The header claims 25 million pixels, 25 MB even at one byte each, while only the 256 bytes of
  // the small picture follow.
  const BITMAPINFOHEADER claim = {sizeof claim, 5000, 5000, 1, 8, BI_RLE8, 256, 0, 0, 2, 0};
  std::memcpy(&packed[sizeof(BITMAPFILEHEADER)], &claim, sizeof claim);
  packed.replace(packed.size() - claim.biSizeImage, 2, {0, 1});  // The mark that ends the picture.
  const KYTUnicodeString padded = Write("padded.bmp", PaletteBmp());
  // The file grows to 200 MB, but its header still describes 16 x 16 pixels, so a reader that
  // takes in the whole file would exceed the limit.
  std::filesystem::resize_file(padded.c_str(), 200 << 20);
  // A sound file goes first, so that what the readers load on first use is already in the peak.
  ReadOnBothPaths(Write("sound.bmp", PaletteBmp()));

  const size_t before = peakMemory();
  ReadOnBothPaths(Write("packed.bmp", packed));
  ReadOnBothPaths(padded);
  EXPECT_LT(peakMemory() - before, 16U << 20);
}

}  // namespace
}  // namespace wexlorn::test
