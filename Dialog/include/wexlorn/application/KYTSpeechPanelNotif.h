#pragma once

#include <memory>

#include "platform/objects/KYTNotification.h"
#include "wexlorn/Api.h"
#include "wexlorn/application/KYTDlgSpeechControl.h"

class KYTDlgDialog;

/// Tells the speech engine what can be said to a dialog box, or that the box is going.
class WEXLORN_API KYTSpeechPanelNotif : public KYTNotification {
  WEXLORN_DECLARE_CLASS;

  enum KYTPanelLifeCycle { PanelUpdated = 0, PanelDestroyed = 1 };

  /// Takes `controls` over.
  KYTSpeechPanelNotif(KYTDlgDialog* panel, KYTPanelLifeCycle type, KYTListValKYTDlgSpeechControl* controls)
      : _type(type), _source(panel), _controls(controls) {}

  KYTPanelLifeCycle GetEventType() const { return _type; }
  KYTDlgDialog* GetSource() const { return _source; }
  /// Lives as long as the notification; null for `PanelDestroyed`.
  KYTListValKYTDlgSpeechControl* GetControls() const { return _controls.get(); }

 private:
  KYTPanelLifeCycle _type;
  KYTDlgDialog* _source;
  std::unique_ptr<KYTListValKYTDlgSpeechControl> _controls;
};
