/*
 * Drives an icon box, a control that shows one of its child buttons and opens a palette with the
 * rest, through simulated mouse and key input on live windows. The tests set up widgets, call
 * Show, send input, and then check the selection, the notifications, the visibility of the palette
 * and the mouse capture. One fixture puts a box with three kinds of button in a dialog; the other
 * puts a box in a main window, whose palette can be torn off, docked and found again after the
 * application restarts. A log's Take empties it, so an expectation covers only what was recorded
 * since the previous Take. Helpers look up the palette through a button's parent window, so they
 * need that button to be alive.
 */
#include <string>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "tests/support/Screen.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Names as NotificationLog returns them, compared by text. The icon box itself sends the first
// two, and its buttons send the others, so a test watches the box and a button with separate logs.
constexpr const char* kSelect = "KYTDlgIconBoxSelectNotification";
constexpr const char* kModify = "KYTDlgIconBoxModifyNotification";
constexpr const char* kActivate = "KYTDlgPushBActivateNotification";
constexpr const char* kCheckModify = "KYTDlgChkBModifyNotification";
constexpr const char* kCheckDoubleClick = "KYTDlgChkBDoubleClickNotification";
constexpr const char* kRadioModify = "KYTDlgRadBModifyNotification";

// Builds one icon box in the dialog of DialogBoxTest but doesn't show it, so that a test can still
// preset a selection, disable a button or add widgets before the first Show. With nothing preset,
// the push button at index 0 is the one shown.
class IconBoxTest : public DialogBoxTest {
 protected:
  void SetUp() override {
    DialogBoxTest::SetUp();
    box = new KYTDlgIconBox(dialog, "Shapes");
    // The order of creation fixes the child numbers that the tests rely on: Line is 0, Grid is 1
    // and Arc is 2.
    push = Named(new KYTDlgPushButton(box, "Line"), "I_LookOrderUp");
    check = Named(new KYTDlgCheckButton(box, "Grid"), "I_LookCheckItem");
    radio = Named(new KYTDlgRadioButton(box, "Arc"), "I_LookOrderDown");
  }

  // Returns the concrete button type, so that SetUp can store the result without a cast. The short
  // help is made equal to the name, which is why the box answers "Line" while its first button is
  // shown.
  template <class Button>
  static Button* Named(Button* button, const char* icon) {
    button->SetIconName(icon);
    button->SetShortHelp(button->GetName().c_str());
    return button;
  }

  /// The bottom-right corner of the icon box, where its handler lies.
  Place Handler() const {
    RECT client{};
    GetClientRect(HandleOf(*box), &client);
    // client.right and client.bottom lie one past the last pixel, so the point must be pulled
    // inside: a client area of 24 by 24 gives the point 21, 21.
    return {HandleOf(*box), POINT{client.right - 3, client.bottom - 3}};
  }

  // The buttons' windows are children of the palette and not of the icon box, so the parent of any
  // of them leads to it. This one goes through push: a test that deletes push or its box must take
  // the handle first.
  HWND Palette() const { return GetParent(HandleOf(*push)); }
  bool PaletteShows() const { return IsWindowVisible(Palette()) != FALSE; }

  /// Opens the palette as a user does: a press and a release on the handler.
  void OpenPalette() {
    mouse.Click(Handler());
    // A failed ASSERT leaves only this helper, and the calling test runs on with a closed palette.
    ASSERT_TRUE(PaletteShows());
  }

  // A test that deletes one of these widgets sets its pointer to null at once, so that nothing
  // later goes through a dangling one.
  KYTDlgIconBox* box = nullptr;
  KYTDlgPushButton* push = nullptr;
  KYTDlgCheckButton* check = nullptr;
  KYTDlgRadioButton* radio = nullptr;
};

// The box counts and numbers its buttons as its children even though their windows hang elsewhere.
// The last check shows that the palette's root window is not the dialog, so it is not clipped to
// the dialog's area.
TEST_F(IconBoxTest, TheButtonsLiveInThePaletteAndTheIconBoxCountsThem) {
  EXPECT_EQ(box->GetChildCount(), 3);
  EXPECT_EQ(box->GetChildFromChildNumber(1), check);
  EXPECT_EQ(box->GetChildNumberFromChild(radio), 2);
  Show(*dialog);
  EXPECT_FALSE(PaletteShows());
  EXPECT_NE(Palette(), HandleOf(*box));
  EXPECT_NE(GetAncestor(Palette(), GA_ROOT), HandleOf(*dialog));
}

// Moves a box between two windows that are both already shown, then deletes the one it came from.
// The box must no longer belong to the deleted window, or it would be destroyed with it and the
// later calls would touch freed memory.
TEST_F(IconBoxTest, AnIconBoxMovedOutOfAMainWindowOutlivesIt) {
  auto* main = new KYTDlgDocument(application.get(), "Main");
  auto* moving = new KYTDlgIconBox(main, "Moving");
  new KYTDlgPushButton(moving, "Inside");
  Show(*main);
  Show(*dialog);
  ASSERT_TRUE(moving->Reparent(dialog));
  delete main;
  // Lets work put off by the deletion run before the box is used again, so that a late clean-up
  // that still reached the box would show here.
  Idle();
  // The weak reference turns false when the box is destroyed. It is needed because the request
  // only schedules the destruction, which the following Idle carries out, and moving can't be
  // asked afterwards.
  const WeakRef<KYTDialog> left(moving);
  moving->RequestDelayedDestruction();
  Idle();
  EXPECT_FALSE(left);
  // Only the box made by SetUp is left among the dialog's children.
  EXPECT_EQ(dialog->GetChildCount(), 1);
}

