#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class KYTInteractiveApplication;
class l_KYTDlgNotify;

/// A message box: the system's box, with an icon and a set of buttons chosen by the style's `KYTDlgNfy` bits.
///
/// `DisplayBlocked` shows it and returns the answer: 0 none, 1 OK, 2 Cancel, 3 Yes, 4 No, 5 Retry, 6 Abort, 7 Ignore.
/// Shown with `SetVisibility`, it comes up at a later deferred update and sends the answer's notification instead.
/// A style without button bit has an OK button; one without icon bit, or with several, the information icon.
/// `KYTDlgNfyEasyWarning` shows no box: the text goes to the easy-warning popup over the main window.
class WEXLORN_API KYTDlgNotify : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgNotify);

  KYTDlgNotify(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  KYTDlgNotify(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style = 0);

  /// Shows `text` under `title` and waits for the answer. The other windows of the application are disabled meanwhile.
  int DisplayBlocked(const KYTUnicodeString& text, const KYTUnicodeString& title);

  /// Ignored when the catalog gives the box's "Text".
  void SetText(const KYTUnicodeString& text);
  KYTUnicodeString& GetText();

  // Button titles are kept only for a box whose style names no buttons; the system box shows its own.

  void SetOKTitle(const KYTUnicodeString& title);
  KYTUnicodeString& GetOKTitle();
  void SetCANCELTitle(const KYTUnicodeString& title);
  KYTUnicodeString& GetCANCELTitle();
  void SetHELPTitle(const KYTUnicodeString& title);
  KYTUnicodeString& GetHELPTitle();

  KYTDlgNfyAbortNotification* GetNfyAbortNotification() const;
  KYTDlgNfyRetryNotification* GetNfyRetryNotification() const;
  KYTDlgNfyIgnoreNotification* GetNfyIgnoreNotification() const;
  KYTDlgNfyOKNotification* GetNfyOKNotification() const;
  KYTDlgNfyCancelNotification* GetNfyCancelNotification() const;
  KYTDlgNfyYesNotification* GetNfyYesNotification() const;
  KYTDlgNfyNoNotification* GetNfyNoNotification() const;
  /// Those of the dialog boxes' standard buttons, which the record of a box may hold in place of its own.
  KYTDlgDiaOKNotification* GetDiaOKNotification() const;
  KYTDlgDiaCANCELNotification* GetDiaCANCELNotification() const;
  KYTDlgDiaHELPNotification* GetDiaHELPNotification() const;
};

/// Makes button `button` (1-based) the default one; other values are ignored.
WEXLORN_API void KYTDlgNotify_SetDefaultButton(KYTDlgNotify* notify, int button);

/// Operations on message boxes for privileged callers.
class WEXLORN_API KYTDlgNotifyProtected {
 public:
  /// The blocking display without modal management, entry event or clean-up. 0 without a message box.
  static int DisplayBlockedSimplified(KYTDlgNotify* notify, const KYTUnicodeString& text,
                                      const KYTUnicodeString& title);
  /// Closes the easy-warning popup and forgets the newest easy warning.
  static void HideCurrentEasyWarningMessage();
};
