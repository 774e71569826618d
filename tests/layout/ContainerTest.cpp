/*
 * Tests frames, which surround their children with insets and a title, and containers, which show
 * a larger content through scroll bars. Most checks go through the letter objects, whose
 * rectangles are compared with sizes worked out from the children. The container fixture builds on
 * the frame fixture, since the content of a container is usually a frame. Further tests cover
 * focus passed on to an embedded window and a content deleted by a callback while its container is
 * updating.
 */
#include <limits>

#include "platform/introspection/WatcherMode.h"
#include "platform/objects/Ref.h"
#include "tests/layout/LayoutTest.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/KYTDlgSplitter.h"
#include "wexlorn/layout/l_KYTDlgContainer.h"
#include "wexlorn/layout/l_KYTDlgFrame.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

class FrameTest : public DialogBoxTest {
 protected:
  // The cast is unchecked and the letter is dereferenced, so the frame must have been created with
  // a father.
  static l_KYTDlgFrame& LetterOf(KYTDlgFrame& frame) { return static_cast<l_KYTDlgFrame&>(*frame.GetLetterObject()); }
};

TEST_F(FrameTest, TheLookDecidesTheStyleWordAndTheInsets) {
  auto* bare = new KYTDlgFrame(dialog, "Bare", KYTDlgFraNoMargin);
  auto* borderless = new KYTDlgFrame(dialog, "Borderless", KYTDlgFraNoFrame);
  auto* empty = new KYTDlgFrame(dialog, "Empty");
  new Block(bare, "Child", 50, 20);
  new Block(borderless, "Child", 50, 20);
  Show(*dialog);

  // The mask leaves only the bits that belong to the look, so other style bits cannot disturb the
  // comparison.
  EXPECT_EQ(LetterOf(*bare).GetStyle() & l_KYTDlgFrame::kLookStyles, 0x1C0000U);
  EXPECT_EQ(LetterOf(*bare).GetInsets(), CSize(0, 0));
  EXPECT_EQ(LetterOf(*bare).GetRect().dx, 50);
  EXPECT_EQ(LetterOf(*borderless).GetInsets(), CSize(1, 1));
  // One pixel of inset on each side: 50 + 2 * 1 = 52. A frame without children falls back to 200
  // by 200.
  EXPECT_EQ(LetterOf(*borderless).GetRect().dx, 52);
  EXPECT_EQ(LetterOf(*empty).GetRect().dx, 200);
  EXPECT_EQ(LetterOf(*empty).GetRect().dy, 200);
}

TEST_F(FrameTest, ATitledFrameLeavesRoomForItsTitleAboveItsChildren) {
  auto* frame = new KYTDlgFrame(dialog, "Titled");
  frame->SetTitle("Options");
  auto* child = new Block(frame, "Child", 80, 20);
  Show(*dialog);

  const CSize insets = LetterOf(*frame).GetInsets();
  EXPECT_GT(insets.cy, l_KYTDialog::SizeOfText("Options").cy);
  // Children are placed relative to the frame and start exactly at the insets, so the height of
  // the title is already contained in insets.cy.
  EXPECT_EQ(child->Rect().y, insets.cy);
  EXPECT_EQ(child->Rect().x, insets.cx);
  EXPECT_GE(LetterOf(*frame).GetRect().dy, insets.cy + 20);
}

TEST_F(FrameTest, AResizedTitledFrameKeepsItsBottomMarginUnderItsStretchingChild) {
  auto* frame = new KYTDlgFrame(dialog, "Titled");
  frame->SetTitle("Options");
  auto* child = new Block(frame, "Child", 80, 20);
  frame->SetVerticalAttachment(0, TopOrLeft, child, nullptr);
  // The top edge is held by tab 0 and the bottom edge by tab 1, so the child stretches when the
  // frame gets taller.
  frame->SetHorizontalAttachment(0, TopOrLeft, child, nullptr);
  frame->SetHorizontalAttachment(1, BottomOrRightRelative, child, nullptr);
  Show(*dialog);
  const DRECT before = LetterOf(*frame).GetRect();
  const int margin = before.dy - (child->Rect().y + child->Rect().dy);

  // This overload takes the height before the width. The 50 extra pixels must all go to the child,
  // leaving the margin measured above unchanged.
  LetterOf(*frame).SetRectDimensions(before.x, before.y, before.dy + 50, before.dx, true, true);
  EXPECT_EQ(child->Rect().dy, 20 + 50);
  EXPECT_EQ(before.dy + 50 - (child->Rect().y + child->Rect().dy), margin);
}