TEST_F(IconBoxTest, SelectingByIndexOrNameNotifiesOnlyWhenAskedAndWhenTheNameExists) {
  NotificationLog log(*box);
  // An index below zero returns 0 and sends nothing, although the second argument asks for a
  // notification.
  EXPECT_EQ(box->SetSelect(-1, 1), 0);
  EXPECT_EQ(box->SetSelect(2, 0), 2);
  EXPECT_THAT(log.Take(), IsEmpty());
  // An unknown name leaves the selection alone and returns the current index, here the 2 set two
  // calls before. "Grid" is found as child 1, and only that call notifies.
  EXPECT_EQ(box->SetSelect("Nothing", 1), 2);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(box->SetSelect("Grid", 1), 1);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  // Past the buttons the icon box shows none, and still keeps the index.
  EXPECT_EQ(box->SetSelect(7, 0), 7);
  Show(*dialog);
  EXPECT_EQ(box->GetSelect(), 7);
}

TEST_F(IconBoxTest, AClickOnTheIconBoxActivatesTheShownButton) {
  NotificationLog log(*box);
  NotificationLog pushed(*push);
  Show(*dialog);
  // The point 4, 4 is far from the bottom-right corner, so the click lands on the shown button's
  // face and must not open the palette. Line, at index 0, is the button it activates.
  mouse.Click(Place(HandleOf(*box), POINT{4, 4}));
  // The shown button, activated, chooses itself again.
  EXPECT_THAT(log.Take(), ElementsAre(kModify, kSelect));
  EXPECT_THAT(pushed.Take(), ElementsAre(kActivate));
  EXPECT_FALSE(PaletteShows());
}

// One case of the parameterised test: the child number to choose and the notification that this
// kind of button sends when it is activated.
struct Choice {
  int index;
  const char* notification;
};

class IconBoxChoiceTest : public IconBoxTest, public testing::WithParamInterface<Choice> {
 protected:
  // Looks the button up through the box, so the index in the parameter and the widget under the
  // mouse can't drift apart.
  KYTDialog* Chosen() const { return box->GetChildFromChildNumber(GetParam().index); }
};

TEST_P(IconBoxChoiceTest, PressingTheHandlerAndReleasingOnAPaletteButtonShowsAndActivatesIt) {
  // Away from the button to choose, so that the choice changes what the icon box shows.
  box->SetSelect(GetParam().index == 0 ? 2 : 0);
  // Both logs are made after the preset selection, so they hold only what the mouse causes.
  NotificationLog log(*box);
  NotificationLog chosen(*Chosen());
  Show(*dialog);

  mouse.Press(Handler());
  ASSERT_TRUE(PaletteShows());
  // The mouse stays captured between the press and the release, which is what lets a single drag
  // from the box end on a button in another window.
  EXPECT_EQ(GetCapture() != nullptr, true);
  mouse.MoveTo(*Chosen());
  mouse.Release();
  // The activation may arrive after the release has returned, so the test waits for the button's
  // own notification before it looks at the box.
  ASSERT_TRUE(WaitUntil([&] { return chosen.Count(GetParam().notification) > 0; }));

  EXPECT_EQ(box->GetSelect(), GetParam().index);
  // A choice from the palette makes the box send the select notification alone, whereas a click on
  // its face sends the modify notification before it.
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  EXPECT_FALSE(PaletteShows());
  EXPECT_EQ(GetCapture(), nullptr);
}

// The three cases cover the three kinds of button: Grid at 1 and Arc at 2 report a modification,
// Line at 0 an activation.
INSTANTIATE_TEST_SUITE_P(Buttons, IconBoxChoiceTest,
                         testing::Values(Choice{1, kCheckModify}, Choice{2, kRadioModify}, Choice{0, kActivate}));

// The box already shows Grid, so neither click changes the displayed button. The first click
// toggles the check button and the second adds only the double click, which is why a single modify
// notification is expected and the final state is checked, not toggled back.
TEST_F(IconBoxTest, ASecondClickOnTheSameButtonChoosesItAndCountsAsADoubleClick) {
  box->SetSelect(1);
  NotificationLog log(*check);
  NotificationLog chosen(*box);
  Show(*dialog);
  OpenPalette();
  mouse.Click(*check);
  // The palette has to survive the first click, because the second must land on the same button.
  // The second click is what closes it.
  EXPECT_TRUE(PaletteShows());
  mouse.Click(*check);
  EXPECT_THAT(log.Take(), ElementsAre(kCheckModify, kCheckDoubleClick));
  // Choosing the button already shown is a choice all the same.
  EXPECT_THAT(chosen.Take(), ElementsAre(kSelect));
  EXPECT_EQ(check->GetState(), KYTDlgCheck);
  EXPECT_FALSE(PaletteShows());
}

