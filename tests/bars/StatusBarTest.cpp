/*
 * Runs a real main window with a status bar and checks its place, its text, its colours, its
 * buttons and its removal. The fixture builds the document and then the bar, and each test shows
 * the window before it measures anything on screen. Text takes two routes, through the document or
 * through the bar, and is read back from the bar's window or from its letter object. Where an
 * effect arrives by messages, the tests poll with WaitUntil; where a menu runs a loop of its own,
 * a ModalDriver prepared beforehand supplies the keys.
 */
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Rig.h"
#include "wexlorn/bars/KYTDlgMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

l_KYTDlgStatusBar& LetterOf(KYTDlgStatusBar& bar) {
  return static_cast<l_KYTDlgStatusBar&>(*bar.GetLetterObject());
}

// The buffer has one place more than the text, for the terminating null, and the count that
// GetWindowTextW returns trims it again. "Ready" takes a buffer of 6 and returns 5; a window
// without text takes 1 and gives an empty string.
std::string TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return KYTUnicodeString(text).ConvertToUTF8();
}

// A null source window means screen coordinates, and a count of 2 converts the rectangle's two
// corners together, so the result is in the parent's client coordinates.
CRect RectIn(HWND window, HWND parent) {
  CRect rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class StatusBarTest : public ApplicationTest {
 protected:
  // The base class comes first, because the document is made under the application that it starts.
  void SetUp() override {
    ApplicationTest::SetUp();
    document = new KYTDlgDocument(application.get(), "Main");
    bar = new KYTDlgStatusBar(document, "Status");
  }

  // Looks the window up at each call and dereferences the bar, so neither this nor Shown may be
  // called once a test has deleted the bar.
  HWND BarWindow() const { return HandleOf(*bar); }
  std::string Shown() const { return TextOf(BarWindow()); }

  KYTDlgDocument* document = nullptr;
  KYTDlgStatusBar* bar = nullptr;
};

TEST_F(StatusBarTest, ItLiesAcrossTheBottomOfTheMainWindowBelowItsContent) {
  auto* save = new KYTDlgPushButton(document, "Save");
  Show(*document);

  ASSERT_NE(BarWindow(), nullptr);
  EXPECT_EQ(document->GetStatusBar(), bar);
  const HWND frame = HandleOf(*document);
  CRect client;
  GetClientRect(frame, &client);
  const CRect place = RectIn(BarWindow(), frame);
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.right, client.right);
  EXPECT_EQ(place.bottom, client.bottom);
  EXPECT_GT(place.Height(), 10);
  EXPECT_LE(RectIn(HandleOf(*save), frame).bottom, place.top);
}

