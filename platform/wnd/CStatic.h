#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the system's static class: a text, an image or a frame that takes no input.
class WEXLORN_PLATFORM_API CStatic : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CStatic, CWnd)

  BOOL Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);
};
