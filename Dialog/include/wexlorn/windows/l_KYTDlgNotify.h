#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

/// The letter of a message box. It has no native window of its own: each display runs the system's box.
class WEXLORN_API l_KYTDlgNotify : public l_KYTDlgWindow {
 public:
  struct Change : l_KYTDlgWindow::Change {
    static constexpr std::uint64_t Text = 0x40;
    static constexpr std::uint64_t ButtonTitles = 0x800000;
  };

  /// The answers of `DisplayBlocked` and `ShowMessageBox`.
  enum Answer : int { None = 0, OK = 1, Cancel = 2, Yes = 3, No = 4, Retry = 5, Abort = 6, Ignore = 7 };

  static constexpr KYTULONG64 kIconBits = KYTDlgNfyQuestion | KYTDlgNfyInformation | KYTDlgNfyWarning | KYTDlgNfyError;
  static constexpr KYTULONG64 kButtonBits = KYTDlgNfyAbortRetryIgnore | KYTDlgNfyOK | KYTDlgNfyOKCancel |
                                            KYTDlgNfyRetryCancel | KYTDlgNfyYesNo | KYTDlgNfyYesNoCancel;

  l_KYTDlgNotify(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  l_KYTDlgNotify(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgNotify() override;

  /// `light` leaves out modal management, the entry event and the clean-up.
  int DisplayBlocked(const KYTUnicodeString& text, const KYTUnicodeString& title, bool light);
  /// Shows the system box once, and maps its answer.
  int ShowMessageBox(bool light);

  void SetText(const KYTUnicodeString& text);
  KYTUnicodeString& GetText();
  void SetOKTitle(const KYTUnicodeString& title) { SetButtonTitle(_okTitle, "SetOKTitle", title); }
  void SetCANCELTitle(const KYTUnicodeString& title) { SetButtonTitle(_cancelTitle, "SetCANCELTitle", title); }
  void SetHELPTitle(const KYTUnicodeString& title) { SetButtonTitle(_helpTitle, "SetHELPTitle", title); }
  KYTUnicodeString& GetOKTitle() { return ButtonTitle(_okTitle); }
  KYTUnicodeString& GetCANCELTitle() { return ButtonTitle(_cancelTitle); }
  KYTUnicodeString& GetHELPTitle() { return ButtonTitle(_helpTitle); }
  /// 1-based; 0 and negative values are ignored.
  void SetDefaultButton(int button);

  static auto* GetNfyAbortNotification() { return wexlorn::Pooled<KYTDlgNfyAbortNotification>(); }
  static auto* GetNfyRetryNotification() { return wexlorn::Pooled<KYTDlgNfyRetryNotification>(); }
  static auto* GetNfyIgnoreNotification() { return wexlorn::Pooled<KYTDlgNfyIgnoreNotification>(); }
  static auto* GetNfyOKNotification() { return wexlorn::Pooled<KYTDlgNfyOKNotification>(); }
  static auto* GetNfyCancelNotification() { return wexlorn::Pooled<KYTDlgNfyCancelNotification>(); }
  static auto* GetNfyYesNotification() { return wexlorn::Pooled<KYTDlgNfyYesNotification>(); }
  static auto* GetNfyNoNotification() { return wexlorn::Pooled<KYTDlgNfyNoNotification>(); }
  /// The notification of an answer; null for none.
  static KYTNotification* NotificationOf(int answer);

  static void HideCurrentEasyWarningMessage();

  /// Where the cursor was when an easy warning with OK and Cancel last showed outside a replay; (-1, -1) otherwise.
  POINT GetRememberedCursorPosition() const { return _rememberedCursor; }

  void loadResources() override;
  void BuildWindow() override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  void commonInit(KYTULONG64 style);
  void SetButtonTitle(KYTUnicodeString& field, const char* setter, const KYTUnicodeString& title);
  KYTUnicodeString& ButtonTitle(KYTUnicodeString& field);
  /// The button number that a record holds for an answer, and back.
  int IndexOf(int answer) const;
  int AnswerOf(int index) const;
  int ShowEasyWarning(const KYTUnicodeString& text, const KYTUnicodeString& title);
  /// `nested` when another blocking display was under way.
  int ReplayBlocked(bool light, bool nested);
  KYTUnicodeString Description(const char* firstLine) const;
  HWND ChooseBoxOwner() const;
  void ShowNonBlocking();

  KYTUnicodeString _okTitle;
  KYTUnicodeString _cancelTitle;
  KYTUnicodeString _helpTitle;
  KYTUnicodeString _text;
  bool _customTitles = false;
  int _defaultButton = 255;
  int _answerIndex = 0;
  bool _inBlockingDisplay = false;
  POINT _rememberedCursor = {-1, -1};
};