TEST_F(StatusBarTest, AHighlightedItemShowsItsHelpAndThePermanentTextReturns) {
  auto* save = new KYTDlgPushButton(document, "Save");
  save->SetHelp("Writes the drawing to its file");
  document->SetStatusBarText("Ready");
  Show(*document);
  EXPECT_EQ(Shown(), "Ready");

  // A widget under the cursor shows its help until the cursor leaves it.
  mouse.MoveTo(Place(*save));
  ASSERT_TRUE(WaitUntil([&] { return Shown() == "Writes the drawing to its file"; }));
  // A point of the bar's own window, which takes the cursor off the button and so ends the
  // temporary help.
  mouse.MoveTo(Place(BarWindow(), POINT{5, 5}));
  ASSERT_TRUE(WaitUntil([&] { return Shown() == "Ready"; })) << Shown();

  // An entry of the window's menu shows its help while the user highlights it.
  const HWND frame = HandleOf(*document);
  std::string highlighted;
  ModalDriver driver;
  // The steps are registered before the menu opens, since TrackPopupMenu returns only when the
  // menu has closed. #32768 is the system's window class for menus; once such a window exists,
  // Down highlights an entry, and the first text other than "Ready" is kept before Escape closes
  // the menu.
  driver.When([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, [] { keyboard.Press(VK_DOWN); })
      .When([&] { return Shown() != "Ready"; },
            [&] {
              highlighted = Shown();
              keyboard.Press(VK_ESCAPE);
            });
  TrackPopupMenu(GetSystemMenu(frame, FALSE), TPM_RETURNCMD, 200, 200, 0, frame, nullptr);
  // Which entry Down reaches depends on the entries that the window's state enables, so the help
  // of each of the six is accepted.
  EXPECT_THAT(highlighted, testing::AnyOf("Change the window position", "Change the window size",
                                          "Restore the window to normal size", "Reduce the window to an icon",
                                          "Enlarge the window to full size", "Close the window"));
  EXPECT_EQ(Shown(), "Ready");
}

TEST_F(StatusBarTest, AnEntryOfTheMenuBarShowsItsHelpWhileHighlightedAndThePermanentTextReturns) {
  auto* file = new KYTDlgSubMenu(new KYTDlgBarMenu(document, "Menus"), "File");
  file->SetTitle("File");
  for (const char* title : {"Open", "Save"}) {
    auto* item = new KYTDlgPushItem(file, title);
    item->SetTitle(title);
    // The help is built from the title: "Open" becomes "Opens the drawing", the text that the
    // driver's steps wait for.
    item->SetHelp(std::string(title) + "s the drawing");
  }
  document->SetStatusBarText("Ready");
  Show(*document);

  std::vector<std::string> highlighted;
  // Makes a condition for the driver. The text is captured as a pointer, which suffices because
  // string literals are passed, and it is compared by content as Shown returns a std::string.
  const auto shows = [&](const char* text) { return [&, text] { return Shown() == text; }; };
  ModalDriver driver;
  // Each step waits for the help of one entry before pressing the next key, so no key overtakes
  // the menu. The first Escape closes the drop-down and the second leaves the menu bar, which
  // brings "Ready" back.
  driver
      .When(shows("Opens the drawing"),
            [&] {
              highlighted.push_back(Shown());
              keyboard.Press(VK_DOWN);
            })
      .When(shows("Saves the drawing"),
            [&] {
              highlighted.push_back(Shown());
              keyboard.Press(VK_ESCAPE);
            })
      .Then([] { keyboard.Press(VK_ESCAPE); });
  keyboard.Press({VK_MENU, 'F'});
  ASSERT_TRUE(WaitUntil([&] { return highlighted.size() == 2 && Shown() == "Ready"; })) << Shown();
  EXPECT_THAT(highlighted, testing::ElementsAre("Opens the drawing", "Saves the drawing"));
}

TEST_F(StatusBarTest, AnEmptyTemporaryTextShowsThePermanentOne) {
  Show(*document);
  bar->SetStatusBarText("Ready");
  // The permanent text went in through the bar and the temporary one goes in through the document;
  // both reach the same window.
  document->SetStatusBarTemporaryText("Drag to rotate the view");
  EXPECT_EQ(Shown(), "Drag to rotate the view");
  document->SetStatusBarTemporaryText("");
  EXPECT_EQ(Shown(), "Ready");
}

TEST_F(StatusBarTest, DuringACaptureATextIsCutTo128AndThePermanentOneComesBackWhole) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  Show(*document);
  const std::string permanent(200, 'p');
  bar->SetStatusBarText(permanent.c_str());
  const l_KYTDlgStatusBar& letter = LetterOf(*bar);
  EXPECT_EQ(letter.GetShownText().GetLengthInChar(), 128);
  document->SetStatusBarTemporaryText(std::string(150, 't').c_str());
  EXPECT_EQ(letter.GetShownText().GetLengthInChar(), 128);
  document->SetStatusBarTemporaryText("");
  // The letter holds all 200 characters again while the window still shows 128: the cut applies to
  // what is displayed and does not touch the stored permanent text.
  EXPECT_EQ(letter.GetShownText().GetLengthInChar(), 200);
  EXPECT_EQ(Shown().size(), 128U);
}

TEST_F(StatusBarTest, TheTextIsBlackOnALightBackgroundAndWhiteOnADarkOne) {
  struct Case {
    unsigned char red, green, blue;
    COLORREF ink;
  };
  // Pure blue has one channel at its maximum and still counts as dark, so the brightest channel
  // alone does not decide the ink.
  for (const Case& colour : {Case{255, 255, 255, RGB(0, 0, 0)}, Case{0, 0, 255, RGB(255, 255, 255)},
                             Case{240, 240, 240, RGB(0, 0, 0)}, Case{0, 0, 0, RGB(255, 255, 255)}}) {
    EXPECT_EQ(l_KYTDlgStatusBar::GetTextColor(colour.red, colour.green, colour.blue), colour.ink)
        << int(colour.red) << " " << int(colour.green) << " " << int(colour.blue);
  }
}

TEST_F(StatusBarTest, TheSpecialBackgroundShowsAndSettingItAgainChangesNothing) {
  Show(*document);
  NotificationLog log(*document);
  log.WatchEvent(KYTDlgDocumentProtected::BackgroundColorChanged());
  auto& letter = static_cast<l_KYTDlgDocument&>(*document->GetLetterObject());

  letter.SetSpecialBackgroundColor(0, 0, 255);
  letter.SetSpecialBackgroundColor(0, 0, 255);
  EXPECT_THAT(log.Take(), testing::ElementsAre(KYTDlgDocumentProtected::BackgroundColorChanged()));
  // The starting value 1 occurs in neither the expected 0 nor 255, so a channel left unwritten
  // would show up in the comparison.
  unsigned char red = 1;
  unsigned char green = 1;
  unsigned char blue = 1;
  EXPECT_TRUE(KYTDlgDocumentProtected::GetSpecialBackgroundColor(document, red, green, blue));
  EXPECT_EQ(RGB(red, green, blue), RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(Place(BarWindow(), POINT{1, 1})), RGB(0, 0, 255));

  letter.UnSetSpecialBackgroundColor();
  letter.UnSetSpecialBackgroundColor();
  // Take must hand over only what came since the last call: one event for the two settings above,
  // and one more for the two removals here.
  EXPECT_THAT(log.Take(), testing::ElementsAre(KYTDlgDocumentProtected::BackgroundColorChanged()));
  EXPECT_FALSE(KYTDlgDocumentProtected::GetSpecialBackgroundColor(document, red, green, blue));
  EXPECT_NE(PixelAt(Place(BarWindow(), POINT{1, 1})), RGB(0, 0, 255));
}

