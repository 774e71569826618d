// One long session over the gallery's pages, with real input, is captured; a second process replays it unattended and
// must tell the same story of callbacks and end with the same values.

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "examples/gallery/Pages.h"
#include "platform/objects/KYTEventSubscriber.h"
#include "platform/record/KYTRecord.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/MenuProbes.h"
#include "tests/support/Rig.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgMfcTabControl.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The name field of the file box.
constexpr int kNameField = 1152;

/// The first widget of this name under `root`, depth first, or the `rank`th.
KYTDialog* Find(KYTDialog& root, std::string_view name, int rank = 1) {
  for (int index = 0; index < root.GetChildCount(); ++index) {
    KYTDialog* child = root.GetChildFromChildNumber(index);
    if (!child) continue;
    if (child->GetName().View() == name && --rank == 0) return child;
    if (KYTDialog* found = Find(*child, name, rank)) return found;
  }
  return nullptr;
}

template <class Widget>
Widget& Get(KYTDialog& root, std::string_view name, int rank = 1) {
  auto* widget = dynamic_cast<Widget*>(Find(root, name, rank));
  if (!widget) {
    ADD_FAILURE() << "no " << name << " in " << root.GetName().View();
    std::abort();
  }
  return *widget;
}

std::string Narrow(const KYTUnicodeString& text) {
  return text.ConvertToChar();
}

/// The gallery's main window, with a button for each page, the status bar and the tool bars; and what the callbacks
/// of every widget on it heard.
class Session {
 public:
  Session() {
    _main = new KYTDlgDocument(&_application, "Gallery", KYTDlgGridLayout);
    _main->SetTitle("Wexlorn gallery");
    gallery::AddPageButtons(*_main, [this](const gallery::Page& page) { Open(page); });
    gallery::AddStatusBar(*_main);
    gallery::AddToolBars(*_main);
    Listen(*_main, "Gallery");
    _main->SetVisibility(KYTDlgShow);
  }

  KYTDlgDocument& Main() { return *_main; }

  /// The page of this name, once it is open.
  KYTDlgDialog* Page(std::string_view name) const {
    for (KYTDlgDialog* page : _open) {
      if (page->GetName().View() == name) return page;
    }
    return nullptr;
  }

  /// How many lines the story has so far.
  std::size_t Heard() const { return _story.size(); }

  void Tell() {
    Note(*_main);
    std::printf("story:");
    for (const std::string& line : _story) std::printf(" [%s]", line.c_str());
    std::printf("\nvalues:");
    for (const std::string& line : _values) std::printf(" [%s]", line.c_str());
    std::printf("\n");
    std::fflush(stdout);
  }

 private:
  void Open(const gallery::Page& page) {
    auto* dialog = new KYTDlgDialog(_main, page.name, page.style);
    page.fill(*dialog);
    Listen(*dialog, page.name);
    if (auto* answer = dynamic_cast<KYTDlgLabel*>(Find(*dialog, "Answer"))) {
      // A box's answer shows in a label, which the next box overwrites: each press tells the answer so far, and the
      // page's values the last.
      for (int index = 0; index < dialog->GetChildCount(); ++index) {
        if (auto* button = dynamic_cast<KYTDlgPushButton*>(dialog->GetChildFromChildNumber(index))) {
          _subscriber.AddObserver(button, [this, answer](const KYTCallbackEvent& event) {
            if (IsReplayed(event.name)) _story.push_back("Boxes/Answer so far " + Narrow(answer->GetTitle()));
          });
        }
      }
    }
    if (std::string_view(page.name) == "Choice lists") {
      // A notifying setter in a callback: the replay runs the callback again, and so the setter, but only once.
      auto& finish = Get<KYTDlgCombo>(*dialog, "Finish");
      auto& units = Get<KYTDlgCombo>(*dialog, "Unit system");
      _application.AddCallback(&finish, finish.GetComboSelectNotification(), [&units] { units.SetSelect(1, 1); });
    }
    for (KYTNotification* closing : std::initializer_list<KYTNotification*>{
             dialog->GetWindCloseNotification(), dialog->GetDiaOKNotification(), dialog->GetDiaCANCELNotification(),
             dialog->GetDiaCLOSENotification()}) {
      _application.AddCallback(dialog, closing, [this, dialog] {
        Note(*dialog);
        std::erase(_open, dialog);
        dialog->RequestDelayedDestruction();
      });
    }
    _open.push_back(dialog);
    dialog->SetVisibility(KYTDlgShow);
  }

