/*
 * Drives real main windows with Win32 messages, keys and mouse input, and checks their geometry,
 * docking bars, keyboard routing, focus, dropped files, saved placement and attachment to a
 * foreign window. A typical case builds a document on the fixture's application, shows it and
 * calls Idle so that pending work is done before it measures. The keyboard cases share one global
 * journal: the filter, the early callback and the button callbacks append to it, so its order is
 * the order in which a key met them. The teardown empties it between tests.
 */
#include <gmock/gmock.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/KYTSettingRepository.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "platform/wnd/CDC.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/LayoutProbes.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr KYTULONG64 kSavedGeometry = l_KYTDlgDocument::kSavedGeometryStyle;

// The rectangle is in screen coordinates and includes the window's border, so tests map it before
// comparing it with client coordinates.
CRect RectOf(HWND window) {
  CRect rect;
  GetWindowRect(window, &rect);
  return rect;
}

bool IsMaximized(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_MAXIMIZE) != 0;
}

/// What the keyboard's way through the main window met, in order.
std::vector<std::string> journey;
// With 0 the key goes on to the early callback and the accelerator; with 1 it ends at the filter.
int filterAnswer = 0;

/// The last key that the filter was asked about, and its window.
unsigned long filteredCode = 0;
HWND filteredWindow = nullptr;

// The call is noted before the answer is given, so a test can look at the key and its window even
// when the answer stops the key.
int Filter(unsigned long code, HWND window) {
  journey.push_back("filter");
  filteredCode = code;
  filteredWindow = window;
  return filterAnswer;
}

/// The host's own filter, which the main window never asks.
int KeptFilter(unsigned long, KYTSysWidgetEx) {
  // A call would add a step to the journal and so break the exact lists that the tests expect.
  journey.push_back("kept filter");
  return 1;
}

/// A drop of files from the shell, as WM_DROPFILES carries it.
HGLOBAL MakeDrop(const std::vector<std::wstring>& paths) {
  // The 1 is the null that ends the whole list, and each path adds its own null. For paths of 8,
  // 314 and 10 characters this gives 1 + 9 + 315 + 11 = 336.
  std::size_t characters = 1;
  for (const std::wstring& path : paths) characters += path.size() + 1;
  // GHND zeroes the memory, and the list's closing null relies on that, because the loop below
  // writes only the paths with their own nulls.
  const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* text = reinterpret_cast<wchar_t*>(header + 1);
  for (const std::wstring& path : paths) {
    std::memcpy(text, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    // The next path must start directly behind the null of this one. An empty path would end the
    // list early, as two nulls in a row mark its end.
    text += path.size() + 1;
  }
  GlobalUnlock(memory);
  return memory;
}

class DocumentTest : public ApplicationTest {
 protected:
  // The filters, the journal and the filter's answer outlive the fixture object and have to be
  // reset here. The members consumes and save start afresh, as each test gets a new fixture.
  void TearDown() override {
    KYTInteractiveApplicationProtected::SetWin32AcceleratorFilter(nullptr);
    KYTInteractiveApplicationProtected::SetAcceleratorFilter(nullptr);
    journey.clear();
    filterAnswer = 0;
    ApplicationTest::TearDown();
  }

  // The document is already shown on return, so a log or callback added afterwards misses its
  // creation. Tests that watch the creation or set up children first build the document
  // themselves. A test that needs the document gone before its end deletes it.
  KYTDlgDocument* Open(const char* name, KYTULONG64 style = 0) {
    auto* document = new KYTDlgDocument(application.get(), name, style);
    Show(*document);
    return document;
  }

  /// A main window whose push button "Save" answers Ctrl+S.
  KYTDlgDocument* OpenWithSave() {
    // The button, its accelerator, the callbacks and both filters are all in place before the
    // window is shown, so the first key already meets the complete chain.
    auto* document = new KYTDlgDocument(application.get(), "Main");
    save = new KYTDlgPushButton(document, "Save");
    save->SetAcceleratorString("Ctrl+S");
    host.AddCallback(save, save->GetPushBActivateNotification(), [] { journey.push_back("accelerator"); });
    host.AddCallback(document, document->GetKeyboardEarlyNotification(), [this, document] {
      journey.push_back("early " + KYTDlgDocumentProtected::GetCurrentKeyboardCombination(document).ConvertToUTF8());
      // The flag is read at the moment of the key, through this, so a test can change consumes
      // between two keys without registering the callback again.
      KYTDlgDocumentProtected::SetKeyboardEventConsumedStatus(document, consumes);
    });
    KYTInteractiveApplicationProtected::SetWin32AcceleratorFilter(Filter);
    KYTInteractiveApplicationProtected::SetAcceleratorFilter(KeptFilter);
    Show(*document);
    return document;
  }

  // Presses the keys as one combination and returns a copy of the steps it caused. The journal is
  // emptied first and Idle runs before it is read, so nothing from an earlier key is mixed in.
  std::vector<std::string> Type(std::initializer_list<int> keys) {
    journey.clear();
    keyboard.Press(keys);
    Idle();
    return journey;
  }

  // Set by OpenWithSave alone; it stays null in a test that uses Open.
  KYTDlgPushButton* save = nullptr;
  // Whether the early callback declares the key consumed, which keeps it from the accelerator.
  bool consumes = false;
  KYTEventSubscriber host;
};

TEST_F(DocumentTest, AnUnsizedMDIDocumentOpensAt1024By768AndClosingOnlyNotifies) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgWndFrameMDI);
  // The log is attached before Show, or the creation would be over by the time it listens.
  NotificationLog log(*document);
  log.WatchEvent(KYTDlgDocument::WindowCreated());
  Show(*document);

  const HWND frame = HandleOf(*document);
  EXPECT_EQ(RectOf(frame).Size(), CSize(1024, 768));
  EXPECT_TRUE(IsWindow(GetWindow(frame, GW_CHILD)));
  // Show may cause other notifications as well. Only these two are kept, because the test is about
  // their order: the notification first, then the event.
  std::vector<std::string> announced;
  for (const std::string& name : log.Take()) {
    if (name == "KYTDlgCreateNotification" || name == "KYTDlgDocumentWindowCreatedEvt") announced.push_back(name);
  }
  EXPECT_THAT(announced, ElementsAre("KYTDlgCreateNotification", "KYTDlgDocumentWindowCreatedEvt"));

  SendMessageW(frame, WM_CLOSE, 0, 0);
  // The earlier Take emptied the log, so this one holds only what WM_CLOSE caused. The frame is
  // still visible afterwards, which shows that the message alone destroys and hides nothing.
  EXPECT_THAT(log.Take(), ElementsAre("KYTDlgWindCloseNotification"));
  EXPECT_TRUE(IsWindowVisible(frame));
}

