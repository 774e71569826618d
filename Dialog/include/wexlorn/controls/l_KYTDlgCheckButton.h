/*
 * Keeps a check button's state in one word and declares the overrides through which the dialog
 * tree builds, updates, saves and restores it. The state getters read that word and never ask the
 * window.
 */
#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"

/// The letter of a check button.
class WEXLORN_API l_KYTDlgCheckButton : public l_KYTDlgControl {
 public:
  l_KYTDlgCheckButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  unsigned GetState() const { return _state; }
  void SetState(unsigned state, bool notify);
  // Only an exact match counts: any state other than `KYTDlgCheck` answers false, so use
  // `GetState` to tell such states apart.
  bool IsChecked() const { return _state == KYTDlgCheck; }

  // Static because it needs no button: the type alone selects the notification.
  static auto* GetChkBModifyNotification() { return wexlorn::Pooled<KYTDlgChkBModifyNotification>(); }
  static auto* GetChkBDoubleClickNotification() { return wexlorn::Pooled<KYTDlgChkBDoubleClickNotification>(); }

  bool IsUndefinedSensitivityAuthorized() const override { return true; }
  void Build() override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  bool DispatchEvent(int code, HWND window) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcPushButton* Button() const;
  void ApplySensitivity();
  void ApplyState();
  /// Keeps an icon box that shows this button in step with its state.
  void RefreshIconBox();
  int RestorePushActivation(KYTNotification* notification, KYTMarshal& stream);

  // Gives `GetState` a defined answer before the first `SetState`.
  unsigned _state = KYTDlgUncheck;
};
