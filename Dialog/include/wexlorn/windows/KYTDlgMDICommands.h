#pragma once

#include "platform/commands/KYTCommand.h"
#include "wexlorn/Api.h"

/// Gathers every tab of the main window into one tab group, the active tab staying active, when it is made. Without a
/// tabbed-MDI main window it does nothing. Its owner releases it as any command.
class WEXLORN_API KYTDlgMDIGatherAllTabs : public KYTCommand {
  WEXLORN_DECLARE_CLASS;

  KYTDlgMDIGatherAllTabs();
  ~KYTDlgMDIGatherAllTabs() override;
};

/// Gives every tab of the main window a tab group of its own, when it is made; a message box tells when they do not
/// fit. Without a tabbed-MDI main window it does nothing.
class WEXLORN_API KYTDlgMDIGlobalTile : public KYTCommand {
  WEXLORN_DECLARE_CLASS;

  KYTDlgMDIGlobalTile();
  ~KYTDlgMDIGlobalTile() override;
};

/// The creators by which the commands are made by name ("KYTDlgMDIGatherAllTabs", "KYTDlgMDIGlobalTile"); null when
/// no memory is left.
WEXLORN_API KYTBaseUnknown* fctCreateKYTDlgMDIGatherAllTabs();
WEXLORN_API KYTBaseUnknown* fctCreateKYTDlgMDIGlobalTile();
