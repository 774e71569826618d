#pragma once

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Geometry.h"

/// A position and a size as a property value.
class WEXLORN_API KYTDlgSYPRectDimensions : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  void SetRect(int x, int y, int dx, int dy) { _rect = {x, y, dx, dy}; }

  DRECT Export() const { return _rect; }
  void Import(const DRECT& rect) { _rect = rect; }

 private:
  DRECT _rect;
};
