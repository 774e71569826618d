#pragma once

#include "platform/wnd/CStatic.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

/// The window of a separator. On the older image path the system draws its edge.
class WEXLORN_API l_KYTDlgMfcSeparator : public l_KYTDlgMfcCommonClass<CStatic> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSeparator, CStatic)
  using l_KYTDlgMfcCommonClass::l_KYTDlgMfcCommonClass;

 protected:
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;
};
