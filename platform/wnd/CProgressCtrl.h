#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"

/// A window of the common controls' progress class.
class WEXLORN_PLATFORM_API CProgressCtrl : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CProgressCtrl, CWnd)

  /// Registers the class first, once for the process.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  void SetRange32(int low, int high);
  void GetRange(int& low, int& high) const;
  void SetPos(int position);
  int GetPos() const;
};