  /// Logs the notifications that a replay sends again, of the widget and of everything in it.
  void Listen(KYTDialog& widget, const std::string& path) {
    _subscriber.AddObserver(&widget, [this, path](const KYTCallbackEvent& event) {
      if (IsReplayed(event.name)) _story.push_back(path + " " + event.name);
    });
    for (int index = 0; index < widget.GetChildCount(); ++index) {
      if (KYTDialog* child = widget.GetChildFromChildNumber(index)) {
        Listen(*child, path + "/" + std::string(child->GetName().View()));
      }
    }
  }

  static bool IsReplayed(std::string_view name) {
    // Raw clicks and moves of the caret come from the input, which a replay has not; nor does a record keep an
    // editor's Enter apart from its change.
    for (std::string_view input : {"SingleClick", "SelectionChange", "EditModifyExt"}) {
      if (name.find(input) != name.npos) return false;
    }
    for (std::string_view kind :
         {"Activate", "Modify", "Select", "Check", "Drop", "Btn", "OK", "CANCEL", "CLOSE", "PREVIEW", "Nfy", "Drag"}) {
      if (name.find(kind) != std::string_view::npos) return true;
    }
    return false;
  }

  /// Keeps the values that the user set on a page that closes.
  void Note(KYTDialog& root) { Note(root, std::string(root.GetName().View())); }
  void Note(KYTDialog& root, const std::string& path) {
    for (int index = 0; index < root.GetChildCount(); ++index) {
      KYTDialog* child = root.GetChildFromChildNumber(index);
      // The pages tell their values as they close.
      if (!child || dynamic_cast<KYTDlgDialog*>(child)) continue;
      const std::string name = path + "/" + std::string(child->GetName().View());
      std::string value;
      if (auto* check = dynamic_cast<KYTDlgCheckButton*>(child)) value = std::to_string(check->GetState());
      if (auto* radio = dynamic_cast<KYTDlgRadioButton*>(child)) value = std::to_string(radio->GetState());
      if (auto* editor = dynamic_cast<KYTDlgEditor*>(child)) value = Narrow(editor->GetText());
      if (auto* spinner = dynamic_cast<KYTDlgSpinner*>(child)) {
        value = std::to_string(spinner->GetCurrentValue()) + " " + std::to_string(spinner->GetValue()) + " " +
                Narrow(spinner->GetCurrentText());
      }
      if (auto* slider = dynamic_cast<KYTDlgSlider*>(child)) value = std::to_string(slider->GetCurrentValue());
      if (auto* bar = dynamic_cast<KYTDlgScrollBar*>(child)) value = std::to_string(bar->GetScrollPos());
      if (auto* combo = dynamic_cast<KYTDlgCombo*>(child)) value = std::to_string(combo->GetSelect());
      if (auto* tabs = dynamic_cast<KYTDlgTabContainer*>(child)) value = std::to_string(tabs->GetSelectedPage());
      if (auto* list = dynamic_cast<KYTDlgSelectorList*>(child)) value = std::to_string(list->GetSelectCount());
      if (auto* list = dynamic_cast<KYTDlgMultiList*>(child)) value = std::to_string(list->GetSelectCount());
      if (auto* label = dynamic_cast<KYTDlgLabel*>(child)) value = Narrow(label->GetTitle());
      std::erase(value, '\r');
      std::ranges::replace(value, '\n', '|');
      if (!value.empty()) _values.push_back(name + "=" + value);
      Note(*child, name);
    }
  }

  RunningApplication _application;
  KYTDlgDocument* _main = nullptr;
  std::vector<KYTDlgDialog*> _open;
  KYTEventSubscriber _subscriber;
  std::vector<std::string> _story;
  std::vector<std::string> _values;
};

/// Opens a page with a click on its button in the main window.
KYTDlgDialog& OpenPage(Session& session, const char* name) {
  mouse.Click(Place(Get<KYTDlgPushButton>(session.Main(), name)));
  EXPECT_TRUE(WaitUntil([&] { return session.Page(name) != nullptr; }));
  KYTDlgDialog& page = *session.Page(name);
  Show(page);
  return page;
}

void PressStandardButton(KYTDlgDialog& page, KYTULONG64 button) {
  mouse.Click(Place(CWnd::HandleOf(static_cast<l_KYTDlgDialog*>(page.GetLetterObject())->GetButtonWindow(button))));
}

