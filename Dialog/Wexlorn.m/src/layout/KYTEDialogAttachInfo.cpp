#include "platform/objects/KYTFillDictionary.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/KYTIDialogAttachInfo.h"

const IID IID_KYTIDialogAttachInfo = {0x83EF3457, 0xAA4A, 0x418E, {0xA7, 0xB5, 0xCC, 0x49, 0x31, 0x03, 0xBD, 0x29}};

WEXLORN_DEFINE_INTERFACE(KYTIDialogAttachInfo, KYTBaseUnknown, IID_KYTIDialogAttachInfo, "Dialog")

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

WEXLORN_DEFINE_EXTENSION(KYTEDialogAttachInfo, KYTBaseUnknown, KYTDialog, "Dialog")

namespace {

[[maybe_unused]] const bool kRegistered = [] {
  KYTFillDictionary::Register(IID_KYTIDialogAttachInfo, KYTIDialogAttachInfo::MetaObject());
  KYTFillDictionary::Register(KYTEDialogAttachInfo::MetaObject(), KYTIDialogAttachInfo::MetaObject(),
                              [](KYTBaseUnknown*) { return new KYTEDialogAttachInfo; });
  return true;
}();

}  // namespace