TEST_F(IconBoxTest, TheButtonUnderTheCursorInAnOpenPaletteIsHighlighted) {
  Show(*dialog);
  OpenPalette();
  const Place corner(HandleOf(*check), POINT{3, 3});
  // The colour is read before the cursor reaches the button. The same pixel is compared twice: it
  // must differ while the cursor is on Grid and return to this colour once the cursor moves on to
  // Arc.
  const COLORREF before = PixelAt(corner);
  mouse.MoveTo(*check);
  EXPECT_NE(PixelAt(corner), before);
  mouse.MoveTo(*radio);
  EXPECT_EQ(PixelAt(corner), before);
}

TEST_F(IconBoxTest, ThePaletteLeavesTheKeysWhereTheyWereAndAReleaseOutsideClosesItWithoutAChoice) {
  auto* editor = new KYTDlgEditor(dialog, "Name");
  NotificationLog log(*box);
  NotificationLog typed(*editor);
  Show(*dialog);
  mouse.Click(*editor);
  ASSERT_EQ(GetFocus(), HandleOf(*editor));
  // Throws away what the click on the editor caused, so that the later check for a lost focus sees
  // only what opening the palette did.
  typed.Take();

  OpenPalette();
  EXPECT_EQ(GetFocus(), HandleOf(*editor));
  EXPECT_THAT(typed.Take(), Not(Contains("KYTDlgEditFocusOutNotification")));
  // A click on the dialog's own surface, outside both the box and the palette, closes the palette.
  // The empty log and the index 0 show that closing is not a choice.
  mouse.Click(Place(HandleOf(*dialog), POINT{2, 2}));
  EXPECT_FALSE(PaletteShows());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(box->GetSelect(), 0);
}

TEST_F(IconBoxTest, ACancelBeforeTheFirstReleaseClosesThePaletteAndFreesTheMouse) {
  Show(*dialog);
  mouse.Press(Handler());
  ASSERT_TRUE(PaletteShows());
  const HWND holder = GetCapture();
  ASSERT_NE(holder, nullptr);
  // WM_CANCELMODE goes to whichever window holds the capture, and SendMessageW returns only after
  // it is handled, so the palette must be closed and the mouse free on the very next line.
  SendMessageW(holder, WM_CANCELMODE, 0, 0);
  EXPECT_FALSE(PaletteShows());
  EXPECT_EQ(GetCapture(), nullptr);
  // The button that went down before the cancel still comes up. This late release must not open
  // the palette again.
  mouse.Release();
  EXPECT_FALSE(PaletteShows());
}

// A click in an open palette doesn't complete the choice at once. The button is deleted in that
// interval, and the pending choice must be dropped without touching the dead button or notifying.
TEST_F(IconBoxTest, AButtonRemovedWhileItWaitsToBeChosenIsNotChosen) {
  NotificationLog log(*box);
  Show(*dialog);
  OpenPalette();
  mouse.Click(*radio);
  // Deleted directly after the click, before PumpMessages gives the waiting choice a chance to
  // run.
  delete radio;
  radio = nullptr;
  PumpMessages();
  // The palette still closes by itself, only later. PaletteShows can be asked safely here because
  // it goes through push, which is still alive.
  ASSERT_TRUE(WaitUntil([&] { return !PaletteShows(); }));
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(box->GetChildCount(), 2);
}

// Traces the index round three buttons: left from 0 wraps to 2, right from 2 wraps to 0, down goes
// on to 1, and the space key leaves it at 1. A step by key also activates the button it reaches,
// as the logs of Arc and Line show.
TEST_F(IconBoxTest, ArrowKeysStepThroughTheButtonsGoingRoundAndOtherKeysAreSwallowed) {
  NotificationLog pushed(*push);
  NotificationLog radioLog(*radio);
  Show(*dialog);
  // Focus is set directly because a click on the box would activate the shown button and put
  // entries in the logs.
  SetFocus(HandleOf(*box));

  keyboard.Press(VK_LEFT);
  EXPECT_EQ(box->GetSelect(), 2);
  EXPECT_THAT(radioLog.Take(), ElementsAre(kRadioModify));
  keyboard.Press(VK_RIGHT);
  EXPECT_EQ(box->GetSelect(), 0);
  EXPECT_THAT(pushed.Take(), ElementsAre(kActivate));
  keyboard.Press(VK_DOWN);
  EXPECT_EQ(box->GetSelect(), 1);
  keyboard.Press(VK_SPACE);
  EXPECT_EQ(box->GetSelect(), 1);
  // The log was emptied when the selection was on Line, so this shows that neither the step to
  // Grid nor the space key activated Line again.
  EXPECT_THAT(pushed.Take(), IsEmpty());
}

