#include "platform/Win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr COLORREF kBackground = RGB(10, 120, 200);

class Desktop : public testing::Test {
 protected:
  Desktop() {
    WNDCLASSW type{};
    type.style = CS_DBLCLKS;
    type.lpfnWndProc = Record;
    type.hbrBackground = CreateSolidBrush(kBackground);
    type.lpszClassName = L"Recorder";
    RegisterClassW(&type);
    window = CreateWindowW(type.lpszClassName, L"Rig", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 101, 53, 400,
                           300, nullptr, nullptr, nullptr, nullptr);
  }

  ~Desktop() override { DestroyWindow(window); }

  HWND AddEditor() const {
    return CreateWindowW(L"Edit", L"", WS_CHILD | WS_VISIBLE, 200, 10, 150, 24, window, nullptr, nullptr, nullptr);
  }

  static std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  HWND window;

 private:
  static LRESULT CALLBACK Record(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::string where = std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
    switch (message) {
      case WM_LBUTTONDOWN: events.push_back((wParam & MK_SHIFT ? "shift down " : "down ") + where); break;
      case WM_LBUTTONUP: events.push_back("up " + where); break;
      case WM_LBUTTONDBLCLK: events.push_back("double " + where); break;
      case WM_MOUSEWHEEL: events.push_back("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam))); break;
      default: break;
    }
    return DefWindowProcW(target, message, wParam, lParam);
  }

  static inline std::vector<std::string> events;
};

TEST_F(Desktop, MouseActionsArriveExactlyAndAtOnce) {
  const Place place(window, {17, 31});
  mouse.Click(place);
  mouse.Click(place);
  EXPECT_THAT(TakeEvents(), ElementsAre("down 17,31", "up 17,31", "down 17,31", "up 17,31"));
  mouse.DoubleClick(place);
  EXPECT_THAT(TakeEvents(), ElementsAre("down 17,31", "up 17,31", "double 17,31", "up 17,31"));
  keyboard.Down(VK_SHIFT);
  mouse.Drag(place, {window, {90, 99}});
  keyboard.Up(VK_SHIFT);
  EXPECT_THAT(TakeEvents(), ElementsAre("shift down 17,31", "up 90,99"));
  mouse.Scroll(window, -2);
  EXPECT_THAT(TakeEvents(), ElementsAre("wheel -240"));
}

TEST_F(Desktop, TypingReachesTheClickedControl) {
  HWND editor = AddEditor();
  mouse.Click(editor);
  keyboard.Type(L"Ab \u00E9\u4E2D!xy");
  keyboard.Press({VK_SHIFT, VK_LEFT});
  keyboard.Press({VK_SHIFT, VK_LEFT});
  keyboard.Press(VK_DELETE);
  std::wstring text(MAX_PATH, L'\0');
  text.resize(GetWindowTextW(editor, text.data(), MAX_PATH));
  EXPECT_EQ(text, L"Ab \u00E9\u4E2D!");
}

TEST_F(Desktop, DriverChoosesFromAMenu) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"One");
  AppendMenuW(menu, MF_STRING, 2, L"Two");
  ModalDriver driver;
  driver.Then([] { keyboard.Press(VK_UP); }).Then([] { keyboard.Press(VK_RETURN); });
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 150, 0, window, nullptr), 2);
  DestroyMenu(menu);
}

TEST_F(Desktop, PixelsAreReadFromWindowsAndTheirChildren) {
  HWND editor = AddEditor();
  EXPECT_EQ(PixelAt(window), kBackground);
  EXPECT_EQ(PixelAt(editor), GetSysColor(COLOR_WINDOW));
}

TEST_F(Desktop, ManifestSelectsCommonControls6) {
  HWND combo = CreateWindowW(L"ComboBox", L"", WS_CHILD, 0, 0, 99, 99, window, nullptr, nullptr, nullptr);
  EXPECT_TRUE(SendMessageW(combo, CB_SETMINVISIBLE, 5, 0));
}

TEST(Gdi, LiveObjectsAreCounted) {
  const int before = LiveGdiObjects();
  HBRUSH brush = CreateSolidBrush(kBackground);
  EXPECT_EQ(LiveGdiObjects(), before + 1);
  DeleteObject(brush);
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(WaitUntil, RunsTheChosenPumpAndGivesUpInTime) {
  int rounds = 0;
  const Pump previous = SetPump([&] { ++rounds; });
  EXPECT_TRUE(WaitUntil([&] { return rounds == 3; }));
  EXPECT_FALSE(WaitUntil([] { return false; }, 20ms));
  SetPump(previous);
}

}  // namespace
}  // namespace wexlorn::test
