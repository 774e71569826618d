#pragma once

#include "wexlorn/layout/KYTIDialogAttachInfo.h"

/// Made for a widget when it is first asked for the interface.
class KYTEDialogAttachInfo : public KYTIDialogAttachInfo {
  WEXLORN_DECLARE_CLASS;

  KYTRawCollint GetHorizontalAttachments() const override { return _horizontal; }
  void AddHorizontalAttachment(int kind) override { _horizontal.Append(kind); }
  KYTRawCollint GetVerticalAttachments() const override { return _vertical; }
  void AddVerticalAttachment(int kind) override { _vertical.Append(kind); }

 private:
  KYTRawCollint _horizontal;
  KYTRawCollint _vertical;
};

/// The interface's creator that the module's registration table gives the object model.
KYTBaseUnknown* CreateTIEKYTIDialogAttachInfoKYTEDialogAttachInfo(KYTBaseUnknown* component);