TEST_F(IconBoxTest, TheIconBoxTakesTheHelpOfItsShownButtonUnlessItHasItsOwn) {
  Show(*dialog);
  EXPECT_EQ(box->GetShortHelp(), KYTUnicodeString("Line"));
  box->SetSelect(1);
  check->SetShortHelp("Show the grid");
  // The box takes over a changed help text some time after the button gets it, so the test waits;
  // the accelerator below is handled in the same way.
  ASSERT_TRUE(WaitUntil([&] { return box->GetShortHelp() == KYTUnicodeString("Show the grid"); }));
  check->SetAccelerator(KYTDlgCtrl | 'g');
  ASSERT_TRUE(WaitUntil([&] { return box->GetAccelerator() == check->GetAccelerator(); }));

  auto* own = new KYTDlgIconBox(dialog, "Own");
  // The help is set before the box gets a button, so the button that becomes the shown one has the
  // chance to overwrite it.
  own->SetShortHelp("Pick a tool");
  new KYTDlgPushButton(own, "Pen");
  // Another grid cell than the default one of the fixture's box, so that the two do not lie on top
  // of each other.
  own->SetGridConstraints(0, 1, 1, 1, KYTDlgGrid4Sides);
  Show(*dialog);
  // Gives a late takeover of the button's help time to happen. Without it the expectation below
  // could pass merely by being asked too early.
  PumpMessages();
  EXPECT_EQ(own->GetShortHelp(), KYTUnicodeString("Pick a tool"));
}

TEST_F(IconBoxTest, ADisabledShownButtonMakesTheIconBoxSwallowClicks) {
  NotificationLog log(*box);
  NotificationLog pushed(*push);
  // Line is the shown button at index 0, so disabling it decides what a click on the box does. The
  // same click at 4, 4 activates it when it is enabled.
  push->SetSensitivity(KYTDlgDisable);
  Show(*dialog);
  mouse.Click(Place(HandleOf(*box), POINT{4, 4}));
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_THAT(pushed.Take(), IsEmpty());
}

