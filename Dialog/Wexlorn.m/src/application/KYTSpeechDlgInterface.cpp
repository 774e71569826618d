#include "wexlorn/application/KYTSpeechDlgInterface.h"

#include <utility>

#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/Ref.h"

WEXLORN_DEFINE_CLASS(KYTSpeechDlgInterface, KYTCommand)
WEXLORN_DEFINE_NOTIFICATION(KYTSpeechPanelNotif)

KYTSpeechDlgInterface* KYTSpeechDlgInterface::_instance = nullptr;

KYTSpeechDlgInterface::KYTSpeechDlgInterface() {
  _instance = this;
}

KYTSpeechDlgInterface::~KYTSpeechDlgInterface() {
  if (_instance == this) _instance = nullptr;
}

void KYTSpeechDlgInterface::ReleaseInstance() {
  if (auto* instance = std::exchange(_instance, nullptr)) instance->RequestDelayedDestruction();
}

void KYTSpeechDlgInterface::OnPanelChanged(KYTDlgDialog* panel, KYTSpeechPanelNotif::KYTPanelLifeCycle type,
                                           KYTListValKYTDlgSpeechControl* controls) {
  const auto notification = wexlorn::MakeRef<KYTSpeechPanelNotif>(panel, type, controls);
  DispatchCallbacks(this, notification.Get());
}