TEST_F(StatusBarTest, ChildWidgetsLineUpAtTheRightEndAfterTheEasyWarningButton) {
  auto* first = new KYTDlgPushButton(bar, "Snap");
  auto* second = new KYTDlgPushButton(bar, "Grid");
  first->SetTitle("Snap");
  second->SetTitle("Grid lines");
  Show(*document);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(HandleOf(*second)); }));

  CRect client;
  GetClientRect(BarWindow(), &client);
  const CRect snap = RectIn(HandleOf(*first), BarWindow());
  const CRect grid = RectIn(HandleOf(*second), BarWindow());
  const HWND warning = LetterOf(*bar).GetEasyWarningButtonCWnd()->GetSafeHwnd();
  // From the right edge inwards come the last child, the first child and the warning button, each
  // touching its neighbour.
  EXPECT_EQ(grid.right, client.right);
  EXPECT_EQ(snap.right, grid.left);
  EXPECT_EQ(RectIn(warning, BarWindow()).right, snap.left);
  // The button is centred vertically; one pixel of difference is allowed for an odd remainder.
  EXPECT_NEAR(grid.top, client.bottom - grid.bottom, 1);
}

TEST_F(StatusBarTest, UnderTheOlderImagePathButtonsWithoutImagesShowTheirNamesAndFitThreeDots) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"KYTGraphicPath", (TempFolder() / "icons").string()});
  bar->SetPowerInputMode(1);
  Show(*document);
  const CSize measured = l_KYTDialog::SizeOfText(KYTUnicodeString("..."), l_KYTDialog::hFont);
  // The buttons are sized for three dots plus 8 pixels in each direction, although their window
  // text is the longer name.
  const CSize dots(measured.cx + 8, measured.cy + 8);
  const struct {
    CWnd* button;
    const char* text;
  } cases[] = {{LetterOf(*bar).GetPowerInputButtonCWnd(), "PowerInputButton"},
               {LetterOf(*bar).GetEasyWarningButtonCWnd(), "EasyWarningButton"}};
  for (const auto& [button, text] : cases) {
    ASSERT_NE(button, nullptr) << text;
    EXPECT_EQ(TextOf(button->GetSafeHwnd()), text);
    EXPECT_EQ(button->GetWindowRect().Size(), dots) << text;
  }
}

TEST_F(StatusBarTest, UnderTheNewestLookThePowerInputFieldWritesInTheTextColourOfTheLook) {
  RUN_WITH_VARIABLES({"KYTDevelopmentStage", "1"}, {"DIALOGLOOK", "Y3"});
  bar->SetPowerInputMode(1);
  Show(*document);
  const HWND field = LetterOf(*bar).GetPowerInputTextCWnd()->GetSafeHwnd();
  const HDC dc = CreateCompatibleDC(nullptr);
  // An edit field asks its parent for colours with this message. Sending it by hand with a memory
  // device context lets the test read the chosen text colour without painting.
  SendMessageW(GetParent(field), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
  EXPECT_EQ(GetTextColor(dc), l_KYTDlgRsc::PowerInputTextColor);
  DeleteDC(dc);
}

TEST_F(StatusBarTest, TheEasyWarningButtonFollowsTheWarnings) {
  Show(*document);
  const HWND warning = LetterOf(*bar).GetEasyWarningButtonCWnd()->GetSafeHwnd();
  EXPECT_FALSE(IsWindowEnabled(warning));
  LetterOf(*bar).SetEasyWarningButtonSensitivity(KYTDlgEnable);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(warning) != FALSE; }));
  LetterOf(*bar).SetEasyWarningButtonSensitivity(KYTDlgDisable);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(warning) == FALSE; }));
}

TEST_F(StatusBarTest, ADeletedStatusBarLeavesItsWindowAndTheRoomItTook) {
  Show(*document);
  const HWND frame = HandleOf(*document);
  delete bar;
  // Clears the fixture's pointer, so nothing can reach the deleted bar through it.
  bar = nullptr;
  EXPECT_EQ(document->GetStatusBar(), nullptr);
  // With no bar left, the document must accept a text and the layout that follows in Idle, and its
  // frame must live on.
  document->SetStatusBarText("Nobody shows this");
  Idle();
  EXPECT_EQ(static_cast<l_KYTDlgDocument&>(*document->GetLetterObject()).GetStatusBar(), nullptr);
  EXPECT_TRUE(IsWindow(frame));
}

}  // namespace
}  // namespace wexlorn::test
