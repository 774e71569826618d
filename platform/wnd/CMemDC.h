#pragma once

#include <optional>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"

class CWnd;

/// Double buffering: an off-screen context in the target's coordinates, copied to the target when it goes away.
/// It starts with undefined pixels, so paint all of it. When no buffer can be had it draws straight to the target.
/// A buffer for the screen is lent from one that is kept, in the state of a new one: making a context costs more than
/// most painting on it.
class WEXLORN_PLATFORM_API CMemDC : public CDC {
 public:
  /// Buffers the client area of `window`.
  CMemDC(const CDC& target, const CWnd* window);
  CMemDC(const CDC& target, const CRect& area);
  ~CMemDC();

  /// False when drawing goes straight to the target.
  bool IsMemDC() const { return _dc != _target; }

 private:
  HDC _target;
  CRect _area;
  wexlorn::UniqueBitmap _bitmap;
  wexlorn::UniqueDC _buffer;
  std::optional<wexlorn::SelectedObject> _selection;
  bool _lent = false;
};
