#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

/// The letter of the mail composer. Building it asks the shell to open the address "MailTo:".
class WEXLORN_API l_KYTDlgStdMailComposer : public l_KYTDlgWindow {
 public:
  l_KYTDlgStdMailComposer(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  l_KYTDlgStdMailComposer(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                          KYTULONG64 style);

  void Build() override { BuildWindow(); }
  /// Opens one new message, and takes the show request that asked for it.
  void BuildWindow() override;
  int SaveState(KYTNotification*, KYTMarshal&) override;
  int RestoreState(KYTNotification*, KYTMarshal&) override;

 private:
  void commonInit(KYTULONG64 style);
};
