/*
 * Clicks, drags, paints and configures push buttons in real windows, and checks what the host
 * hears and what the screen shows. The mouse tests read notifications from a log that is emptied
 * by each Take, so every check covers only what came since the last one. The image tests compare
 * pixels, sizes or window titles, and set their environment variables before they build the
 * buttons. The replay test runs one function in two child processes, the first to record a click
 * and the second to play it back.
 */
#include <algorithm>
#include <type_traits>
#include <vector>

#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgPushButton.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kActivate = "KYTDlgPushBActivateNotification";
constexpr const char* kRepetitive = "KYTDlgPushBRepetitiveNotification";

/// Writes down its hook and its callback, in the order in which they run.
class TellingButton : public KYTDlgPushButton {
 public:
  // The callback writes into the same list as the hook, which is what makes their order visible.
  explicit TellingButton(KYTDialog* father) : KYTDlgPushButton(father, "Telling") {
    father->AddCallback(this, GetPushBActivateNotification(), [this] { story.emplace_back("callback"); });
  }
  void OnImmediate(KYTNotification*) override { story.emplace_back("immediate"); }

  std::vector<std::string> story;
};

using PushButtonTest = DialogBoxTest;

TEST_F(PushButtonTest, AClickRunsTheHookAndThenOneCallback) {
  auto* button = new TellingButton(dialog);
  Show(*dialog);
  mouse.Click(*button);
  EXPECT_THAT(button->story, ElementsAre("immediate", "callback"));

  // A disabled button runs neither the hook nor the callback, so the story keeps the two entries
  // of the first click.
  button->SetSensitivity(KYTDlgDisable);
  Idle();
  mouse.Click(*button);
  EXPECT_EQ(button->story.size(), 2U);
}

// Runs in both processes and builds the same widgets in each. Only the capturing process clicks;
// in the other, the same story has to come out of the record.
void ClickOrBeClicked() {
  RunningApplication application;
  auto* dialog = new KYTDlgDialog(&application, "Dialog", KYTDlgWndNoButton);
  auto* button = new TellingButton(dialog);
  dialog->SetVisibility(KYTDlgShow);
  if (l_KYTDialog::IsCapture()) {
    Show(*dialog);
    mouse.Click(*button);
  }
  // Waits for two entries, since the callback comes after the hook. The exact check that follows
  // also fails if either of them ran twice.
  ASSERT_TRUE(WaitUntil([&] { return button->story.size() >= 2; }));
  EXPECT_THAT(button->story, ElementsAre("immediate", "callback"));
}

TEST(PushButtonReplay, ACapturedClickReplaysInASecondProcess) {
  const std::string record = (TempFolder() / "record").string();
  // The first child only has to leave the record behind. A click that failed there shows up as a
  // failed replay below.
  RunInChild({.variables = {{"KYTRECORDCAPTURE", record}}}, ClickOrBeClicked);
  const Variables watched = {
      {"KYTRECORDREPLAY", record}, {"RECORD_TRACE", "1"}, {"KYTRecordVisualDebug", "1"}, {"KYTRECORDREPLAYTIMER", "1"}};
  EXPECT_THAT(RunInChild({.variables = watched}, ClickOrBeClicked).output,
              AllOf(HasSubstr("KYTDlgPushButton     /Command Name/ Telling"), Not(HasSubstr("RECORD ERROR"))));
}

TEST_F(PushButtonTest, ARepetitiveButtonActivatesOnPressRepeatsAndIsSilentOnRelease) {
  auto* more = new KYTDlgPushButton(dialog, "More", KYTDlgPusRepetitive);
  Show(*dialog);
  int repeats = 0;
  dialog->AddCallback(more, more->GetPushBRepetitiveNotification(), [&] { ++repeats; });
  NotificationLog log(*more);

  mouse.Press(*more);
  // The activation is already there while the mouse is still down.
  EXPECT_THAT(log.Take(), Contains(kActivate).Times(1));
  // Waiting lets the repeats arrive. Two are asked for, to show that the button goes on after the
  // first.
  ASSERT_TRUE(WaitUntil([&] { return repeats >= 2; }));
  mouse.Release();
  // This covers the time since the press, the release included: repeats are there, but no second
  // activation.
  EXPECT_THAT(log.Take(), AllOf(Contains(kRepetitive), Not(Contains(kActivate))));
}