TEST_F(DocumentTest, TheFrameShowsTheImageOfItsIconName) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  document->SetIconName("I_CursorCross");
  Show(*document);
  // The icon is looked up on the window class, not asked from the window by WM_GETICON.
  EXPECT_NE(GetClassLongPtrW(HandleOf(*document), GCLP_HICON), 0);
}

TEST_F(DocumentTest, WithTheOlderSwitchAnMDIDocumentIsASingleDocumentFrame) {
  RUN_WITH_VARIABLES({"OLD_UNIX_MDI", "1"});
  KYTDlgDocument* document = Open("Main", KYTDlgWndFrameMDI);
  EXPECT_FALSE(document->IsMDI());
  // IsMDI is the document's own answer, while the runtime class name tells which kind of frame was
  // built behind the handle.
  EXPECT_STRNE(CWnd::FromHandlePermanent(HandleOf(*document))->GetRuntimeClass()->name, "l_KYTDlgMfcDocumentMDI");
}

TEST_F(DocumentTest, TheWindowNamedLaFenetreIsBuiltWithoutItsCreationNotification) {
  auto* document = new KYTDlgDocument(application.get(), "laFenetre");
  NotificationLog log(*document);
  log.WatchEvent(KYTDlgDocument::WindowCreated());
  // The popup father is already absent before the window is shown; an ordinary document has one,
  // as the test of the popup father shows.
  EXPECT_EQ(static_cast<l_KYTDlgDocument*>(document->GetLetterObject())->GetPopupFatherCWnd(), nullptr);
  Show(*document);
  EXPECT_EQ(log.Count("KYTDlgCreateNotification"), 0);
  EXPECT_EQ(log.Count("KYTDlgDocumentWindowCreatedEvt"), 1);
  // Both static helpers take a null document and answer false or null for it.
  EXPECT_FALSE(KYTDlgDocumentProtected::GetKeyboardAcceleratorsActivation(nullptr));
  EXPECT_EQ(KYTDlgDocumentProtected::GetKeyboardEarlyNotification(nullptr), nullptr);
}

TEST_F(DocumentTest, TheSingleDocumentFrameFitsItsContentAndHasSevenEmptyDockBars) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  auto* button = new KYTDlgPushButton(document, "Wide");
  button->SetTitle("A button with a rather long title");
  Show(*document);

  const HWND frame = HandleOf(*document);
  const CRect inside = RectOf(HandleOf(*button));
  CRect client;
  GetClientRect(frame, &client);
  // The two corners of the client rectangle are mapped to the screen as two points, to make them
  // comparable with the button's window rectangle.
  MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&client), 2);
  // A union equals its first rectangle only if the second adds nothing to it. With a client of
  // 0,0,200,50 a button at 10,10,150,40 leaves it unchanged, while one reaching to 210 would widen
  // it.
  EXPECT_EQ(client | inside, client) << "the button lies inside the frame";
  for (const char* bar : {"DockBarTop", "DockBarBottom", "DockBarLeft", "DockBarRight", "DockBarTaskBar",
                          "DockBarVindrel", "DockBarAction"}) {
    // The bars are told apart by their window text; the class name is left open.
    const HWND window = FindWindowExW(frame, nullptr, nullptr, KYTUnicodeString(bar).c_str());
    ASSERT_TRUE(window) << bar;
    // An empty bar still exists as a window, but its width or height is zero and it takes no room
    // from the content.
    EXPECT_TRUE(RectOf(window).IsRectEmpty()) << bar;
  }
}

/// Prints the bar sizes of a main window whose host asked for an action bar 33 high and a Vindrel bar 84 by 200.
void PrintBarSizes() {
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  KYTDlgDocumentProtected::SetActionBarHeight(document, 33);
  KYTDlgDocumentProtected::SetVindrelBarHeight(document, 84);
  KYTDlgDocumentProtected::SetVindrelBarWidth(document, 200);
  const auto& letter = *static_cast<const l_KYTDlgDocument*>(document->GetLetterObject());
  const HDC screen = GetDC(nullptr);
  // The width of "l" is measured in the dialog font and printed along with the sizes, since the
  // parent needs it to work out the expected bar width. The former font goes back before the
  // screen's context is released.
  const HGDIOBJ former = SelectObject(screen, l_KYTDialog::hFont);
  SIZE character{};
  GetTextExtentPoint32W(screen, L"l", 1, &character);
  SelectObject(screen, former);
  ReleaseDC(nullptr, screen);
  std::printf("bars %d %d %d %ld\n", letter.GetActionBarHeight(), letter.GetVindrelBarHeight(),
              letter.GetVindrelBarWidth(), character.cx);
  // The application is a local of this function, so the document has to go before it does.
  delete document;
}