TEST_F(FrameTest, UnderTheOlderLookATitleWiderThanTheChildrenStillFitsBetweenTheBorderCorners) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  // Makes sure the variable took effect; otherwise the newer look would be measured against the
  // rule of the older one.
  ASSERT_FALSE(l_KYTDlgVersioning::IsNewFrameLayoutActivated());
  auto* frame = new KYTDlgFrame(dialog, "Titled");
  frame->SetTitle("A frame in a frame without border");
  // At a width of 20 the child is far narrower than the title, so the title alone decides the
  // width of the frame.
  new Block(frame, "Child", 20, 20);
  Show(*dialog);

  // The painting leaves a margin of 2, a border corner of 3 + 2 and a gap of 3 on each side of the title.
  EXPECT_GE(LetterOf(*frame).GetRect().dx, l_KYTDialog::SizeOfText("A frame in a frame without border").cx + 20);
}

TEST_F(FrameTest, AFrameTakenOutOfItsDialogBoxStillLaysOutWhenItsChildrenAreArrangedAnew) {
  auto* frame = new KYTDlgFrame(dialog, "Frame", KYTDlgFraNoMargin);
  new Block(frame, "Wide", 80, 20);
  auto* narrow = new Block(frame, "Narrow", 30, 20);
  Show(*dialog);
  ASSERT_EQ(LetterOf(*frame).GetRect().dx, 110);

  // With no father left, the rearrangement below has no dialog box around it to rely on. The row
  // still measures 80 + 30 = 110, give or take a pixel.
  ASSERT_EQ(frame->Reparent(nullptr), 1);
  frame->ResetAttachment(narrow);
  frame->Refresh();
  // The frame keeps its window, and the size of its row of children.
  EXPECT_TRUE(IsWindow(HandleOf(*frame)));
  EXPECT_NEAR(LetterOf(*frame).GetRect().dx, 110, 1);
}

