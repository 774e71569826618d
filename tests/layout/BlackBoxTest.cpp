/*
 * Exercises the black box, a widget that lends its native window to windows of another toolkit,
 * together with the viewer, drawing area and frame built around it. The foreign window is a plain
 * Win32 edit control. It can be made only once the black box has a window, so the tests create it
 * in the callback for the window-created event, which runs while the dialog box is being shown.
 * Afterwards they check focus, hovering, adoption by the drawing area and painting.
 */
#include "tests/layout/LayoutTest.h"
#include "tests/support/NotificationLog.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/KYTViewer.h"
#include "wexlorn/layout/l_KYTDlgBlackBox.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

class BlackBoxTest : public DialogBoxTest {
 protected:
  /// A window of another toolkit inside the black box.
  static HWND MakeForeignChild(KYTDlgBlackBox& box) {
    // The parent must already exist: Windows refuses to create a WS_CHILD window without one.
    return CreateWindowExW(0, L"EDIT", L"foreign", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 20,
                           box.GetNativeWidget()->GetSafeHwnd(), nullptr, nullptr, nullptr);
  }
};

TEST_F(BlackBoxTest, ItAnnouncesItsWindowAndPassesTheFocusToItsForeignChild) {
  auto* box = new KYTDlgBlackBox(dialog, "Host");
  EXPECT_EQ(box->GetNativeWidget(), nullptr);
  // The log is attached before Show because all three notifications arrive during it. The
  // window-created event falls between creation and visibility, so a host can fill the black box
  // before it is seen.
  NotificationLog log(*box);
  log.WatchEvent(KYTDlgBlackBox::WindowCreated());
  HWND foreign = nullptr;
  dialog->AddCallback(box, KYTDlgBlackBox::WindowCreated(), [&] { foreign = MakeForeignChild(*box); });
  Show(*dialog);

  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgCreateNotification", "KYTDlgBlackBoxWindowCreatedEvt",
                                      "KYTDlgVisibilityNotification"));
  ASSERT_NE(foreign, nullptr);
  const KYTSysWidgetEx widget = box->GetNativeWidgetEx();
  // Kind 1 marks the pointer as a CWnd. The kind is what counts: below, the same valid pointer
  // labelled kind 0 yields no parent.
  EXPECT_EQ(widget.kind, 1);
  EXPECT_EQ(static_cast<CWnd*>(widget.widget), box->GetNativeWidget());
  EXPECT_EQ(KYTDlgBlackBoxProtected::GetParentWidget(box->GetNativeWidget())->GetSafeHwnd(), HandleOf(*dialog));
  EXPECT_EQ(KYTDlgBlackBoxProtected::GetParentWidgetEx({.kind = 0, .widget = box->GetNativeWidget()}).widget, nullptr);

  SetFocus(HandleOf(*box));
  // The focus was given to the black box itself and has to end up on the window inside it.
  EXPECT_EQ(GetFocus(), foreign);
  EXPECT_EQ(box->GetLetterObject()->GetRect().dx, 200);
}

TEST_F(BlackBoxTest, TheCursorOverAForeignChildTakesTheBubbleDownAndIsNoHoverOfTheBlackBox) {
  auto* box = new KYTDlgBlackBox(dialog, "Host");
  box->SetShortHelp("The viewer");
  auto* save = new KYTDlgPushButton(dialog, "Save");
  save->SetShortHelp("Saves the model");
  HWND foreign = nullptr;
  dialog->AddCallback(box, KYTDlgBlackBox::WindowCreated(), [&] { foreign = MakeForeignChild(*box); });
  Show(*dialog);
  // Looks the bubble up by its window class at each call, because the window may not exist yet, or
  // may exist but be hidden.
  const auto bubble = [] { return FindWindowW(L"N/A [ l_KYTDlgMfcShortHelp ]", nullptr); };

  mouse.MoveTo(Place(*save));
  // The bubble must really be up first, or the wait for its disappearance would succeed at once
  // and prove nothing.
  ASSERT_TRUE(WaitUntil([&] { return bubble() && IsWindowVisible(bubble()); }));
  mouse.MoveTo(Place(foreign, POINT{10, 10}));
  mouse.MoveTo(Place(foreign, POINT{12, 10}));
  EXPECT_TRUE(WaitUntil([&] { return !bubble() || !IsWindowVisible(bubble()); }));
  EXPECT_NE(l_KYTDlgMfcShortHelp::m_currentDialog.Get(), box->GetLetterObject());
}

