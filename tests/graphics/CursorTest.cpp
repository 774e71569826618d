/*
 * Checks the ids, hot spots, pictures and native handles of the library's cursors. A request by
 * name or by character pattern yields an id, the id yields a cursor object, and that object makes
 * its native handle or its picture. The tests that need no window take the icon fixture, so that
 * they can write the picture and hot spot files which a name refers to. The last test needs a
 * running application and moves the real pointer.
 */
#include <memory>
#include <utility>
#include <vector>

#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"

namespace wexlorn::test {
namespace {

using CursorTest = IconFilesTest;
using testing::HasSubstr;

// GetIconInfo hands over copies of both bitmaps, which the two owners delete. The id must be a
// known one; a cursor without a native handle gives {-1, -1}.
std::pair<int, int> HotSpotOf(unsigned long id) {
  ICONINFO info = {};
  if (!GetIconInfo(l_KYTDlgCursor::GetCursor(id)->GetNativeCursor(), &info)) return {-1, -1};
  const UniqueBitmap mask(info.hbmMask), colors(info.hbmColor);
  return {info.xHotspot, info.yHotspot};
}

// The hot spot is part of the request but the extension is not: "Mine" and "Mine.png" at (3, 5)
// share 67, while (3, 6) gets 68. Refused requests give 0 and use up no id, so 69 is still unknown
// below.
TEST_F(CursorTest, SameRequestGivesTheSameIdUntilTheEnd) {
  EXPECT_EQ(KYTDialog::GetCursor("I_CursorCross.png"), 2U);
  EXPECT_EQ(KYTDialog::GetCursor("Mine"), 66U);
  EXPECT_EQ(KYTDlgDefCur(3, 5, "Mine"), 67U);
  EXPECT_EQ(KYTDlgDefCur(3, 6, "Mine"), 68U);
  EXPECT_EQ(KYTDlgDefCur(3, 5, "Mine.png"), 67U);
  EXPECT_EQ(KYTDialog::GetCursor("folder\\Mine"), 0U);
  EXPECT_EQ(KYTDlgDefCur(-1, 5, "Mine"), 0U);
  EXPECT_EQ(KYTDialog::DefineCursor(33, 1, 0, 0, "*"), 0U);
  // A picture one pixel wide has only column 0, so a hot spot in column 1 is refused.
  EXPECT_EQ(KYTDialog::DefineCursor(1, 1, 1, 0, "*"), 0U);
  // The id 66 was given out although this test writes no picture for it, so the object exists
  // without a native cursor.
  EXPECT_EQ(l_KYTDlgCursor::GetCursor(66UL)->GetNativeCursor(), nullptr);
  EXPECT_EQ(l_KYTDlgCursor::GetCursor(69UL), nullptr);
  l_KYTDlgCursor::Cleanup();
  EXPECT_EQ(KYTDialog::GetCursor("I_CursorCross"), 0U);
}

TEST_F(CursorTest, HotSpotFileWinsUnlessItIsDamagedAndNoFileIsLeft) {
  const auto scratch = TempFolder() / "scratch";
  WriteEnvironment("KYTTemp", KYTUnicodeString(scratch.wstring()));
  // Text that is not two numbers on one line, or a number too big for an int, leaves the (1, 2) of
  // the call. Numbers that can be read but lie outside the 32 pixel picture give (0, 0).
  const std::pair<std::string, std::pair<int, int>> cases[] = {
      {"3 5\r\n", {3, 5}},      {"3\n5", {1, 2}}, {"99999999999 5", {1, 2}}, {std::string(9999, '\xFF'), {1, 2}},
      {"2147483647 5", {0, 0}}, {"-1 5", {0, 0}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    WritePng("Pen" + std::to_string(i) + ".png", 32);
    Write("Pen" + std::to_string(i) + ".hotspot", cases[i].first);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(HotSpotOf(KYTDlgDefCur(1, 2, "Pen" + std::to_string(i))), cases[i].second) << i;
  }
  // is_empty throws if the path does not exist, so this also requires that the folder was made.
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

TEST_F(CursorTest, ShortPictureIsPaddedAndTakesTheUsersColoursAndSize) {
  RUN_WITH_VARIABLES({"KYTCursorColor", "ff00000000ff"});
  // Twice the usual 32, so the hot spot (2, 1) becomes (4, 2), while the picture read below stays
  // 4 x 2.
  const DWORD size = 64;
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Cursors", L"CursorBaseSize", REG_DWORD, &size, sizeof size);
  CapturedOutput output;
  const unsigned long id = KYTDialog::DefineCursor(4, 2, 2, 1, "*.*");
  EXPECT_EQ(HotSpotOf(id), std::pair(4, 2));
  // The value is stored for the user and outlives the process, so it goes before the ASSERT below
  // can end the test.
  RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Cursors", L"CursorBaseSize");
  EXPECT_THAT(output.Take(), HasSubstr("(expected size: 4 x 2 = 8, provided size: 3)"));

  int width = 0, height = 0, hotX = 0, hotY = 0;
  unsigned char* pixels = nullptr;
  l_KYTDlgCursor::GetCursor(id)->GetCursorImage(width, height, hotX, hotY, pixels);
  const std::unique_ptr<unsigned char[]> owner(pixels);
  ASSERT_EQ(std::pair(width, height), std::pair(4, 2));
  EXPECT_THAT(std::vector(pixels, pixels + 8), testing::ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
  // Byte 31 is the alpha of the eighth pixel; the five that the pattern lacks are transparent.
  EXPECT_EQ(pixels[31], 0);
}

// The picture is for the host to look at; only the pointer needs the native cursor, with its checks and its file.
TEST_F(CursorTest, APictureAskedForMakesNoNativeCursorUntilThePointerNeedsIt) {
  WritePng("Far.png", 32);
  // The hot spot lies outside the 32 pixel picture, and the warning about it shows when the native
  // cursor is made.
  const unsigned long id = KYTDlgDefCur(100, 100, "Far");
  ASSERT_NE(id, 0U);
  CapturedOutput output;
  int width = 0, height = 0, hotX = 0, hotY = 0;
  unsigned char* pixels = nullptr;
  l_KYTDlgCursor::GetCursor(id)->GetCursorImage(width, height, hotX, hotY, pixels);
  const std::unique_ptr<unsigned char[]> owner(pixels);
  EXPECT_EQ(width, 32);
  EXPECT_THAT(output.Take(), Not(HasSubstr("Invalid hotspot")));
  EXPECT_NE(l_KYTDlgCursor::GetCursor(id)->GetNativeCursor(), nullptr);
  EXPECT_THAT(output.Take(), HasSubstr("Invalid hotspot"));
}

using WidgetCursorTest = ApplicationTest;

TEST_F(WidgetCursorTest, WidgetShowsItsCursorAndRefusesAnUnknownOne) {
  auto* window = new ProbeWindow(*application, "Window");
  auto* widget = new ProbeWidget(window, "Widget");
  const unsigned long id = KYTDialog::DefineCursor(2, 2, 0, 0, "*..*");
  widget->SetCursor(id);
  CapturedOutput output;
  // SetCursor returns the cursor set before, and the refused 999 leaves that one in place for the
  // pointer check below.
  EXPECT_EQ(widget->SetCursor(999), id);
  EXPECT_THAT(output.Take(), HasSubstr("Warning: Invalid cursor 999"));

  Show(*window);
  mouse.MoveTo(*widget);
  EXPECT_TRUE(WaitUntil([&] { return GetCursor() == l_KYTDlgCursor::GetCursor(id)->GetNativeCursor(); }));
}

}  // namespace
}  // namespace wexlorn::test
