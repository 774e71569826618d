/*
 * Tests dragging and dropping, first inside the application and from a separate program, then on
 * the data objects that carry what is dragged. The fixture builds a dialog with a source and a
 * target button, whose callbacks copy what a drop delivers into members, while a log keeps the
 * notifications in the order they came. A drag inside the application is steered by a modal
 * driver, because it runs within the very mouse move that begins it. A drag from outside is made
 * by DragSource.exe, whose exit code tells how the drop went. The DragData tests use no fixture
 * and call the data objects directly.
 */
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/wnd/ComObject.h"
#include "platform/wnd/ComPtr.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr long kDone = 0;
// A long has 32 bits on Windows, so the cast turns the hexadecimal literal, which is unsigned,
// into a negative number, as failure codes are.
constexpr long kBadArgument = static_cast<long>(0x80004005);
constexpr long kFailed = static_cast<long>(0x80004001);
/// What the other program answers when no target took its drop.
constexpr DWORD kRefused = 5;
// GetDragState answers 0 when there is no drag, 1 while a drag waits for a button to go down, and
// this value while one runs.
constexpr int kRunning = 2;

constexpr const char* kButton = "KYTDlgDragButtonNotification";
constexpr const char* kStart = "KYTDlgStartDragNotification";
constexpr const char* kEnter = "KYTDlgDragEnterNotification";
constexpr const char* kOver = "KYTDlgDragOverNotification";
constexpr const char* kLeave = "KYTDlgDragLeaveNotification";
constexpr const char* kDrop = "KYTDlgDropNotification";
constexpr const char* kEnd = "KYTDlgEndDropNotification";
constexpr const char* kCancel = "KYTDlgCancelDragNotification";

// Mixes plain letters, accented ones and Chinese characters, so a detour through a single-byte
// code page would lose some of it. All nine characters take one UTF-16 unit each.
const std::wstring kText = L"Gr\u00fc\u00dfe, \u4e16\u754c";

/// A drag sends "over" at every move: the steps of a story are its runs of one notification.
std::vector<std::string> Steps(std::vector<std::string> names) {
  // Only neighbours are merged, so a notification that comes back later stays: over, over, leave,
  // over becomes over, leave, over. The range that unique returns is the leftover tail, which
  // erase cuts off.
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

std::vector<std::wstring> Paths(const KYTListValKYTUnicodeString& list) {
  std::vector<std::wstring> paths;
  for (const KYTUnicodeString& path : list) paths.emplace_back(path.View());
  return paths;
}

/// Another application, which drags into ours through the places and drops at the last one. Answers its exit code:
/// 0 when the drop was taken.
DWORD DragFromAnotherProgram(const char* kind, const std::vector<Place>& route,
                             const std::vector<std::wstring>& items) {
  const std::wstring program = ProgramPath().replace_filename("DragSource.exe").wstring();
  // Widening character by character is enough because the kinds passed here, "text" and "files",
  // are plain ASCII.
  std::wstring line = L"\"" + program + L"\" " + std::wstring(kind, kind + std::strlen(kind));
  // The places go in as pairs of screen coordinates, and as their number varies, "--" marks where
  // they end and the items begin. Items stand in quotes so that blanks survive; an item must not
  // contain a quote itself.
  for (const Place& place : route) {
    line += L" " + std::to_wstring(place.OnScreen().x) + L" " + std::to_wstring(place.OnScreen().y);
  }
  line += L" --";
  for (const std::wstring& item : items) line += L" \"" + item + L"\"";

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into its command line, hence the modifiable buffer of a local string.
  // A fatal assertion cannot be used in a function that returns a value, so a failed start is
  // recorded and answered with 1, which is neither 0 nor kRefused.
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    ADD_FAILURE() << "The drag source did not start";
    return 1;
  }
  const Handle process(started.hProcess);
  CloseHandle(started.hThread);
  // Polls with a zero timeout instead of blocking: the drop targets belong to this process, and a
  // thread that stood still here could not answer OLE's calls while the other program drags.
  EXPECT_TRUE(
      WaitUntil([&] { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; }, std::chrono::seconds(30)));
  DWORD exitCode = 1;
  // If the program outlives the wait, this yields STILL_ACTIVE (259), so a caller that expects 0
  // or kRefused fails as well.
  GetExitCodeProcess(process.get(), &exitCode);
  return exitCode;
}