/// Closes a page with one of its standard buttons.
void ClosePage(Session& session, KYTDlgDialog& page, KYTULONG64 button) {
  const std::string name(page.GetName().View());
  PressStandardButton(page, button);
  EXPECT_TRUE(WaitUntil([&] { return session.Page(name) == nullptr; }));
}

RECT ClientOf(const KYTDialog& widget) {
  RECT client{};
  GetClientRect(HandleOf(widget), &client);
  return client;
}

void TypeInto(KYTDlgEditor& editor, const wchar_t* text) {
  mouse.Click(Place(editor));
  SendMessageW(HandleOf(editor), EM_SETSEL, 0, -1);
  keyboard.Type(text);
  // Enter would press the page's default button; leaving the field takes the text too.
  keyboard.Press(VK_TAB);
}

void Choose(const KYTDlgCombo& combo, int lines) {
  const auto dropped = [&] { return SendMessageW(HandleOf(combo), CB_GETDROPPEDSTATE, 0, 0) != 0; };
  mouse.Click(Place(combo, POINT{10, ClientOf(combo).bottom / 2}));
  ASSERT_TRUE(WaitUntil(dropped));
  for (int line = 0; line < lines; ++line) keyboard.Press(VK_DOWN);
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return !dropped(); }));
}

Place Line(const KYTDlgSelectorList& list, int line) {
  RECT rect{};
  SendMessageW(HandleOf(list), LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&rect));
  return Place(list, POINT{rect.left + 6, (rect.top + rect.bottom) / 2});
}

