/*
 * Tests menu bars, submenus, their items and contextual menus by comparing the library's objects
 * with the native menus of the system and with the notifications that the items send. MenuTest
 * starts with a document and its bar, while ContextualMenuTest builds labels with popups. After
 * changing titles, states or children, the tests call Idle before they read the native menu again.
 * An open menu runs a modal loop, so a ModalDriver is armed beforehand with the keys to press once
 * the menu is up. EntryCanvas and the bar test go further and look at the drawn pixels.
 */
#include <gmock/gmock.h>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include <string>
#include <vector>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/MenuProbes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Rig.h"
#include "tests/support/Screen.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/bars/KYTDlgMenuItemData.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgMenuItem.h"
#include "wexlorn/bars/l_KYTDlgMfcMenu.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/lists/KYTDlgIconBox.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The class names under which NotificationLog lists what it has seen; push, check and radio items
// each send their own kind.
constexpr const char* kActivate = "KYTDlgMenuIActivateNotification";
constexpr const char* kCheckModify = "KYTDlgChkIModifyNotification";
constexpr const char* kRadioModify = "KYTDlgRadIModifyNotification";
constexpr const char* kVisibility = "KYTDlgVisibilityNotification";

// For a menu object the window handle is really a native menu handle, hence the cast to HMENU.
HMENU MenuOf(const KYTDialog& menu) {
  return static_cast<HMENU>(menu.GetWindowHandle());
}

class MenuTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // Must come first, as the next line already needs `application`.
    ApplicationTest::SetUp();
    document = new KYTDlgDocument(application.get(), "Main");
    bar = new KYTDlgBarMenu(document, "Bar");
  }

  KYTDlgSubMenu* SubMenu(KYTDialog* father, const char* title, KYTULONG64 style = 0) {
    // The title also serves as the object's name.
    auto* menu = new KYTDlgSubMenu(father, title, style);
    menu->SetTitle(title);
    return menu;
  }

  template <class Item>
  Item* Add(KYTDialog* father, const char* title, const char* accelerator = nullptr) {
    auto* item = new Item(father, title);
    item->SetTitle(title);
    // Without this call an item has no accelerator, and its entry shows no tab and no key text.
    if (accelerator) item->SetAcceleratorString(accelerator);
    return item;
  }

  HWND Frame() const { return HandleOf(*document); }

  KYTDlgDocument* document = nullptr;
  KYTDlgBarMenu* bar = nullptr;
};

TEST_F(MenuTest, TheHelpMenuStaysLastWhateverComesAfterIt) {
  SubMenu(bar, "File");
  // Created between the other two, yet expected last: the style decides the place, not the order
  // of creation.
  SubMenu(bar, "Help", KYTDlgMnuHelp);
  SubMenu(bar, "Edit");
  Show(*document);
  // The window must carry the very menu that the bar object holds, or the entries read below would
  // say nothing about what the user sees.
  ASSERT_EQ(GetMenu(Frame()), MenuOf(*bar));
  EXPECT_THAT(EntriesOf(MenuOf(*bar)), ElementsAre(L"&File", L"&Edit", L"&Help"));

  // A menu that comes after the bar is built, and a new title for it, land before the help menu. Mnemonics are chosen
  // when the bar is built, so this one has none.
  KYTDlgSubMenu* view = SubMenu(bar, "View");
  Idle();
  view->SetTitle("Show");
  Idle();
  EXPECT_THAT(EntriesOf(MenuOf(*bar)), ElementsAre(L"&File", L"&Edit", L"Show", L"&Help"));

  // A new title keeps the mnemonic that the menu had.
  bar->GetChildFromChildNumber(0)->SetTitle("Folder");
  Idle();
  EXPECT_THAT(EntriesOf(MenuOf(*bar)), ElementsAre(L"&Folder", L"&Edit", L"Show", L"&Help"));
}

TEST_F(MenuTest, WithAMaximizedMDIChildTheBarsChangesStillLandOnTheirOwnEntries) {
  auto* main = new KYTDlgDocument(application.get(), "Frame", KYTDlgWndFrameMDI);
  auto* menus = new KYTDlgBarMenu(main, "Bar");
  SubMenu(menus, "File");
  KYTDlgSubMenu* edit = SubMenu(menus, "Edit");
  KYTDlgSubMenu* view = SubMenu(menus, "View");
  auto* child = new KYTDlgDialog(main, "Child", KYTDlgWndChildMDI);
  Show(*main);
  child->SetVisibility(KYTDlgShow);
  // The child's native window has to exist and be visible before it can be maximized.
  ASSERT_TRUE(WaitUntil([child] { return HandleOf(*child) && IsWindowVisible(HandleOf(*child)); }));
  main->MDIMaximize(child);
  Idle();
  const HMENU native = MenuOf(*menus);
  ASSERT_EQ(GetMenu(HandleOf(*main)), native);
  // The child's system menu comes first in the bar, and its three caption buttons last: none is an entry of ours.
  ASSERT_THAT(EntriesOf(native), ElementsAre(L"?", L"&File", L"&Edit", L"&View", L"?", L"?", L"?"));
  // Kept so that the end of the test can tell whether this menu is still the same one or was
  // replaced by a rebuild.
  const HMENU system = GetSubMenu(native, 0);

  edit->SetTitle("Editing");
  view->SetSensitivity(KYTDlgDisable);
  Idle();
  EXPECT_THAT(EntriesOf(native), ElementsAre(L"?", L"&File", L"&Editing", L"&View", L"?", L"?", L"?"));
  // View is the bar's third menu, index 2, but the child's system menu in front moves it to
  // position 3. Without that shift the change would grey Editing instead.
  EXPECT_TRUE(GetMenuState(native, 3, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(native, 0, MF_BYPOSITION) & MF_GRAYED);

  // Rebuilding the bar's entries leaves the child's alone.
  delete edit;
  Idle();
  EXPECT_THAT(EntriesOf(native), ElementsAre(L"?", L"&File", L"&View", L"?", L"?", L"?"));
  EXPECT_EQ(GetSubMenu(native, 0), system);
}

TEST_F(MenuTest, ItemsWithoutMnemonicsGetTheFirstFreeLetterAndRealKeysChooseThem) {
  KYTDlgSubMenu* file = SubMenu(bar, "File");
  auto* open = Add<KYTDlgPushItem>(file, "Open");
  auto* options = Add<KYTDlgPushItem>(file, "Options");
  auto* print = Add<KYTDlgPushItem>(file, "Print");
  NotificationLog log(*options);
  // Both items are watched in one log, so a key that chose Open by mistake would show up in it as
  // well.
  log.Watch(*open);
  Show(*document);
  EXPECT_EQ(open->GetMnemonic(), KYTUnicodeChar(L'O'));
  // Open already has the O, so Options moves on to its second letter. Print then finds P taken and
  // gets its r.
  EXPECT_EQ(options->GetMnemonic(), KYTUnicodeChar(L'p'));
  EXPECT_EQ(print->GetMnemonic(), KYTUnicodeChar(L'r'));
  EXPECT_THAT(EntriesOf(MenuOf(*file)), ElementsAre(L"&Open", L"O&ptions", L"P&rint"));

  ModalDriver driver;
  // Armed before Alt+F is pressed, because opening the menu enters a modal loop. P must choose
  // Options here, although Print starts with that letter.
  driver.When(InMenu, [] { keyboard.Press('P'); });
  keyboard.Press({VK_MENU, 'F'});
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kActivate) > 0; }));
  EXPECT_THAT(log.Take(), ElementsAre(kActivate));
}

