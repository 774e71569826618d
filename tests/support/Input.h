#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/Win32.h"
#include "tests/support/Screen.h"

// Real input, through SendInput. Each action returns once its messages have been handled; if one starts a modal loop,
// that is when the loop ends, so prepare a ModalDriver.

namespace wexlorn::test {

enum class Button { Left, Right, Middle };

class Mouse {
 public:
  void MoveTo(const Place& place) const;
  void Press(const Place& place, Button button = Button::Left) const;
  void Release(Button button = Button::Left) const;

  /// A single click, however soon it follows another.
  void Click(const Place& place, Button button = Button::Left) const;
  void DoubleClick(const Place& place, Button button = Button::Left) const;
  /// A single click with a modifier key held, which goes down only once the pointer is there.
  void ClickHolding(int key, const Place& place, Button button = Button::Left) const;

  /// Presses, moves in several hops and releases. A drag that runs a modal loop needs a ModalDriver instead.
  void Drag(const Place& from, const Place& to, Button button = Button::Left) const;

  /// Turns the wheel away from the user, or towards them if `notches` is negative.
  void Scroll(const Place& place, int notches) const;
};

/// Keys are virtual-key codes, and go to the window that has the focus.
class Keyboard {
 public:
  void Down(int key) const;
  void Up(int key) const;

  /// Presses and releases a key.
  void Press(int key) const;

  /// Presses keys in order and releases them in reverse: `keyboard.Press({VK_CONTROL, 'A'})`.
  void Press(std::initializer_list<int> keys) const;

  /// Types text, with real keys for the characters that the layout has.
  void Type(std::wstring_view text) const;
};

inline constexpr Mouse mouse;
inline constexpr Keyboard keyboard;

/// Undoes what an earlier test left on the desktop: held keys and buttons, the cursor's position, the clipboard.
void ResetDesktop();

}  // namespace wexlorn::test