TEST(BarSizeDocumentTest, TheHostsBarSizesGrowWithTheDisplayUnlessItGivesPixels) {
  const struct {
    const char* pixels;
    int action, vindrel, width;
  } cases[] = {{nullptr, 50, 126, 300}, {"1", 33, 84, 200}};
  for (const auto& each : cases) {
    const ChildResult result =
        RunInChild({.variables = {{"KYTDlgDPIScaleRatio", "150"},
                                  {"KYTDlgHighDPIAutomaticScaling_OFF",
                                   each.pixels ? std::optional<std::string>(each.pixels) : std::nullopt}}},
                   PrintBarSizes);
    const std::size_t line = result.output.find("bars ");
    ASSERT_NE(line, std::string::npos) << result.output;
    int action = 0, vindrel = 0, width = 0;
    long character = 0;
    // The format repeats the one in PrintBarSizes, and all four numbers must be read before any is
    // compared.
    ASSERT_EQ(std::sscanf(result.output.c_str() + line, "bars %d %d %d %ld", &action, &vindrel, &width, &character), 4);
    EXPECT_EQ(action, each.action);
    EXPECT_EQ(vindrel, each.vindrel);
    // The width is a whole number of the dialog font's "l" beyond the asked one, with the margins of 14 pixels.
    EXPECT_EQ(width, character * ((each.width - 14 - 1) / character + 1) + 14) << result.output;
  }
}

TEST(SignatureDocumentTest, TheTaskBarLiesAboveTheTopBarAndTheContentBelowBoth) {
  RUN_WITH_VARIABLES({"KYTAfrQ7Signature", "1"});
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  auto* task = new KYTDlgToolBar(document, "Task", l_KYTDlgToolBar::kTaskBar);
  new Block(task, "Zone", 30, 20);
  auto* top = new KYTDlgToolBar(document, "Edit");
  new KYTDlgPushButton(top, "Cut");
  auto* content = new KYTDlgPushButton(document, "Content");
  Show(*document);

  const HWND frame = HandleOf(*document);
  // Maps a window's rectangle into the frame's client coordinates, where a top of 0 is the upper
  // edge of the client area.
  const auto inFrame = [frame](HWND window) {
    CRect rect = RectOf(window);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const CRect taskBar = inFrame(FindWindowExW(frame, nullptr, nullptr, L"DockBarTaskBar"));
  const CRect topBar = inFrame(FindWindowExW(frame, nullptr, nullptr, L"DockBarTop"));
  // Both bars need a height first. With empty bars the comparison of their edges below could hold
  // without showing any order.
  ASSERT_GT(taskBar.Height(), 0);
  ASSERT_GT(topBar.Height(), 0);
  EXPECT_EQ(taskBar.top, 0);
  EXPECT_EQ(topBar.top, taskBar.bottom);
  EXPECT_GE(inFrame(HandleOf(*content)).top, topBar.bottom);
  delete document;
}

TEST_F(DocumentTest, TheClientFollowsTheFrameWhenTheUserResizesIt) {
  for (const KYTULONG64 form : {KYTULONG64{0}, KYTDlgWndFrameMDI}) {
    KYTDlgDocument* document = Open(form ? "MDI" : "Single", form);
    // Both kinds of frame carry the same class name. The search finds the right window because the
    // document of the previous round was deleted and idled away.
    EXPECT_EQ(FindWindowW(L"KYTDlgDocument [ l_KYTDlgMfcDocumentObject ]", nullptr), HandleOf(*document))
        << "tools find either frame by its window class";
    new KYTDlgPushButton(document, "Content");
    Idle();
    // The log starts after the button was added and the layout settled, so the counts belong to
    // the one resize below.
    NotificationLog log(*document);
    const HWND frame = HandleOf(*document);
    SetWindowPos(frame, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
    Idle();
    EXPECT_EQ(log.Count("KYTDlgWindSizeNotification"), 1) << form;
    if (form) EXPECT_EQ(log.Count("KYTDlgDocClientAreaSizeNotification"), 1);

    CRect inside;
    GetClientRect(frame, &inside);
    const HWND client = GetWindow(frame, GW_CHILD);
    // The empty bars are children of the frame too, so the client is found as the widest child.
    // The whole size is compared afterwards, and a child that is only wide does not pass.
    HWND largest = client;
    for (HWND child = client; child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (RectOf(child).Width() > RectOf(largest).Width()) largest = child;
    }
    EXPECT_EQ(RectOf(largest).Size(), inside.Size()) << "the client takes all the room that the empty bars leave";
    delete document;
    Idle();
  }
}

TEST_F(DocumentTest, TheHostHearsTheSizesThatTheFrameTakesToFitItsContent) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  NotificationLog log(*document);
  Show(*document);
  const HWND frame = HandleOf(*document);
  const int before = RectOf(frame).Width();
  // The counts in the log keep adding up, so the number after Show is the base that the growth has
  // to exceed.
  const int heard = log.Count("KYTDlgWindSizeNotification");

  auto* wide = new KYTDlgPushButton(document, "Wide");
  // A title of 120 letters makes the button wider than the frame, which then has to grow.
  wide->SetTitle(KYTString(std::string(120, 'w').c_str()));
  Idle();
  ASSERT_GT(RectOf(frame).Width(), before) << "the frame grew to hold the new child";
  EXPECT_GT(log.Count("KYTDlgWindSizeNotification"), heard);
  DRECT rect;
  // The document's own idea of its width must agree with the real window after the frame has
  // resized itself.
  document->GetRectDimensionsEx(&rect, true);
  EXPECT_EQ(rect.dx, RectOf(frame).Width());
}

TEST_F(DocumentTest, AStretchedChildReachesTheFarEdgeOfTheClientShownAndResized) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  KYTDlgDocumentProtected::SetFreeResize(document);
  auto* stretched = new KYTDlgPushButton(document, "Stretched");
  // Attaching both sides of the button forces it to stretch; with one side alone it could keep its
  // own width and leave a gap.
  document->SetVerticalAttachment(0, TopOrLeft, stretched);
  document->SetVerticalAttachment(1, BottomOrRightRelative, stretched);
  Show(*document);
  // The gap is measured against the window that directly holds the button, which need not be the
  // frame.
  const HWND area = GetParent(HandleOf(*stretched));
  const auto gap = [&] {
    CRect client;
    GetClientRect(area, &client);
    CRect button = RectOf(HandleOf(*stretched));
    MapWindowPoints(nullptr, area, reinterpret_cast<POINT*>(&button), 2);
    return client.right - button.right;
  };
  EXPECT_EQ(gap(), 0);

  const CRect outer = RectOf(HandleOf(*document));
  // Only the width grows, by 100, since the gap under test is the one at the right edge.
  SetWindowPos(HandleOf(*document), nullptr, 0, 0, outer.Width() + 100, outer.Height(), SWP_NOMOVE | SWP_NOZORDER);
  Idle();
  EXPECT_EQ(gap(), 0);
}