TEST_F(MenuTest, ACheckItemsAcceleratorTogglesItOnceAndSurvivesARetitleAndASiblingsDeletion) {
  KYTDlgSubMenu* view = SubMenu(bar, "View");
  auto* grid = Add<KYTDlgCheckItem>(view, "Grid", "Ctrl+G");
  auto* sibling = Add<KYTDlgPushItem>(view, "Refresh");
  NotificationLog log(*grid);
  Show(*document);

  keyboard.Press({VK_CONTROL, 'G'});
  // Exactly one notification: a toggle done by both the key and the command that follows it would
  // list two and leave the item unchecked.
  EXPECT_THAT(log.Take(), ElementsAre(kCheckModify));
  EXPECT_EQ(grid->GetState(), KYTDlgCheck);
  Idle();

  grid->SetTitle("Show the grid");
  delete sibling;
  Idle();
  EXPECT_THAT(EntriesOf(MenuOf(*view)), ElementsAre(L"Show the grid\tCtrl+G"));
  // The id is read once and used again after the second toggle, so the entry must also keep its
  // id.
  const UINT id = static_cast<UINT>(GetMenuItemID(MenuOf(*view), 0));
  EXPECT_TRUE(GetMenuState(MenuOf(*view), id, MF_BYCOMMAND) & MF_CHECKED);

  keyboard.Press({VK_CONTROL, 'G'});
  // The accelerator still works after the entry got a new text and its neighbour was deleted.
  EXPECT_THAT(log.Take(), ElementsAre(kCheckModify));
  EXPECT_EQ(grid->GetState(), KYTDlgUncheck);
  Idle();
  EXPECT_FALSE(GetMenuState(MenuOf(*view), id, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(MenuTest, EntriesTakeTheWorkbenchLookThatTheirMenuHasWhenTheyAreBuilt) {
  KYTDlgSubMenu* start = SubMenu(bar, "Start");
  auto* open = Add<KYTDlgPushItem>(start, "Open");
  auto* separator = new KYTDlgSeparatorItem(start, "Line");
  // The style is set after the items were added but before the document is shown. The entries must
  // take it nevertheless, since they are built later.
  start->SetStyle(KYTDlgSubMenu::Style(KYTDlgMnuWorkBench));
  Show(*document);
  for (KYTDialog* item : std::initializer_list<KYTDialog*>{open, separator}) {
    EXPECT_TRUE(static_cast<l_KYTDlgMenuItem*>(item->GetLetterObject())->GetRecord().workBench) << item->GetName();
  }
}

TEST_F(MenuTest, BackSpaceIsNoAcceleratorAndTheModifiersComeInOneOrder) {
  KYTDlgSubMenu* edit = SubMenu(bar, "Edit");
  auto* erase = Add<KYTDlgPushItem>(edit, "Erase", "Alt+BackSpace");
  // Written as Shift before Ctrl, and shown below as Ctrl+Shift+X.
  auto* cut = Add<KYTDlgPushItem>(edit, "Cut", "Shift+Ctrl+X");
  // Has a log of its own, so the check that nothing arrived is not mixed up with the notification
  // from Cut.
  NotificationLog erased(*erase);
  NotificationLog log(*cut);
  Show(*document);
  EXPECT_THAT(EntriesOf(MenuOf(*edit)), ElementsAre(L"&Erase", L"&Cut\tCtrl+Shift+X"));
  keyboard.Press({VK_MENU, VK_BACK});
  keyboard.Press({VK_CONTROL, VK_SHIFT, 'X'});
  EXPECT_THAT(log.Take(), ElementsAre(kActivate));
  EXPECT_THAT(erased.Take(), IsEmpty());
}

TEST_F(MenuTest, ChoosingARadioItemUnchecksTheCheckedOneOfItsGroupOnly) {
  KYTDlgSubMenu* zoom = SubMenu(bar, "Zoom");
  auto* small = Add<KYTDlgRadioItem>(zoom, "Small", "Ctrl+1");
  auto* large = Add<KYTDlgRadioItem>(zoom, "Large", "Ctrl+2");
  // A separator ends a group: Small and Large belong together, and Other is alone behind it.
  new KYTDlgSeparatorItem(zoom, "Line");
  auto* other = Add<KYTDlgRadioItem>(zoom, "Other", "Ctrl+3");
  small->SetState(KYTDlgCheck);
  other->SetState(KYTDlgCheck);
  NotificationLog log(*small);
  log.Watch(*large);
  Show(*document);

  keyboard.Press({VK_CONTROL, '2'});
  // Two notifications for one key: one from Small, which loses its mark, and one from Large, which
  // gains it.
  EXPECT_THAT(log.Take(), ElementsAre(kRadioModify, kRadioModify));
  EXPECT_EQ(small->GetState(), KYTDlgUncheck);
  EXPECT_EQ(large->GetState(), KYTDlgCheck);
  EXPECT_EQ(other->GetState(), KYTDlgCheck);
  keyboard.Press({VK_CONTROL, '2'});
  // Choosing the item that is checked already changes nothing and so tells nobody.
  EXPECT_THAT(log.Take(), IsEmpty());
  Idle();
  EXPECT_THAT(EntriesOf(MenuOf(*zoom)), ElementsAre(L"&Small\tCtrl+1", L"&Large\tCtrl+2", L"-", L"&Other\tCtrl+3"));

  // Any state but the checked one is the unchecked one, which the item has already.
  small->SetState(0, true);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(MenuTest, AMnemonicAfterALiteralAmpersandIsFound) {
  KYTDlgSubMenu* file = SubMenu(bar, "File");
  auto* both = Add<KYTDlgPushItem>(file, "Load & Save");
  both->SetMnemonic(L'S');
  Show(*document);
  // The literal ampersand is doubled for the system, and the single one marks the S that was set.
  EXPECT_THAT(EntriesOf(MenuOf(*file)), ElementsAre(L"Load && &Save"));
  const l_KYTDlgMfcMenu* menu = l_KYTDlgMfcMenu::FromHandle(MenuOf(*file));
  ASSERT_NE(menu, nullptr);
  // A small letter finds the mnemonic too; the result is the position of the entry.
  EXPECT_EQ(menu->FindMnemonicItem(KYTUnicodeString("s"), false), 0);
  // A doubled ampersand is text and must not count as a mnemonic, so the search gives -1.
  EXPECT_EQ(menu->FindMnemonicItem(KYTUnicodeString("&"), false), -1);
}

TEST_F(MenuTest, AnEntryOfAnotherMenuIsNeitherMeasuredNorDrawn) {
  // Any address that is not one of the library's records will do; the menu code must notice this
  // without reading it as a record.
  int foreign = 7;
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_MENU;
  // Filled with 99 so that the zeros below must have been written by MeasureEntry.
  measure.itemWidth = measure.itemHeight = 99;
  measure.itemData = reinterpret_cast<ULONG_PTR>(&foreign);
  EXPECT_FALSE(l_KYTDlgMfcMenu::MeasureEntry(measure));
  EXPECT_EQ(measure.itemWidth, 0U);
  EXPECT_EQ(measure.itemHeight, 0U);
}

// An entry is measured as the library measures every text: on the older image path its whole display text, the marks
// of its mnemonic included, beside an icon column on each side.
TEST_F(MenuTest, OnTheOlderImagePathAnEntryMeasuresItsWholeDisplayText) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  int side = 24;
  KYTDlgMenuItemData record;
  // The record holds pointers, not numbers: the entries of one menu share the size of their icon
  // column, and the variables must outlive the record.
  record.iconWidth = &side;
  record.iconHeight = &side;
  record.displayText = KYTUnicodeString("&Open\tCtrl+O");
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_MENU;
  measure.itemData = reinterpret_cast<ULONG_PTR>(&record);
  ASSERT_TRUE(l_KYTDlgMfcMenu::MeasureEntry(measure));
  // With a side of 24 the entry is 48 pixels wider than its text.
  EXPECT_EQ(static_cast<int>(measure.itemWidth),
            l_KYTDialog::SizeOfText(record.displayText, l_KYTDialog::hFontMenu).cx + 2 * side);
}

TEST_F(MenuTest, TheOlderImagePathWidensTheIconColumnOfTheWholeMenuForAnIcon) {
  WriteTempFile("icons/Wide.bmp", PaletteBmp(30));
  // Makes the folder with the new picture the place in which LoadIcons finds "Wide" by its name.
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"}, {"KYTGraphicPath", (TempFolder() / "icons").string()});
  int width = 16;
  int height = 16;
  KYTDlgMenuItemData record;
  record.iconWidth = &width;
  record.iconHeight = &height;
  record.LoadIcons(L"Wide", L"");
  EXPECT_TRUE(record.GetOlderImages().normal && record.GetOlderImages().normalMask);
  EXPECT_TRUE(record.GetOlderImages().disabled && record.GetOlderImages().disabledMask);
  // The icon's 30 pixels and 3 more replace the 16. The new size arrives through the shared
  // pointers, so other entries of the same menu would see it too.
  EXPECT_EQ(width, 33);
  EXPECT_EQ(height, 30);
}

// Enough records to grow the process's list of them several times, ended in an order that mixes them.
TEST_F(MenuTest, EveryLiveRecordIsFoundAndNoEndedOne) {
  constexpr int kRecords = 1000;
  int side = 16;
  // Other records may be alive already, so the counts are compared with this one instead of with
  // 0.
  const std::size_t before = KYTDlgMenuItemData::GetCount();
  std::vector<std::unique_ptr<KYTDlgMenuItemData>> records(kRecords);
  for (auto& record : records) {
    record = std::make_unique<KYTDlgMenuItemData>();
    record->iconWidth = &side;
    record->iconHeight = &side;
  }
  std::vector<ULONG_PTR> ended;
  for (int index = 0; index < kRecords; index += 3) {
    // The address is noted before the record is freed, because afterwards the pointer is gone.
    ended.push_back(reinterpret_cast<ULONG_PTR>(records[index].get()));
    records[index].reset();
  }
  // Every third index from 0 to 999 makes 334 ended records, so 666 of the 1000 remain.
  EXPECT_EQ(KYTDlgMenuItemData::GetCount(), before + kRecords - ended.size());
  for (const auto& record : records) {
    if (record) EXPECT_EQ(KYTDlgMenuItemData::FromItemData(reinterpret_cast<ULONG_PTR>(record.get())), record.get());
  }
  // These addresses point to freed memory: the lookup may compare them but must not read through
  // them. No record is made after the deletions, so none of them can belong to a live one.
  for (const ULONG_PTR itemData : ended) EXPECT_EQ(KYTDlgMenuItemData::FromItemData(itemData), nullptr);
}

/// An entry record of a menu whose icon column is `side` square, drawn on a bitmap of the screen's format.
class EntryCanvas {
 public:
  EntryCanvas(int side, int height) : _side(side), _height(height) {
    // The record points into this object, so the canvas must stay where it is as long as the
    // record is used.
    _record.iconWidth = &_side;
    _record.iconHeight = &_side;
    _record.displayText = KYTUnicodeString("Grid");
    const HDC screen = GetDC(nullptr);
    _dc = CreateCompatibleDC(screen);
    // Made for the screen's DC, not for _dc: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would have no colours.
    _bitmap = CreateCompatibleBitmap(screen, kWidth, height);
    ReleaseDC(nullptr, screen);
    _former = SelectObject(_dc, _bitmap);
  }
  ~EntryCanvas() {
    // A bitmap cannot be deleted while it is selected, so the former one goes back in first.
    SelectObject(_dc, _former);
    DeleteObject(_bitmap);
    DeleteDC(_dc);
  }
  // A copy would free the same handles a second time, and its record would still point to the
  // sizes of the first object.
  EntryCanvas(const EntryCanvas&) = delete;
  EntryCanvas& operator=(const EntryCanvas&) = delete;

  void Draw(UINT state) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemState = state;
    item.hDC = _dc;
    // The entry fills the whole bitmap, so a canvas taller than its icon side shows where in a
    // tall entry the icon cell lies.
    item.rcItem = {0, 0, kWidth, _height};
    item.itemData = reinterpret_cast<ULONG_PTR>(&_record);
    EXPECT_TRUE(l_KYTDlgMfcMenu::DrawEntry(item));
  }
  COLORREF At(int x, int y) const { return GetPixel(_dc, x, y); }
  /// The pixels of a rectangle, row after row.
  std::vector<COLORREF> Pixels(int left, int top, int right, int bottom) const {
    std::vector<COLORREF> pixels;
    for (int y = top; y < bottom; ++y) {
      // `right` and `bottom` are not included. Two results can be compared when they come from the
      // same rectangle.
      for (int x = left; x < right; ++x) pixels.push_back(At(x, y));
    }
    return pixels;
  }

 private:
  static constexpr int kWidth = 120;
  int _side;
  int _height;
  KYTDlgMenuItemData _record;
  HDC _dc = nullptr;
  HBITMAP _bitmap = nullptr;
  HGDIOBJ _former = nullptr;
};

TEST_F(MenuTest, TheOlderImagePathDrawsTheCheckMarkOfAnEntryWithoutIconInAFrame) {
  RUN_WITH_VARIABLES({"KYTDlgHighDPI_OFF", "1"});
  constexpr int kSide = 24;
  EntryCanvas canvas(kSide, kSide);
  canvas.Draw(0);
  // The same area is read before and after the check mark is drawn; a difference can come only
  // from the mark.
  const std::vector<COLORREF> unchecked = canvas.Pixels(3, 3, kSide - 6, 21);
  canvas.Draw(ODS_CHECKED);
  // The outermost pixel has the frame colour and the next one in has the shadow colour.
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_NE(canvas.Pixels(3, 3, kSide - 6, 21), unchecked) << "the mark lies inside the frame";
}

// A look that names no check mark leaves a checked entry without icon its sunken frame alone, at the top of its icon
// cell however tall the entry.
TEST_F(MenuTest, ACheckedEntryWithoutAnyImageShowsItsFrameAloneAtTheTopOfItsIconCell) {
  WriteTempFile("Dialog2.rsc", "CheckItem.icon = \"\"\n");
  RUN_WITH_VARIABLES({"KYTCatalogPath", TempFolder().string()});
  constexpr int kSide = 16;
  EntryCanvas canvas(kSide, 40);
  // Positions below start from the library's own margin, so the test keeps up when the margin
  // changes.
  const int m = l_KYTDlgMfcMenu::Margin();
  canvas.Draw(0);
  const std::vector<COLORREF> unchecked = canvas.Pixels(m + 1, m + 1, m + kSide - 1, m + kSide - 1);
  canvas.Draw(ODS_CHECKED);
  // A sunken frame is dark along its top edge and light along its bottom edge.
  EXPECT_EQ(canvas.At(m + kSide / 2, m), GetSysColor(COLOR_BTNSHADOW));
  // The cell ends 16 pixels below the margin although the entry is 40 tall; a frame centred in the
  // entry would lie 12 pixels lower.
  EXPECT_EQ(canvas.At(m + kSide / 2, m + kSide - 1), GetSysColor(COLOR_3DHILIGHT));
  // The inside is the same as without the check, so nothing but the frame was added.
  EXPECT_EQ(canvas.Pixels(m + 1, m + 1, m + kSide - 1, m + kSide - 1), unchecked);
}

/// How many pixels of the first entry of a main window's menu bar stand out from the bar's background, as the user
/// sees them; the case is the display scale.
void PrintInkOfTheFirstBarEntry(const std::string& scale) {
  RunningApplication application;
  auto* document = new KYTDlgDocument(&application, "Main");
  auto* bar = new KYTDlgBarMenu(document, "Bar");
  auto* window = new KYTDlgSubMenu(bar, "Window");
  window->SetTitle("Window");
  new KYTDlgPushItem(window, "Cascade");
  Show(*document);
  const HWND frame = HandleOf(*document);
  RECT entry{};
  // The rectangle comes in screen coordinates, which is why the places below name no window.
  GetMenuItemRect(frame, GetMenu(frame), 0, &entry);
  // One pixel in from the corner, where the bar's background is taken to show and no letter
  // reaches.
  const COLORREF background = PixelAt(Place(nullptr, POINT{entry.left + 1, entry.top + 1}));
  const auto distance = [background](COLORREF colour) {
    return std::abs(GetRValue(colour) - GetRValue(background)) + std::abs(GetGValue(colour) - GetGValue(background)) +
           std::abs(GetBValue(colour) - GetBValue(background));
  };
  int ink = 0;
  for (LONG y = entry.top; y < entry.bottom; ++y) {
    // The differences of red, green and blue are added up, so black on white gives 765. Pixels up
    // to 192 away from the background, such as faint edges, do not count as ink.
    for (LONG x = entry.left; x < entry.right; ++x) ink += distance(PixelAt(Place(nullptr, POINT{x, y}))) > 192;
  }
  LOGFONTW font{};
  GetObjectW(l_KYTDialog::hFontMenuBar, sizeof font, &font);
  // The parent test looks for "ink " and reads the number after it, so the line must keep that
  // start. The other values are there for the message of a failed check.
  std::printf("ink %d at %s, entry %ld x %ld, font %ld\n", ink, scale.c_str(), entry.right - entry.left,
              entry.bottom - entry.top, font.lfHeight);
  delete document;
}

// Wine gives every entry of a menu bar the same height whatever it measures, 18 pixels here, shorter than the line of
// the menu font at 150 %.
TEST(ScaledMenuBarTest, AtEveryScaleTheMenuBarShowsTheTextOfItsEntries) {
  for (const char* scale : {"100", "125", "150"}) {
    // Each scale gets a process of its own, which starts with that value in its environment.
    const ChildResult result =
        RunInChild({.variables = {{"KYTDlgDPIScaleRatio", scale}}}, PrintInkOfTheFirstBarEntry, scale);
    int ink = 0;
    // The child may print other lines as well, so the number is searched for and not expected at
    // the start.
    const std::size_t line = result.output.find("ink ");
    ASSERT_NE(line, std::string::npos) << result.output;
    ASSERT_EQ(std::sscanf(result.output.c_str() + line, "ink %d", &ink), 1);
    EXPECT_GT(ink, 20) << result.output;
  }
}

TEST_F(MenuTest, ACopyEndsBeforeItsOriginalWhichAloneEndsTheMenu) {
  KYTDlgSubMenu* file = SubMenu(bar, "File");
  Show(*document);
  // Makes a copy and deletes it at once. File must keep its title and its native entry, since it
  // still uses them.
  delete new KYTDlgSubMenu(*file);
  Idle();
  EXPECT_EQ(file->GetTitle(), KYTUnicodeString("File"));
  EXPECT_THAT(EntriesOf(MenuOf(*bar)), ElementsAre(L"&File"));

  // A bar that goes takes its menu off the window.
  delete bar;
  Idle();
  EXPECT_EQ(GetMenu(Frame()), nullptr);
}

TEST_F(MenuTest, AMainWindowWhoseMenuBarTheSystemRefusedLeavesNoGdiObjectBehind) {
  const auto openAndDelete = [this] {
    auto* main = new KYTDlgDocument(application.get(), "Other");
    SubMenu(new KYTDlgBarMenu(main, "Bar"), "File");
    Show(*main);
    delete main;
    Idle();
  };
  // A first round lets the library create whatever it keeps from then on, so the count taken next
  // is a fair starting point.
  openAndDelete();
  const int before = LiveGdiObjects();
  {
    // The refusal ends with this block, so the count after it is taken under normal conditions.
    const faults::Refusing menuBar = faults::Refusing::Only("CreateMenu");
    openAndDelete();
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(MenuTest, ItemsRecordTheirStateAndReplayItWithTheirNotification) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()});
  KYTDlgSubMenu* view = SubMenu(bar, "View");
  auto* grid = Add<KYTDlgCheckItem>(view, "Grid");
  auto* small = Add<KYTDlgRadioItem>(view, "Small");
  auto* large = Add<KYTDlgRadioItem>(view, "Large");
  auto* refresh = Add<KYTDlgPushItem>(view, "Refresh");
  small->SetState(KYTDlgCheck);
  grid->SetState(KYTDlgCheck);
  // Small and Large are in one group, so checking Large unchecks Small. It is this unchecked state
  // that gets saved for Small below.
  large->SetState(KYTDlgCheck);
  Show(*document);

  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", kStyleRecordLevel);
  KYTMarshal stream;
  ASSERT_EQ(grid->SaveState(grid->GetChkIModifyNotification(), stream), KYTRecord::kSaved);
  ASSERT_EQ(small->SaveState(small->GetRadIModifyNotification(), stream), KYTRecord::kSaved);
  // Another object's notification is turned down and must leave nothing in the stream, or the
  // restores below would read the wrong data.
  EXPECT_EQ(refresh->SaveState(grid->GetChkIModifyNotification(), stream), KYTRecord::kNotSaved);
  ASSERT_EQ(refresh->SaveState(refresh->GetMenuIActivateNotification(), stream), KYTRecord::kSaved);

  // Changed after saving, so that the restore has something to bring back. The log starts only
  // afterwards and does not see this change.
  grid->SetState(KYTDlgUncheck);
  NotificationLog log(*grid);
  log.Watch(*small);
  log.Watch(*large);
  log.Watch(*refresh);
  // The stream is read in the order in which it was written: grid, small, refresh.
  EXPECT_EQ(grid->RestoreState(grid->GetChkIModifyNotification(), stream), KYTRecord::kRestored);
  EXPECT_EQ(small->RestoreState(small->GetRadIModifyNotification(), stream), KYTRecord::kRestored);
  EXPECT_EQ(refresh->RestoreState(refresh->GetMenuIActivateNotification(), stream), KYTRecord::kRestored);
  EXPECT_EQ(grid->GetState(), KYTDlgCheck);
  EXPECT_EQ(small->GetState(), KYTDlgUncheck);
  // Small sends its notification although its state was already the saved one: a replay repeats
  // the event, not just the change.
  EXPECT_THAT(log.Take(), ElementsAre(kCheckModify, kRadioModify, kActivate));
}

class ContextualMenuTest : public ApplicationTest {
 protected:
  /// A label in a dialog box, with a contextual menu of push items of these titles.
  std::vector<KYTDlgPushItem*> MenuOnALabel(std::initializer_list<const char*> titles) {
    // Without a document or menu bar around it, the box keeps the test down to the label and its
    // popup.
    auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
    label = new KYTDlgLabel(dialog, "Label");
    label->SetTitle("A label to click on");
    menu = new KYTDlgContextualMenu(label, "Menu");
    std::vector<KYTDlgPushItem*> items;
    for (const char* title : titles) {
      items.push_back(new KYTDlgPushItem(menu, title));
      items.back()->SetTitle(title);
    }
    Show(*dialog);
    return items;
  }

  /// The entries of the popup that a right click there shows, which Escape then closes.
  std::vector<std::wstring> EntriesShownOnRightClick(const Place& object) {
    std::vector<std::wstring> shown;
    // Must exist before the click, since the menu's modal loop starts as soon as the click is
    // handled.
    ModalDriver driver;
    driver.When(InMenu, [&] {
      // Read while the popup is open; the entries are copied because the native menu may be gone
      // after Escape.
      shown = EntriesOf(l_KYTDlgContextualMenu::sMfcContextualMenu->GetSafeHmenu());
      keyboard.Press(VK_ESCAPE);
    });
    mouse.Click(object, Button::Right);
    // Waits for the popup to close as well, so that the caller's next step does not meet an open
    // menu. A popup without entries would fail here.
    EXPECT_TRUE(WaitUntil([&] { return !shown.empty() && !InMenu(); }));
    return shown;
  }

  KYTDlgLabel* label = nullptr;
  KYTDlgContextualMenu* menu = nullptr;
};

TEST_F(ContextualMenuTest, ARightClickOnAButtonInAFrameShowsOnePopupWithTheFramesEntriesFirst) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* frame = new KYTDlgFrame(dialog, "Frame");
  auto* button = new KYTDlgPushButton(frame, "Button");
  // This style makes the menu drop its children once it has closed, which the counts at the end
  // check.
  auto* outer = new KYTDlgContextualMenu(frame, "Outer", KYTDlgCtxEmpty);
  auto* inner = new KYTDlgContextualMenu(button, "Inner");
  const auto fill = [](KYTDialog* menu, const char* title) {
    auto* item = new KYTDlgPushItem(menu, title);
    item->SetTitle(title);
    return item;
  };
  fill(outer, "Paste");
  KYTDlgPushItem* press = fill(inner, "Press");
  NotificationLog visibility(*outer);
  NotificationLog activation(*press);
  Show(*dialog);

  std::vector<std::wstring> shown;
  ModalDriver driver;
  driver.When(InMenu, [&] {
    shown = EntriesOf(l_KYTDlgContextualMenu::sMfcContextualMenu->GetSafeHmenu());
    // The first Down reaches Paste from the frame's menu, the second Press from the button's own;
    // Return then chooses Press.
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN);
  });
  mouse.Click(*button, Button::Right);
  ASSERT_TRUE(WaitUntil([&] { return activation.Count(kActivate) > 0; }));
  // Each menu chooses its mnemonics on its own.
  EXPECT_THAT(shown, ElementsAre(L"&Paste", L"&Press"));
  // Although both menus were shown in one popup, each still names its own object.
  EXPECT_EQ(inner->GetDialog(), button);
  EXPECT_EQ(outer->GetDialog(), frame);

  // The menu that empties itself is refilled for each opening.
  Idle();
  // One notification for the opening and one for the closing.
  EXPECT_THAT(visibility.Take(), ElementsAre(kVisibility, kVisibility));
  EXPECT_EQ(outer->GetChildCount(), 0);
  EXPECT_EQ(inner->GetChildCount(), 1);
}