Place Row(const KYTDlgMultiList& list, int row) {
  RECT cell{};
  cell.left = LVIR_LABEL;
  SendMessageW(HandleOf(list), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
  return Place(list, POINT{cell.left + 6, (cell.top + cell.bottom) / 2});
}

/// Buttons, values, spinners and editors.
void WorkOnControls(Session& session) {
  KYTDlgDialog* page = &OpenPage(session, "Buttons");
  mouse.Click(Place(Get<KYTDlgPushButton>(*page, "Button")));
  PressStandardButton(*page, KYTDlgWndPREVIEW);
  ClosePage(session, *page, KYTDlgWndOK);

  page = &OpenPage(session, "Choices");
  mouse.Click(Place(Get<KYTDlgCheckButton>(*page, "Check")));
  mouse.Click(Place(Get<KYTDlgRadioButton>(*page, "Size", 3)));
  mouse.Click(Place(Get<KYTDlgRadioButton>(*page, "Side", 2)));
  ClosePage(session, *page, KYTDlgWndOK);

  page = &OpenPage(session, "Values");
  auto& slider = Get<KYTDlgSlider>(*page, "Slider");
  mouse.Click(Place(slider));
  keyboard.Press(VK_RIGHT);
  auto& across = Get<KYTDlgScrollBar>(*page, "Across");
  mouse.Click(Place(across, POINT{ClientOf(across).right - 3, ClientOf(across).bottom / 2}));
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Spinners");
  auto& steps = Get<KYTDlgSpinner>(*page, "Spinner");
  const int side = ClientOf(steps).bottom;
  mouse.Click(Place(steps, POINT{ClientOf(steps).right - side / 2, side / 4}));
  auto& words = Get<KYTDlgSpinner>(*page, "Spinner", 5);
  mouse.Click(Place(words, POINT{ClientOf(words).right - side / 2, side / 4}));
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Editors");
  TypeInto(Get<KYTDlgEditor>(*page, "Name"), L"Hinge");
  TypeInto(Get<KYTDlgEditor>(*page, "Password"), L"hunter2");
  TypeInto(Get<KYTDlgEditor>(*page, "Count"), L"40");
  ClosePage(session, *page, KYTDlgWndOK);
}

void WorkOnTabsAndLists(Session& session) {
  KYTDlgDialog* page = &OpenPage(session, "Tabs");
  const auto& tabs =
      static_cast<const l_KYTDlgTabContainer&>(*Get<KYTDlgTabContainer>(*page, "Tabs").GetLetterObject());
  const l_KYTDlgMfcTabControl& strip = *tabs.GetContainerWindow()->GetTabControl();
  mouse.Click(Place(strip.GetSafeHwnd(), strip.GetItem(1)->rect.CenterPoint()));
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Choice lists");
  mouse.Click(Line(Get<KYTDlgSelectorList>(*page, "Materials"), 0));
  Choose(Get<KYTDlgCombo>(*page, "Finish"), 2);
  Choose(Get<KYTDlgCombo>(*page, "Colour"), 1);
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Lists");
  mouse.Click(Row(Get<KYTDlgMultiList>(*page, "List"), 1));
  mouse.Click(Row(Get<KYTDlgMultiList>(*page, "List", 2), 2));
  ClosePage(session, *page, KYTDlgWndCLOSE);
}

/// A contextual menu, a message box and a file box, each driven while it blocks; the file box saves as `file`.
void WorkOnMenusAndBoxes(Session& session, const std::string& file) {
  KYTDlgDialog* page = &OpenPage(session, "Menus");
  keyboard.Press({VK_CONTROL, 'N'});
  {
    ModalDriver driver;
    driver.When(InMenu, [] {
      keyboard.Press(VK_DOWN);
      keyboard.Press(VK_DOWN);
      keyboard.Press(VK_RETURN);
    });
    mouse.Click(Place(Get<KYTDlgLabel>(*page, "Label")), Button::Right);
  }
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Boxes");
  {
    ModalDriver driver;
    const auto box = [] { return FindWindowW(L"#32770", L"Question"); };
    driver.When([&] { return box() != nullptr; }, [&] { mouse.Click(GetDlgItem(box(), IDNO)); });
    mouse.Click(Place(Get<KYTDlgPushButton>(*page, "Button")));
  }
  {
    ModalDriver driver;
    const auto box = [] { return FindWindowW(L"#32770", L"File Selection"); };
    driver.When([&] { return box() != nullptr; },
                [&] {
                  mouse.Click(GetDlgItem(box(), kNameField));
                  keyboard.Type(KYTUnicodeString(file.c_str()).ConvertToWChar());
                  keyboard.Press(VK_RETURN);
                });
    mouse.Click(Place(Get<KYTDlgPushButton>(*page, "Button", 7)));
  }
  ClosePage(session, *page, KYTDlgWndCLOSE);
}

void WorkOnIconBoxesAndBars(Session& session) {
  KYTDlgDialog* page = &OpenPage(session, "Icon boxes");
  auto& order = Get<KYTDlgIconBox>(*page, "Order");
  const RECT corner = ClientOf(order);
  mouse.Press(Place(order, POINT{corner.right - 3, corner.bottom - 3}));
  KYTDialog& backward = Get<KYTDlgPushButton>(order, "Send backward");
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(HandleOf(backward)) != FALSE; }));
  mouse.MoveTo(Place(backward));
  mouse.Release();
  ASSERT_TRUE(WaitUntil([&] { return order.GetSelect() == 1; }));
  ClosePage(session, *page, KYTDlgWndCLOSE);

  page = &OpenPage(session, "Power input");
  auto& status = static_cast<l_KYTDlgStatusBar&>(*Get<KYTDlgStatusBar>(session.Main(), "Status").GetLetterObject());
  ASSERT_TRUE(WaitUntil([&] { return status.GetPowerInputControlsList().getCount() == 3; }));
  mouse.Click(Place(status.GetPowerInputTextCWnd()->GetSafeHwnd()));
  keyboard.Press(VK_HOME);
  keyboard.Press({VK_SHIFT, VK_END});
  const std::wstring separator(1, Get<KYTDlgStatusBar>(session.Main(), "Status").GetFieldSeparator().ConvertToWChar());
  keyboard.Type(L"150 mm" + separator + L"60 mm" + separator + L"Hinge");
  // Enter fills the fields and presses the page's default button, OK.
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return session.Page("Power input") == nullptr; }));

  page = &OpenPage(session, "Tool bars");
  // The label above the sides has their name too.
  mouse.Click(Place(Get<KYTDlgRadioButton>(*page, "Side", 3)));
  ClosePage(session, *page, KYTDlgWndCLOSE);
  mouse.Click(Place(Get<KYTDlgPushButton>(Get<KYTDlgToolBar>(session.Main(), "Standard"), "Save")));
  mouse.Click(Place(Get<KYTDlgCheckButton>(Get<KYTDlgToolBar>(session.Main(), "Display"), "Grid")));
}