TEST_F(PushButtonTest, RepeatingEndsWhenTheCursorLeaves) {
  auto* more = new KYTDlgPushButton(dialog, "More", KYTDlgPusRepetitive);
  Show(*dialog);
  mouse.Press(*more);
  // The point lies well outside the button, and the mouse is still down.
  mouse.MoveTo(Place(*more, POINT{300, 300}));

  // Opened after the press, so the activation sent by the press is not in it.
  NotificationLog log(*more);
  // Has to match the identifier that the button gives its own timer, or the two checks below prove
  // nothing.
  constexpr UINT_PTR kRepeatTimer = 2;
  // Delivers a tick by hand, like one that was already under way when the cursor left. It must not
  // send a repeat.
  SendMessageW(HandleOf(*more), WM_TIMER, kRepeatTimer, 0);
  EXPECT_THAT(log.Take(), ElementsAre());
  // KillTimer fails when the window has no such timer, so FALSE shows that the button had stopped
  // it already.
  EXPECT_FALSE(KillTimer(HandleOf(*more), kRepeatTimer));
  mouse.Release();
}

TEST_F(PushButtonTest, MovingMoreThanTenPixelsOffersADrag) {
  auto* button = new KYTDlgPushButton(dialog, "Draggable");
  Show(*dialog);
  NotificationLog log(*button);
  mouse.Press(Place(*button, POINT{5, 5}));
  // From 5 to 15 is exactly ten pixels, which is not enough. The move to 16 makes eleven and sends
  // the notification.
  mouse.MoveTo(Place(*button, POINT{15, 5}));
  EXPECT_THAT(log.Take(), ElementsAre());
  mouse.MoveTo(Place(*button, POINT{16, 5}));
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgDragButtonNotification"));
  mouse.Release();
}

TEST_F(PushButtonTest, APressWhoseReleaseWentElsewhereOffersNoDrag) {
  auto* button = new KYTDlgPushButton(dialog, "Draggable");
  Show(*dialog);
  mouse.Press(Place(*button, POINT{5, 5}));
  // Gives the mouse capture to the dialog box, so the release goes there and the button does not
  // get it.
  SetCapture(HandleOf(*dialog));
  mouse.Release();
  ReleaseCapture();
  NotificationLog log(*button);
  // Twenty pixels from the press would be a drag if the button still believed that it was held
  // down.
  mouse.MoveTo(Place(*button, POINT{25, 5}));
  EXPECT_THAT(log.Take(), ElementsAre());
}

void ExpectButtonToFitAndShowAPixelIcon(KYTDlgDialog& dialog, CSize expected) {
  constexpr int kSide = 16;
  // One bit for each pixel: 16 * 16 / 8 = 32 bytes, all clear.
  const std::vector<unsigned char> bits(kSide * kSide / CHAR_BIT, 0);
  auto* button = new KYTDlgPushButton(&dialog, "Icon");
  // With all bits clear the icon shows the first of the two colours, red, and none of the blue.
  button->SetIconBitmap(bits.data(), kSide, kSide, 200, 0, 0, 0, 0, 200);
  Show(dialog);
  EXPECT_EQ(CWnd::FromHandle(HandleOf(*button))->GetWindowRect().Size(), expected);
  EXPECT_EQ(PixelAt(*button), RGB(200, 0, 0));
}

TEST_F(PushButtonTest, AnIconSizesTheButton) {
  ExpectButtonToFitAndShowAPixelIcon(*dialog, {22, 22});
}

TEST_F(PushButtonTest, AnIconScalesWithTheDisplay) {
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "150"});
  // The side is 34 and not 22 * 1.5 = 33, so it is not the unscaled button's size multiplied.
  ExpectButtonToFitAndShowAPixelIcon(*dialog, {34, 34});
}