TEST_F(ContextualMenuTest, AFrameOpensItsMenuAtTheEdgeOfTheScreenCoordinatesForAPointBeyondThem) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* frame = new KYTDlgFrame(dialog, "Frame");
  (new KYTDlgPushItem(new KYTDlgContextualMenu(frame, "Menu"), "Item"))->SetTitle("Item");
  Show(*dialog);
  // In C++ it is undefined to convert a float to an int that cannot hold it, NaN included, so
  // these values have to be bounded before they become a screen position.
  for (const float beyond : {1e30F, -1e30F, std::numeric_limits<float>::quiet_NaN()}) {
    bool opened = false;
    ModalDriver driver;
    driver.When(InMenu, [&] {
      opened = true;
      keyboard.Press(VK_ESCAPE);
    });
    frame->OpenContextualMenu(beyond, beyond);
    // Waiting for the menu to close keeps one round's popup out of the next round.
    EXPECT_TRUE(WaitUntil([&] { return opened && !InMenu(); })) << beyond;
  }
}

TEST_F(ContextualMenuTest, HiddenItemsAreLeftOutAndTheNextOpeningShowsThemAgain) {
  // Index 1 is Cut, as the items come back in the order of their titles.
  KYTDlgPushItem* cut = MenuOnALabel({"Copy", "Cut"})[1];
  cut->SetVisibility(KYTDlgHide);
  Idle();

  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy"));
  Idle();

  cut->SetVisibility(KYTDlgShow);
  // Copy holds the C, so Cut is marked at its second letter.
  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy", L"C&ut"));
}