// In frame project mode the document hands the keyboard to the object embedded in its viewer, deep inside a frame.
TEST(FrameProjectMode, TheDocumentPassesTheFocusToTheEmbeddedObjectWhereverItsViewerLies) {
  RUN_WITH_VARIABLES({"KYTSYPProject_VQD_FRAME", "1"});
  // The mode and the variable are set before the application and its document are created. The
  // mode outlasts the test, so it is switched off again at the end.
  SetWatcherMode(true);
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  auto* frame = new KYTDlgFrame(document, "Part");
  new Block(frame, "Room", 200, 100);
  Show(*document);
  for (const wchar_t* name : {L"VQDFrameViewer", L"MotifObject"}) {
    WNDCLASSW foreign{};
    // The default procedure does not hand the focus on, so if it reaches the inner window, the
    // document has put it there.
    foreign.lpfnWndProc = DefWindowProcW;
    foreign.hInstance = GetModuleHandleW(nullptr);
    foreign.lpszClassName = name;
    RegisterClassW(&foreign);
  }
  const HWND viewer = CreateWindowExW(0, L"VQDFrameViewer", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 80, HandleOf(*frame),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND object = CreateWindowExW(0, L"MotifObject", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 40, viewer, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);

  ::SetFocus(document->GetLetterObject()->GetCWnd()->GetSafeHwnd());
  EXPECT_EQ(GetFocus(), object);
  // Destroys the embedded object as well, since Windows destroys child windows along with their
  // parent.
  DestroyWindow(viewer);
  SetWatcherMode(false);
}

class ContainerTest : public FrameTest {
 protected:
  /// A container of 400 × 300 whose content is a frame of the given size.
  void Fill(int width, int height) {
    container = new KYTDlgContainer(dialog, "Container");
    content = new KYTDlgFrame(container, "Content", KYTDlgFraNoMargin);
    new Block(content, "Child", width, height);
    // Height comes before width here: 300 high and 400 wide. The size is set before the dialog box
    // is shown, so the first layout already works with it.
    Letter().SetRectDimensions(1, 1, 300, 400, false, true);
    Show(*dialog);
  }

  l_KYTDlgContainer& Letter() const { return static_cast<l_KYTDlgContainer&>(*container->GetLetterObject()); }

  static SCROLLINFO Bar(HWND window, int bar) {
    SCROLLINFO info{};
    // GetScrollInfo fails unless the structure states its own size.
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    return info;
  }

  // True if at least one of the given bits is set, so expecting false for both scroll styles
  // demands that neither bar shows.
  static bool Shows(HWND window, int style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

  KYTDlgContainer* container = nullptr;
  KYTDlgFrame* content = nullptr;
};

TEST_F(ContainerTest, APlaceOrSizeBeyondTheLargestWindowIsRefusedAndTheRowAroundItLaysOut) {
  container = new KYTDlgContainer(dialog, "Container");
  new KYTDlgContainer(dialog, "Beside");
  Letter().SetRectDimensions(1, 1, 300, 400, false, true);
  constexpr int kHuge = std::numeric_limits<int>::max();
  // One of the four values at a time is too large. Unlike the overload with separate numbers,
  // DRECT has the width before the height. A refused rectangle is dropped whole, and its valid
  // values are not taken over either.
  const DRECT asked[] = {{kHuge, 1, 400, 300}, {1, kHuge, 400, 300}, {1, 1, 400, kHuge}, {1, 1, kHuge, 300}};
  for (const DRECT& rect : asked) {
    Letter().SetRectDimensions(rect, false, true);
    EXPECT_EQ(Letter().GetRect(), (DRECT{1, 1, 400, 300})) << testing::PrintToString(rect);
  }
  Show(*dialog);
  RECT shown{};
  GetWindowRect(HandleOf(*container), &shown);
  EXPECT_EQ(shown.right - shown.left, 400);
}

TEST_F(ContainerTest, AWideContentNeedsOnlyTheHorizontalBar) {
  Fill(500, 200);
  const HWND window = HandleOf(*container);
  EXPECT_TRUE(Shows(window, WS_HSCROLL));
  EXPECT_FALSE(Shows(window, WS_VSCROLL));
  const SCROLLINFO bar = Bar(window, SB_HORZ);
  EXPECT_EQ(bar.nMin, 0);
  EXPECT_EQ(bar.nMax, 32767);
  // The range is fixed and the page is the visible share of it: 400 of 500 pixels is 0.8, and 0.8
  // of the range is about 26214.
  EXPECT_EQ(bar.nPage, 26214U);
}

TEST_F(ContainerTest, ABarThatTakesRoomCanCallForTheOther) {
  Fill(390, 290);
  EXPECT_FALSE(Shows(HandleOf(*container), WS_HSCROLL | WS_VSCROLL));

  delete container;
  // Only the height is too large, 310 against 300. The vertical bar this calls for takes more than
  // 10 of the 400 pixels of width, so 390 no longer fits and the horizontal bar is needed too.
  Fill(390, 310);
  EXPECT_TRUE(Shows(HandleOf(*container), WS_HSCROLL));
  EXPECT_TRUE(Shows(HandleOf(*container), WS_VSCROLL));
}

TEST_F(ContainerTest, TheBarsAndTheWheelMoveTheContentWithinItsBounds) {
  Fill(1000, 900);
  // Both bars show, so the view is narrower than the container by the thickness of a bar.
  const int view = 400 - GetSystemMetrics(SM_CXHSCROLL);
  Letter().ScrollHorz(SB_LINEDOWN, 0);
  // One line is a tenth of the view. The content moves left, so its x turns negative.
  EXPECT_EQ(LetterOf(*content).GetRectX(), -(view / 10));
  // The thumb is at 16384, half of the range, which stands for half of the content: 1000 / 2 =
  // 500.
  Letter().ScrollHorz(SB_THUMBTRACK, 16384);
  EXPECT_EQ(LetterOf(*content).GetRectX(), -500);
  Letter().ScrollHorz(SB_BOTTOM, 0);
  // At the far end the right edge of the content meets the right edge of the view, and no gap
  // opens behind it.
  EXPECT_EQ(LetterOf(*content).GetRectX(), view - 1000);
  Letter().ScrollHorz(SB_PAGEUP, 0);
  Letter().ScrollHorz(SB_PAGEUP, 0);
  Letter().ScrollHorz(SB_PAGEUP, 0);
  EXPECT_EQ(LetterOf(*content).GetRectX(), 0);

  mouse.Scroll(*container, -3);
  // The wheel works through messages, so the result is waited for and not read at once.
  ASSERT_TRUE(WaitUntil([&] { return LetterOf(*content).GetRectY() < 0; }));
  // A frame without border stays in the corner, and its children move in it.
  RECT placed;
  GetWindowRect(HandleOf(*content), &placed);
  // Turns screen coordinates into those of the container, treating the rectangle as two points.
  MapWindowPoints(nullptr, HandleOf(*container), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.top, 0);
}

TEST_F(ContainerTest, AContentSmallerThanTheViewIsNeverPushedAway) {
  Fill(300, 200);
  EXPECT_FALSE(Shows(HandleOf(*container), WS_HSCROLL | WS_VSCROLL));
  for (const int code : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM}) {
    // The scroll functions are called directly although no bar shows, so it is the bounds that
    // must hold the content at 0.
    Letter().ScrollVert(code, 0);
    Letter().ScrollHorz(code, 0);
  }
  EXPECT_EQ(Letter().GetOrigin(), (DPOS{0, 0}));
  EXPECT_EQ(LetterOf(*content).GetRectX(), 0);
}

// A container as large as its content stores -1 for its sides; what lies in its frame without border shows.
TEST_F(ContainerTest, AFrameWithoutBorderMeasuresAContainerAsLargeAsItsContentByItsContent) {
  container = new KYTDlgContainer(dialog, "Container");
  content = new KYTDlgFrame(container, "Content", KYTDlgFraNoFrame);
  new Block(content, "Child", 100, 40);
  Letter().SetRectDimensions(1, 1, -1, -1, false, true);
  Show(*dialog);
  DPOS position;
  // Taken literally, a side of -1 would leave nothing visible. Measured by the content, 100 by 40,
  // the first rectangle lies inside, while the second one starts at 500, beyond it.
  EXPECT_TRUE(LetterOf(*content).TranslateCoordinates(DRECT{10, 10, 20, 20}, position));
  EXPECT_FALSE(LetterOf(*content).TranslateCoordinates(DRECT{500, 10, 20, 20}, position));
}

TEST_F(ContainerTest, AFrameWithoutBorderIsCappedUnlessItAsksNotToBe) {
  Fill(3000, 2000);
  EXPECT_EQ(LetterOf(*content).GetRect().dx, 1280);
  EXPECT_EQ(LetterOf(*content).GetRect().dy, 1024);

  auto* uncapped = new KYTDlgFrame(container, "Uncapped", KYTDlgFraNoMargin | l_KYTDlgFrame::kUncappedStyle);
  new Block(uncapped, "Child", 3000, 2000);
  // The container is already on screen, so the late frame gets its size only when pending updates
  // run.
  Idle();
  EXPECT_EQ(LetterOf(*uncapped).GetRect().dx, 3000);
}

TEST_F(ContainerTest, ARectangleOfNoSizeOrAtTheEdgeIsRefused) {
  Fill(100, 100);
  const DRECT placed = Letter().GetRect();
  // A position of 0 is refused, and so is a height of 0 in the next call; both leave the earlier
  // rectangle untouched.
  Letter().SetRectDimensions(0, 5, 300, 400, false, true);
  Letter().SetRectDimensions(5, 5, 0, 400, false, true);
  EXPECT_EQ(Letter().GetRect(), placed);
  // A width of -1 is accepted and means as wide as the content. GetRectDimensions resolves it to a
  // real number, 100 for the child plus 4.
  Letter().SetRectDimensions(5, 5, 300, -1, false, true);
  DRECT resolved;
  Letter().GetRectDimensions(&resolved);
  EXPECT_EQ(resolved.dx, 104);
}

TEST_F(ContainerTest, AFollowingFrameGrowsWithTheContainerAndKeepsItsFirstSize) {
  container = new KYTDlgContainer(dialog, "Container");
  auto* frame = new KYTDlgFrame(container, "Follows", KYTDlgFraNoMargin | l_KYTDlgContainer::kFollowingFrameStyle);
  new Block(frame, "Child", 300, 200);
  Letter().SetRectDimensions(1, 1, 300, 400, false, true);
  Show(*dialog);
  // The frame stays 20 smaller than the container in both directions: 400 - 20 = 380 and 300 - 20
  // = 280, and after the enlargement 480 and 330.
  EXPECT_EQ(LetterOf(*frame).GetRect().dx, 380);
  EXPECT_EQ(LetterOf(*frame).GetRect().dy, 280);

  Letter().SetRectDimensions(1, 1, 350, 500, true, true);
  EXPECT_EQ(LetterOf(*frame).GetRect().dx, 480);
  EXPECT_EQ(LetterOf(*frame).GetRect().dy, 330);
  Letter().SetRectDimensions(1, 1, 100, 100, true, true);
  // Following would give 80 by 80 here, but the frame does not shrink below the 300 by 200 it
  // needed at first.
  EXPECT_GE(LetterOf(*frame).GetRect().dx, 300);
  EXPECT_GE(LetterOf(*frame).GetRect().dy, 200);
}

/// Whether the content comes into a container already shown, which then lays it out for the first time in its next
/// update, or was shown with it.
class ContainerContentTest : public ContainerTest, public testing::WithParamInterface<bool> {};

// The panes of a split content tell of their new size in the middle of the container's update, and a host may delete
// the content there; the container must not measure it afterwards, nor at its next change.
TEST_P(ContainerContentTest, AContentThatACallbackDeletesDuringTheUpdateIsForgotten) {
  const bool comesLater = GetParam();
  container = new KYTDlgContainer(dialog, "Container");
  Letter().SetRectDimensions(1, 1, 300, 400, false, true);
  // Shown this early, the container is still empty, and the resize below meets a content that has
  // not been laid out yet.
  if (comesLater) Show(*dialog);
  auto* split = new KYTDlgSplitter(container, "Split");
  new KYTDlgPushButton(split, "Button");
  auto* progress = new KYTDlgProgress(split, "Progress");
  if (!comesLater) Show(*dialog);
  const WeakRef<KYTDialog> content(split);
  // The weak reference is captured by reference and empties with the first deletion, so a repeated
  // notification would only delete null.
  dialog->AddCallback(progress, progress->GetResizeNotification(), [&] { delete content.Get(); });

  Letter().SetRectDimensions(1, 1, 350, 500, true, true);
  // Confirms that the deletion happened inside the call above; without it the rest of the test
  // would say nothing.
  ASSERT_FALSE(content);
  Idle();
  // Changes the size once more, so that a pointer kept to the deleted content would be used now.
  // With nothing left to measure, no bar may show.
  Letter().SetRectDimensions(1, 1, 320, 420, true, true);
  Idle();
  EXPECT_FALSE(Shows(HandleOf(*container), WS_HSCROLL | WS_VSCROLL));
}

// Googletest passes false and then true, and the function turns each into a readable suffix for
// the name of the test.
INSTANTIATE_TEST_SUITE_P(Arrivals, ContainerContentTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "IntoAShownContainer" : "WithTheContainer";
});

}  // namespace
}  // namespace wexlorn::test
