#pragma once

/// A widget's position.
struct DPOS {
  int x = 0;
  int y = 0;

  friend bool operator==(const DPOS&, const DPOS&) = default;
};

/// A widget's position and size.
struct DRECT {
  int x = 0;
  int y = 0;
  int dx = 0;  ///< Width.
  int dy = 0;  ///< Height.

  friend bool operator==(const DRECT&, const DRECT&) = default;
};