TEST_F(IconBoxTest, AnIconBoxWithoutButtonsShowsTheBlankIcon) {
  auto* empty = new KYTDlgIconBox(dialog, "Empty");
  empty->SetGridConstraints(0, 1, 1, 1, KYTDlgGrid4Sides);
  Show(*dialog);
  RECT client{};
  GetClientRect(HandleOf(*empty), &client);
  // With no button to take a size from, the box must still get a usable client area of its own.
  EXPECT_GT(client.right, 8);
  EXPECT_GT(client.bottom, 8);
  EXPECT_EQ(empty->GetChildCount(), 0);
  // The corner that opens a palette elsewhere does nothing here: with no buttons there is nothing
  // to open, and the mouse must not stay captured.
  mouse.Click(Place(HandleOf(*empty), POINT{client.right - 3, client.bottom - 3}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(IconBoxTest, DeletingTheIconBoxWhileItsPaletteIsOpenFreesTheMouse) {
  Show(*dialog);
  OpenPalette();
  // Read before the delete, because Palette() goes through a button of the box. The handle stays
  // usable for IsWindow, which tells that the window is gone.
  const HWND palette = Palette();
  delete box;
  box = nullptr;
  PumpMessages();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(IsWindow(palette));
}

// Sets up a main window, where a palette can float or sit in a dock bar. MakeMainWindow is apart
// from SetUp so that a test can end the application, start another and build the same widgets
// again, to see what state comes back.
class TornOffPaletteTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    MakeMainWindow();
  }

  /// The main window with its icon box, as each run of the application makes them.
  void MakeMainWindow() {
    // On a second run these assignments replace pointers that would otherwise still refer to the
    // widgets of the application that ended.
    document = new KYTDlgDocument(application.get(), "Main");
    KYTDlgDocumentProtected::SetFreeResize(document);
    document->SetRectDimensions(0, 0, 480, 640);
    box = new KYTDlgIconBox(document, "Tools", KYTDlgCtrHorizontal);
    for (const char* name : {"Move", "Turn", "Scale"}) {
      auto* button = new KYTDlgPushButton(box, name);
      button->SetIconName("I_LookOrderUp");
    }
  }

  // Looked up anew at each call: docking, floating and a restart change what surrounds the
  // buttons, so a handle kept from before may no longer be the right one.
  HWND Palette() const { return GetParent(HandleOf(*box->GetChildFromChildNumber(0))); }
  /// The window around the palette: its floating frame, or the main window when it is docked.
  HWND Frame() const { return GetAncestor(Palette(), GA_ROOT); }
  // Reaches the implementation object behind the public box. The static_cast is unchecked and
  // relies on the box's letter object being an l_KYTDlgIconBox. A reference obtained here must not
  // be kept across a restart of the application.
  l_KYTDlgToolBar& PaletteLetter() const {
    return *static_cast<l_KYTDlgIconBox*>(box->GetLetterObject())->GetPalette();
  }
  KYTDlgToolBar& PaletteBar() const { return *static_cast<KYTDlgToolBar*>(PaletteLetter().GetAPIObject()); }

  void OpenPalette() const {
    RECT client{};
    GetClientRect(HandleOf(*box), &client);
    mouse.Click(Place(HandleOf(*box), POINT{client.right - 3, client.bottom - 3}));
    ASSERT_TRUE(IsWindowVisible(Palette()));
  }

  /// Presses the open palette's grip and drags it to a screen point, where it lets go.
  void TearOffTo(POINT to) const {
    const HWND window = Palette();
    RECT first{};
    GetWindowRect(HandleOf(*box->GetChildFromChildNumber(0)), &first);
    RECT palette{};
    GetWindowRect(window, &palette);
    // The grip lies between the palette's left edge and the first button, so its middle is half
    // that distance, and half the height downwards. With the palette at x 100 and the button at
    // 112, the press lands 6 pixels in.
    const POINT grip{(first.left - palette.left) / 2, (palette.bottom - palette.top) / 2};
    ModalDriver driver;
    // The steps are registered before the press, since the drag may run its own message loop
    // inside it. The move waits until the palette's window holds the capture, and the release
    // follows the move.
    driver.When([window] { return GetCapture() == window; }, [to] { mouse.MoveTo({nullptr, to}); }).Then([] {
      mouse.Release();
    });
    mouse.Press({window, grip});
    Idle();
  }

  /// Drags the open palette by its grip so that its outline covers the first pixels of the empty left bar.
  void TearOffToLeftBar() const {
    const auto& main = *static_cast<l_KYTDlgDocument*>(document->GetLetterObject());
    const CRect side = main.GetDockBar(l_KYTDlgDocument::LeftBar)->GetWindowRect();
    RECT own{};
    GetWindowRect(Palette(), &own);
    RECT first{};
    GetWindowRect(HandleOf(*box->GetChildFromChildNumber(0)), &first);
    const POINT grip{own.left + (first.left - own.left) / 2, (own.top + own.bottom) / 2};
    // Chooses the drop point so that the palette's outline, not the cursor, starts 2 pixels left
    // of the bar and 60 below its top. With the palette at x 200, the grip at 206 and the bar at
    // 0, the cursor goes to 4 and the outline's left edge to -2.
    TearOffTo({side.left - 2 + (grip.x - own.left), side.top + 60 + (grip.y - own.top)});
  }

  /// Where the frame's caption has its close button, found as the system answers for it.
  static POINT CloseButtonOf(HWND frame) {
    RECT outer{};
    GetWindowRect(frame, &outer);
    for (int y = outer.top + 1; y < outer.top + 40; ++y) {
      for (int x = outer.right - 2; x > outer.right - 60; --x) {
        // Scans from the top right corner, leftwards and then down, so the first hit is the
        // button's top right pixel. Moving 3 pixels in both ways gets off its edge. WM_NCHITTEST
        // takes screen coordinates packed into the LPARAM.
        if (SendMessageW(frame, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 3, y + 3};
      }
    }
    // Tells the caller that no close button was found; the caller asserts on x before it clicks.
    return {-1, -1};
  }

  KYTDlgDocument* document = nullptr;
  KYTDlgIconBox* box = nullptr;
};

// Follows one palette through its states: opened from the box, floating, closed back into the box,
// opened and closed there, floating again, and restored after a restart. The steps build on one
// another, so their order matters.
TEST_F(TornOffPaletteTest, DraggedOutByItsGripItFloatsAsAToolBarThatClosingBringsBackAndTheNextRunRestores) {
  Show(*document);
  OpenPalette();
  const HWND inBox = Frame();
  RECT main{};
  GetWindowRect(HandleOf(*document), &main);
  // The middle of the main window, away from the dock bars at its edges, so that the drop leaves
  // the palette floating.
  const POINT away{(main.left + main.right) / 2, (main.top + main.bottom) / 2};
  TearOffTo(away);

  // A floating tool bar of its own, with a caption, in the frame that held it in its icon box.
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbUnDock);
  EXPECT_TRUE(PaletteLetter().GetDockContext()->IsTornOff());
  EXPECT_EQ(GetCapture(), nullptr);
  const HWND frame = Frame();
  EXPECT_EQ(frame, inBox);
  EXPECT_TRUE(IsWindowVisible(frame));
  RECT outer{};
  RECT client{};
  GetWindowRect(frame, &outer);
  GetClientRect(frame, &client);
  // A frame without a caption would be about as high as its client area. The difference must
  // exceed half the height of a small caption, which leaves room for differences in border size.
  EXPECT_GT(outer.bottom - outer.top, client.bottom + GetSystemMetrics(SM_CYSMCAPTION) / 2);
  EXPECT_LE(std::abs(outer.left - away.x), 40);
  EXPECT_FALSE(FindWindowW(L"GhostWindow", nullptr));

  // Its buttons choose as any tool bar's do, and it stays.
  NotificationLog log(*box);
  // One click is enough to choose, and the palette stays visible afterwards, unlike a palette that
  // is only opened from its box.
  mouse.Click(*box->GetChildFromChildNumber(1));
  EXPECT_EQ(box->GetSelect(), 1);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  Idle();
  EXPECT_TRUE(IsWindowVisible(Palette()));

  // Closed, it goes back into its icon box, which opens it where the user presses again.
  const POINT close = CloseButtonOf(frame);
  ASSERT_GE(close.x, 0);
  mouse.Click({nullptr, close});
  Idle();
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbIconBox);
  EXPECT_FALSE(PaletteLetter().GetDockContext()->IsTornOff());
  EXPECT_FALSE(IsWindowVisible(Palette()));
  OpenPalette();
  RECT shown{};
  GetWindowRect(Frame(), &shown);
  RECT iconBox{};
  GetWindowRect(HandleOf(*box), &iconBox);
  // OpenPalette presses at 3 pixels from the box's right edge, so a frame starting there shows
  // that the palette opens at the press and not at the place where it floated before.
  EXPECT_LE(std::abs(shown.left - (iconBox.right - 3)), 2);
  mouse.Click(Place(HandleOf(*box), POINT{2, 2}));
  EXPECT_FALSE(IsWindowVisible(Palette()));
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbIconBox);

  // Torn off again, it is where the next run of the application starts it.
  OpenPalette();
  TearOffTo(away);
  ASSERT_EQ(PaletteBar().GetDockState(), KYTDlgTlbUnDock);
  RECT left{};
  GetWindowRect(Frame(), &left);
  // The old application is destroyed before the new one is built. Assigning make_unique directly
  // would construct the second while the first still ran, and the first would not yet have ended
  // when the second started.
  application.reset();
  application = std::make_unique<RunningApplication>();
  MakeMainWindow();
  Show(*document);
  Idle();
  // Nothing opens the palette in this run, so its state, its visibility and its exact position
  // must all come from the run before.
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbUnDock);
  EXPECT_TRUE(IsWindowVisible(Palette()));
  RECT again{};
  GetWindowRect(Frame(), &again);
  EXPECT_EQ(again.left, left.left);
  EXPECT_EQ(again.top, left.top);
}

