/*
 * Checks how a splitter shares its room between two panes and the bar, and what happens when
 * panes, the splitter or the dialog box go away. Fill builds a dialog box with a splitter and two
 * blocks; tests then show it, move the bar by mouse or by ratio, let pending work run with Idle
 * and compare the panes' rectangles. The bar's position is the pixel in its middle, not its edge.
 * The last test calls the sharing of tracks directly, without windows.
 */
#include <commctrl.h>

#include <utility>

#include "tests/layout/LayoutTest.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgSplitter.h"
#include "wexlorn/layout/l_KYTDlgMfcSplitter.h"
#include "wexlorn/layout/l_KYTDlgSplitter.h"
#include "wexlorn/lists/KYTDlgMultiList.h"
#include "wexlorn/lists/KYTDlgSelectorList.h"

namespace wexlorn::test {
namespace {

class SplitterTest : public ApplicationTest {
 protected:
  void Fill(KYTULONG64 style = KYTDlgCtrHorizontal) {
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
    splitter = new KYTDlgSplitter(dialog, "Splitter", style);
    first = new Block(splitter, "First", 100, 80);
    second = new Block(splitter, "Second", 150, 60);
  }

  l_KYTDlgSplitter& Letter() const { return static_cast<l_KYTDlgSplitter&>(*splitter->GetLetterObject()); }
  // The height of 40 lies inside the 80 pixels that the blocks of Fill give the splitter, so x
  // alone decides whether the bar is hit.
  Place At(int x) const { return Place(HandleOf(*splitter), POINT{x, 40}); }