TEST_F(DocumentTest, OnTheNewerImagePathTheFramePrintsItsBackgroundColourAndAnswersZero) {
  RUN_WITH_VARIABLES({"KYTDlgNewBitmapAPI", "1"});
  auto* document = new KYTDlgDocument(application.get(), "Main");
  new KYTDlgPushButton(document, "Content");
  Show(*document);
  const HWND frame = HandleOf(*document);
  l_KYTInteractiveApplication::LookY2 = true;
  const HDC screen = GetDC(frame);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(frame, screen);
  const HGDIOBJ before = SelectObject(memory, bitmap);
  // The bitmap starts out red, so a frame that paints nothing leaves red behind and fails the
  // pixel check.
  CDC(memory).FillSolidRect(CRect(0, 0, 8, 8), RGB(255, 0, 0));

  EXPECT_EQ(SendMessageW(frame, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT), 0);
  EXPECT_EQ(GetPixel(memory, 2, 2), l_KYTDlgRsc::GetRGBRsc("SDIMainWindowBackground.color", 0, 0, 0));
  // GDI does not delete a bitmap that is still selected into a context, so the former one goes
  // back first.
  SelectObject(memory, before);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

TEST_F(DocumentTest, ATaskBarSpreadsItsZonesAgainOverItsNewWidth) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  KYTDlgDocumentProtected::SetFreeResize(document);
  document->SetRectDimensions(0, 0, 300, 500);
  auto* task = new KYTDlgToolBar(document, "Task", l_KYTDlgToolBar::kTaskBar);
  // Two zones on the left, one in the middle and two on the right.
  Block* last = nullptr;
  // After the loop, last is the zone 70 wide. When its x plus 70 equals the width of the bar, it
  // ends exactly at the bar's right end. The five zones need 250 together.
  for (const int width : {30, 40, 50, 60, 70}) last = new Block(task, "Zone", width, 20);
  KYTDlgDocumentProtected::SetVindrelBarWidth(document, 100);
  new Block(new KYTDlgToolBar(document, "Vindrel", l_KYTDlgToolBar::kVindrelBar), "Inside", 10, 10);
  new KYTDlgPushButton(document, "Content");
  Show(*document);
  const auto& letter = static_cast<const l_KYTDlgToolBar&>(*task->GetLetterObject());
  // The width is asked from the dock bar on each call, because the resize changes it between the
  // two checks.
  const auto barWidth = [&] { return letter.GetDockBar()->GetWindowRect().Width(); };
  ASSERT_EQ(last->Rect().x + 70, barWidth());

  const CRect outer = RectOf(HandleOf(*document));
  SetWindowPos(HandleOf(*document), nullptr, 0, 0, outer.Width() + 150, outer.Height(), SWP_NOMOVE | SWP_NOZORDER);
  Idle();
  EXPECT_EQ(last->Rect().x + 70, barWidth()) << "the last zone keeps to the bar's right end";
}

int killedFocus = 0;
WNDPROC editProcedure = nullptr;
// Counts the focus losses of the field and hands every message on to its former procedure, so the
// field otherwise behaves as before.
LRESULT CALLBACK CountingKilledFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KILLFOCUS) ++killedFocus;
  return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

TEST_F(DocumentTest, AForeignFieldKeepsItsFocusWhileTheSystemMenuIsBrowsed) {
  KYTDlgDocument* document = Open("Main");
  const HWND frame = HandleOf(*document);
  // The field is made with plain Win32 calls, so no control object of the toolkit stands behind
  // it.
  const HWND foreign =
      CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, frame, nullptr, nullptr, nullptr);
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(foreign, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingKilledFocus)));
  SetFocus(foreign);
  // Reset after SetFocus, so that only a loss caused by the menu message counts.
  killedFocus = 0;
  // This imitates the highlighting of Close in the system menu: the low word names the item, the
  // high word marks the system menu, and lParam carries the menu's handle.
  SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(SC_CLOSE, MF_SYSMENU),
               reinterpret_cast<LPARAM>(GetSystemMenu(frame, FALSE)));
  EXPECT_EQ(killedFocus, 0);
  DestroyWindow(foreign);
}

TEST_F(DocumentTest, EnterInAFloatingToolBarWithSingleKeysOffReachesNoCallback) {
  KYTDlgDocument* document = OpenWithSave();
  KYTDlgDocumentProtected::SetMonoCharAccelActive(document, false);
  auto* bar = new KYTDlgToolBar(document, "Palette", KYTDlgTlbUnDock);
  auto* red = new KYTDlgPushButton(bar, "Red");
  Idle();
  const HWND floating = GetAncestor(HandleOf(*red), GA_ROOT);
  // The tool bar must really have a top-level window of its own, or Enter would be typed into the
  // main window and test something else.
  ASSERT_NE(floating, HandleOf(*document));
  SetActiveWindow(floating);
  SetFocus(HandleOf(*red));
  // Neither an "early" nor an "accelerator" step may follow the filter.
  EXPECT_THAT(Type({VK_RETURN}), ElementsAre("filter")) << "the key is left to the button";
}