TEST_F(ContextualMenuTest, InAFarEastInterfaceChosenMnemonicsAreChosenAgainAtEachOpening) {
  RUN_WITH_VARIABLES({"KYTLanguage", "Japanese"});
  const std::vector<KYTDlgPushItem*> items = MenuOnALabel({"Copy", "Cut", "Paste"});
  KYTDlgPushItem* cut = items[1];
  // This letter comes from the application, not from the menu's own choice, and must survive when
  // letters are chosen again.
  items[2]->SetMnemonic(L'e');
  Idle();
  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy", L"C&ut", L"Past&e"));
  Idle();

  // Elsewhere "Uncut" would keep its "u"; here the letters chosen by the menu are dropped and chosen again, and only
  // the one the application gave stays.
  cut->SetTitle("Uncut");
  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy", L"&Uncut", L"Past&e"));
}

TEST_F(ContextualMenuTest, AMenuThatIsNotToShowIsBuiltOnceWithoutShowing) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("A label to click on");
  auto* menu = new KYTDlgContextualMenu(label, "Menu");
  auto* copy = new KYTDlgPushItem(menu, "Copy");
  copy->SetTitle("Copy");
  NotificationLog log(*menu);
  Show(*dialog);

  // Holds for one opening only: the first click below builds the menu without showing it, and the
  // second shows it.
  KYTDialogProtected::DontDisplayNextContextualMenu(label);
  mouse.Click(*label, Button::Right);
  Idle();
  EXPECT_THAT(log.Take(), ElementsAre(kVisibility));
  EXPECT_FALSE(InMenu());

  ModalDriver driver;
  driver.When(InMenu, [] { keyboard.Press(VK_ESCAPE); });
  mouse.Click(*label, Button::Right);
  // Take has emptied the log, so both notifications counted here are new.
  ASSERT_TRUE(WaitUntil([&] { return log.Count(kVisibility) >= 2; }));
}

