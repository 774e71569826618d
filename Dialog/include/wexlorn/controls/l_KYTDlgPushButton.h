/*
 * Keeps a push button's colour and a contextual-menu flag on the letter, apart from the native
 * window that `Button` hands out typed. Building, updating, events and records are overrides, so
 * the control base's life cycle drives them through its virtual calls.
 */
#pragma once

#include <optional>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class KYTDlgSYPColor;

/// The letter of a push button.
class WEXLORN_API l_KYTDlgPushButton : public l_KYTDlgControl {
 public:
  l_KYTDlgPushButton(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void SetColor(unsigned char red, unsigned char green, unsigned char blue);
  void SetSYPColor(const KYTDlgSYPColor* colour);
  bool IsContextualMenuActiveUnderLeftButton() const { return _menuUnderLeftButton; }
  // Only stores the flag and requests no update, so the new value counts from the next time it is
  // read.
  void SetContextualMenuActiveUnderLeftButton(bool active) { _menuUnderLeftButton = active; }

  static auto* GetPushBActivateNotification() { return wexlorn::Pooled<KYTDlgPushBActivateNotification>(); }
  static auto* GetPushBRepetitiveNotification() { return wexlorn::Pooled<KYTDlgPushBRepetitiveNotification>(); }
  virtual void OnImmediate(KYTNotification* notification);

  void Build() override;
  void Destroy(bool deleteIt) override;
  bool DispatchEvent(int code, HWND window) override;
  void RequestUpdateLayout() override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcPushButton* Button() const;
  void SizeToTitle();
  void ShowTitle();
  void Activate(KYTNotification* notification);

  // Empty is distinct from black, which is a valid COLORREF of 0.
  std::optional<COLORREF> _colour;
  bool _menuUnderLeftButton = false;
};