TEST_F(PushButtonTest, TheOlderImagePathNamesAnIconThatItLacks) {
  WriteTempFile("icons/Present.bmp", PaletteBmp());
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"KYTGraphicPath", (TempFolder() / "icons").string()});
  // The title tells which image failed. A missing normal image is reported as a wrong format, a
  // missing focused one as not found, and the focused one wins when both are missing. A selected
  // image that is missing beside a good normal one, or no names at all, leaves the title alone.
  const struct {
    const char *normal, *selected, *focused, *title;
  } cases[] = {{"Absent", "", "", "Absent(Y2) has incorrect format"},
               {"Absent", "Present", "", "Absent(Y2) has incorrect format"},
               {"Absent", "Present", "Lost", "Lost(Y2) not found"},
               {"Present", "Lost", "", "Button"},
               {"", "", "", "Button"}};
  Show(*dialog);
  for (const auto& [normal, selected, focused, title] : cases) {
    // A new button for each row, so that no title from an earlier row can pass.
    auto* button = new KYTDlgPushButton(dialog, "Button");
    button->SetIconName(normal, selected, focused);
    Idle();
    EXPECT_EQ(CWnd::FromHandle(HandleOf(*button))->GetWindowText(), KYTUnicodeString(title));
  }
}

TEST_F(PushButtonTest, TheOlderImagePathTakesTheY2FilesOfASetOnlyForFlatButtons) {
  WriteTempFile("icons/Up.bmp", PaletteBmp(16));
  WriteTempFile("icons/UpY2.bmp", PaletteBmp(24));
  WriteTempFile("icons/Down.bmp", PaletteBmp(16));
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"DIALOGLOOK", "Y2"},
                     {"KYTGraphicPath", (TempFolder() / "icons").string()});
  Show(*dialog);
  // The sizes tell the files apart: 16 is Up.bmp and 24 is UpY2.bmp. Down has no Y2 file, and the
  // flat button takes UpY2 all the same.
  for (const auto& [style, side] : {std::pair<KYTULONG64, short>(0, 16), {KYTDlgPusNoShadow, 24}}) {
    auto* button = new KYTDlgPushButton(dialog, "Button", style);
    button->SetIconName("Up", "Down");
    Idle();
    short width = 0;
    short height = 0;
    static_cast<l_KYTDlgControl*>(button->GetLetterObject())->GetIconSize(width, height);
    EXPECT_EQ(width, side);
  }
}

TEST_F(PushButtonTest, AColourGivenBeforeOrAfterTheBuildPaintsTheFace) {
  auto* button = new KYTDlgPushButton(dialog, "Colour");
  // The button has not been shown yet, so the colour must be kept until its window is built. The
  // second call reaches a finished window, whose repaint may come later, hence the wait.
  button->SetColor(255, 0, 0);
  Show(*dialog);
  const Place besideTitle(*button, POINT{6, 8});
  EXPECT_EQ(PixelAt(besideTitle), RGB(255, 0, 0));
  button->SetColor(0, 0, 255);
  EXPECT_TRUE(WaitUntil([&] { return PixelAt(besideTitle) == RGB(0, 0, 255); }));
}

/// The pixels of the square of `side` at each corner of the button, from the top left.
std::vector<COLORREF> CornersOf(KYTDlgPushButton& button, int side) {
  const CSize size = CWnd::FromHandle(HandleOf(button))->GetClientRect().Size();
  std::vector<COLORREF> pixels;
  // The order of corners, rows and columns is fixed, so the lists of two buttons of different
  // sizes can be compared entry by entry.
  for (const CPoint corner :
       {CPoint(0, 0), CPoint(size.cx - side, 0), CPoint(0, size.cy - side), CPoint(size.cx - side, size.cy - side)}) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) pixels.push_back(PixelAt(Place(button, POINT{corner.x + x, corner.y + y})));
    }
  }
  return pixels;
}

// The face is stretched to each button's size, and its corners keep theirs. The focus mark lies further in.
TEST_F(PushButtonTest, ButtonsOfEverySizeShowTheFacesCornersAtTheirOwn) {
  constexpr int kSide = 3;
  auto* small = new KYTDlgPushButton(dialog, "Small");
  small->SetTitle("S");
  auto* large = new KYTDlgPushButton(dialog, "Large");
  large->SetTitle("A much longer title");
  Show(*dialog);
  const std::vector<COLORREF> corners = CornersOf(*small, kSide);
  // Corners of a single colour would match at any stretch, so the 4 * 9 = 36 pixels must not all
  // be alike for the comparison below to mean anything.
  EXPECT_NE(std::ranges::count(corners, corners.front()), std::ssize(corners));
  EXPECT_EQ(CornersOf(*large, kSide), corners);
}