TEST_F(DocumentTest, AFrameClosedMaximizedOpensMaximizedAndRestoresToItsFormerRectangle) {
  KYTDlgDocument* first = Open("Saved", kSavedGeometry | KYTDlgWndFrameMDI);
  const HWND frame = HandleOf(*first);
  SetWindowPos(frame, nullptr, 120, 90, 700, 500, SWP_NOZORDER);
  // Taken after the move and before the maximizing, this is the rectangle that the second document
  // has to restore to.
  const CRect former = RectOf(frame);
  first->Maximize();
  Idle();
  ASSERT_TRUE(IsMaximized(frame));
  // The window is ended by deleting the document, because WM_CLOSE only notifies. The Idle after
  // it finishes the teardown before a document with the same name opens.
  delete first;
  Idle();

  KYTDlgDocument* second = Open("Saved", kSavedGeometry | KYTDlgWndFrameMDI);
  EXPECT_TRUE(IsMaximized(HandleOf(*second)));
  second->Restore();
  Idle();
  EXPECT_EQ(RectOf(HandleOf(*second)), former);
}

TEST_F(DocumentTest, DestroyingADocumentThatWasNeverBuiltKeepsTheSavedGeometry) {
  KYTDlgDocument* first = Open("Saved", kSavedGeometry | KYTDlgWndFrameMDI);
  SetWindowPos(HandleOf(*first), nullptr, 150, 110, 640, 480, SWP_NOZORDER);
  Idle();
  delete first;
  Idle();
  // This document is never shown, so it has no placement of its own to store. If its destructor
  // stored one anyway, the third document would open somewhere else.
  delete new KYTDlgDocument(application.get(), "Saved", kSavedGeometry | KYTDlgWndFrameMDI);
  Idle();

  KYTDlgDocument* third = Open("Saved", kSavedGeometry | KYTDlgWndFrameMDI);
  // 150 + 640 = 790 and 110 + 480 = 590: the rectangle given to the first document, written as its
  // edges.
  EXPECT_EQ(RectOf(HandleOf(*third)), CRect(150, 110, 790, 590));
}

TEST_F(DocumentTest, CtrlSMeetsTheFilterThenTheEarlyCallbackThenTheAccelerator) {
  OpenWithSave();
  KYTInteractiveApplicationProtected::SetAcceleratorFilter(KeptFilter);
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S", "accelerator"));
  // The low byte 0x73 is the letter "s", although the key was typed as 'S'; the high bit set
  // beside it stands for Ctrl.
  EXPECT_EQ(filteredCode, 0x40000073U) << "Ctrl and the symbol of the lower-case letter";
  EXPECT_EQ(filteredWindow, GetFocus()) << "the window of the key's message";

  consumes = true;
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S"));

  // consumes is still true here, but the filter comes first and its answer keeps the key from the
  // early callback as well.
  filterAnswer = 1;
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter"));
}

TEST_F(DocumentTest, CtrlSInADialogBoxReachesTheMainWindowOnce) {
  KYTDlgDocument* document = OpenWithSave();
  auto* dialog = new KYTDlgDialog(document, "Panel", KYTDlgWndNoButton);
  new KYTDlgPushButton(dialog, "Inside");
  Show(*dialog);
  // The focus has to be inside the dialog box, or the keys would go straight to the main window
  // and only repeat the previous test.
  ASSERT_EQ(GetAncestor(GetFocus(), GA_ROOT), HandleOf(*dialog));

  // The list is exact, so a key handled once for the dialog box and again for the main window
  // would show up as doubled steps.
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S", "accelerator"));
  filterAnswer = 1;
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter"));
}

TEST_F(DocumentTest, AnAcceleratorTakenOutOfTheTableOrSwitchedOffNoLongerActs) {
  KYTDlgDocument* document = OpenWithSave();
  // Taking out a single accelerator leaves the early callback listening to the key, unlike
  // switching all accelerators off further down. Idle lets the change take effect before the next
  // key.
  KYTDlgDocumentProtected::SetAccelActive(document, "Ctrl+S", false);
  Idle();
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S"));
  KYTDlgDocumentProtected::SetAccelActive(document, "Ctrl+S", true);
  Idle();
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S", "accelerator"));

  // Switched off, the keys reach neither the early callback nor the table; switched on, the table comes back.
  KYTDlgDocumentProtected::ActivateKeyboardAccelerators(document, false);
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter"));
  KYTDlgDocumentProtected::ActivateKeyboardAccelerators(document, true);
  EXPECT_THAT(Type({VK_CONTROL, 'S'}), ElementsAre("filter", "early Ctrl+S", "accelerator"));
}

TEST_F(DocumentTest, DeleteBecomesAnAcceleratorOnlyWhenAllowed) {
  KYTDlgDocument* document = OpenWithSave();
  save->SetAcceleratorString("Del");
  Idle();
  // Not even the filter is asked as long as Delete is not allowed.
  EXPECT_THAT(Type({VK_DELETE}), IsEmpty()) << "Delete has no key symbol yet";
  KYTDlgDocumentProtected::SetDelAccelActive(document, true);
  // Allowing Delete does not by itself rebuild the table; the changed title causes the update that
  // does, and Idle carries it out.
  document->SetTitle("The next update builds the table again");
  Idle();
  EXPECT_THAT(Type({VK_DELETE}), testing::Contains("accelerator"));
  KYTDlgDocumentProtected::SetDelAccelActive(document, false);
}

