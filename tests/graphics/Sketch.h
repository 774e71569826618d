#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/GdiPlus.h"

namespace wexlorn::test {

/// An image as text: a line for each row, and a letter for each pixel.
using Sketch = std::vector<std::string>;
using Legend = std::map<char, Gdiplus::ARGB>;

inline const Legend kPrimaries = {{'.', 0},          {'#', 0xFF000000}, {'r', 0xFFFF0000},
                                  {'g', 0xFF00FF00}, {'b', 0xFF0000FF}, {'w', 0xFFFFFFFF}};

/// A 32-bit image, transparent at first. GDI+ must be running.
class Canvas : public Gdiplus::Bitmap {
 public:
  Canvas(int width, int height) : Bitmap(width, height, PixelFormat32bppARGB) {}
  explicit Canvas(const Sketch& sketch) : Canvas(static_cast<int>(sketch[0].size()), static_cast<int>(sketch.size())) {
    for (int y = 0; const std::string& row : sketch) {
      for (int x = 0; const char letter : row) SetPixel(x++, y, kPrimaries.at(letter));
      ++y;
    }
  }

  Gdiplus::ARGB At(int x, int y) {
    Gdiplus::Color pixel;
    GetPixel(x, y, &pixel);
    return pixel.GetA() ? pixel.GetValue() : 0;
  }

  /// A colour that is not in the legend shows as "?".
  Sketch Read(const Legend& legend = kPrimaries) {
    Sketch sketch(GetHeight(), std::string(GetWidth(), '?'));
    for (int y = 0; std::string & row : sketch) {
      for (int x = 0; char& place : row) {
        for (const auto& [letter, colour] : legend) {
          if (At(x, y) == colour) place = letter;
        }
        ++x;
      }
      ++y;
    }
    return sketch;
  }
};

}  // namespace wexlorn::test