// Holds the two buttons, the data on offer and whatever the callbacks saw. The callbacks write and
// the tests read afterwards, so a member that still has its initial value means that its callback
// did not run.
class DragAndDropTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    dialog = new KYTDlgDialog(application.get(), "Drag", KYTDlgWndNoButton);
    from = new KYTDlgPushButton(dialog, "From");
    to = new KYTDlgPushButton(dialog, "To");
    application->SetDragAvailability(1);
    ASSERT_EQ(offer.PutDragString(kText), kDone);

    // The drag is asked for from within the button's own notification, when the mouse button is
    // already down, so it can run at once instead of waiting for a press.
    dialog->AddCallback(from, from->GetDragButtonNotification(),
                        [this] { application->StartDrag(offer.GetDataObject(), DROPEFFECT_COPY | DROPEFFECT_MOVE); });
    // The target accepts by choosing an effect at every move. The source's callback below only
    // counts, so a drag over the source is seen but not accepted there. The driver reads both
    // counters to know when it may go on.
    dialog->AddCallback(to, to->GetDragOverNotification(), [this] {
      ++oversOnTarget;
      application->SetDropEffect(DROPEFFECT_COPY);
    });
    dialog->AddCallback(from, from->GetDragOverNotification(), [this] { ++oversOnSource; });
    // Everything is read inside the callback, because the application gives up the data object
    // once the drag has ended. The text is fetched in two ways, by the free function and by the
    // wrapper's method, so that the tests can compare them.
    dialog->AddCallback(to, to->GetDropNotification(), [this] {
      IDataObject* data = application->GetDragDataObject();
      KYTGetStringFromDataObject(data, received);
      KYTDlgDragDataObject(data).GetDragString(receivedAsUtf16);
      KYTGetFilesFromDataObject(data, files);
      POINTL point{};
      unsigned long keys = 0;
      application->GetDragState(&sourceAtDrop, &targetAtDrop, point, keys);
      // DROPEFFECT_NONE stands for "no choice": the effect set by the last move over the target is
      // then left as it is.
      if (effectChosenAtDrop != DROPEFFECT_NONE) application->SetDropEffect(effectChosenAtDrop);
    });
    dialog->AddCallback(from, from->GetStartDragNotification(),
                        [this](KYTNotification* sent) { started = dynamic_cast<DragData&>(*sent); });
    // Both ways to end are watched on both buttons, so `ended` is filled whichever button is told.
    // The notification is copied because the tests look at it after the callback has returned; the
    // cast to a reference throws if it is of another type.
    for (KYTDlgPushButton* button : {from, to}) {
      for (const KYTNotification* end : std::initializer_list<const KYTNotification*>{
               button->GetEndDropNotification(), button->GetCancelDragNotification()}) {
        dialog->AddCallback(button, end, [this](KYTNotification* sent) { ended = dynamic_cast<DragData&>(*sent); });
      }
    }
    Show(*dialog);
    // The log is made after the dialog is shown, so nothing sent during its creation gets in. Both
    // buttons and the application's events go into one log, which gives the tests a single order
    // across all of them.
    log = std::make_unique<NotificationLog>(*from);
    log->Watch(*to);
    log->WatchEvent(*application, KYTInteractiveApplication::DRAGENTER());
    log->WatchEvent(*application, KYTInteractiveApplication::DRAGLEAVE());
    log->WatchEvent(*application, KYTInteractiveApplication::DRAGEND());
  }

  bool IsDragRunning() const {
    POINTL point{};
    unsigned long keys = 0;
    // Source and target are not wanted here and may be null; the point and the keys are
    // references, so they need variables even though their values are dropped.
    return application->GetDragState(nullptr, nullptr, point, keys) == kRunning;
  }

  /// Drags from the source over the target, where `finish` ends the drag once the target has seen it.
  void DragOverTheTarget(const std::function<void()>& finish) {
    RECT button{};
    GetClientRect(HandleOf(*from), &button);
    const POINT middle{button.right / 2, button.bottom / 2};
    // The steps must be set up before the press, since the last move of this method does not
    // return until the drag is over. Each step waits for proof of the one before: once the drag
    // runs, the mouse goes from 15 to 17 pixels off the middle, so that the source gets a move;
    // when the source has counted it, the mouse goes to the target; when the target has counted
    // one, `finish` is called. Both counters must be 0 on entry.
    ModalDriver driver;
    // The driver's timer may fire before the drag runs, while the press is handled.
    driver
        .When([this] { return IsDragRunning(); },
              [this, middle] { mouse.MoveTo({HandleOf(*from), {middle.x + 17, middle.y}}); })
        .When([this] { return oversOnSource > 0; }, [this] { mouse.MoveTo(*to); })
        .When([this] { return oversOnTarget > 0; }, finish);
    mouse.Press(*from);
    // Far enough from the press to offer the drag, which then runs until `finish` ends it.
    mouse.MoveTo({HandleOf(*from), {middle.x + 15, middle.y}});
  }

  KYTDlgDialog* dialog = nullptr;
  KYTDlgPushButton* from = nullptr;
  KYTDlgPushButton* to = nullptr;
  KYTDlgDragDataObject offer;
  std::unique_ptr<NotificationLog> log;
  int oversOnSource = 0;
  int oversOnTarget = 0;
  KYTUnicodeString received;
  KYTUnicodeString receivedAsUtf16;
  KYTListValKYTUnicodeString files;
  KYTDialog* sourceAtDrop = nullptr;
  KYTDialog* targetAtDrop = nullptr;
  unsigned long effectChosenAtDrop = DROPEFFECT_NONE;
  DragData started;
  DragData ended;
};