// The next opening elsewhere closes a menu that was built and not shown: it keeps nothing of the popup that goes.
TEST_F(ContextualMenuTest, AMenuBuiltWithoutShowingIsClosedByTheNextOpeningElsewhere) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  KYTDlgContextualMenu* menus[2] = {};
  KYTDlgLabel* labels[2] = {};
  for (int index = 0; index < 2; ++index) {
    labels[index] = new KYTDlgLabel(dialog, index ? "Other" : "Label");
    labels[index]->SetTitle("A label to click on");
    menus[index] = new KYTDlgContextualMenu(labels[index], "Menu");
    (new KYTDlgPushItem(menus[index], index ? "Paste" : "Copy"))->SetTitle(index ? "Paste" : "Copy");
  }
  NotificationLog log(*menus[0]);
  Show(*dialog);
  // Concerns the first label alone; the click on the second one further down opens its popup as
  // usual.
  KYTDialogProtected::DontDisplayNextContextualMenu(labels[0]);
  mouse.Click(*labels[0], Button::Right);
  Idle();
  ASSERT_THAT(log.Take(), ElementsAre(kVisibility));

  EXPECT_THAT(EntriesShownOnRightClick(*labels[1]), ElementsAre(L"&Paste"));
  Idle();
  // One more notification, for the closing of the menu that was never seen on the screen.
  EXPECT_THAT(log.Take(), ElementsAre(kVisibility));
  EXPECT_EQ(menus[0]->GetVisibility(), KYTDlgHide);
  EXPECT_EQ(menus[0]->GetWindowHandle(), nullptr);
  // Changes reach the menu's own native menu, not the popup that went.
  (new KYTDlgPushItem(menus[0], "Cut"))->SetTitle("Cut");
  Idle();

  // The item added while the menu was closed is there at the next opening.
  EXPECT_THAT(EntriesShownOnRightClick(*labels[0]), ElementsAre(L"&Copy", L"C&ut"));
}