// Hosts take the addresses of these, with their flags as unsigned char.
static_assert(std::is_same_v<decltype(&KYTDlgControl::SetPrecision), void (KYTDlgControl::*)(int, unsigned char)>);
static_assert(std::is_same_v<decltype(&KYTDlgPushButtonProtected::SetContextualMenuActiveUnderLeftButton),
                             void (*)(KYTDlgPushButton*, unsigned char)>);

TEST_F(PushButtonTest, AMagnitudeDecidesTheUnitAndImpossibleValuesAreIgnored) {
  auto* control = new KYTDlgPushButton(dialog, "Control");
  // The counts are cast to the enumerations to get values that name no unit and no magnitude.
  // These and a precision of 0 leave the defaults, Number and 5, in place.
  control->SetUnit(static_cast<KYTDlgControl::KYTDlgUnit>(KYTDlgControl::kUnitCount));
  control->SetMagnitude(static_cast<KYTDlgControl::KYTDlgMagnitude>(KYTDlgControl::kMagnitudeCount));
  control->SetPrecision(0, false);
  EXPECT_EQ(control->GetUnit(), KYTDlgControl::Number);
  EXPECT_EQ(control->GetPrecision(), 5);

  // With the magnitude set to Length the unit reads Meter, and asking for Millimeter does not
  // change it.
  control->SetMagnitude(KYTDlgControl::Length);
  control->SetUnit(KYTDlgControl::Millimeter);
  EXPECT_EQ(control->GetUnit(), KYTDlgControl::Meter);
}

TEST_F(PushButtonTest, AcceleratorsReadBackInOneSpelling) {
  auto* button = new KYTDlgPushButton(dialog, "Button");
  // The rows share one button and their order matters: "S+Ctrl", with the modifier after the key,
  // is refused, so the text of the row before it is read back. META is dropped, and the modifiers
  // come out as Alt, Ctrl, Shift whatever the order given.
  const std::pair<const char*, const char*> cases[] = {{"shift + ctrl + f", "Ctrl+Shift+F"},
                                                       {"CTRL+SHIFT+ALT+META+f1", "Alt+Ctrl+Shift+F1"},
                                                       {"henkan", "Henkan_Mode"},
                                                       {"Ctrl+plus", "Ctrl+plus"},
                                                       {"S+Ctrl", "Ctrl+plus"}};
  for (const auto& [text, expected] : cases) {
    button->SetAcceleratorString(text);
    EXPECT_EQ(button->GetAcceleratorString(), KYTUnicodeString(expected)) << text;
  }

  unsigned long code = 0;
  // The button still holds Ctrl+plus from the loop.
  EXPECT_GE(l_KYTDialog::AcceleratorToWindowsLikeAccelerator(button->GetAccelerator(), code), 0);
  EXPECT_EQ(code, 0xA000002BU);
  // Windows has virtual keys only up to F24, so F25 cannot be converted.
  EXPECT_EQ(l_KYTDialog::AcceleratorToWindowsLikeAccelerator(l_KYTDialog::StringToAccelerator("F25"), code), -1);
}

// A button of a tool bar shows no focus, so losing it repaints nothing of the bar, on either image path.
TEST(OlderToolBarButtonTest, ALostFocusRepaintsNothingOfTheBar) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main", KYTDlgGridLayout);
  auto* bar = new KYTDlgToolBar(document, "Bar");
  auto* inBar = new KYTDlgPushButton(bar, "InBar");
  inBar->SetTitle("In the bar");
  auto* outside = new KYTDlgPushButton(document, "Outside");
  outside->SetTitle("Outside");
  Show(*document);
  SetFocus(HandleOf(*inBar));
  const HWND barWindow = GetParent(HandleOf(*inBar));
  // The bar must have nothing left to paint, or an older update region would be taken for the work
  // of the focus change.
  ASSERT_TRUE(WaitUntil([&] { return !GetUpdateRect(barWindow, nullptr, FALSE); }));

  SetFocus(HandleOf(*outside));
  // Read at once, before any message is handled, because a paint would empty the region and hide
  // the fault.
  EXPECT_FALSE(GetUpdateRect(barWindow, nullptr, FALSE));
  delete document;
}

}  // namespace
}  // namespace wexlorn::test
