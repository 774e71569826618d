/*
 * Wraps a `DPOS` so that a point can travel as a `KYTBaseUnknown` property value. Points go in and
 * out by copy, so changing an exported one leaves this value as it was.
 */
#pragma once

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"

/// A point as a property value.
class WEXLORN_API KYTDlgSYPPoint : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  KYTDlgSYPPoint() = default;
  explicit KYTDlgSYPPoint(const DPOS& point) : _point(point) {}

  int GetX() const { return _point.x; }
  int GetY() const { return _point.y; }

  void SetX(int x) { _point.x = x; }
  void SetY(int y) { _point.y = y; }
  void SetCoordinates(int x, int y) { _point = {x, y}; }

  DPOS Export() const { return _point; }
  void Import(const DPOS& point) { _point = point; }

 private:
  DPOS _point;
};