// A translated menu finds the objects under its point also where their windows are hidden, down into the selected page
// of a tab container.
TEST_F(ContextualMenuTest, ATranslatedMenuFindsTheControlsOfTheSelectedPageOfAHiddenTabContainer) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* tabs = new KYTDlgTabContainer(dialog, "Tabs");
  auto* inside = new KYTDlgLabel(new KYTDlgTabPage(tabs, "Page"), "Inside");
  inside->SetTitle("A label on a page");
  (new KYTDlgPushItem(new KYTDlgContextualMenu(inside, "Menu"), "Copy"))->SetTitle("Copy");
  Show(*dialog);
  CRect label;
  // Measured while the label is still visible, then turned into the dialog's client coordinates,
  // because the menu is opened with a point relative to the dialog.
  GetWindowRect(HandleOf(*inside), &label);
  POINT point = label.CenterPoint();
  ScreenToClient(HandleOf(*dialog), &point);
  // Hiding the container hides the page and the label with it, so a search that skips hidden
  // windows would find nothing there.
  tabs->SetVisibility(KYTDlgHide);
  Idle();

  std::vector<std::wstring> shown;
  ModalDriver driver;
  driver.When(InMenu, [&] {
    shown = EntriesOf(l_KYTDlgContextualMenu::sMfcContextualMenu->GetSafeHmenu());
    keyboard.Press(VK_ESCAPE);
  });
  KYTDlgWindowProtected::RequestTranslatedContextualMenu(dialog, 5, 5);
  KYTDlgOpenContextualMenu(dialog, POINTL{point.x, point.y});
  EXPECT_TRUE(WaitUntil([&] { return !shown.empty() && !InMenu(); }));
  EXPECT_THAT(shown, ElementsAre(L"&Copy"));
}

