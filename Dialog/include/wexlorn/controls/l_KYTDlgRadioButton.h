#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/CheckState.h"

/// The letter of a radio button.
class WEXLORN_API l_KYTDlgRadioButton : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    /// The check mark, and with it the tab stop and the focus.
    static constexpr std::uint64_t RadioState = 0x80;
  };

  l_KYTDlgRadioButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  unsigned GetState() const { return _state; }
  /// Does nothing while the button is inhibited.
  void SetState(unsigned state, bool notify);
  /// While set, `SetState` and clicks leave the state alone; a replay does not.
  void SetInhibated(bool inhibited) { _inhibited = inhibited; }
  /// Shows the stored state again, after the system changed the native check marks by itself.
  void ShowStateAgain();

  static auto* GetRadBModifyNotification() { return wexlorn::Pooled<KYTDlgRadBModifyNotification>(); }

  void Build() override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
  bool DispatchEvent(int code, HWND window) override;
  bool IsCheckedRadio() const override { return _state == KYTDlgCheck; }
  void UncheckRadio(bool notify) override { SetState(KYTDlgUncheck, notify); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcPushButton* Button() const;
  void ApplyState();
  void UncheckGroup(bool notify);

  unsigned _state = 0;
  bool _inhibited = false;
};
