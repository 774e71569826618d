#include "platform/wnd/CMemDC.h"

#include "platform/wnd/CWnd.h"

CMemDC::CMemDC(const CDC& target, const CWnd* window) : CMemDC(target, window->GetClientRect()) {}

CMemDC::CMemDC(const CDC& target, const CRect& area) : CDC(target.GetSafeHdc()), _target(target), _area(area) {
  if (!_target || area.IsRectEmpty()) return;
  _bitmap.Reset(::CreateCompatibleBitmap(_target, area.Width(), area.Height()));
  _buffer.Reset(::CreateCompatibleDC(_target));
  if (!_bitmap || !_buffer) return;
  _selection.emplace(_buffer, _bitmap);
  ::SetWindowOrgEx(_buffer, area.left, area.top, nullptr);
  _dc = _buffer;
}

CMemDC::~CMemDC() {
  if (!IsMemDC()) return;
  // The painter may have left the origins elsewhere.
  ::SetWindowOrgEx(_buffer, 0, 0, nullptr);
  ::SetViewportOrgEx(_buffer, 0, 0, nullptr);
  ::BitBlt(_target, _area.left, _area.top, _area.Width(), _area.Height(), _buffer, 0, 0, SRCCOPY);
}
