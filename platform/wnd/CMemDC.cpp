#include "platform/wnd/CMemDC.h"

#include <algorithm>

#include "platform/wnd/CWnd.h"

CMemDC::CMemDC(const CDC& target, const CWnd* window) : CMemDC(target, window->GetClientRect()) {}

namespace {

/// The most pixels that the kept buffer grows to; larger areas get buffers of their own.
constexpr LONG kMostKeptPixels = 512 * 512;

/// The buffer for the screen that painting borrows, one painter at a time.
class ScreenBuffer {
 public:
  /// Null when the buffer is lent already, or cannot serve the target or the size.
  HDC Lend(HDC target, CSize size) {
    const bool isScreen = ::GetObjectType(target) == OBJ_DC && ::GetDeviceCaps(target, TECHNOLOGY) == DT_RASDISPLAY;
    if (_lent || !isScreen || size.cx * size.cy > kMostKeptPixels) return nullptr;
    if (!_dc || size.cx > _size.cx || size.cy > _size.cy) {
      Make(target, CSize(std::max(size.cx, _size.cx), std::max(size.cy, _size.cy)));
    } else {
      // Back to the state of a new context, with the bitmap selected.
      ::RestoreDC(_dc, _state);
      _state = ::SaveDC(_dc);
    }
    if (!_dc) return nullptr;
    // A new bitmap is black.
    ::PatBlt(_dc, 0, 0, size.cx, size.cy, BLACKNESS);
    _lent = true;
    return _dc;
  }

  void Return() { _lent = false; }

 private:
  void Make(HDC target, CSize size) {
    _dc.Reset();
    _bitmap.Reset(::CreateCompatibleBitmap(target, size.cx, size.cy));
    if (_bitmap) _dc.Reset(::CreateCompatibleDC(target));
    if (!_dc) return;
    ::SelectObject(_dc, _bitmap);
    _state = ::SaveDC(_dc);
    _size = size;
  }

  // The context goes first, with the bitmap still selected.
  wexlorn::UniqueBitmap _bitmap;
  wexlorn::UniqueDC _dc;
  CSize _size;
  int _state = 0;
  bool _lent = false;
};

ScreenBuffer& KeptBuffer() {
  thread_local ScreenBuffer buffer;
  return buffer;
}

}  // namespace

CMemDC::CMemDC(const CDC& target, const CRect& area) : CDC(target.GetSafeHdc()), _target(target), _area(area) {
  if (!_target || area.IsRectEmpty()) return;
  if (const HDC lent = KeptBuffer().Lend(_target, area.Size())) {
    _lent = true;
    _dc = lent;
  } else {
    _bitmap.Reset(::CreateCompatibleBitmap(_target, area.Width(), area.Height()));
    _buffer.Reset(::CreateCompatibleDC(_target));
    if (!_bitmap || !_buffer) return;
    _selection.emplace(_buffer, _bitmap);
    _dc = _buffer;
  }
  ::SetWindowOrgEx(_dc, area.left, area.top, nullptr);
}

CMemDC::~CMemDC() {
  if (!IsMemDC()) return;
  // The painter may have left the origins elsewhere.
  ::SetWindowOrgEx(_dc, 0, 0, nullptr);
  ::SetViewportOrgEx(_dc, 0, 0, nullptr);
  ::BitBlt(_target, _area.left, _area.top, _area.Width(), _area.Height(), _dc, 0, 0, SRCCOPY);
  if (_lent) KeptBuffer().Return();
}