TEST_F(TornOffPaletteTest, APaletteDockedOnTheLeftOpensAtTheIconBoxAndGoesBackLeftAfterAChoice) {
  Show(*document);
  OpenPalette();
  TearOffToLeftBar();
  // While docked, the palette's parent window is the dock bar. The handle is kept to compare with
  // the parent after the palette has gone to its box and come back.
  const HWND left = GetParent(Palette());
  wchar_t name[32] = {};
  GetWindowTextW(left, name, 32);
  ASSERT_EQ(std::wstring(name), L"DockBarLeft");
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  RECT before{};
  GetWindowRect(left, &before);
  ASSERT_GT(before.right - before.left, 0);

  // Pressing the box's corner fetches the palette out of the dock bar for this one choice, so both
  // its parent and its dock state change.
  OpenPalette();
  EXPECT_NE(GetParent(Palette()), left);
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbIconBox);
  // The bar that the palette left keeps its size while the palette is away.
  Idle();
  RECT during{};
  GetWindowRect(left, &during);
  EXPECT_EQ(during.right - during.left, before.right - before.left);

  KYTDialog* scale = box->GetChildFromChildNumber(2);
  mouse.Click(*scale);
  // The second click on the same button ends the choice and closes the palette, which here means
  // going back to the bar it came from.
  mouse.Click(*scale);
  Idle();
  EXPECT_EQ(box->GetSelect(), 2);
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  EXPECT_EQ(GetParent(Palette()), left);
  EXPECT_TRUE(IsWindowVisible(Palette()));
  // Torn off means out of the icon box, not floating: the flag is true for a docked palette too,
  // and false once closing has put a floating one back in its box.
  EXPECT_TRUE(PaletteLetter().GetDockContext()->IsTornOff());
}

// The palette's frame refused, the icon box opens nothing; once the system gives windows again, it opens as before.
TEST_F(TornOffPaletteTest, APaletteWhoseFrameTheSystemRefusesOpensLater) {
  Show(*document);
  OpenPalette();
  TearOffToLeftBar();
  ASSERT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  {
    // Only the creation of windows is refused, and only until the end of this block. The palette
    // starts docked on the left, so opening it at the box needs a frame.
    const faults::Refusing frameWindow = faults::Refusing::Only("CreateWindowExW");
    RECT client{};
    GetClientRect(HandleOf(*box), &client);
    // The same press that OpenPalette makes, but without its assertion. The block itself checks
    // nothing; the result lies in the later OpenPalette, which must work after the refused
    // attempt.
    mouse.Click(Place(HandleOf(*box), POINT{client.right - 3, client.bottom - 3}));
    Idle();
  }
  mouse.Click(*document);
  Idle();
  OpenPalette();
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbIconBox);
}

TEST_F(TornOffPaletteTest, APressOnTheGripLeavesThePaletteOutWithItsButtonsStillChoosing) {
  Show(*document);
  ASSERT_FALSE(IsWindowVisible(Palette()));
  RECT client{};
  GetClientRect(HandleOf(*box), &client);
  mouse.Click(Place(HandleOf(*box), POINT{client.right - 3, client.bottom - 3}));
  ASSERT_TRUE(IsWindowVisible(Palette()));

  RECT palette{};
  GetClientRect(Palette(), &palette);
  // A press and release near the left edge, on the grip and without any movement. It doesn't tear
  // the palette off, but it changes how the palette behaves: the single click below chooses and
  // the palette stays out.
  mouse.Click(Place(Palette(), POINT{2, palette.bottom / 2}));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Palette()));

  NotificationLog log(*box);
  mouse.Click(*box->GetChildFromChildNumber(2));
  EXPECT_EQ(box->GetSelect(), 2);
  EXPECT_THAT(log.Take(), ElementsAre(kSelect));
  EXPECT_TRUE(IsWindowVisible(Palette()));
}

