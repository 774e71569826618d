#include <memory>

#include "platform/record/KYTRecord.h"
#include "tests/graphics/IconFiles.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"

namespace wexlorn::test {
namespace {

constexpr DlgRGB kFace = {200, 210, 220};
constexpr DlgRGB kRed = {255, 0, 0};
constexpr DlgRGB kWhite = {255, 255, 255};

DlgRGB RgbAt(const KBITMAP* image, int x, int y) {
  unsigned char* rgb = nullptr;
  int width = 0, height = 0;
  EXPECT_EQ(l_KYTDlgBmp::ReadBitMapFile(image, rgb, width, height), 0);
  const std::unique_ptr<unsigned char[]> owner(rgb);
  return rgb ? reinterpret_cast<DlgRGB*>(rgb)[(height - 1 - y) * width + x] : DlgRGB();
}

class OlderImageTest : public IconFilesTest {
 protected:
  OlderImageTest() {
    WriteEnvironment("KYTDLGPNGICONACTIVATION", "1");
    l_KYTInteractiveApplication::LookY2 = true;
    l_KYTInteractiveApplication::LookY3 = false;
    everything.fill(1);
  }

  IconRequests everything;
  IconImages images = {};
  int width = 0;
  int height = 0;
};

TEST_F(OlderImageTest, IconGetsItsVariantsAndMasksOnTheCallersBackground) {
  Write("I_Square.bmp", PaletteBmp());
  ASSERT_EQ(l_KYTDlgBmp::ReadIcon("I_Square", nullptr, everything, images, &kFace, width, height), 0);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(images[IconSlot::Selected]->GetWidth(), 18);
  const struct {
    int slot;
    DlgRGB color;
    int first;
  } cases[] = {{IconSlot::Normal, kRed, 4},
               {IconSlot::Selected, kRed, 4},
               {IconSlot::Disabled, {210, 210, 210}, 4},
               {IconSlot::Shifted, kRed, 6},
               {IconSlot::Pressed, {255, 115, 0}, 6}};
  for (const auto& [slot, color, first] : cases) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(RgbAt(images[slot], first, first), color);
    EXPECT_EQ(RgbAt(images[slot], first, first - 1), kFace);
    EXPECT_EQ(RgbAt(images[slot + IconSlot::NormalMask], first, first), DlgRGB());
    EXPECT_EQ(RgbAt(images[slot + IconSlot::NormalMask], first - 1, first), kWhite);
  }

