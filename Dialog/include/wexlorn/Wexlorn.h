#pragma once

// All that a host needs.

#include "platform/commands/KYTBeginNotification.h"
#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTRscCatalog.h"
#include "wexlorn/application/KYTDlgTimer.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/layout/KYTDlgBlackBox.h"
#include "wexlorn/layout/KYTDlgBox.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/KYTDlgSplitter.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/layout/KYTViewer.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgWindow.h"
