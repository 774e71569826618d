#pragma once

#include "platform/objects/KYTBaseUnknown.h"
#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"

extern WEXLORN_API const IID IID_KYTIDialogAttachInfo;

/// The kinds of attachment that frames gave a widget, in order. Every widget offers it; the lists are filled only while
/// TYPE_DUMP is "XMLUI".
class WEXLORN_API KYTIDialogAttachInfo : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  virtual KYTRawCollint GetHorizontalAttachments() const = 0;
  virtual void AddHorizontalAttachment(int kind) = 0;
  virtual KYTRawCollint GetVerticalAttachments() const = 0;
  virtual void AddVerticalAttachment(int kind) = 0;
};

using KYTIDialogAttachInfo_var = wexlorn::InterfaceVar<KYTIDialogAttachInfo>;