TEST_F(DocumentTest, TheEarlyCallbackHearsEachKeyAsAnAcceleratorText) {
  OpenWithSave();
  // VK_OEM_2 types a different character from one keyboard layout to another. The expected "colon"
  // fits a layout such as the French one; on a US keyboard the same key gives a slash.
  const struct {
    std::initializer_list<int> keys;
    const char* heard;
  } cases[] = {
      {{VK_CONTROL, VK_SHIFT, 'A'}, "early Ctrl+Shift+A"},
      {{VK_F5}, "early F5"},
      {{VK_OEM_2}, "early colon"},
  };
  for (const auto& each : cases) {
    const std::vector<std::string> heard = Type(each.keys);
    EXPECT_THAT(heard, testing::Contains(each.heard)) << each.heard;
  }
  // The character of Ctrl+R has the Alt key's code, and is no key press of its own.
  EXPECT_THAT(Type({VK_CONTROL, 'R'}), ElementsAre("filter", "early Ctrl+R"));

  // Alt alone is heard twice, as a press and as a release; taking it keeps the frame out of its menu.
  consumes = true;
  std::vector<std::string> alt;
  for (const std::string& step : Type({VK_MENU})) {
    // The filter writes to the journal as well, so only the steps of the early callback are kept
    // for the comparison.
    if (step.starts_with("early")) alt.push_back(step);
  }
  EXPECT_THAT(alt, ElementsAre("early AltPress", "early AltRelease"));
}

TEST_F(DocumentTest, FunctionKeysAreHeardOnceWhileHeldAndF1ReachesItsAcceleratorThroughHelp) {
  KYTDlgDocument* document = OpenWithSave();
  auto* help = new KYTDlgPushButton(document, "Help");
  help->SetAcceleratorString("F1");
  host.AddCallback(help, help->GetPushBActivateNotification(), [] { journey.push_back("help"); });
  Idle();

  journey.clear();
  // Two presses without a release between them are what a held key sends when it repeats; only the
  // first may be heard.
  keyboard.Down(VK_F5);
  keyboard.Down(VK_F5);
  keyboard.Up(VK_F5);
  Idle();
  EXPECT_THAT(journey, ElementsAre("filter", "early F5"));

  // F1 could act both through the table and through the help, and a second "help" in the list
  // would give that away.
  EXPECT_THAT(Type({VK_F1}), ElementsAre("filter", "early F1", "help")) << "the help offers F1 itself";
}

TEST_F(DocumentTest, CtrlF11AndTheArrowsWhenAskedGiveTheKeyboardToTheViewerUnderTheCursor) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  auto* button = new KYTDlgPushButton(document, "Button");
  button->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  auto* box = new KYTDlgBlackBox(document, "Viewer");
  box->SetGridConstraints(0, 1, 1, 1, KYTDlgGrid4Sides);
  HWND viewer = nullptr;
  // The viewer needs the box's native window as its parent, and this event is the first moment at
  // which that window is known to exist. It is registered before Show, which creates the window.
  host.AddCallback(box, KYTDlgBlackBox::WindowCreated(), [&] {
    viewer = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20,
                             box->GetNativeWidget()->GetSafeHwnd(), nullptr, nullptr, nullptr);
  });
  host.AddCallback(document, document->GetKeyboardEarlyNotification(), [document] {
    journey.push_back("early " + KYTDlgDocumentProtected::GetCurrentKeyboardCombination(document).ConvertToUTF8());
  });
  Show(*document);
  ASSERT_TRUE(viewer);
  // The viewer is chosen by the position of the cursor, so the mouse has to rest over it before
  // the keys are pressed.
  mouse.MoveTo(viewer);

  SetFocus(HandleOf(*button));
  keyboard.Press(VK_DOWN);
  EXPECT_NE(GetFocus(), viewer) << "the arrows start the viewer only when the user's settings ask for it";
  KYTSettingRepository* settings = KYTSettingRepository::GetRepository("VisualizationRepository");
  ASSERT_TRUE(settings);
  // The setting is written through a pointer to its value, hence the named constant.
  const int started = 1;
  settings->WriteSetting("PreSelNavigatorStartedByArrowKeys", &started);
  keyboard.Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), viewer);

  // The focus goes back to the button, or the viewer would still hold it from the arrow key and
  // the check would prove nothing.
  SetFocus(HandleOf(*button));
  keyboard.Press({VK_CONTROL, VK_F11});
  EXPECT_EQ(GetFocus(), viewer);

  // An arrow typed in a field is the field's own, also when it goes on to the viewer.
  const HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 40, 100, 20, GetParent(viewer), nullptr,
                                     nullptr, nullptr);
  SetFocus(field);
  // No filter is installed in this test, so the early callback alone could write here; an empty
  // journal means it was not called.
  journey.clear();
  keyboard.Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), viewer);
  EXPECT_THAT(journey, IsEmpty()) << "no accelerator";
}

TEST_F(DocumentTest, EscapeThatNoWindowTakesIsTheMainWindowsEscapeNotification) {
  KYTDlgDocument* document = Open("Main");
  NotificationLog log(*document);
  keyboard.Press(VK_ESCAPE);
  EXPECT_EQ(log.Count("KYTDlgEscapeNotification"), 1);
}

TEST_F(DocumentTest, TheRoundCornersOfAButtonShowTheMainWindowsFace) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  auto* button = new KYTDlgPushButton(document, "Button");
  button->SetTitle("A button on the main window");
  button->SetGridConstraints(0, 0, 1, 1, KYTDlgGrid4Sides);
  Show(*document);
  RECT client{};
  GetClientRect(HandleOf(*button), &client);
  // The right and bottom edges lie outside the client, so the last pixel is one less: for 100 by
  // 24 it is 99,23. Any colour other than black passes.
  for (const POINT corner : {POINT{0, 0}, POINT{0, client.bottom - 1}, POINT{client.right - 1, client.bottom - 1}}) {
    EXPECT_NE(PixelAt(Place(*button, corner)), RGB(0, 0, 0)) << corner.x << " " << corner.y;
  }
}

