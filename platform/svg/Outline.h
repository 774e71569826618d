#pragma once

#include <vector>

#include "platform/GdiPlus.h"
#include "platform/svg/Element.h"

namespace wexlorn::svg {

/// Figures of lines and cubic curves, in the form from which GDI+ makes a path.
class Outline {
 public:
  /// The outline of a path or a basic shape; empty for any other element. Path data counts up to its first error.
  static Outline Of(const Element& shape, const Gdiplus::SizeF& viewport);

  void MoveTo(const Gdiplus::PointF& point);
  void LineTo(const Gdiplus::PointF& end);
  void CurveTo(const Gdiplus::PointF& first, const Gdiplus::PointF& second, const Gdiplus::PointF& end);
  void ArcTo(const Gdiplus::SizeF& radii, float degrees, bool large, bool clockwise, const Gdiplus::PointF& end);
  void Close();

  const Gdiplus::PointF& Position() const { return _position; }
  const std::vector<Gdiplus::PointF>& Points() const { return _points; }
  const std::vector<BYTE>& Types() const { return _types; }

  /// The same figures with lines in place of curves, a bounded number for each.
  Outline Flattened(float tolerance) const;

  /// The box around all points, control points included.
  Gdiplus::RectF Bounds() const;

 private:
  void Add(const Gdiplus::PointF& point, Gdiplus::PathPointType type);

  std::vector<Gdiplus::PointF> _points;
  std::vector<BYTE> _types;
  Gdiplus::PointF _start;
  Gdiplus::PointF _position;
  bool _inFigure = false;
};

}  // namespace wexlorn::svg