TEST_F(ContextualMenuTest, AdditionalMenusFollowForOneOpeningAndTheDocumentHearsOfIt) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  auto* label = new KYTDlgLabel(document, "Label");
  label->SetTitle("A label to click on");
  auto* own = new KYTDlgContextualMenu(label, "Own");
  // No title is set here; the entry shows the item's name instead.
  new KYTDlgPushItem(own, "Copy");
  auto* elsewhere = new KYTDlgLabel(document, "Elsewhere");
  auto* additional = new KYTDlgContextualMenu(elsewhere, "Additional");
  new KYTDlgPushItem(additional, "Help");
  NotificationLog log(*document);
  log.WatchEvent(KYTDlgDocumentProtected::MenuSelected());
  Show(*document);

  auto* letter = static_cast<l_KYTDlgContextualMenu*>(additional->GetLetterObject());
  l_KYTDlgContextualMenu::sAdditionalList.push_back(letter);
  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy", L"&Help"));
  // The document hears once for the opening, not once for each menu that took part in it.
  EXPECT_EQ(log.Count(KYTDlgDocumentProtected::MenuSelected()), 1);
  // The list counts for a single opening and is empty afterwards, so a host has to add its menus
  // again each time.
  EXPECT_THAT(l_KYTDlgContextualMenu::sAdditionalList, IsEmpty());

  // A menu that goes leaves the list.
  l_KYTDlgContextualMenu::sAdditionalList.push_back(letter);
  // A deleted menu left in the list would be used at the next opening, after its memory was freed.
  delete additional;
  EXPECT_THAT(l_KYTDlgContextualMenu::sAdditionalList, IsEmpty());
}