TEST_F(DocumentTest, TheMainWindowInFullScreenStaysVisible) {
  KYTDlgDocument* document = Open("Main");
  document->SetFullScreen(1);
  Idle();
  EXPECT_TRUE(IsWindowVisible(HandleOf(*document)));
  document->SetFullScreen(0);
  Idle();
  EXPECT_TRUE(IsWindowVisible(HandleOf(*document)));
}

TEST_F(DocumentTest, TabMovesTheFocusInReadingOrder) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  std::vector<KYTDlgPushButton*> buttons;
  for (short column = 0; column < 3; ++column) {
    buttons.push_back(new KYTDlgPushButton(document, "Button"));
    buttons.back()->SetTitle("Button");
    buttons.back()->SetGridConstraints(0, column, 1, 1, KYTDlgGrid4Sides);
  }
  Show(*document);
  // Starting at the last button makes the first Tab test the wrap; Shift+Tab then wraps the other
  // way.
  SetFocus(HandleOf(*buttons[2]));
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), HandleOf(*buttons[0])) << "after the last comes the first";
  keyboard.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(GetFocus(), HandleOf(*buttons[2]));
}

TEST_F(DocumentTest, TabInTheMDIFrameGoesThroughItsFieldsInReadingOrderAndWraps) {
  KYTDlgDocument* document = Open("Main", KYTDlgWndFrameMDI);
  const HWND frame = HandleOf(*document);
  std::vector<HWND> fields;
  // By height the reading order is fields[1] at 10, fields[2] at 45, fields[0] at 80. It differs
  // from the order of creation.
  for (const int top : {80, 10, 45}) {
    fields.push_back(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, top, 100, 20, frame,
                                     nullptr, nullptr, nullptr));
    // Each new field goes on top, which gives the stacking order 2, 1, 0. Following that order,
    // Tab from fields[1] would reach fields[0]; reading order leads to fields[2].
    SetWindowPos(fields.back(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  SetFocus(fields[1]);
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), fields[2]);
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), fields[0]);
  keyboard.Press(VK_TAB);
  EXPECT_EQ(GetFocus(), fields[1]) << "after the last field comes the first";
  keyboard.Press({VK_SHIFT, VK_TAB});
  EXPECT_EQ(GetFocus(), fields[0]);
}

TEST_F(DocumentTest, HiddenToolBarsLeaveTheTaskBarTheVindrelBarAndTheActionBar) {
  KYTDlgDocument* document = Open("Main");
  KYTDlgDocumentHideToolBars(document, true);
  // Visibility is a matter of the window's style and its parents, not of its size, so a bar that
  // is empty can still count as shown. A bar that is not found answers false.
  const auto shown = [document](const char* name) {
    return IsWindowVisible(FindWindowExW(HandleOf(*document), nullptr, nullptr, KYTUnicodeString(name).c_str())) != 0;
  };
  for (const char* bar : {"DockBarTop", "DockBarBottom", "DockBarLeft", "DockBarRight"})
    EXPECT_FALSE(shown(bar)) << bar;
  for (const char* bar : {"DockBarTaskBar", "DockBarVindrel", "DockBarAction"}) EXPECT_TRUE(shown(bar)) << bar;
  KYTDlgDocumentHideToolBars(document, false);
  EXPECT_TRUE(shown("DockBarTop"));
}

TEST_F(DocumentTest, ThePopupFatherStaysOutOfSightAndHandsItsActivationToItsOwner) {
  KYTDlgDocument* document = Open("Main");
  CWnd* father = static_cast<l_KYTDlgDocument*>(document->GetLetterObject())->GetPopupFatherCWnd();
  ASSERT_TRUE(father);
  father->SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The move to 100,100 must have no effect: the window keeps its place far outside the screen.
  EXPECT_EQ(father->GetWindowRect().TopLeft(), CPoint(-32765, -32765));
  // Activating the hidden window must pass straight on to the document's frame, which would
  // otherwise lose its active state to a window nobody sees.
  SetActiveWindow(father->GetSafeHwnd());
  EXPECT_EQ(GetActiveWindow(), HandleOf(*document));
}

