#include "tests/support/Screen.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/ModalDriver.h"
#include "tests/support/Wait.h"

namespace wexlorn::test {
namespace {

constexpr UINT_PTR kFirstGdiHandle = 32;
constexpr UINT_PTR kLastGdiHandle = 0xFFFF;
/// Below this in green, a pixel is ink on any of the light faces of the look.
constexpr int kDark = 128;

POINT MiddleOf(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) ADD_FAILURE() << window << " is not a window.";
  return {client.right / 2, client.bottom / 2};
}

}  // namespace

Place::Place(HWND window) : Place(window, MiddleOf(window)) {}

Place::Place(HWND window, POINT point) : _point(point) {
  if (window && !ClientToScreen(window, &_point)) ADD_FAILURE() << window << " is not a window.";
}

COLORREF PixelAt(const Place& place) {
  if (!ModalDriver::IsActing()) PumpMessages();

  // Wine copies a window's pixels to the display some time later, so they are read from the top-level window.
  const POINT point = place.OnScreen();
  HWND window = GetAncestor(WindowFromPoint(point), GA_ROOT);
  RECT frame{};
  GetWindowRect(window, &frame);
  HDC dc = GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE);
  const COLORREF colour = GetPixel(dc, point.x - frame.left, point.y - frame.top);
  ReleaseDC(window, dc);
  return colour;
}

std::pair<int, int> ColumnsOfInk(HWND window) {
  PumpMessages();
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{};
  ClientToScreen(window, &origin);
  // Read as PixelAt reads, from the top-level window, which Wine has painted.
  const HWND root = GetAncestor(window, GA_ROOT);
  RECT frame{};
  GetWindowRect(root, &frame);
  const HDC dc = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
  std::pair<int, int> ink(client.right, 0);
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (GetGValue(GetPixel(dc, origin.x - frame.left + x, origin.y - frame.top + y)) >= kDark) continue;
      ink.first = std::min<int>(ink.first, x);
      ink.second = std::max<int>(ink.second, x + 1);
    }
  }
  ReleaseDC(root, dc);
  return ink;
}

// Wine's GetGuiResources always answers 0, but it accepts a handle's index in place of the handle.
int LiveGdiObjects() {
  int count = 0;
  for (UINT_PTR index = kFirstGdiHandle; index <= kLastGdiHandle; ++index) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
  }
  return count;
}

}  // namespace wexlorn::test
