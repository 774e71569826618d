#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class KYTInteractiveApplication;
class l_KYTDlgStdMailComposer;

/// Opens a new, empty message in the user's mail program. It has no window of its own: each request to show it, and
/// each explicit build, opens one message. It takes no part in capture and replay.
class WEXLORN_API KYTDlgStdMailComposer : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgStdMailComposer);

  KYTDlgStdMailComposer(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  KYTDlgStdMailComposer(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style = 0);

  /// Shows nothing; 1 with a letter, 0 without.
  int DisplayBlocked(bool unused = false);
};
