/*
 * Registers the interface that keeps a widget's attachment notes, and supplies the creator, which
 * returns a new object with empty lists on each call.
 */
#include "layout/KYTEDialogAttachInfo.h"

#include "wexlorn/core/KYTDialog.h"

const IID IID_KYTIDialogAttachInfo = {0x83EF3457, 0xAA4A, 0x418E, {0xA7, 0xB5, 0xCC, 0x49, 0x31, 0x03, 0xBD, 0x29}};

WEXLORN_DEFINE_INTERFACE(KYTIDialogAttachInfo, KYTBaseUnknown, IID_KYTIDialogAttachInfo, "Dialog")

WEXLORN_DEFINE_EXTENSION(KYTEDialogAttachInfo, KYTBaseUnknown, KYTDialog, "Dialog")

KYTBaseUnknown* CreateTIEKYTIDialogAttachInfoKYTEDialogAttachInfo(KYTBaseUnknown* /*component*/) {
  return new KYTEDialogAttachInfo;
}
