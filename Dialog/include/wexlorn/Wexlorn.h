#pragma once

// All that a host needs.

#include "platform/commands/KYTBeginNotification.h"
#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTRscCatalog.h"
#include "wexlorn/application/KYTDlgTimer.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/controls/KYTDlgCheckButton.h"
#include "wexlorn/controls/KYTDlgLabel.h"
#include "wexlorn/controls/KYTDlgProgress.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/controls/KYTDlgRadioButton.h"
#include "wexlorn/controls/KYTDlgScrollBar.h"
#include "wexlorn/controls/KYTDlgSeparator.h"
#include "wexlorn/controls/KYTDlgSlider.h"
#include "wexlorn/controls/KYTDlgTooltip.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/layout/KYTDlgBox.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgWindow.h"