TEST_F(DocumentTest, TheTitleAnswersWithoutItsSuffixAndAsMuchAsFits) {
  KYTDlgDocument* document = Open("Main");
  document->SetTitle("Model");
  Idle();
  const HWND frame = HandleOf(*document);
  // The size includes the closing null. With 6, the five letters of "Model" just fit; with 4,
  // three letters remain; with 1, only the null is written and the length is 0.
  const struct {
    WPARAM size;
    LRESULT length;
    const wchar_t* text;
  } cases[] = {{16, 5, L"Model"}, {6, 5, L"Model"}, {4, 3, L"Mod"}, {1, 0, L""}};
  for (const auto& each : cases) {
    // The buffer is filled with '#', so a missing null would leave these marks in the compared
    // text.
    std::wstring buffer(16, L'#');
    EXPECT_EQ(SendMessageW(frame, WM_GETTEXT, each.size, reinterpret_cast<LPARAM>(buffer.data())), each.length);
    EXPECT_STREQ(buffer.c_str(), each.text) << each.size;
  }
  EXPECT_EQ(SendMessageW(frame, WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(DocumentTest, ContextHelpTakesTheMouseUntilTheNextClick) {
  KYTDlgDocument* document = OpenWithSave();
  document->QueryHelpOnContext();
  constexpr WORD kContextHelpCursor = 30977;
  const HCURSOR contextHelp = LoadCursorW(GetModuleHandleW(L"Wexlorn.dll"), MAKEINTRESOURCEW(kContextHelpCursor));
  ASSERT_NE(contextHelp, nullptr);
  EXPECT_EQ(GetCursor(), contextHelp);
  EXPECT_EQ(GetCapture(), HandleOf(*document));
  EXPECT_EQ(l_KYTInteractiveApplication::m_bHelpOnContext, 1);
  // A press of Save would append "accelerator" through its callback, so the journal has to be
  // empty before the click.
  journey.clear();
  mouse.Click(HandleOf(*save));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(l_KYTInteractiveApplication::m_bHelpOnContext, 0);
  EXPECT_THAT(journey, IsEmpty()) << "the click asks for help, and presses nothing";
}

TEST_F(DocumentTest, AltF6GoesRoundThePanelsAndAltF4InADialogBoxClosesOnlyThatBox) {
  KYTDlgDocument* document = Open("Main");
  std::vector<KYTDlgDialog*> panels;
  for (const char* name : {"A", "B", "C"}) {
    auto* panel = new KYTDlgDialog(document, name, KYTDlgWndNoButton);
    new KYTDlgPushButton(panel, "Field");
    Show(*panel);
    panels.push_back(panel);
  }
  // The panel opened last has the focus, which makes Alt+F6 wrap round to the first.
  ASSERT_EQ(GetAncestor(GetFocus(), GA_ROOT), HandleOf(*panels[2]));
  keyboard.Press({VK_MENU, VK_F6});
  EXPECT_EQ(GetAncestor(GetFocus(), GA_ROOT), HandleOf(*panels[0])) << "after the last panel comes the first";

  // Both logs start after Alt+F6, when panel A is the active one that Alt+F4 should reach.
  NotificationLog main(*document);
  NotificationLog panel(*panels[0]);
  keyboard.Press({VK_MENU, VK_F4});
  Idle();
  EXPECT_EQ(panel.Count("KYTDlgWindCloseNotification"), 1);
  EXPECT_EQ(main.Count("KYTDlgWindCloseNotification"), 0);
}

TEST_F(DocumentTest, DroppedFilesArriveWholeAndInOrder) {
  KYTDlgDocument* document = Open("Main");
  std::vector<std::string> dropped;
  host.AddCallback(document, document->GetDroppedFileNotification(), [&](KYTNotification* notification) {
    // The callback is registered for this notification alone, which is what makes the static_cast
    // valid.
    dropped.push_back(static_cast<KYTDlgDroppedFileNotification*>(notification)->GetDroppedFile().ConvertToUTF8());
  });
  // 3 + 300 + 11 = 314 characters, beyond the 260 of MAX_PATH, so a fixed buffer of that size
  // would cut the path.
  const std::wstring deep = L"C:\\" + std::wstring(300, L'd') + L"\\model.part";
  ASSERT_GT(deep.size(), 300U);
  SendMessageW(HandleOf(*document), WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({L"C:\\a.txt", deep, L"C:\\b c.txt"})), 0);
  // SendMessageW returns only after the frame has handled the drop, so no Idle is needed before
  // the check.
  EXPECT_THAT(dropped, ElementsAre("C:\\a.txt", KYTUnicodeString(deep).ConvertToUTF8(), "C:\\b c.txt"));
}

TEST_F(DocumentTest, AFrameAttachedToAForeignWindowLiesInsideItUntilDetached) {
  const HWND foreign = CreateWindowExW(0, L"STATIC", L"Foreign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 600, 400,
                                       nullptr, nullptr, nullptr, nullptr);
  // Attaching before the document is opened lets its frame be created inside the foreign window at
  // once.
  AttachToExternalWindow(foreign);
  KYTDlgDocument* document = Open("Main");
  const HWND frame = HandleOf(*document);
  EXPECT_EQ(GetParent(frame), foreign);
  EXPECT_EQ(l_KYTDlgDocument::GetStaticHandleInCaseOfExternalWindowParenting(), frame);
  CRect client;
  GetClientRect(foreign, &client);
  // The frame's outer rectangle fills the client area of its new parent completely.
  EXPECT_EQ(RectOf(frame).Size(), client.Size());

  DetachFromExternalWindow();
  // This local is the frame's parent after the detachment and hides the fixture's member of the
  // same name.
  const HWND host = GetParent(frame);
  EXPECT_NE(host, foreign);
  EXPECT_FALSE(IsWindowVisible(foreign)) << "a detachment hides the windows of the thread";
  AttachToExternalWindow(foreign);
  EXPECT_EQ(GetParent(frame), foreign);
  EXPECT_TRUE(IsWindowVisible(foreign));
  // The document goes first, because destroying the foreign window would also destroy the frame
  // attached inside it while the document still uses it.
  delete document;
  Idle();
  DestroyWindow(foreign);
}

TEST_F(DocumentTest, AnAttachmentShowsOnlyTheWindowsThatTheLastDetachmentHid) {
  const auto open = [](const wchar_t* title) {
    return CreateWindowExW(0, L"STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 600, 400, nullptr, nullptr,
                           nullptr, nullptr);
  };
  const HWND foreign = open(L"Foreign");
  // A second top-level window of the same thread, which plays no part in the attachment but is
  // hidden along with the others by a detachment.
  const HWND tool = open(L"Tool");
  AttachToExternalWindow(foreign);
  KYTDlgDocument* document = Open("Main");
  DetachFromExternalWindow();
  AttachToExternalWindow(foreign);
  ASSERT_TRUE(IsWindowVisible(tool)) << "the detachment hid it, the attachment shows it again";

  ShowWindow(tool, SW_HIDE);
  // No detachment lies between this attachment and the previous one, so there is nothing left to
  // show again, and the window hidden by hand stays hidden.
  AttachToExternalWindow(foreign);
  EXPECT_FALSE(IsWindowVisible(tool)) << "the application hid it since";
  delete document;
  Idle();
  DestroyWindow(tool);
  DestroyWindow(foreign);
}

}  // namespace
}  // namespace wexlorn::test
