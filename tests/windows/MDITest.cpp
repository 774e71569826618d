/*
 * Runs a main window with MDI children and compares three views of it: what the system says of the
 * windows, which notifications were heard, and what the library's own objects report. The fixture
 * shows the document, and OpenChild adds children whose caption buttons merely notify until
 * Arrange connects those notifications to the document's calls. Minimizing, maximizing, tiling and
 * plain activation take effect within the call, while a restore or an asynchronous activation
 * waits for the update that Idle runs. Many tests depend on that difference, so an Idle between
 * two requests can change what is tested.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/wnd/CClientDC.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/MarkWindowAsUnpinnable.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgMfcClientMDI.h"
#include "wexlorn/windows/l_KYTDlgMfcDialogMDI.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// MapWindowPoints treats the rectangle as two points, hence the 2. With the parent's client area
// starting at (100, 50) on the screen, a window from (110, 60) to (210, 160) comes out as (10, 10)
// to (110, 110). A null parent leaves screen coordinates as they are.
CRect RectIn(HWND window, HWND parent) {
  CRect rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

/// The first point of a window's non-client area, on the screen, where the system answers `hit` to the mouse.
std::optional<CPoint> FindHit(HWND window, LRESULT hit) {
  CRect rect;
  GetWindowRect(window, &rect);
  // Asks the window itself, pixel by pixel, from the top row down and from right to left in a row,
  // so caption buttons are met early. The right and bottom edges of a window rectangle lie just
  // outside it, which is why x starts at right - 1. Nothing is pressed by asking; if no pixel
  // gives the wanted answer, the result is empty.
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.right - 1; x >= rect.left; --x) {
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit) return CPoint(x, y);
    }
  }
  return std::nullopt;
}

class MDITest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    document = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
    Show(*document);
  }

  // The cast is unchecked and relies on SetUp having made the document. The letter object gives
  // the tests what the public document does not offer, such as the client's handle, the dock bars
  // and the count of children.
  l_KYTDlgDocument& Letter() const { return *static_cast<l_KYTDlgDocument*>(document->GetLetterObject()); }
  HWND Client() const { return Letter().GetMDIClientHwnd(); }

  /// A shown MDI child with a field, which the host arranges as the children's notifications ask.
  KYTDlgDialog* OpenChild(const char* name, bool hostArranges = true) {
    auto* child = new KYTDlgDialog(document, name, KYTDlgWndChildMDI);
    new KYTDlgEditor(child, "Field");
    // Connected before the child is shown, so the callbacks are in place for anything that
    // follows. Tests that pass false see the notifications without an answer to them.
    if (hostArranges) Arrange(child);
    child->SetVisibility(KYTDlgShow);
    // The handle is tested first because the child has no window until an update makes one. A
    // fatal assertion would not compile in a function that returns a value, so after a failed wait
    // the child is still returned and the test goes on.
    EXPECT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
    Idle();
    return child;
  }

  // Turns the child's three requests into calls on the document; nothing else in the fixture
  // carries them out. The callbacks hold the plain child pointer. Requests to close a child or to
  // go to the next one are left unanswered, which the test of the system keys relies on.
  void Arrange(KYTDlgDialog* child) {
    application->AddCallback(child, child->GetMDIMinimizeNotification(),
                             [this, child] { document->MDIMinimize(child); });
    application->AddCallback(child, child->GetMDIMaximizeNotification(),
                             [this, child] { document->MDIMaximize(child); });
    application->AddCallback(child, child->GetMDIRestoreNotification(), [this, child] { document->MDIRestore(child); });
  }

  HWND DockBar(l_KYTDlgDocument::DockBarIndex index) const { return Letter().GetDockBar(index)->GetSafeHwnd(); }

  /// Docks a tool bar on top, and then on the bottom, as a user who drags it there; the client keeps its size.
  void MoveAToolBarFromTheTopToTheBottom() {
    auto* bar = new KYTDlgToolBar(document, "Edit");
    new KYTDlgPushButton(bar, "Cut");
    Idle();
    // A new tool bar docks on top without being told to, and its window becomes a child of that
    // dock bar. A fatal failure here leaves only this helper, not the test that called it.
    ASSERT_EQ(GetParent(HandleOf(*bar)), DockBar(l_KYTDlgDocument::TopBar));
    ExpectTheClientBetweenTheBars();
    bar->SetDockState(KYTDlgTlbDockOnBottom);
    Idle();
    ASSERT_EQ(GetParent(HandleOf(*bar)), DockBar(l_KYTDlgDocument::BottomBar));
    ExpectTheClientBetweenTheBars();
  }

  // Both edges are measured in the frame's client coordinates, so they can be compared directly.
  // The client must touch both bars: a gap fails as much as an overlap does.
  void ExpectTheClientBetweenTheBars() const {
    const HWND frame = HandleOf(*document);
    const CRect client = RectIn(Client(), frame);
    EXPECT_EQ(client.top, RectIn(DockBar(l_KYTDlgDocument::TopBar), frame).bottom);
    EXPECT_EQ(client.bottom, RectIn(DockBar(l_KYTDlgDocument::BottomBar), frame).top);
  }

  KYTDlgDocument* document = nullptr;
};

TEST_F(MDITest, ChildrenLieInTheMDIClientAndTheMainWindowCountsThemOnce) {
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  for (const KYTDlgDialog* child : {first, second}) {
    EXPECT_EQ(GetParent(HandleOf(*child)), Client());
    EXPECT_TRUE(GetWindowLongW(HandleOf(*child), GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_STREQ(CWnd::FromHandlePermanent(HandleOf(*child))->GetRuntimeClass()->name, "l_KYTDlgMfcDialogMDI");
  }
  EXPECT_EQ(Letter().GetMDIClientWindowCount(), 2);
  // Taking the same style again goes through the path that registers a child, so the count must
  // still be 2 afterwards.
  second->SetStyle(KYTDlgWndChildMDI);
  EXPECT_EQ(Letter().GetMDIClientWindowCount(), 2) << "a child that takes its style again is not counted twice";
  EXPECT_EQ(document->MDIGetActive(), second);

  delete second;
  Idle();
  EXPECT_EQ(Letter().GetMDIClientWindowCount(), 1);
  EXPECT_EQ(document->MDIGetActive(), first) << "the client activates the child that is left";
  // The activation list is static and shared by all MDI children, so a deleted child has to take
  // itself out of it; otherwise it would still hold 2 entries here.
  EXPECT_EQ(l_KYTDlgMfcDialogMDI::GetActivationList().size(), 1U);
}

// The main window takes a box or a control like any window, and gives it back.
TEST_F(MDITest, AControlMovedUnderTheMainWindowComesBackToItsChild) {
  KYTDlgDialog* child = OpenChild("Child");
  auto* frame = new KYTDlgFrame(child, "Frame");
  auto* button = new KYTDlgPushButton(child, "Button");
  Idle();
  EXPECT_EQ(frame->Reparent(document), 1);
  EXPECT_EQ(button->Reparent(document), 1);
  // The child held three widgets: the field from OpenChild, the frame and the button. Two of them
  // moved away, which leaves the field.
  EXPECT_EQ(child->GetChildCount(), 1);
  EXPECT_EQ(button->GetLetterObject()->GetParent(), document->GetLetterObject());
  Idle();
  EXPECT_EQ(button->Reparent(child), 1);
  // Reparent changes the library's tree at once, but the system's parent window follows later, so
  // this one is waited for.
  EXPECT_TRUE(WaitUntil([&] { return GetParent(HandleOf(*button)) == HandleOf(*child); }));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*button)));
}

TEST_F(MDITest, AChildOpensWithTheSizeItWasGivenAndItsButtonsAnswerTheMouse) {
  auto* child = new KYTDlgDialog(document, "Sized", KYTDlgWndChildMDI);
  auto* button = new KYTDlgPushButton(child, "Press");
  // The size is given before the child has a window. It is the size of the content: the client
  // area must come out as 320 by 200, with the caption and borders added around it.
  child->SetRectDimensionsEx(DRECT{0, 0, 320, 200}, true);
  NotificationLog log(*button);
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  Idle();
  EXPECT_EQ(CWnd::FromHandle(HandleOf(*child))->GetClientRect().Size(), CSize(320, 200));
  mouse.Click(*button);
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgPushBActivateNotification"));
}

TEST_F(MDITest, TheCaptionButtonsOnlyNotifyAndTheHostMinimizesAndRestores) {
  KYTDlgDialog* child = OpenChild("Child", false);
  NotificationLog log(*child);
  const HWND window = HandleOf(*child);
  const std::optional<CPoint> minimize = FindHit(window, HTMINBUTTON);
  ASSERT_TRUE(minimize);

  mouse.Click(Place(nullptr, *minimize));
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgWindMinimizeNotification", "KYTDlgMDIMinimizeNotification"));
  EXPECT_FALSE(IsIconic(window)) << "the host decides";

  Arrange(child);
  // The point found earlier still holds, because the first click left the window as it was.
  mouse.Click(Place(nullptr, *minimize));
  ASSERT_TRUE(WaitUntil([window] { return IsIconic(window) != 0; }));
  // Empties the log, so that the notifications of minimizing are not mixed with those of the
  // restore that follows.
  log.Take();

  // A minimized child shows a restore button where its minimize button was.
  const std::optional<CPoint> restore = FindHit(window, HTMINBUTTON);
  ASSERT_TRUE(restore);
  mouse.Click(Place(nullptr, *restore));
  ASSERT_TRUE(WaitUntil([window] { return !IsIconic(window); }));
  EXPECT_THAT(log.Take(), Contains("KYTDlgMDIRestoreNotification"));
  EXPECT_THAT(log.Take(), Not(Contains("KYTDlgMDIRestoreNotification"))) << "the library's own restore tells nobody";
}

TEST_F(MDITest, AMaximizedChildLendsItsViewerColourToTheMainWindowUntilItIsRestored) {
  new KYTDlgStatusBar(document, "Status");
  KYTDlgDialog* child = OpenChild("Child");
  KYTDlgDialogProtected::SetViewerBackgroundColor(child, 30, 60, 90);
  NotificationLog log(*child);
  const std::optional<CPoint> maximize = FindHit(HandleOf(*child), HTMAXBUTTON);
  ASSERT_TRUE(maximize);

  mouse.Click(Place(nullptr, *maximize));
  // The host maximizes the child from its callback, which moves and sizes it.
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgWindMaximizeNotification", "KYTDlgMDIMaximizeNotification",
                                      "KYTDlgWindMoveNotification", "KYTDlgWindSizeNotification"));
  EXPECT_TRUE(IsZoomed(HandleOf(*child)));
  // The zeros make the comparison below meaningful: if the call answered true without filling them
  // in, RGB(0, 0, 0) would not match RGB(30, 60, 90).
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  EXPECT_TRUE(KYTDlgDocumentProtected::GetSpecialBackgroundColor(document, red, green, blue));
  EXPECT_EQ(RGB(red, green, blue), RGB(30, 60, 90));

  document->MDIRestore(child);
  Idle();
  EXPECT_FALSE(IsZoomed(HandleOf(*child)));
  EXPECT_FALSE(KYTDlgDocumentProtected::GetSpecialBackgroundColor(document, red, green, blue));
}

TEST_F(MDITest, EveryChildAskedToRestoreIsRestoredByTheNextUpdateUnlessAskedOtherwiseMeanwhile) {
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  document->MDIMinimize(first);
  document->MDIMinimize(second);
  // No Idle comes before this check: minimizing acts within the call, unlike the restores below.
  ASSERT_TRUE(IsIconic(HandleOf(*first)) && IsIconic(HandleOf(*second)));

  document->MDIRestore(first);
  document->MDIRestore(second);
  // The first child is asked twice with the second in between. The pending requests must hold both
  // children and take the repeated one without harm, not just remember the latest.
  document->MDIRestore(first);
  EXPECT_TRUE(IsIconic(HandleOf(*first))) << "the restore waits for the update";
  Idle();
  EXPECT_FALSE(IsIconic(HandleOf(*first)));
  EXPECT_FALSE(IsIconic(HandleOf(*second)));

  // What the host asks for after a restore, before the update, stays.
  document->MDIRestore(first);
  // A later request replaces the restore that is still pending for that child: the first stays
  // minimized and the second ends maximized, though the same update would have restored both.
  document->MDIMinimize(first);
  document->MDIRestore(second);
  document->MDIMaximize(second);
  Idle();
  EXPECT_TRUE(IsIconic(HandleOf(*first)));
  EXPECT_TRUE(IsZoomed(HandleOf(*second)));
}

/// What the host asks of a child for the next update.
struct PendingRequest {
  // Becomes the last part of the test's name, so it must be unique within its suite and made of
  // letters, digits or underscores, as GoogleTest demands.
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything; whatever they
  // work on comes through the parameters. A request that needs no second child ignores `other`.
  void (*ask)(KYTDlgDocument& document, KYTDlgDialog& child, KYTDlgDialog& other);
};

// Adds GetParam to the fixture. SetUp runs anew for each request, so no child or pending request
// passes from one case to the next.
class MDIPendingRequestTest : public MDITest, public testing::WithParamInterface<PendingRequest> {};

// The deleted child keeps its window, hidden, until it is freed after the widgets in it: shown again, it would paint
// widgets that are gone.
TEST_P(MDIPendingRequestTest, ReachesNoChildThatACallbackDeletesMeanwhile) {
  KYTDlgDialog* other = OpenChild("Other");
  auto* child = new KYTDlgDialog(document, "Child", KYTDlgWndChildMDI | KYTDlgWndNoButton);
  auto* tree = new KYTDlgTree(child, "Tree");
  auto* button = new KYTDlgPushButton(child, "Delete");
  Show(*child);
  KYTUnicodeString text("item");
  tree->InsertItem(text);
  // Kept apart from the child, because the handle is still needed once the object has been
  // deleted.
  const HWND window = HandleOf(*child);
  bool shownAgain = false;
  application->AddCallback(button, button->GetPushBActivateNotification(), [&] {
    // The order is the point of the test: the request is left pending, the child it names is
    // deleted, and the update that would carry it out runs while the callback has not yet
    // returned. Visibility is read right there, before the hidden window can be freed.
    GetParam().ask(*document, *child, *other);
    delete child;
    application->UpdateDisplay();
    shownAgain = IsWindowVisible(window);
  });
  mouse.Click(Place(*button));
  EXPECT_FALSE(shownAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MDIPendingRequestTest,
    testing::Values(PendingRequest{"Restore", [](KYTDlgDocument& document, KYTDlgDialog& child,
                                                 KYTDlgDialog&) { document.MDIRestore(&child); }},
                    PendingRequest{"ActivationOverAMaximizedChild",
                                   [](KYTDlgDocument& document, KYTDlgDialog& child, KYTDlgDialog& other) {
                                     // The other child has to be active and maximized before the
                                     // activation is queued, so that the update would bring the
                                     // deleted child forward in place of a maximized one. The
                                     // asynchronous call must come last: it is the request still
                                     // open when the child is deleted.
                                     document.MDIActivate(&other);
                                     document.MDIMaximize(&other);
                                     KYTDlgDocumentProtected::AsynchronousMDIActivate(&document, &child);
                                   }}),
    [](const testing::TestParamInfo<PendingRequest>& info) { return std::string(info.param.name); });

class MDISizeCallbackTest : public MDITest, public testing::WithParamInterface<PendingRequest> {};

// A child resized while another was active lays itself out when the main window next acts on it, and the host, told of
// its size, may delete it there: its window, hidden until it is freed, is not brought back on the screen.
TEST_P(MDISizeCallbackTest, ShowsNoChildThatTheHostDeletesWhenToldOfItsSize) {
  auto* child = OpenChild("Child", false);
  KYTDlgDialog* other = OpenChild("Other");
  const HWND window = HandleOf(*child);
  // The child is resized behind the library's back while the other one is active. SWP_NOACTIVATE
  // keeps it inactive, so its layout stays outstanding, and SWP_NOMOVE makes the two zeros count
  // for nothing.
  SetWindowPos(window, nullptr, 0, 0, 240, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  bool deleted = false;
  application->AddCallback(child, child->GetWindSizeNotification(), [&] {
    // The size may be notified more than once. The first call finds false, sets true and deletes;
    // a later one finds true and does not delete the child again.
    if (!std::exchange(deleted, true)) delete child;
  });

  GetParam().ask(*document, *child, *other);
  // With no Idle in between, this proves that the child was told of its size, and deleted, inside
  // the request itself. Otherwise the check below would say nothing about that moment.
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(IsWindowVisible(window));
  Idle();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, MDISizeCallbackTest,
    testing::Values(PendingRequest{"ActivationOverAMaximizedChild",
                                   [](KYTDlgDocument& document, KYTDlgDialog& child, KYTDlgDialog& other) {
                                     // The maximized child comes first, so that activating the
                                     // resized one has to switch between them, which is when it
                                     // catches up with its size.
                                     document.MDIMaximize(&other);
                                     document.MDIActivate(&child);
                                   }},
                    PendingRequest{"MinimizingAfterARestore",
                                   [](KYTDlgDocument& document, KYTDlgDialog& child, KYTDlgDialog& other) {
                                     // The restore of the other child is still pending when the
                                     // resized one is minimized, so the minimizing has to deal
                                     // with both.
                                     document.MDIRestore(&other);
                                     document.MDIMinimize(&child);
                                   }}),
    [](const testing::TestParamInfo<PendingRequest>& info) { return std::string(info.param.name); });

TEST_F(MDITest, TilingAndCascadingPlaceEveryChildAndEachLaysItsContentOut) {
  std::vector<KYTDlgDialog*> children = {OpenChild("A"), OpenChild("B"), OpenChild("C")};
  std::vector<std::unique_ptr<NotificationLog>> logs;
  // The logs begin after all three children are open; a size notification in them therefore comes
  // from the tiling and not from the opening.
  for (KYTDlgDialog* child : children) logs.push_back(std::make_unique<NotificationLog>(*child));
  const CRect client = CWnd::FromHandle(Client())->GetClientRect();
  const auto rectOf = [this](const KYTDlgDialog* child) { return RectIn(HandleOf(*child), Client()); };

  document->MDITile(0);
  for (const KYTDlgDialog* child : children) {
    EXPECT_EQ(rectOf(child).top, 0);
    EXPECT_EQ(rectOf(child).Height(), client.Height());
    // The width seldom divides by three: 1000 pixels give 333 by integer division, and columns of
    // 333, 333 and 334 are all within the one pixel allowed.
    EXPECT_LE(std::abs(rectOf(child).Width() - client.Width() / 3), 1);
  }
  for (std::size_t index = 0; index < children.size(); ++index) {
    EXPECT_THAT(logs[index]->Take(), Contains("KYTDlgWindSizeNotification")) << index;
    const CRect inner = CWnd::FromHandle(HandleOf(*children[index]))->GetClientRect();
    EXPECT_EQ(children[index]->GetLetterObject()->GetRectWidth(), inner.Width()) << "each child laid out its content";
  }

  // The argument 1 stacks the children in rows across the full width, where 0 set them side by
  // side at full height.
  document->MDITile(1);
  for (const KYTDlgDialog* child : children) {
    EXPECT_EQ(rectOf(child).left, 0);
    EXPECT_EQ(rectOf(child).Width(), client.Width());
    EXPECT_LE(std::abs(rectOf(child).Height() - client.Height() / 3), 1);
  }

  document->MDICascade(0);
  std::vector<CPoint> corners;
  for (const KYTDlgDialog* child : children) corners.push_back(rectOf(child).TopLeft());
  // The test does not fix which child takes which step of the cascade, so the corners are ordered
  // from the top before they are compared. Corners at (0, 0), (26, 26) and (52, 52) would pass,
  // since both steps are (26, 26).
  std::ranges::sort(corners, [](CPoint a, CPoint b) { return a.y < b.y; });
  EXPECT_EQ(corners[0], CPoint(0, 0));
  EXPECT_GT(corners[1].x, corners[0].x);
  EXPECT_GT(corners[2].x, corners[1].x);
  EXPECT_EQ(corners[2] - corners[1], corners[1] - corners[0]) << "the same step down and to the right";
}

TEST_F(MDITest, AnExtendedTileRestoresTheListedChildrenTilesThemAndMinimizesTheOthers) {
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  KYTDlgDialog* third = OpenChild("Third");
  // The start is the reverse of the wanted end: the listed children are minimized and the third is
  // open, so the call has to change all three.
  document->MDIMinimize(first);
  document->MDIMinimize(second);

  KYTDlgDialog* listed[] = {first, second};
  KYTDlgDocumentProtected::ExtendedTile(document, listed, 2, 0);
  Idle();
  EXPECT_TRUE(IsIconic(HandleOf(*third)));
  const CRect a = RectIn(HandleOf(*first), Client());
  const CRect b = RectIn(HandleOf(*second), Client());
  EXPECT_FALSE(IsIconic(HandleOf(*first)) || IsIconic(HandleOf(*second)));
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.Width(), b.Width());
  // Either child may be on the left; what counts is that the two do not overlap.
  EXPECT_TRUE(a.right <= b.left || b.right <= a.left) << "side by side";
}

TEST_F(MDITest, AMaximizedChildFillsTheClientUntilItIsRestored) {
  KYTDlgDialog* first = OpenChild("First");
  OpenChild("Second");
  document->MDIMaximize(first);
  EXPECT_TRUE(IsZoomed(HandleOf(*first)));
  EXPECT_EQ(document->MDIGetActive(), first);
  // The client areas are compared, not the windows, because a maximized child has its caption and
  // borders outside the visible part of the MDI client.
  EXPECT_EQ(CWnd::FromHandle(HandleOf(*first))->GetClientRect().Size(),
            CWnd::FromHandle(Client())->GetClientRect().Size());
  EXPECT_FALSE(Letter().Is2TimesMaximized()) << "the frame itself is not maximized";

  document->MDIRestore(first);
  Idle();
  EXPECT_FALSE(IsZoomed(HandleOf(*first)));
}

TEST_F(MDITest, ActivationGoesToTheAskedChildAndTellsTheChildAndTheMainWindow) {
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  KYTDlgDialog* third = OpenChild("Third");
  NotificationLog log(*first);
  log.Watch(*second);
  log.WatchEvent(*document, KYTDlgDocumentProtected::ActiveMDIChildWindowChanged());

  document->MDIActivate(first);
  EXPECT_EQ(document->MDIGetActive(), first);
  std::vector<std::string> heard = log.Take();
  // The child also catches up with the size that it took while it was not active.
  std::erase(heard, "KYTDlgWindSizeNotification");
  // The order is part of the check: the child hears of its activation before the main window tells
  // of the change. The second child is watched too, and must add nothing.
  EXPECT_THAT(heard,
              ElementsAre("KYTDlgMDIActivateNotification", KYTDlgDocumentProtected::ActiveMDIChildWindowChanged()));
  EXPECT_EQ(KYTDlgDocumentProtected::GetHybridActiveWindow(document), first);

  KYTDlgDocumentProtected::AsynchronousMDIActivate(document, second);
  EXPECT_EQ(document->MDIGetActive(), first) << "until the update";
  Idle();
  EXPECT_EQ(document->MDIGetActive(), second);

  document->MDINext();
  const KYTDlgDialog* next = document->MDIGetActive();
  // Which child follows the second depends on the client's own order, so the first and the third
  // are both accepted. Only the way back is fixed: previous after next must end at the second
  // again.
  EXPECT_NE(next, second);
  document->MDIPrevious();
  EXPECT_EQ(document->MDIGetActive(), second);
  EXPECT_TRUE(next == first || next == third);
  const auto& order = l_KYTDlgMfcDialogMDI::GetActivationList();
  EXPECT_EQ(order.back()->GetSafeHwnd(), HandleOf(*second)) << "the newest activation last";
}

TEST_F(MDITest, TheDialogBoxCheckerExpectsTheDecoratorOfTheActiveChild) {
  auto* decorator = new KYTDlgDecorator(document, "Decorator", 0);
  auto* decorated = new KYTDlgDialog(decorator, "Decorated", KYTDlgWndChildMDI);
  decorated->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([decorated] { return HandleOf(*decorated) && IsWindowVisible(HandleOf(*decorated)); }));
  KYTDlgDialog* plain = OpenChild("Plain");

  document->MDIActivate(decorated);
  // The decorated child's direct parent is the decorator, and that is the expected answer; the
  // plain child lies directly under the document, for which the answer is null.
  EXPECT_EQ(GetExpectedParentForDialogBoxChecker(decorated), decorator);
  document->MDIActivate(plain);
  EXPECT_EQ(GetExpectedParentForDialogBoxChecker(plain), nullptr);
}

TEST_F(MDITest, TheSystemKeysOfTheActiveChildOnlyNotify) {
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  NotificationLog log(*second);
  // Under Wine, Ctrl+F6 asks for the previous child and Ctrl+Shift+F6 for the next; Windows does the reverse.
  keyboard.Press({VK_CONTROL, VK_F6});
  EXPECT_THAT(log.Take(), ElementsAre(testing::AnyOf("KYTDlgMDINextNotification", "KYTDlgMDIPreviousNotification")));
  // Nothing in the fixture answers the next and previous notifications, so the active child must
  // stay. For the same reason the close request below leaves the window alive.
  EXPECT_EQ(document->MDIGetActive(), second);
  keyboard.Press({VK_CONTROL, VK_F4});
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgMDICloseNotification"));
  EXPECT_TRUE(IsWindow(HandleOf(*second)));
  EXPECT_TRUE(IsWindowVisible(HandleOf(*first)));
}

TEST_F(MDITest, TabInTheMainWindowReachesTheViewersOfTheActiveChild) {
  auto* child = new KYTDlgDialog(document, "Child", KYTDlgWndChildMDI);
  auto* viewer = new KYTDlgBlackBox(child, "Viewer");
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  Idle();
  // A bare system control that the library has no object for, placed beside the viewer. Tab must
  // therefore find its stops among the child's windows and not only among the library's widgets.
  const HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 200, 100, 20,
                                     HandleOf(*child), nullptr, nullptr, nullptr);
  // Keys pressed over a viewer would give it the focus first.
  mouse.MoveTo(Place(nullptr, CPoint(0, 0)));
  SetFocus(field);
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*viewer));
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), field) << "after the last field comes the first";
}

TEST_F(MDITest, AToolBoxThatGoesWithTheFocusHandsItToTheViewerOfTheActiveChild) {
  auto* child = new KYTDlgDialog(document, "Child", KYTDlgWndChildMDI);
  auto* viewer = new KYTDlgBlackBox(child, "Viewer");
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  auto* tool = new KYTDlgDialog(document, "Tool", KYTDlgWndBtnClose);
  auto* field = new KYTDlgEditor(tool, "Field");
  Show(*tool);
  mouse.Click(*field);
  // The focus may lie in a window nested inside the editor, so any descendant of the tool box
  // counts. If the focus were not in there, deleting the tool box would have nothing to hand on.
  ASSERT_TRUE(IsChild(HandleOf(*tool), GetFocus()));

  delete tool;
  Idle();
  EXPECT_EQ(GetFocus(), HandleOf(*viewer));
}

TEST_F(MDITest, ACursorKeyThatEndsAQuickEditGoesOnToTheViewerOfTheActiveChild) {
  auto* child = new KYTDlgDialog(document, "Child", KYTDlgWndChildMDI);
  auto* viewer = new KYTDlgBlackBox(child, "Viewer");
  KYTDlgDialogProtected::SetViewer(child, child);
  child->SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  auto* tool = new KYTDlgDialog(document, "Tool", KYTDlgWndBtnOKCancel);
  auto* field = new KYTDlgEditor(tool, "Field");
  KYTDlgEditorProtected::SetQuickEditMode(field, 1);
  NotificationLog log(*tool);
  Show(*tool);
  mouse.Click(*field);

  // In quick edit mode the key ends the edit as OK would. The tool box is neither deleted nor
  // hidden by the test, so the focus moves because of the key alone.
  keyboard.Press(VK_DOWN);
  EXPECT_THAT(log.Take(), Contains("KYTDlgDiaOKNotification"));
  EXPECT_EQ(GetFocus(), HandleOf(*viewer));
}

TEST_F(MDITest, AToolBarMovedFromTheTopBarToTheBottomOneTakesTheClientUp) {
  MoveAToolBarFromTheTopToTheBottom();
}

TEST_F(MDITest, WithTabbedMDITheClientFollowsTheBarsAndTellsOfEachNewSizeOnce) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  MoveAToolBarFromTheTopToTheBottom();
  NotificationLog log(*document);
  const HWND frame = HandleOf(*document);
  const CRect outer = RectIn(frame, nullptr);
  // Width and height change in a single call, so the client takes one new size and must tell of it
  // once. The log starts after the tool bar has moved, which keeps the sizes of that move out of
  // the count.
  SetWindowPos(frame, nullptr, 0, 0, outer.Width() + 40, outer.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  Idle();
  EXPECT_EQ(log.Count("KYTDlgDocClientAreaSizeNotification"), 1);
}

TEST_F(MDITest, WithTabbedMDIThePlainArrangementsDoNothing) {
  RUN_WITH_VARIABLES({"KYTDlgTabbedMDI", "1"});
  KYTDlgDialog* first = OpenChild("First");
  KYTDlgDialog* second = OpenChild("Second");
  // The whole rectangle is kept, so that a change of place would show as well as a change of size.
  const CRect before = RectIn(HandleOf(*first), Client());
  document->MDITile(0);
  document->MDICascade(0);
  document->MDIMinimize(second);
  document->MDIMaximize(first);
  Idle();
  EXPECT_EQ(RectIn(HandleOf(*first), Client()), before);
  EXPECT_FALSE(IsIconic(HandleOf(*second)) || IsZoomed(HandleOf(*first)));
}

TEST_F(MDITest, InImmersiveModeAStatusBarWhoseWindowIsHiddenLeavesItsRoomToTheClient) {
  auto* status = new KYTDlgStatusBar(document, "Status");
  Idle();
  const HWND frame = HandleOf(*document);
  ASSERT_LT(RectIn(Client(), frame).bottom, RectIn(HandleOf(*status), frame).bottom);

  l_KYTInteractiveApplication::sImmersiveUI = true;
  // Hides the window directly through the system, without telling the status bar object. The
  // layout must look at the window's real visibility to give the room away.
  ShowWindow(HandleOf(*status), SW_HIDE);
  const CRect outer = RectIn(frame, nullptr);
  // The frame grows by 20 pixels to force a new layout; hiding the status bar's window does not
  // count on one by itself.
  SetWindowPos(frame, nullptr, 0, 0, outer.Width(), outer.Height() + 20, SWP_NOMOVE | SWP_NOZORDER);
  Idle();
  CRect inside;
  GetClientRect(frame, &inside);
  EXPECT_EQ(RectIn(Client(), frame).bottom, inside.bottom);
}

TEST_F(MDITest, TheClientBorderTakesTheStatusBarsSpecialColour) {
  RUN_WITH_VARIABLES({"KYTDlgForceClientEdge", "1"});
  new KYTDlgStatusBar(document, "Status");
  Idle();
  const HWND client = Client();
  // Reads the leftmost column of the window, halfway down, which is border and not client area.
  // The rectangle is measured at the moment of the call.
  const auto border = [client] {
    CRect rect;
    GetWindowRect(client, &rect);
    return PixelAt(Place(nullptr, CPoint(rect.left, rect.top + rect.Height() / 2)));
  };
  Letter().SetSpecialBackgroundColor(200, 40, 10);
  Idle();
  EXPECT_EQ(border(), RGB(200, 40, 10));
}

TEST_F(MDITest, ALongTabTitleIsShortenedAndUnpinningCanBeSwitchedOff) {
  const struct {
    std::wstring title;
    std::wstring shown;
    bool shortened;
  } cases[] = {{std::wstring(27, L'a'), std::wstring(27, L'a'), false},
               {std::wstring(28, L'b'), std::wstring(24, L'b') + L"...", true},
               {std::wstring(30, L'c'), std::wstring(24, L'c') + L"...", true}};
  for (const auto& each : cases) {
    std::wstring shown;
    EXPECT_EQ(l_KYTDlgMfcDialogMDI::ShortenTabTitle(each.title, shown), each.shortened);
    EXPECT_EQ(shown, each.shown);
  }
  RUN_WITH_VARIABLES({"KYTDlgMarkWindowAsUnpinnableOFF", "1"});
  EXPECT_EQ(MarkWindowAsUnpinnable(HandleOf(*document)), E_NOTIMPL);
}

TEST_F(MDITest, TheClientShowsItsPictureInTheMiddleOnTheTabBackground) {
  const CWnd& client = *CWnd::FromHandle(Client());
  // PixelAt reads from the screen, so the client rectangle is converted first. The corner is taken
  // two pixels inside, away from the edge.
  const CRect rect = client.ClientToScreen(client.GetClientRect());
  const COLORREF corner = PixelAt(Place(nullptr, CPoint(rect.left + 2, rect.top + 2)));
  EXPECT_EQ(corner, l_KYTDlgRsc::GetRGBRsc("MDITabBackground.color", 0, 0, 0));
  EXPECT_NE(PixelAt(Place(nullptr, rect.CenterPoint())), corner);
}

TEST_F(MDITest, WithoutBackgroundPictureTheClientIsPlainAndAnEmptyOneDrawsNothing) {
  RUN_WITH_VARIABLES({"BRUMOBACKGROUND", "No"});
  const CWnd& client = *CWnd::FromHandle(Client());
  const CRect rect = client.ClientToScreen(client.GetClientRect());
  EXPECT_EQ(PixelAt(Place(nullptr, rect.CenterPoint())), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(PixelAt(Place(nullptr, CPoint(rect.left + 2, rect.top + 2))), GetSysColor(COLOR_BTNFACE));

  CWnd empty;
  // Zero width with a height of 10 gives a window without any area to paint. Drawing must still
  // report success, as it must for a null window and context.
  ASSERT_TRUE(empty.CreateEx(0, nullptr, L"", WS_CHILD, CRect(0, 0, 0, 10), CWnd::FromHandle(Client())));
  // Declared after the window, so the device context is released before the window object goes.
  CClientDC dc(&empty);
  EXPECT_TRUE(l_KYTDlgMfcClientMDI::DrawBackground(&empty, &dc, false));
  EXPECT_TRUE(l_KYTDlgMfcClientMDI::DrawBackground(nullptr, nullptr, false));
}

}  // namespace
}  // namespace wexlorn::test
