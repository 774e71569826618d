#pragma once

#include "platform/commands/KYTCommand.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/KYTSpeechPanelNotif.h"

/// Where a speech engine subscribes to `KYTSpeechPanelNotif`. Dialog boxes report only while there is an instance.
class WEXLORN_API KYTSpeechDlgInterface : public KYTCommand {
  WEXLORN_DECLARE_CLASS;

  /// Becomes the instance, in place of any other.
  KYTSpeechDlgInterface();
  ~KYTSpeechDlgInterface() override;

  static KYTSpeechDlgInterface* GetInstance() { return _instance; }
  /// Ends the reports at once, and deletes the instance when no callback needs it.
  static void ReleaseInstance();

  /// Publishes the change, and takes `controls` over.
  void OnPanelChanged(KYTDlgDialog* panel, KYTSpeechPanelNotif::KYTPanelLifeCycle type,
                      KYTListValKYTDlgSpeechControl* controls);

 private:
  static KYTSpeechDlgInterface* _instance;
};
