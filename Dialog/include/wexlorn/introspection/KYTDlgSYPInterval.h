#pragma once

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"

/// A numeric range and its step as a property value.
class WEXLORN_API KYTDlgSYPInterval : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  double GetBegin() const { return _begin; }
  double GetEnd() const { return _end; }
  double GetIncrement() const { return _increment; }

  void SetBegin(double begin) { _begin = begin; }
  void SetEnd(double end) { _end = end; }
  void SetIncrement(double increment) { _increment = increment; }

  /// Begin as `x` and end as `y`, truncated toward zero and held within the range of `int`.
  DPOS ExportInteger() const;

  /// Takes begin from `x` and end from `y`, and keeps the increment.
  void ImportInteger(const DPOS& bounds);

 private:
  double _begin = 0;
  double _end = 0;
  double _increment = 0;
};