TEST_F(BlackBoxTest, AViewerHasOneDrawingAreaThatAdoptsTheForeignWindow) {
  auto* viewer = new KYTViewer(dialog, "Viewer");
  EXPECT_EQ(KYTDlgDrawingArea::GetDrawingArea(viewer), nullptr);
  // The viewer has no drawing area until a black box is created in it; from then on each query
  // returns the same one.
  auto* box = new KYTDlgBlackBox(viewer, "MotifObject");
  KYTDlgDrawingArea* area = KYTDlgDrawingArea::GetDrawingArea(viewer);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(KYTDlgDrawingArea::GetDrawingArea(viewer), area);

  dialog->AddCallback(box, KYTDlgBlackBox::WindowCreated(), [&] { MakeForeignChild(*box); });
  Show(*dialog);
  EXPECT_TRUE(area->GetLetterObject()->IsBuilt());
  EXPECT_EQ(area->GetLetterObject()->GetVisibility(), KYTDlgShow);
  // The area takes over the foreign window as it is: its title is the text of the edit control and
  // its handle is that of the first child of the black box.
  EXPECT_TRUE(area->GetLetterObject()->GetTitle() == "foreign");
  EXPECT_EQ(area->GetLetterObject()->GetHwnd(), GetWindow(HandleOf(*box), GW_CHILD));
}

TEST_F(BlackBoxTest, AFrameInADrawingAreaPaintsItsMarginToo) {
  l_KYTInteractiveApplication::LookY2 = true;
  auto* viewer = new KYTViewer(dialog, "Viewer");
  auto* box = new KYTDlgBlackBox(viewer, "MotifObject");
  // The frame is a child of the drawing area, so the black box has to be created before it.
  auto* frame = new KYTDlgFrame(KYTDlgDrawingArea::GetDrawingArea(viewer), "Frame");
  new Block(frame, "Child", 60, 40);
  dialog->AddCallback(box, KYTDlgBlackBox::WindowCreated(), [&] { MakeForeignChild(*box); });
  Show(*dialog);
  ASSERT_TRUE(IsWindowVisible(HandleOf(*frame)));
  // RDW_UPDATENOW paints before the call returns, so the pixel is read from the finished picture.
  // The corner pixel belongs to the margin, outside the child.
  RedrawWindow(HandleOf(*frame), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(PixelAt({HandleOf(*frame), {0, 0}}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BlackBoxTest, ADecoratorWithoutLetterAnswersLikeAnyObjectWithout) {
  auto* decorator = new KYTDlgDecorator(dialog, "Decorator");
  ASSERT_NE(decorator->GetLetterObject(), nullptr);
  EXPECT_TRUE(decorator->GetLetterObject()->IsAKindOf(Kind::Decorator));
  delete decorator;
  // Without a father no letter is made. Queries and deletion must cope with that, and the native
  // widget then reports kind 0.
  auto* unattached = new KYTDlgDecorator(nullptr, "Unattached");
  EXPECT_EQ(unattached->GetLetterObject(), nullptr);
  delete unattached;
  auto* orphan = new KYTDlgBlackBox(nullptr, "Orphan");
  EXPECT_EQ(orphan->GetNativeWidgetEx().kind, 0);
  delete orphan;
}

}  // namespace
}  // namespace wexlorn::test