// Two buttons to a row: the grid starts after the grip, which lies before the rows, and a press there tears it off.
TEST_F(TornOffPaletteTest, APaletteInRowsOfTwoLeavesItsGripBeforeTheRowsAndStaysWhereItWasDocked) {
  box->SetNumIconPerRow(2);
  Show(*document);
  OpenPalette();
  RECT own{};
  GetWindowRect(Palette(), &own);
  RECT first{};
  GetWindowRect(HandleOf(*box->GetChildFromChildNumber(0)), &first);
  RECT third{};
  GetWindowRect(HandleOf(*box->GetChildFromChildNumber(2)), &third);
  // With two to a row, button 2 starts the second row: it has the same left edge as button 0 and
  // lies lower.
  EXPECT_EQ(third.left, first.left);
  EXPECT_GT(third.top, first.top);
  // The grip takes its room at the left of the grid and not above it, so the first button is at
  // least 12 pixels in but less than 12 down.
  EXPECT_GE(first.left - own.left, 12);
  EXPECT_LT(first.top - own.top, 12);

  // Docked on the left, it is there again in the next run.
  TearOffToLeftBar();
  ASSERT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  application.reset();
  application = std::make_unique<RunningApplication>();
  MakeMainWindow();
  // The new run has a new box, which needs the row length set again before it is shown.
  box->SetNumIconPerRow(2);
  Show(*document);
  Idle();
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  EXPECT_FALSE(PaletteLetter().GetDockContext()->IsFloating());
  wchar_t name[32] = {};
  GetWindowTextW(GetParent(Palette()), name, 32);
  EXPECT_EQ(std::wstring(name), L"DockBarLeft");
}

// Across the tool bar that holds it, as it lies now: a column under a row, a row beside a column.
TEST_F(TornOffPaletteTest, InAToolBarMovedToTheLeftThePaletteOpensAsARow) {
  auto* bar = new KYTDlgToolBar(document, "Drawing", KYTDlgTlbDockOnTop);
  auto* order = new KYTDlgIconBox(bar, "Order");
  for (const char* name : {"Forward", "Backward"}) {
    auto* button = new KYTDlgPushButton(order, name);
    button->SetIconName("I_LookOrderUp");
  }
  Show(*document);
  // The bar is built along the top and moved only after it is shown, so a direction settled when
  // the palette was made would be the wrong one. In a bar on the left, the two buttons must lie
  // side by side.
  bar->SetDockState(KYTDlgTlbDockOnLeft);
  Idle();
  RECT client{};
  GetClientRect(HandleOf(*order), &client);
  mouse.Click(Place(HandleOf(*order), POINT{client.right - 3, client.bottom - 3}));
  ASSERT_TRUE(IsWindowVisible(GetParent(HandleOf(*order->GetChildFromChildNumber(0)))));
  RECT first{};
  GetWindowRect(HandleOf(*order->GetChildFromChildNumber(0)), &first);
  RECT second{};
  GetWindowRect(HandleOf(*order->GetChildFromChildNumber(1)), &second);
  EXPECT_EQ(second.top, first.top);
  EXPECT_GT(second.left, first.left);
  mouse.Click(Place(HandleOf(*order), POINT{2, 2}));
}

// With the switch, a palette taken out of its dock bar stays in its icon box when it closes, unless tool bars are
// locked, which puts it back.
TEST_F(TornOffPaletteTest, WithTheNoGoingBackSwitchAClosedPaletteStaysInItsIconBoxUnlessToolBarsAreLocked) {
  // SetUp has already built the box when the variable is set, so the switch counts only if it is
  // read later than that.
  RUN_WITH_VARIABLES({"KYTIconBoxToolbarNoGoBackToPreviousState", "1"});
  Show(*document);
  const auto dockLeft = [this] {
    OpenPalette();
    TearOffToLeftBar();
    ASSERT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  };
  // Chooses button 2 from wherever the palette is now. Two clicks close the palette at once, so
  // the state checked afterwards is the one that closing leaves.
  const auto chooseThird = [&] {
    OpenPalette();
    KYTDialog* scale = box->GetChildFromChildNumber(2);
    mouse.Click(*scale);
    mouse.Click(*scale);
    Idle();
    EXPECT_EQ(box->GetSelect(), 2);
  };

  dockLeft();
  chooseThird();
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbIconBox);
  EXPECT_FALSE(IsWindowVisible(Palette()));

  dockLeft();
  // Locked only after the docking drag is done, and only for the choice. The lock belongs to the
  // class and not to one tool bar, so it must be taken off again or it would reach the tests that
  // follow.
  KYTDlgToolBar::LockToolBars(1);
  chooseThird();
  KYTDlgToolBar::LockToolBars(0);
  EXPECT_EQ(PaletteBar().GetDockState(), KYTDlgTlbDockOnLeft);
  EXPECT_TRUE(IsWindowVisible(Palette()));
}

