#pragma once

/// The direction of an attachment tab. A vertical tab has an x position, and stacks its children downwards; a
/// horizontal tab has a y position, and stacks them to the right.
enum Orientation : int { Vertical = 0, Horizontal = 1 };

/// Which line of a child lies on a tab. A relative tab follows the size of its box.
enum KYTDlgAttachment : int {
  TopOrLeft = 1,
  TopOrLeftRelative = 2,
  BottomOrRight = 3,
  BottomOrRightRelative = 4,
  Center = 5,
  CenterRelative = 6,
};

/// An attachment, without what it says about the tab.
enum class Alignment { TopOrLeft = 0, RightOrBottom = 1, Center = 2 };

/// Where a child goes along a tab, seen from a reference child.
enum InsertionMode : int { InsertAfter = 0, InsertBefore = 1 };

namespace wexlorn {

constexpr Orientation Perpendicular(Orientation orientation) {
  return orientation == Vertical ? Horizontal : Vertical;
}

constexpr Alignment AlignmentOf(KYTDlgAttachment attachment) {
  if (attachment < BottomOrRight) return Alignment::TopOrLeft;
  return attachment < Center ? Alignment::RightOrBottom : Alignment::Center;
}

constexpr bool IsRelative(KYTDlgAttachment attachment) {
  return attachment % 2 == 0;
}

/// One value for each orientation. Whatever is not vertical counts as horizontal.
template <class T>
struct ByOrientation {
  T& operator[](Orientation orientation) { return orientation == Vertical ? vertical : horizontal; }
  const T& operator[](Orientation orientation) const { return orientation == Vertical ? vertical : horizontal; }

  T vertical{};
  T horizontal{};
};

}  // namespace wexlorn