  KYTDlgDialog* dialog = nullptr;
  KYTDlgSplitter* splitter = nullptr;
  Block* first = nullptr;
  Block* second = nullptr;
};

TEST_F(SplitterTest, TwoPanesAndTheBarMakeTheSize) {
  Fill();
  double ratio = 0.25;
  // Before the dialog box is shown the call leaves the caller's ratio as it was.
  splitter->GetSashPosition(ratio);
  EXPECT_EQ(ratio, 0.25);
  Show(*dialog);
  // 100 + 7 + 150 = 257, and the height is the larger of 80 and 60. The bar covers the pixels 100
  // to 106, so its middle is 103.
  EXPECT_EQ(Letter().GetRect().dx, 257);
  EXPECT_EQ(Letter().GetRect().dy, 80);
  EXPECT_EQ(Letter().GetSashPixel(), 103);
  EXPECT_EQ(first->Rect(), (DRECT{0, 0, 100, 80}));
  EXPECT_EQ(second->Rect(), (DRECT{107, 0, 150, 80}));
}

TEST_F(SplitterTest, ARatioSetBeforeBuildingPlacesTheBar) {
  Fill();
  splitter->SetSashPosition(0);
  splitter->SetSashPosition(1.5);
  // The last value counts, whatever came before it: half of 257 is 128.5, kept as pixel 128. The
  // ratio read back is therefore 128 / 257 and not exactly 0.5.
  splitter->SetSashPosition(0.5);
  Show(*dialog);
  EXPECT_EQ(Letter().GetSashPixel(), 128);
  double ratio = 0;
  splitter->GetSashPosition(ratio);
  EXPECT_DOUBLE_EQ(ratio, 128.0 / 257);
}

TEST_F(SplitterTest, DraggingTheBarResizesTheFirstPaneAndEscapeLeavesIt) {
  Fill();
  Show(*dialog);
  mouse.Drag(At(103), At(143));
  Idle();
  // The first pane grows from 100 to 138, and the second begins after the 7 pixels of the bar, at
  // 145.
  EXPECT_EQ(first->Rect().dx, 138);
  EXPECT_EQ(second->Rect().x, 145);

  // The first drag has moved the bar, so the second half starts again with a new one at 103.
  delete dialog;
  Fill();
  Show(*dialog);
  mouse.Press(At(103));
  mouse.MoveTo(At(143));
  keyboard.Press(VK_ESCAPE);
  mouse.Release();
  Idle();
  EXPECT_EQ(first->Rect().dx, 100);
}

TEST_F(SplitterTest, TheBarShowsNoShortHelpOfItsOwn) {
  Fill();
  splitter->SetShortHelp("Shares the room");
  Show(*dialog);
  mouse.MoveTo(At(103));
  mouse.MoveTo(At(104));
  Idle();
  EXPECT_NE(l_KYTDlgMfcShortHelp::m_currentDialog.Get(), splitter->GetLetterObject());
}

TEST_F(SplitterTest, TheBarStopsAtTheSecondPanesLeastSize) {
  Fill();
  Show(*dialog);
  // The target lies beyond the 257 pixels of the splitter, so the bar has to stop where the second
  // pane still keeps 5.
  mouse.Drag(At(103), At(300));
  Idle();
  EXPECT_LE(first->Rect().dx + l_KYTDlgSplitter::kBar + 5, 257);
  EXPECT_GE(second->Rect().dx, 5);
}

TEST_F(SplitterTest, SwitchingChildrenMirrorsTheBar) {
  Fill();
  Show(*dialog);
  splitter->SwitchChildren();
  Idle();
  EXPECT_EQ(Letter().GetChildren().front(), second->GetLetterObject());
  EXPECT_EQ(second->Rect().x, 0);
  // The bar keeps its distance from the opposite edge: 103 from the left becomes 257 - 103 = 154.
  EXPECT_EQ(Letter().GetSashPixel(), 257 - 103);
}

TEST_F(SplitterTest, AnEmptySplitterHasADefaultSizeAndRoomForItsBar) {
  dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  splitter = new KYTDlgSplitter(dialog, "Splitter", KYTDlgCtrHorizontal);
  auto* vertical = new KYTDlgSplitter(dialog, "Vertical", KYTDlgCtrVertical);
  Show(*dialog);
  EXPECT_EQ(Letter().GetRect().dx, 200);
  EXPECT_EQ(Letter().GetRect().dy, 200);
  // Neither -1 may survive, as the call fills in both values: the 7 pixels of the bar along the
  // axis and nothing across it.
  int width = -1;
  int height = -1;
  Letter().computeMinSize(width, height);
  EXPECT_EQ(CSize(width, height), CSize(7, 0));
  static_cast<l_KYTDlgSplitter*>(vertical->GetLetterObject())->computeMinSize(width, height);
  EXPECT_EQ(CSize(width, height), CSize(0, 7));
}

// The list view of a multi-column list is a child of its father's window, which hands it the texts that it asks for
// and hands the list's notifications up.
TEST_F(SplitterTest, AMultiColumnListRightInASplitterShowsItsLinesAndTellsItsSelection) {
  dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  splitter = new KYTDlgSplitter(dialog, "Splitter", KYTDlgCtrHorizontal);
  auto* list = new KYTDlgMultiList(splitter, "Files", 0);
  KYTUnicodeString titles[] = {"Name"};
  list->SetColumnTitles(1, titles);
  for (const char* text : {"a", "b"}) list->SetColumnItem(0, KYTUnicodeString(text));
  second = new Block(splitter, "Second", 150, 60);
  Show(*dialog);
  NotificationLog log(*list);

  wchar_t text[8] = {};
  LVITEMW item{};
  item.pszText = text;
  item.cchTextMax = 8;
  SendMessageW(HandleOf(*list), LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, L"b");
  RECT row{};
  // The message reads from left which part of the line is wanted, then overwrites the whole
  // structure with that part's rectangle.
  row.left = LVIR_LABEL;
  SendMessageW(HandleOf(*list), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  mouse.Click(Place(HandleOf(*list), POINT{row.left + 6, (row.top + row.bottom) / 2}));
  ASSERT_TRUE(WaitUntil([&] { return list->IsSelect(1) == 1; }));
  EXPECT_THAT(log.Take(), testing::Contains("KYTDlgListSelectNotification"));
}

// While something still works in a dialog box that is gone, the box keeps its native windows, also those of its freed
// splitter and of the list in it, and the list tells the splitter's window when it takes the focus.
TEST_F(SplitterTest, AWindowLeftByItsFreedLetterPassesNoCommandOn) {
  dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  splitter = new KYTDlgSplitter(dialog, "Splitter", KYTDlgCtrHorizontal);
  auto* list = new KYTDlgSelectorList(splitter, "List");
  second = new Block(splitter, "Second", 150, 60);
  Show(*dialog);
  const HWND listBox = HandleOf(*list);
  {
    // Keeps the letter busy until the block ends, so the native windows outlive the delete and the
    // change of focus reaches a splitter's window that has lost its letter. Once the hold is gone,
    // the next Idle destroys the list's window too.
    const l_KYTDialog::Hold busy(dialog->GetLetterObject());
    delete dialog;
    Idle();
    ASSERT_TRUE(IsWindow(listBox));
    ::SetFocus(listBox);
    Idle();
  }
  Idle();
  EXPECT_FALSE(IsWindow(listBox));
}

// The host deletes a frame as soon as it is made, while the splitter builds its panes; the splitter's window, resized
// once the frame is freed, lays out only the pane that is left.
TEST_F(SplitterTest, AChildDeletedWhileItIsBuiltIsNoPane) {
  dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  splitter = new KYTDlgSplitter(dialog, "Splitter", KYTDlgCtrHorizontal);
  auto* brief = new KYTDlgFrame(splitter, "Brief", 0);
  second = new Block(splitter, "Second", 150, 60);
  dialog->AddCallback(brief, brief->GetCreateNotification(), [&] { delete brief; });
  Show(*dialog);
  Idle();
  // Resizes the native window directly, after Idle has let the deleted frame go. With a single
  // pane left no room is kept for a bar, so the pane gets all of 300 by 120.
  SetWindowPos(HandleOf(*splitter), nullptr, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(second->Rect(), (DRECT{0, 0, 300, 120}));
}

// A container tells of its new size as the bar moves, and its host ends the second pane or the splitter then.
TEST_F(SplitterTest, TheFirstPanesResizeMayEndTheSecondPaneOrTheSplitter) {
  for (const bool endsSplitter : {false, true}) {
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
    splitter = new KYTDlgSplitter(dialog, "Splitter", KYTDlgCtrHorizontal);
    auto* pane = new KYTDlgContainer(splitter, "Pane");
    new Block(pane, "Inside", 100, 80);
    second = new Block(splitter, "Second", 150, 60);
    Show(*dialog);
    bool ended = false;
    dialog->AddCallback(pane, pane->GetResizeNotification(), [&] {
      // The notification can come more than once. The flag is set before the delete, so even a
      // call made during the deletion returns here and nothing is deleted twice.
      if (std::exchange(ended, true)) return;
      if (endsSplitter) {
        delete splitter;
      } else {
        delete second;
      }
    });
    // Takes the bar from 103 to about 0.7 * 257 = 180, which resizes the first pane and so runs
    // the callback.
    splitter->SetSashPosition(0.7);
    Idle();
    EXPECT_TRUE(ended);
    delete dialog;
  }
}

TEST(SplitterLayout, TracksShareTheRoomAndTheLastTakesTheRest) {
  using Track = l_KYTDlgMfcSplitter::Track;
  std::array<Track, 2> tracks{Track{.minimum = 5, .ideal = 100}, Track{.minimum = 5, .ideal = 150}};
  l_KYTDlgMfcSplitter::LayoutRowCol(tracks.data(), 2, 257, 7);
  EXPECT_EQ(tracks[0].current, 100);
  EXPECT_EQ(tracks[1].current, 150);
  // Beside the first track's 100 only 4 of the 104 are left, less than the second's minimum of 5:
  // the second gets nothing and the first ends at 99.
  l_KYTDlgMfcSplitter::LayoutRowCol(tracks.data(), 2, 104, 7);
  EXPECT_EQ(tracks[0].current, 100 + 4 - 5);
  EXPECT_EQ(tracks[1].current, 0);
  // An ideal of 2 is below the minimum of 5, so the first track closes. The last one takes what
  // the bar leaves, 43, although its ideal is 150.
  tracks[0].ideal = 2;
  l_KYTDlgMfcSplitter::LayoutRowCol(tracks.data(), 2, 50, 7);
  EXPECT_EQ(tracks[0].current, 0);
  EXPECT_EQ(tracks[1].current, 50 - 7);
}

}  // namespace
}  // namespace wexlorn::test
