#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/graphics/IconFiles.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"

namespace wexlorn::test {
namespace {

constexpr unsigned long kStandardCursorCount = 65;

class ShippedImagesTest : public testing::Test {
 protected:
  static void ExpectEveryCursor() {
    for (unsigned long id = 1; id <= kStandardCursorCount; ++id) {
      l_KYTDlgCursor* cursor = l_KYTDlgCursor::GetCursor(id);
      ICONINFO info = {};
      ASSERT_TRUE(GetIconInfo(cursor->GetNativeCursor(), &info)) << id;
      const UniqueBitmap mask(info.hbmMask), colors(info.hbmColor);
      EXPECT_GT(info.xHotspot, 0U) << "cursor " << id << " has no hot spot";
    }
  }

  /// The image names of the shipped catalog, which lies beside the shipped images.
  static std::vector<KYTString> LookImageNames() {
    const std::filesystem::path cursor = l_KYTDlgBmp::GetIconPath("I_CursorCross", "png", false).c_str();
    std::ifstream catalog(cursor.parent_path().parent_path().parent_path() / "catalogs" / "Dialog2.rsc");
    std::vector<KYTString> names;
    for (std::string line; std::getline(catalog, line);) {
      const std::string key = line.substr(0, line.find(' '));
      if (key.find("icon") != std::string::npos) names.push_back(l_KYTDlgRsc::GetString(key.c_str(), ""));
    }
    EXPECT_FALSE(names.empty());
    return names;
  }

 private:
  l_KYTDlgGdiplus _gdiplus;
};

TEST_F(ShippedImagesTest, TheNewerPathFindsEveryCursorAndLookImage) {
  ExpectEveryCursor();
  for (const KYTString& name : LookImageNames())
    EXPECT_TRUE(Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name.c_str()))) << name.c_str();
}

TEST_F(ShippedImagesTest, TheOlderPathFindsEveryCursorAndLookImage) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  ASSERT_FALSE(l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated());
  ExpectEveryCursor();
  for (const KYTString& name : LookImageNames())
    EXPECT_NE(l_KYTDlgBmp::GetIconPath(name, "png", false), L"") << name.c_str();

  const DlgRGB face = {240, 240, 240};
  for (const char* key : {"CheckBox.icon", "RadioButton.icon", "Slider.icon", "SliderVert.icon", "SliderBar.icon",
                          "SliderBarVert.icon", "OrderUp.icon", "OrderDown.icon", "CheckItem.icon"}) {
    KBITMAP *image = nullptr, *mask = nullptr;
    int width = 0, height = 0;
    EXPECT_EQ(l_KYTDlgBmp::ReadBmp(l_KYTDlgRsc::GetString(key, ""), nullptr, &image, nullptr, nullptr, &mask, nullptr,
                                   &face, nullptr, width, height),
              0);
    EXPECT_TRUE(image && mask) << key;
  }
}

}  // namespace
}  // namespace wexlorn::test
