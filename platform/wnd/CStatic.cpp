#include "platform/wnd/CStatic.h"

BOOL CStatic::Create(const wchar_t* text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}
