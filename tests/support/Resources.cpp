#include "tests/support/Resources.h"

#include <malloc.h>

#include "platform/Win32.h"
#include "tests/support/Screen.h"

namespace wexlorn::test {
namespace {

// Wine keeps USER handles at even indices from 0x20, and accepts an index in place of the whole handle.
constexpr UINT_PTR kFirstUserHandle = 0x20;
constexpr UINT_PTR kLastUserHandle = 0xFFFF;
constexpr UINT_PTR kUserHandleStep = 2;

bool IsOfThisProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

/// The window and all its descendants.
int WindowsUnder(HWND window) {
  int count = 1;
  EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));
  return count;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
  if (IsOfThisProcess(window)) *reinterpret_cast<int*>(count) += WindowsUnder(window);
  return TRUE;
}

int LiveWindows() {
  int count = 0;
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  // Message-only windows are not top-level, and EnumWindows leaves them out.
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    if (IsOfThisProcess(window)) count += WindowsUnder(window);
  }
  return count;
}

int LiveMenus() {
  int count = 0;
  for (UINT_PTR index = kFirstUserHandle; index <= kLastUserHandle; index += kUserHandleStep) {
    if (IsMenu(reinterpret_cast<HMENU>(index))) ++count;
  }
  return count;
}

}  // namespace

LiveResources LiveResources::Count() {
  LiveResources live;
  live.windows = LiveWindows();
  // GetGuiResources answers 0 under Wine; where it answers, it is the truer count.
  const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  live.gdiObjects = gdi != 0 ? static_cast<int>(gdi) : LiveGdiObjects();
  const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  live.userObjects = user != 0 ? static_cast<int>(user) : live.windows + LiveMenus();

  // malloc and operator new, in every module, take their blocks from this heap.
  const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
  if (!HeapLock(heap)) return live;
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
    ++live.heapBlocks;
    live.heapBytes += entry.cbData;
  }
  HeapUnlock(heap);
  return live;
}

LiveResources& LiveResources::operator+=(const LiveResources& other) {
  gdiObjects += other.gdiObjects;
  userObjects += other.userObjects;
  windows += other.windows;
  heapBlocks += other.heapBlocks;
  heapBytes += other.heapBytes;
  return *this;
}

LiveResources LiveResources::operator-(const LiveResources& other) const {
  return {.gdiObjects = gdiObjects - other.gdiObjects,
          .userObjects = userObjects - other.userObjects,
          .windows = windows - other.windows,
          .heapBlocks = heapBlocks - other.heapBlocks,
          .heapBytes = heapBytes - other.heapBytes};
}

std::ostream& operator<<(std::ostream& out, const LiveResources& resources) {
  return out << resources.gdiObjects << " GDI objects, " << resources.userObjects << " USER objects, "
             << resources.windows << " windows, " << resources.heapBlocks << " heap blocks of " << resources.heapBytes
             << " bytes";
}

}  // namespace wexlorn::test
