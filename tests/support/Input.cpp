#include "tests/support/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "tests/support/ModalDriver.h"
#include "tests/support/Wait.h"

namespace wexlorn::test {
namespace {

constexpr int kDragHops = 4;
constexpr LONG kAbsoluteRange = 0x10000;
constexpr int kLastKey = 0xFE;
constexpr int kNeedsShift = 1;

struct ButtonCodes {
  int key;
  DWORD down;
  DWORD up;
};

// In the order of Button.
constexpr std::array<ButtonCodes, 3> kButtons{{{VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                               {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                               {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}}};

constexpr std::array kExtendedKeys{VK_LEFT,   VK_RIGHT,  VK_UP,   VK_DOWN, VK_HOME, VK_END,      VK_PRIOR, VK_NEXT,
                                   VK_INSERT, VK_DELETE, VK_APPS, VK_LWIN, VK_RWIN, VK_RCONTROL, VK_RMENU, VK_DIVIDE};

const ButtonCodes& CodesOf(Button button) {
  return kButtons.at(static_cast<size_t>(button));
}

bool IsHeld(int key) {
  return GetAsyncKeyState(key) < 0;
}

INPUT MouseEvent(DWORD flags, DWORD time = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.time = time;
  return input;
}

// Rounded up, since the system rounds down on the way back to pixels.
LONG ToAbsolute(LONG pixel, LONG screenSize) {
  return (pixel * kAbsoluteRange + screenSize - 1) / screenSize;
}

INPUT MoveEvent(POINT point) {
  INPUT input = MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = ToAbsolute(point.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = ToAbsolute(point.y, GetSystemMetrics(SM_CYSCREEN));
  return input;
}

// A press stamped so long after the previous one that they make no double click, which spares a real wait.
INPUT SinglePressEvent(Button button) {
  static ULONGLONG lastPress = 0;
  lastPress = std::max(GetTickCount64(), lastPress + GetDoubleClickTime() + 1);
  return MouseEvent(CodesOf(button).down, static_cast<DWORD>(lastPress));
}

INPUT KeyEvent(int key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(key);
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags | (std::ranges::count(kExtendedKeys, key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

INPUT CharacterEvent(wchar_t character, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = flags | KEYEVENTF_UNICODE;
  return input;
}

void Send(INPUT event) {
  if (SendInput(1, &event, sizeof event) != 1) ADD_FAILURE() << "SendInput failed with error " << GetLastError();
}

// Wine has queued an event by the time SendInput returns, so one round of the pump delivers it. A press and its release
// go together, as the press may start a loop that waits for the release.
void Deliver(std::initializer_list<INPUT> events) {
  std::ranges::for_each(events, Send);
  if (!ModalDriver::IsActing()) PumpMessages();
}

}  // namespace

void Mouse::MoveTo(const Place& place) const {
  Deliver({MoveEvent(place.OnScreen())});
}

void Mouse::Press(const Place& place, Button button) const {
  MoveTo(place);
  Deliver({SinglePressEvent(button)});
}

void Mouse::Release(Button button) const {
  Deliver({MouseEvent(CodesOf(button).up)});
}

void Mouse::Click(const Place& place, Button button) const {
  MoveTo(place);
  Deliver({SinglePressEvent(button), MouseEvent(CodesOf(button).up)});
}

// Under Wine the pointer's move comes back from the display a little later and lets go of the modifier keys that it
// does not know, so the key and the click are queued together, before anything can come between them.
void Mouse::ClickHolding(int key, const Place& place, Button button) const {
  MoveTo(place);
  Deliver({KeyEvent(key, 0), SinglePressEvent(button), MouseEvent(CodesOf(button).up)});
  Deliver({KeyEvent(key, KEYEVENTF_KEYUP)});
}

void Mouse::DoubleClick(const Place& place, Button button) const {
  MoveTo(place);
  const INPUT press = SinglePressEvent(button);
  const INPUT release = MouseEvent(CodesOf(button).up);
  Deliver({press, release});
  Deliver({press, release});
}

void Mouse::Drag(const Place& from, const Place& to, Button button) const {
  const POINT start = from.OnScreen();
  const POINT end = to.OnScreen();
  Press(from, button);
  for (int hop = 1; hop <= kDragHops; ++hop) {
    MoveTo({nullptr, {start.x + (end.x - start.x) * hop / kDragHops, start.y + (end.y - start.y) * hop / kDragHops}});
  }
  Release(button);
}

void Mouse::Scroll(const Place& place, int notches) const {
  MoveTo(place);
  INPUT turn = MouseEvent(MOUSEEVENTF_WHEEL);
  turn.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  Deliver({turn});
}

void Keyboard::Down(int key) const {
  Deliver({KeyEvent(key, 0)});
}

void Keyboard::Up(int key) const {
  Deliver({KeyEvent(key, KEYEVENTF_KEYUP)});
}

void Keyboard::Press(int key) const {
  Press({key});
}

void Keyboard::Press(std::initializer_list<int> keys) const {
  for (const int key : keys) Send(KeyEvent(key, 0));
  std::for_each(std::rbegin(keys), std::rend(keys), [](int key) { Send(KeyEvent(key, KEYEVENTF_KEYUP)); });
  Deliver({});
}

void Keyboard::Type(std::wstring_view text) const {
  for (const wchar_t character : text) {
    const SHORT stroke = VkKeyScanW(character);
    switch (HIBYTE(stroke)) {
      case 0: Press(LOBYTE(stroke)); break;
      case kNeedsShift: Press({VK_SHIFT, LOBYTE(stroke)}); break;
      default: Deliver({CharacterEvent(character, 0), CharacterEvent(character, KEYEVENTF_KEYUP)});
    }
  }
}

void ResetDesktop() {
  for (const ButtonCodes& button : kButtons) {
    if (IsHeld(button.key)) Send(MouseEvent(button.up));
  }
  for (int key = VK_BACK; key <= kLastKey; ++key) {
    if (IsHeld(key)) Send(KeyEvent(key, KEYEVENTF_KEYUP));
  }
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  if (CountClipboardFormats() > 0 && OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

}  // namespace wexlorn::test
