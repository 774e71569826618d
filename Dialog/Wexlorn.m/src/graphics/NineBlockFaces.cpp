#include "graphics/NineBlockFaces.h"

#include <algorithm>
#include <deque>

#include "graphics/Dib.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/graphics/l_KYTDlgDrawingTools.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

namespace wexlorn {
namespace {

/// Enough for the faces of every size of button on the screen at once.
constexpr std::size_t kMostFaces = 32;

struct Face {
  const Gdiplus::Bitmap* image;
  int corner;
  CSize size;
  UniqueBitmap pixels;
  UniqueDC dc;
};

std::deque<Face>& Faces() {
  static std::deque<Face> faces;
  return faces;
}

/// The face with premultiplied alpha; null when it cannot be made.
HDC MakeFace(Face& face, Gdiplus::Bitmap& image) {
  void* bits = nullptr;
  // A new section is all zeros, which is transparent.
  face.pixels = NewTopDownSection(nullptr, face.size, bits);
  face.dc.Reset(CreateCompatibleDC(nullptr));
  if (!face.pixels || !face.dc) return nullptr;
  SelectObject(face.dc, face.pixels);
  // Blended onto transparency, each block leaves exactly the pixels that it would blend onto the target.
  l_KYTDlgGdiplusGraphics graphics(face.dc.Get());
  const int corner = face.corner;
  l_KYTDlgDrawingTools::DrawNineBlocksImage(&graphics, &image, corner, corner, corner, corner,
                                            Gdiplus::Rect(0, 0, face.size.cx, face.size.cy));
  return face.dc;
}

HDC FaceOf(Gdiplus::Bitmap& image, int corner, CSize size) {
  std::deque<Face>& faces = Faces();
  const auto found = std::ranges::find_if(
      faces, [&](const Face& face) { return face.image == &image && face.corner == corner && face.size == size; });
  if (found != faces.end()) return found->dc;
  if (faces.size() == kMostFaces) faces.pop_front();
  Face& face = faces.emplace_back(&image, corner, size);
  const HDC dc = MakeFace(face, image);
  if (!dc) faces.pop_back();
  return dc;
}

}  // namespace

void DrawNineBlockFace(HDC dc, Gdiplus::Bitmap& image, int corner, const CRect& rect) {
  if (rect.IsRectEmpty()) return;
  const HDC face = FaceOf(image, corner, rect.Size());
  if (!face) return;
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, UCHAR_MAX, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, rect.left, rect.top, rect.Width(), rect.Height(), face, 0, 0, rect.Width(), rect.Height(), blend);
}

void ForgetNineBlockFaces() {
  Faces().clear();
}

}  // namespace wexlorn