  std::filesystem::remove(PathOf("I_Square.bmp"));
  KBITMAP* again = nullptr;
  ASSERT_EQ(
      ReadBmp("I_Square", nullptr, &again, nullptr, nullptr, nullptr, nullptr, &kWhite, nullptr, width, height, 1), 0);
  EXPECT_EQ(again, images[IconSlot::Normal]);
  EXPECT_EQ(RgbAt(again, 0, 0), kWhite);
  l_KYTDlgBmp::FreeIconCache();
}

TEST_F(OlderImageTest, LateMaskGoesByTheBackgroundOnWhichItsImageWasPainted) {
  for (const char* name : {"I_OnWhite.bmp", "I_OnItsOwn.bmp"}) Write(name, PaletteBmp());
  IconRequests pressed = {};
  pressed[IconSlot::Pressed] = 1;
  for (const auto& [name, first] : {std::pair{"I_OnWhite", &kWhite}, {"I_OnItsOwn", nullptr}}) {
    ASSERT_EQ(l_KYTDlgBmp::ReadIcon(name, nullptr, pressed, images, first, width, height), 0);
    ASSERT_EQ(l_KYTDlgBmp::ReadIcon(name, nullptr, everything, images, &kFace, width, height), 0);
    EXPECT_EQ(RgbAt(images[IconSlot::PressedMask], 0, 0), kWhite) << name;
  }
}

TEST_F(OlderImageTest, PngCopyAskedForAloneHasItsSize) {
  WritePng("I_Open.png", 16);
  IconRequests copy = {};
  copy[IconSlot::Shifted] = 1;
  ASSERT_EQ(l_KYTDlgPng::ReadPng("I_Open", copy, images, width, height), 1);
  EXPECT_EQ(std::pair(width, height), std::pair(16, 16));
}

TEST_F(OlderImageTest, UncachedIconOfAnotherSizeSharesItsNormalImageAndEmbosses) {
  Write("I_Wide.bmp", PaletteBmp(21));
  ASSERT_EQ(l_KYTDlgBmp::ReadIcon("I_Wide", nullptr, everything, images, &kFace, width, height, 1), 0);
  EXPECT_EQ(std::exchange(images[IconSlot::Selected], nullptr), images[IconSlot::Normal]);
  EXPECT_TRUE(images[IconSlot::Normal]->IsShared());
  EXPECT_EQ(images[IconSlot::Pressed], nullptr);

  const std::unique_ptr<KBITMAP> embossed(l_KYTDlgBmp::ComputeDisable(images[IconSlot::Normal], &kFace));
  EXPECT_EQ(RgbAt(embossed.get(), 11, 11), DlgRGB::From(GetSysColor(COLOR_BTNSHADOW)));
  EXPECT_EQ(RgbAt(embossed.get(), 12, 12), DlgRGB::From(GetSysColor(COLOR_BTNHIGHLIGHT)));
  EXPECT_EQ(RgbAt(embossed.get(), 4, 12), kFace);
  for (KBITMAP* image : images) delete image;
}

TEST_F(OlderImageTest, ReaderTrustsTheImagesShapeAndNotItsClaims) {
  const struct {
    const char* what;
    size_t at;
    int value;
    int code;
  } cases[] = {{"tiny image size", 34, 1, 0},
               {"huge image size", 34, -1, 0},
               {"huge palette", 46, 70000, 0},
               {"huge width", 18, 1 << 30, 3},
               {"far more rows", 22, 1 << 20, 3},
               {"offset past the end", 10, 9999, 3},
               {"offset in the header", 10, 20, 3},
               {"two planes", 26, 0x80002, 3},
               {"compressed", 30, 1, 4},
               {"top-down", 22, -16, 4}};
  for (const auto& [what, at, value, code] : cases) {
    SCOPED_TRACE(what);
    Write("odd.bmp", PaletteBmp().replace(at, sizeof value, reinterpret_cast<const char*>(&value), sizeof value));
    KBITMAP* read = nullptr;
    EXPECT_EQ(l_KYTDlgBmp::ReadFile("odd.bmp", PathOf("").wstring(), read, nullptr, width, height), code);
    const std::unique_ptr<KBITMAP> image(read);
    if (image) EXPECT_EQ(RgbAt(read, 4, 4), kRed);
  }
}

TEST_F(OlderImageTest, SearchFollowsFormatAndSizePreferences) {
  Write("normal/I_Both.bmp", PaletteBmp());
  Write("small/I_Both.bmp", PaletteBmp());
  Write("I_Upper.BMP", PaletteBmp());
  WritePng("I_Both.png", 16);
  EXPECT_EQ(l_KYTDlgBmp::GetIconEntry("I_Upper.BMP"), nullptr);
  EXPECT_FALSE(l_KYTDlgBmp::PriorityBmpPng("I_Both"));
  KYTRecord::StartIdle();
  EXPECT_TRUE(l_KYTDlgBmp::PriorityBmpPng("I_Both"));

  EXPECT_EQ(l_KYTDlgBmp::GetIconPath("I_Both", "bmp", false), PathOf("normal/I_Both.bmp").c_str());
  l_KYTDlgBmp::SwitchSearchPriorityFromNormalToSmall();
  EXPECT_EQ(l_KYTDlgBmp::GetIconPath("I_Both", "bmp", false), PathOf("small/I_Both.bmp").c_str());
}

TEST_F(OlderImageTest, TheShippedLookAnswersOnlyNamesThatTheHostsFoldersLackInEveryFormat) {
  Write("normal/CheckLock.bmp", PaletteBmp());
  KYTRecord::StartIdle();  // PNG files come before BMP files of the same name.
  KYTString fileName;
  ASSERT_TRUE(l_KYTDlgBmp::GetFileEntryFromPriorityFormat("CheckLock", fileName, false));
  EXPECT_EQ(fileName, KYTString("CheckLock.bmp"));
  EXPECT_EQ(l_KYTDlgBmp::GetIconPath("CheckLock", "bmp", false), PathOf("normal/CheckLock.bmp").c_str());
  EXPECT_THAT(l_KYTDlgBmp::GetIconPath("CheckUnlock", "png", false).ConvertToUTF8(), testing::HasSubstr("resources"));
}

TEST_F(OlderImageTest, LargePalettePngShrinksAndIsTintedInAnOrdinaryRun) {
  Gdiplus::Bitmap indexed(Write("I_OnlyBmp.bmp", PaletteBmp(24)).c_str());
  WritePng("large/I_Big.png", indexed);
  KBITMAP *normal = nullptr, *pressed = nullptr, *disabled = nullptr;
  ASSERT_EQ(l_KYTDlgPng::ReadPng("I_Big", &normal, &pressed, nullptr, &disabled, width, height), 1);
  EXPECT_EQ(width, 22);
  EXPECT_EQ(ArgbAt(normal->GetGdiplusBitmap(), 7, 7), kRedPixel);
  EXPECT_EQ(ArgbAt(pressed->GetGdiplusBitmap(), 7, 7), kOrangePixel);
  EXPECT_EQ(ArgbAt(disabled->GetGdiplusBitmap(), 7, 7), 0xFFD2D2D2);

  for (const int direct : {0, 1}) {
    EXPECT_EQ(l_KYTDlgPng::ReadPng("I_OnlyBmp", &normal, nullptr, nullptr, nullptr, width, height, direct), 0);
    EXPECT_EQ(normal, nullptr);
  }
}

}  // namespace
}  // namespace wexlorn::test