TEST_F(TornOffPaletteTest, InADialogBoxThePaletteHasNoGripAndStaysWithTheIconBox) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* inDialog = new KYTDlgIconBox(dialog, "Tools");
  auto* pen = new KYTDlgPushButton(inDialog, "Pen");
  pen->SetIconName("I_LookOrderUp");
  // No style is passed to the box: being in a dialog is what sets the flag. The box of the main
  // window, created in SetUp, doesn't have it.
  EXPECT_TRUE(inDialog->GetStyle() & KYTDlgIboxNoHandler);
  EXPECT_FALSE(box->GetStyle() & KYTDlgIboxNoHandler);
  Show(*dialog);
  RECT client{};
  GetClientRect(HandleOf(*inDialog), &client);
  // The corner still opens the palette although the box has no handler; the flag takes away the
  // grip and the triangle, not the palette.
  mouse.Click(Place(HandleOf(*inDialog), POINT{client.right - 3, client.bottom - 3}));
  const HWND palette = GetParent(HandleOf(*pen));
  ASSERT_TRUE(IsWindowVisible(palette));
  RECT button{};
  GetWindowRect(HandleOf(*pen), &button);
  RECT frame{};
  GetWindowRect(palette, &frame);
  // Only the margin lies before the first button: no room for a grip.
  EXPECT_LE(button.left - frame.left, 5);
  mouse.Click(Place(HandleOf(*dialog), POINT{2, 2}));
  EXPECT_FALSE(IsWindowVisible(palette));
}

// The corner area that opens the palette is 10 by 30 wherever the icon box stands, the button's edges cutting what of
// it shows; the triangle over it shows only where the icon box has a handler.
TEST_F(TornOffPaletteTest, TheCornerAreaIsTenByThirtyAndItsTriangleShowsOnlyWithAHandler) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* inDialog = new KYTDlgIconBox(dialog, "Tools");
  (new KYTDlgPushButton(inDialog, "Pen"))->SetIconName("I_LookOrderUp");
  struct Case {
    KYTDialog* window;
    KYTDlgIconBox* iconBox;
    bool triangle;
  };
  for (const Case& shown : {Case{document, box, true}, Case{dialog, inDialog, false}}) {
    Show(*shown.window);
    const HWND button = HandleOf(*shown.iconBox);
    RECT client{};
    GetClientRect(button, &client);
    RECT corner{};
    // The corner area is the first child window of the box's own window, so its rectangle can be
    // measured even where the box cuts it off.
    GetWindowRect(GetWindow(button, GW_CHILD), &corner);
    // Converts from screen to the box's client coordinates, treating the RECT as its two corner
    // points. In a box 24 pixels high the area of 30 then starts at -6 and ends at 24.
    MapWindowPoints(nullptr, button, reinterpret_cast<POINT*>(&corner), 2);
    EXPECT_EQ(corner.right - corner.left, 10);
    EXPECT_EQ(corner.bottom - corner.top, 30);
    EXPECT_EQ(corner.right, client.right);
    EXPECT_EQ(corner.bottom, client.bottom);
    EXPECT_EQ(PixelAt(Place(button, POINT{client.right - 4, client.bottom - 3})) == RGB(0, 0, 0), shown.triangle);
  }
}

// A plain TEST without a fixture, because the variables have to be set before the application is
// made, and a fixture would have made one already.
TEST(OlderIconBoxTest, TheIconBoxShowsTheBitmapOfItsButtonAndChoosesFromThePalette) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y1"});
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton | KYTDlgGridLayout);
  // Before the icon box among the children, for the line that parts them.
  auto* combo = new KYTDlgCombo(dialog, "Combo");
  combo->SetLine(KYTUnicodeString("Line"));
  combo->SetGridConstraints(1, 0, 1, 1, KYTDlgGrid4Sides);
  auto* box = new KYTDlgIconBox(dialog, "Order");
  box->SetGridConstraints(0, 0, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  auto* up = new KYTDlgPushButton(box, "Up");
  up->SetIconName("I_LookOrderUp");
  auto* down = new KYTDlgPushButton(box, "Down");
  down->SetIconName("I_LookOrderDown");
  auto* empty = new KYTDlgIconBox(dialog, "Empty");
  empty->SetGridConstraints(0, 1, 1, 1, KYTDlgGridLeft | KYTDlgGridTop);
  NotificationLog log(*down);
  Show(*dialog);

  // Without buttons it shows the blank icon, of the same size as the others.
  RECT blank{};
  GetClientRect(HandleOf(*empty), &blank);
  EXPECT_EQ(blank.right, 16 + 8);
  EXPECT_EQ(blank.bottom, 16 + 8);

  RECT client{};
  GetClientRect(HandleOf(*box), &client);
  // A box with buttons takes its width from the bitmap of the shown one: 12 pixels plus the same 8
  // that the blank icon of 16 gets above.
  EXPECT_EQ(client.right, 12 + 8);
  // The middle of that bitmap: an offset of 2 plus half of 12 gives the point 8, 8. The blue part
  // must exceed the red clearly, which shows that the button's bitmap is drawn and not just a grey
  // face.
  const COLORREF middle = PixelAt(Place(HandleOf(*box), POINT{2 + 6, 2 + 6}));
  EXPECT_GT(GetBValue(middle), GetRValue(middle) + 60);

  mouse.Press(Place(HandleOf(*box), POINT{client.right - 3, client.bottom - 3}));
  mouse.MoveTo(*down);
  mouse.Release();
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kActivate) > 0; }));
  EXPECT_EQ(box->GetSelect(), 1);
  // Deleted by hand while the application, a local of this test, still exists.
  delete dialog;
}

}  // namespace
}  // namespace wexlorn::test