TEST_F(DragAndDropTest, AMouseDragBetweenTwoButtonsCarriesItsDataToTheDrop) {
  int questions = 0;
  int feedbacks = 0;
  int endsHeardByTheApplication = 0;
  application->AddCallback(application.get(), "KYTDlgQueryContinueDragNotification", [&] { ++questions; });
  application->AddCallback(application.get(), kEnd, [&] { ++endsHeardByTheApplication; });
  application->AddCallback(application.get(), "KYTDlgDragGiveFeedbackNotification", [&] { ++feedbacks; });
  // Differs from the DROPEFFECT_COPY that the target sets at every move, so the effect seen at the
  // end shows which of the two choices won.
  effectChosenAtDrop = DROPEFFECT_MOVE;
  DragOverTheTarget([] { mouse.Release(); });

  // The source button is entered and left like any other target before the second button is. The
  // application's own DRAGENTER and DRAGLEAVE are watched too but must not appear, as this drag
  // never comes from outside.
  EXPECT_THAT(Steps(log->Take()), ElementsAre(kButton, kStart, kEnter, kOver, kLeave, kEnter, kOver, kDrop, kEnd,
                                              KYTInteractiveApplication::DRAGEND()));
  EXPECT_EQ(received, KYTUnicodeString(kText));
  EXPECT_EQ(receivedAsUtf16, received);
  EXPECT_EQ(sourceAtDrop, from);
  EXPECT_EQ(targetAtDrop, to);
  EXPECT_EQ(ended.source, from);
  EXPECT_EQ(ended.target, to);
  // The drop's callback has the last word on what was done, whatever OLE reports.
  EXPECT_EQ(ended.dropEffect, DWORD{DROPEFFECT_MOVE});
  EXPECT_EQ(ended.allowedEffects, DWORD{DROPEFFECT_COPY | DROPEFFECT_MOVE});
  EXPECT_GT(questions, 0);
  EXPECT_GT(feedbacks, 0);
  EXPECT_EQ(endsHeardByTheApplication, 1);
  Idle();
  EXPECT_EQ(application->GetDragDataObject(), nullptr);
}