/// A user's session over the gallery's pages, which stops at the first step that fails.
void Work(Session& session, const std::string& file) {
  WorkOnControls(session);
  if (testing::Test::HasFatalFailure()) return;
  WorkOnTabsAndLists(session);
  if (testing::Test::HasFatalFailure()) return;
  WorkOnMenusAndBoxes(session, file);
  if (testing::Test::HasFatalFailure()) return;
  WorkOnIconBoxesAndBars(session);
}

void RunTheGallery(const std::string& file) {
  Session session;
  if (l_KYTDialog::IsCapture()) {
    Show(session.Main());
    Work(session, file);
  } else {
    // A long session takes a while to replay on a busy machine: it is waited for as long as its story goes on.
    while (KYTRecord::GetMain()->HasBlocksToReplay()) {
      const std::size_t heard = session.Heard();
      ASSERT_TRUE(WaitUntil([&] { return !KYTRecord::GetMain()->HasBlocksToReplay() || session.Heard() > heard; }));
    }
    Idle();
  }
  session.Tell();
}

TEST(GalleryReplay, ALongSessionOverTheGalleryComesBackTheSameInAnotherProcess) {
  // Two processes that each go through every page take more than a minute on a busy machine.
  SetTimeLimit(std::chrono::minutes(3));
  const std::string record = (TempFolder() / "record").string();
  const std::string file = WriteTempFile("notes.txt", "Check the welds.\n").string();
  // A file box records its path under a root that the capture and the replay each name.
  const std::string root = TempFolder().string();
  const std::string captured =
      RunInChild({.variables = {{"KYTRECORDCAPTURE", record}, {"CAP_PATH1", root}}}, RunTheGallery, file).output;
  const Variables replay = {{"KYTRECORDREPLAY", record}, {"REP_PATH1", root}, {"KYTRECORDREPLAYTIMER", "1"}};
  const std::string replayed = RunInChild({.variables = replay}, RunTheGallery, file).output;
  // Each widget that records was touched.
  const std::string story = LineStartingWith(captured, "story:");
  for (const char* heard : {"Buttons/Button KYTDlgPushBActivateNotification",
                            "Buttons KYTDlgDiaPREVIEWNotification",
                            "Choices/Check KYTDlgChkBModifyNotification",
                            "Choices/Size KYTDlgRadBModifyNotification",
                            "Values/Slider KYTDlgSliderDragNotification",
                            "Values/Across KYTDlgScrollBarModifyNotification",
                            "Spinners/Spinner KYTDlgSpinnerBtnUpNotification",
                            "Editors/Password KYTDlgEditModifyNotification",
                            "Tabs/Tabs KYTDlgTabSelectNotification",
                            "Choice lists/Materials KYTDlgListSelectNotification",
                            "Choice lists/Colour KYTDlgComboSelectNotification",
                            "Lists/List KYTDlgListSelectNotification",
                            "Menus/Bar/File/New KYTDlgMenuIActivateNotification",
                            "Menus/Frame/FrameMenu/Lock KYTDlgChkIModifyNotification",
                            "Boxes/Answer so far Answer: No",
                            "Icon boxes/Group/Order KYTDlgIconBoxSelectNotification",
                            "Gallery/Status KYTDlgEditModifyNotification",
                            "Tool bars/Side KYTDlgRadBModifyNotification",
                            "Gallery/Standard/Save KYTDlgPushBActivateNotification",
                            "Gallery/Display/Grid KYTDlgChkBModifyNotification"}) {
    EXPECT_THAT(story, HasSubstr(std::string("[") + heard + "]"));
  }
  const std::string values = LineStartingWith(captured, "values:");
  for (const std::string& set : {std::string("[Editors/Password=hunter2]"), std::string("[Power input/Height=60 mm]"),
                                 "[Boxes/Answer=Chosen: " + file + "]"}) {
    EXPECT_THAT(values, HasSubstr(set));
  }

  EXPECT_EQ(LineStartingWith(replayed, "story:"), story);
  EXPECT_EQ(LineStartingWith(replayed, "values:"), values);
  EXPECT_THAT(replayed, Not(HasSubstr("RECORD ERROR")));
  // The callback's own selection of a unit system happened once in each process.
  EXPECT_THAT(LineStartingWith(replayed, "story:"),
              HasSubstr("[Choice lists/Finish KYTDlgComboSelectNotification] "
                        "[Choice lists/Unit system KYTDlgComboSelectNotification] [Choice lists/Colour"));
}

}  // namespace
}  // namespace wexlorn::test
