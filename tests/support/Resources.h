#pragma once

#include <ostream>

namespace wexlorn::test {

/// What the process holds: GDI objects, USER objects, windows and the blocks of the C runtime's heap, on which the
/// library and the host allocate. Compare two counts to find a leak, after a first round that fills caches.
struct LiveResources {
  int gdiObjects = 0;
  /// Windows and menus. An icon or a cursor shows among the GDI objects, by its bitmaps.
  int userObjects = 0;
  /// Every window of the process: top-level, child and message-only.
  int windows = 0;
  long long heapBlocks = 0;
  long long heapBytes = 0;

  static LiveResources Count();

  bool operator==(const LiveResources&) const = default;
  LiveResources& operator+=(const LiveResources& other);
  LiveResources operator-(const LiveResources& other) const;
};

std::ostream& operator<<(std::ostream& out, const LiveResources& resources);

}  // namespace wexlorn::test