TEST_F(DragAndDropTest, EscapeOrTheApplicationCancelsTheDragWithoutADrop) {
  const std::function<void()> cancels[] = {[] { keyboard.Press(VK_ESCAPE); }, [this] { application->CancelDrag(); }};
  for (const std::function<void()>& cancel : cancels) {
    // Counts left over from the first round would satisfy the driver's conditions at once, and the
    // drag would be cancelled before it had reached the target.
    oversOnSource = oversOnTarget = 0;
    DragOverTheTarget(cancel);
    // The cancel ends the drag with the mouse button still held. It has to come up before the next
    // round can press it again.
    mouse.Release();
    Idle();

    const std::vector<std::string> steps = Steps(log->Take());
    EXPECT_THAT(steps, Not(Contains(kDrop)));
    // Guards the iterator arithmetic below, which would step before the beginning of a shorter
    // list.
    ASSERT_GE(steps.size(), 3U) << testing::PrintToString(steps);
    EXPECT_THAT(std::vector(steps.end() - 3, steps.end()),
                ElementsAre(kLeave, kCancel, KYTInteractiveApplication::DRAGEND()));
    EXPECT_EQ(ended.source, from);
    EXPECT_EQ(ended.dropEffect, DWORD{DROPEFFECT_NONE});
    EXPECT_TRUE(received.IsEmpty());
  }
}

TEST_F(DragAndDropTest, NoDragStartsWhileDraggingIsNotAvailableNorBeforeAButtonIsDown) {
  application->SetDragAvailability(0);
  // The press still sends the button's notification, and its callback still calls StartDrag; with
  // dragging unavailable that call begins nothing, so the state stays 0 and the log holds that one
  // entry.
  mouse.Drag(*from, *to);
  KYTDialog* source = nullptr;
  KYTDialog* target = nullptr;
  POINTL point{};
  unsigned long keys = 0;
  EXPECT_EQ(application->GetDragState(&source, &target, point, keys), 0);
  EXPECT_THAT(log->Take(), ElementsAre(kButton));

  // Once it is, a drag asked for without a button down waits for one.
  application->SetDragAvailability(1);
  application->StartDrag(offer.GetDataObject(), DROPEFFECT_COPY);
  Idle();
  EXPECT_EQ(application->GetDragState(&source, &target, point, keys), 1);
  EXPECT_THAT(log->Take(), IsEmpty());
}

TEST_F(DragAndDropTest, TextFromAnotherProgramArrivesWholeThoughItHasNoTerminator) {
  EXPECT_EQ(DragFromAnotherProgram("text", {*to}, {kText}), 0U);
  EXPECT_EQ(received, KYTUnicodeString(kText));
  EXPECT_EQ(receivedAsUtf16, received);
}

TEST_F(DragAndDropTest, FilesFromAnotherProgramArriveWithTheirLongPathsWhole) {
  // The path has 3 + 150 + 1 + 150 + 4 = 308 characters, more than the 260 of MAX_PATH, while each
  // of its parts stays below the 255 that a file name may have. A fixed buffer of the usual size
  // would cut it.
  const std::wstring deep = L"C:\\" + std::wstring(150, L'a') + L"\\" + std::wstring(150, L'b') + L".txt";
  const std::wstring plan = L"C:\\Donn\u00e9es\\plan.txt";
  EXPECT_EQ(DragFromAnotherProgram("files", {*to}, {deep, plan}), 0U);
  EXPECT_THAT(Paths(files), ElementsAre(deep, plan));
}