// Beside a docked tool bar, its dock bar shows the bar's menu, after the ones the host added.
TEST_F(ContextualMenuTest, AnEmptyPartOfADockBarShowsItsNearestToolBarsMenuAfterTheAddedOnes) {
  auto* document = new KYTDlgDocument(application.get(), "Main");
  KYTDlgDocumentProtected::SetFreeResize(document);
  document->SetRectDimensions(0, 0, 480, 640);
  auto* bar = new KYTDlgToolBar(document, "Bar");
  new KYTDlgPushButton(bar, "Button");
  auto* own = new KYTDlgContextualMenu(bar, "Own");
  new KYTDlgPushItem(own, "Customize");
  auto* elsewhere = new KYTDlgLabel(document, "Elsewhere");
  auto* additional = new KYTDlgContextualMenu(elsewhere, "Additional");
  new KYTDlgPushItem(additional, "Help");
  Show(*document);
  auto& letter = static_cast<l_KYTDlgDocument&>(*document->GetLetterObject());
  const CRect top = letter.GetDockBar(l_KYTDlgDocument::TopBar)->GetWindowRect();
  CRect barRect;
  GetWindowRect(HandleOf(*bar), &barRect);
  // Makes sure that the dock bar is empty near its right end, where the click will go.
  ASSERT_LT(barRect.right, top.right - 10);
  // Five pixels in from the dock bar's right end and halfway down, in screen coordinates.
  const Place beside(nullptr, POINT{top.right - 5, top.CenterPoint().y});

  l_KYTDlgContextualMenu::sAdditionalList.push_back(
      static_cast<l_KYTDlgContextualMenu*>(additional->GetLetterObject()));
  EXPECT_THAT(EntriesShownOnRightClick(beside), ElementsAre(L"&Help", L"&Customize"));
}

TEST_F(ContextualMenuTest, TheWindowOfTheLastRightClickIsForgottenWithIt) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label");
  label->SetTitle("A label to click on");
  Show(*dialog);
  mouse.Click(*label, Button::Right);
  Idle();
  // Checked first, since the test would otherwise pass without a window ever having been
  // remembered.
  ASSERT_NE(l_KYTDialog::GetCtxWindow(), nullptr);
  delete dialog;
  Idle();
  // Whatever is kept here must not refer to a window that no longer exists.
  EXPECT_EQ(l_KYTDialog::GetCtxWindow(), nullptr);
}

TEST_F(ContextualMenuTest, AnObjectCountsOnceWhileItHidesTheCursorAndNotAfterItGoes) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* label = new KYTDlgLabel(dialog, "Label");
  l_KYTDialog* letter = label->GetLetterObject();
  letter->HideCursor();
  letter->HideCursor();
  EXPECT_TRUE(l_KYTDialog::ThereIsAtLeastOneObjecWithCursorHidden());
  // One call undoes both: hiding twice counts as one, so an object cannot leave the cursor hidden
  // by asking too often.
  letter->RestoreCursor();
  EXPECT_FALSE(l_KYTDialog::ThereIsAtLeastOneObjecWithCursorHidden());

  letter->HideCursor();
  // Deleted while it still hides the cursor; its share must go with it, or the cursor would count
  // as hidden for good.
  delete label;
  EXPECT_FALSE(l_KYTDialog::ThereIsAtLeastOneObjecWithCursorHidden());
}

TEST_F(ContextualMenuTest, AMenuTakenFromItsFatherStaysItsMenuUntilItGoes) {
  MenuOnALabel({"Copy"});
  // Takes the menu away from its father, yet the label still knows it and opens it.
  ASSERT_EQ(menu->Reparent(nullptr), 1);
  EXPECT_EQ(label->GetContextualMenu(), menu);
  EXPECT_THAT(EntriesShownOnRightClick(*label), ElementsAre(L"&Copy"));

  menu->RequestDelayedDestruction();
  // The destruction is delayed, so idle time has to pass before the label can have forgotten the
  // menu.
  Idle();
  EXPECT_EQ(label->GetContextualMenu(), nullptr);
  // A right click now finds no menu there.
  mouse.Click(*label, Button::Right);
  Idle();
  EXPECT_FALSE(InMenu());
}

TEST_F(ContextualMenuTest, AnIconBoxForgetsTheMenuItWasGivenWhenTheMenuGoes) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* icons = new KYTDlgIconBox(dialog, "Icons");
  new KYTDlgPushButton(icons, "Button");
  // The menu lives in the icon box's palette, and the icon box is the object that shows it.
  auto* menu = new KYTDlgContextualMenu(icons, "Menu");
  new KYTDlgPushItem(menu, "Copy");
  Show(*dialog);
  ASSERT_EQ(icons->GetContextualMenu(), menu);

  delete menu;
  Idle();
  // The icon box keeps its own link to a menu that lives elsewhere, and that link must be cleared
  // when the menu is deleted.
  EXPECT_EQ(icons->GetContextualMenu(), nullptr);
}

}  // namespace
}  // namespace wexlorn::test