TEST_F(DragAndDropTest, ADragFromAnotherProgramIsAnnouncedOnceThoughItCrossesWidgets) {
  EXPECT_EQ(DragFromAnotherProgram("text", {*from, *to}, {kText}), 0U);
  std::vector<std::string> steps = Steps(log->Take());
  // The drag is over for the application at the drop, or else once the user is back in it.
  auto leaves = std::erase(steps, KYTInteractiveApplication::DRAGLEAVE());
  EXPECT_THAT(steps,
              ElementsAre(KYTInteractiveApplication::DRAGENTER(), kStart, kEnter, kOver, kLeave, kEnter, kOver, kDrop));
  EXPECT_EQ(received, KYTUnicodeString(kText));

  // Brings out the leave if the drop did not. Whether it came before or after, the two counts must
  // add up to exactly one; the second Take returns just what was logged since the first.
  SetForegroundWindow(HandleOf(*dialog));
  Idle();
  leaves += std::ranges::count(log->Take(), std::string(KYTInteractiveApplication::DRAGLEAVE()));
  EXPECT_EQ(leaves, 1U);
  EXPECT_EQ(application->GetDragDataObject(), nullptr);
}

TEST_F(DragAndDropTest, EveryKindOfWidgetTellsOfADragOverItselfAsItsTarget) {
  auto* document = new KYTDlgDocument(application.get(), "Main", KYTDlgGridLayout);
  auto* splitter = new KYTDlgSplitter(document, "Splitter");
  auto* left = new KYTDlgLabel(splitter, "Left");
  auto* right = new KYTDlgLabel(splitter, "Right");
  auto* tabs = new KYTDlgTabContainer(document, "Tabs");
  auto* page = new KYTDlgTabPage(tabs, "Page");
  page->SetTitle("Page");
  // A rich editor is not among them: where the system's control takes drags itself, it keeps them.
  const std::vector<KYTDialog*> cells = {new KYTDlgPushButton(document, "Push"),
                                         new KYTDlgCheckButton(document, "Check"),
                                         new KYTDlgRadioButton(document, "Radio"),
                                         new KYTDlgLabel(document, "Label"),
                                         new KYTDlgSlider(document, "Slider"),
                                         new KYTDlgSpinner(document, "Spinner"),
                                         new KYTDlgEditor(document, "Editor"),
                                         new KYTDlgProgress(document, "Progress"),
                                         new KYTDlgScrollBar(document, "ScrollBar"),
                                         new KYTDlgSeparator(document, "Separator"),
                                         new KYTDlgFrame(document, "Frame"),
                                         new KYTDlgBlackBox(document, "BlackBox"),
                                         splitter,
                                         tabs};
  // Fills rows of four so that no two widgets share a cell: index 5 gets (1, 1), and the last of
  // the fourteen, index 13, gets (3, 1).
  for (short cell = 0; cell < static_cast<short>(cells.size()); ++cell) {
    cells[cell]->SetGridConstraints(static_cast<short>(cell / 4), static_cast<short>(cell % 4), 1, 1, KYTDlgGrid4Sides);
  }
  std::vector<std::string> entered;
  std::vector<std::string> expected;
  std::vector<Place> route;
  // Adds a widget to the three lists at once: a callback that records its name, the name to
  // expect, and the place to visit. An enter counts only if the widget itself is the target, so
  // one that names another widget does not pass for it. Widget and name are captured by value
  // because they are gone when the callback runs.
  const auto expect = [&](KYTDialog* widget, const Place& place) {
    const std::string name = widget->GetName().c_str();
    document->AddCallback(widget, widget->GetDragEnterNotification(), [&entered, widget, name](KYTNotification* sent) {
      if (dynamic_cast<DragData&>(*sent).target == widget) entered.push_back(name);
    });
    expected.push_back(name);
    route.push_back(place);
  };
  Show(*document);
  RECT main{};
  GetWindowRect(HandleOf(*document), &main);
  // Puts the fixture's dialog 10 pixels to the right of the main window, so that neither hides a
  // place the drag has to visit. The two zeros for the size are ignored because of SWP_NOSIZE.
  SetWindowPos(HandleOf(*dialog), HWND_TOP, main.right + 10, main.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  Idle();

  for (KYTDialog* cell : cells) {
    // The middle of these two is covered by their children, so they get places of their own below.
    if (cell != splitter && cell != tabs) expect(cell, Place(*cell));
  }
  // The splitter and the tab container show themselves between and around their children.
  RECT pane{};
  GetWindowRect(HandleOf(*left), &pane);
  RECT other{};
  GetWindowRect(HandleOf(*right), &other);
  // Aims at the bar between the panes: if the left one ends at 100 and the right one starts at
  // 106, the point is at 103. Window rectangles are in screen coordinates, hence the place without
  // a window.
  expect(splitter, Place(nullptr, POINT{(pane.right + other.left) / 2, (pane.top + pane.bottom) / 2}));
  expect(tabs, Place(*tabs, POINT{4, 4}));
  expect(page, Place(*page));
  // The main window's client is full of widgets, and its caption is its own.
  const int caption = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  expect(document, Place(nullptr, POINT{(main.left + main.right) / 2, main.top + caption}));
  expect(dialog, Place(*dialog, POINT{3, 3}));
  expect(to, Place(*to));

  // A single drag visits the whole route. It has to end on `to`, whose callback chooses an effect,
  // or the drop would not be taken.
  EXPECT_EQ(DragFromAnotherProgram("text", route, {kText}), 0U);
  // A widget may be entered more than once on the way, and the order does not matter here. Sorting
  // comes first because unique removes only neighbours that are equal.
  std::ranges::sort(entered);
  entered.erase(std::ranges::unique(entered).begin(), entered.end());
  std::ranges::sort(expected);
  EXPECT_EQ(entered, expected);
}

TEST_F(DragAndDropTest, ADisabledWidgetTakesNoDrop) {
  to->SetSensitivity(KYTDlgDisable);
  // Setters reach the native window only at the next update, so the button must be brought up to
  // date before the other program drags over it.
  Idle();
  EXPECT_EQ(DragFromAnotherProgram("text", {*from, *to}, {kText}), kRefused);
  EXPECT_EQ(oversOnTarget, 0);
  EXPECT_TRUE(received.IsEmpty());
}

TEST_F(DragAndDropTest, TheTraceShowsWhatComesInFromAnotherProgram) {
  RUN_WITH_VARIABLES({"KYTDlgDragTraces", "1"});
  CapturedOutput output;
  EXPECT_EQ(DragFromAnotherProgram("text", {*to}, {kText}), 0U);
  const std::string trace = output.Take();
  EXPECT_THAT(trace, HasSubstr("l_KYTDlgDropTarget::OnDragEnter static count=0 Window handle="));
  EXPECT_THAT(trace, HasSubstr(" Format=CF_UNICODETEXT\n\r"));
  EXPECT_THAT(trace, HasSubstr("l_KYTDlgDropTarget::OnDragEnter CF_UNICODETEXT format found\n\r"));
  EXPECT_THAT(trace, HasSubstr("  string contents in hex=0047007200FC00DF0065002C00204E16754C0000\n\r"));
}

// Other programs' data

/// Refuses whatever is asked of it.
class RefusingData final : public ComObject<IDataObject> {
 public:
  // Reading and asking for a format fail with the code for an unknown format, the other methods
  // with "not implemented". None of them touches its output arguments.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return DV_E_FORMATETC; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

template <typename Character>
std::vector<unsigned char> BytesOf(std::basic_string_view<Character> text) {
  // The length comes from the view and not from a terminator, so zeros inside the text are kept:
  // L"a\0bc\0\0"sv has six characters and gives twelve bytes.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return {bytes, bytes + text.size() * sizeof(Character)};
}

/// A shell list of files whose list starts at `offset`.
std::vector<unsigned char> FileList(DWORD offset, bool wide, const std::vector<unsigned char>& list) {
  DROPFILES header{};
  // The offset is merely written down. The list itself always follows the header directly, so 20,
  // the size of DROPFILES, is the one offset that tells the truth; the tests pass others to
  // describe broken blocks.
  header.pFiles = offset;
  header.fWide = wide;
  std::vector<unsigned char> block(sizeof header);
  std::memcpy(block.data(), &header, sizeof header);
  block.insert(block.end(), list.begin(), list.end());
  return block;
}

TEST(DragData, OfferedDataReadsBackByFormatNameWithFourZerosAfterIt) {
  KYTDlgDragDataObject data;
  const unsigned char bytes[] = {1, 2, 3};
  ASSERT_EQ(data.PutDragString("Hello, drag"), kDone);
  ASSERT_EQ(data.PutDragData(bytes, sizeof bytes, "Wexlorn Drag Format"), kDone);

  // Starts with an entry to show that the call replaces the list instead of adding to it.
  KYTListValKYTUnicodeString names{"left over"};
  ASSERT_EQ(data.GetAvailableFormats(names), kDone);
  EXPECT_THAT(Paths(names), ElementsAre(L"CF_UNICODETEXT", L"Wexlorn Drag Format"));
  KYTUnicodeString text;
  EXPECT_EQ(KYTDlgDragDataObject(data).GetDragString(text), kDone);
  EXPECT_EQ(text, KYTUnicodeString("Hello, drag"));

  unsigned char* copy = nullptr;
  unsigned int size = 0;
  ASSERT_EQ(data.GetDragData(copy, size, "Wexlorn Drag Format"), kDone);
  // The size counts the three bytes that were put in, not the zeros behind them, so reading up to
  // size + 4 relies on the guarantee under test. The block belongs to the caller, who frees it
  // with operator delete.
  EXPECT_THAT(std::vector(copy, copy + size + 4), ElementsAre(1, 2, 3, 0, 0, 0, 0));
  ::operator delete(copy);
  EXPECT_EQ(data.GetDragString(text, "CF_TEXT"), kFailed);
  EXPECT_EQ(data.ClearDragData(), kFailed);
}

TEST(DragData, DataHandedBackIsStoredOrReportedRefused) {
  KYTDlgDragDataObject offered;
  // Wraps the same underlying object a second time, as a receiver would, so what is stored through
  // one wrapper can be read through the other.
  KYTDlgDragDataObject received(offered.GetDataObject());
  ASSERT_EQ(received.PutDragString("done", "Wexlorn Answer"), kDone);
  KYTUnicodeString answer;
  EXPECT_EQ(offered.GetDragString(answer, "Wexlorn Answer"), kDone);
  EXPECT_EQ(answer, KYTUnicodeString("done"));

  const auto refusing = ComPtr<RefusingData>::Adopt(new RefusingData);
  KYTDlgDragDataObject refused(refusing.Get());
  const unsigned char byte = 1;
  EXPECT_EQ(refused.PutDragData(&byte, 1, "CF_RIFF"), kFailed);
  EXPECT_EQ(refused.PutDragString("lost"), kFailed);
  // An empty or null block is turned down for its arguments, with another code than the refusal
  // that the object itself would give.
  EXPECT_EQ(refused.PutDragData(&byte, 0, "CF_RIFF"), kBadArgument);
  EXPECT_EQ(refused.PutDragData(nullptr, 1, "CF_RIFF"), kBadArgument);
  KYTListValKYTUnicodeString names;
  EXPECT_EQ(refused.GetAvailableFormats(names), kBadArgument);
  // `answer` still holds "done" from above; a failed read must empty it rather than leave the old
  // text.
  EXPECT_EQ(KYTGetStringFromDataObject(refusing.Get(), answer), E_FAIL);
  EXPECT_TRUE(answer.IsEmpty());
}

TEST(DragData, TextIsReadUpToItsBlocksEndInEitherEncoding) {
  KYTDlgDragDataObject wide;
  // The size is in bytes, 9 characters times 2 = 18, and no terminator is among them, so a reader
  // that looked for one would run past the text.
  ASSERT_EQ(wide.PutDragData(BytesOf(std::wstring_view(kText)).data(), kText.size() * 2, "CF_UNICODETEXT"), kDone);
  KYTUnicodeString text;
  EXPECT_EQ(KYTGetStringFromDataObject(wide.GetDataObject(), text), S_OK);
  EXPECT_EQ(text, KYTUnicodeString(kText));

  KYTDlgDragDataObject narrow;
  const std::string_view plain = "plain";
  ASSERT_EQ(narrow.PutDragData(BytesOf(plain).data(), plain.size(), "CF_TEXT"), kDone);
  EXPECT_EQ(KYTGetStringFromDataObject(narrow.GetDataObject(), text), S_OK);
  EXPECT_EQ(text, KYTUnicodeString("plain"));
  EXPECT_EQ(KYTGetStringFromDataObject(nullptr, text), E_FAIL);
}

TEST(DragData, FileListsAreReadWithinTheirBlock) {
  using namespace std::string_view_literals;
  const std::wstring longPath = L"C:\\" + std::wstring(300, L'p');
  // Each block either ends its list with an extra zero or breaks one rule. "cut" has no zero at
  // all and ends with the block; offset 4000 lies beyond the block, offset 8 inside the 20 bytes
  // of the header, and three bytes cannot hold a header. The last three give no paths.
  const struct {
    const char* story;
    std::vector<unsigned char> block;
    std::vector<std::wstring> paths;
  } cases[] = {
      {"wide", FileList(20, true, BytesOf(L"a\0bc\0\0"sv)), {L"a", L"bc"}},
      {"longer than a path", FileList(20, true, BytesOf(std::wstring_view(longPath + L'\0' + L'\0'))), {longPath}},
      {"in the code page", FileList(20, false, BytesOf("one\0two\0\0"sv)), {L"one", L"two"}},
      {"without its end", FileList(20, true, BytesOf(L"cut"sv)), {L"cut"}},
      {"starting past the block", FileList(4000, true, BytesOf(L"a\0\0"sv)), {}},
      {"starting in its header", FileList(8, true, BytesOf(L"a\0\0"sv)), {}},
      {"shorter than its header", {1, 2, 3}, {}},
  };
  for (const auto& [story, block, paths] : cases) {
    KYTDlgDragDataObject data;
    ASSERT_EQ(data.PutDragData(block.data(), static_cast<unsigned>(block.size()), "CF_HDROP"), kDone) << story;
    KYTListValKYTUnicodeString files{"left over"};
    // The result is the number of paths, so a broken list answers 0 like an empty one, and what
    // the list held before is gone.
    EXPECT_EQ(KYTGetFilesFromDataObject(data.GetDataObject(), files), static_cast<int>(paths.size())) << story;
    EXPECT_EQ(Paths(files), paths) << story;
  }
  KYTListValKYTUnicodeString files{"left over"};
  EXPECT_EQ(KYTGetFilesFromDataObject(KYTDlgDragDataObject().GetDataObject(), files), 0);
  EXPECT_THAT(Paths(files), IsEmpty());
}

TEST(DragData, FormatNumbersHaveTheirNamesForTraces) {
  int status = -1;
  EXPECT_STREQ(ClipboardFormatToString(CF_UNICODETEXT, status), "CF_UNICODETEXT");
  EXPECT_EQ(status, 0);
  EXPECT_STREQ(ClipboardFormatToString(18, status), "CF_MAX");
  EXPECT_EQ(status, 0);
  // Registered formats have numbers from 0xC000 to 0xFFFF, so the cast to 16 bits loses nothing.
  // 0x7FFF below lies under that range and has no name: the text is empty and the status 2.
  const auto html = static_cast<unsigned short>(RegisterClipboardFormatW(L"HTML Format"));
  EXPECT_STREQ(ClipboardFormatToString(html, status), "Registered \"HTML Format\"");
  EXPECT_EQ(status, 0);
  EXPECT_STREQ(ClipboardFormatToString(0x7FFF, status), "");
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace wexlorn::test
