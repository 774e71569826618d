#pragma once

#include <memory>
#include <span>

#include "platform/system/KYTSettingInfo.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgCheckButton.h"

class KYTDlgContextualMenu;
class KYTDlgDialog;
class KYTSettingRepository;

/// A check button beside the widgets that edit some user settings: checked means that they are locked. It shows how an
/// administration level locked them, and lets an administrator (`KYTReferenceSettingPath` set) lock and unlock them:
/// checking locks every watched setting, unchecking unlocks them, and the father still hears the modify notification.
/// Its contextual menu shows the folder of the file that a reset would restore.
class WEXLORN_API KYTDlgLock : public KYTDlgCheckButton {
  WEXLORN_DECLARE_CLASS;

  /// Watches one setting, whose description is copied.
  KYTDlgLock(KYTDialog* father, const KYTString& name, const KYTSettingInfo& info, KYTULONG64 style = 0);
  /// Watches `count` settings, whose descriptions are copied.
  KYTDlgLock(KYTDialog* father, const KYTString& name, const KYTSettingInfo* infos, int count, KYTULONG64 style = 0);
  /// A plain check button, which watches nothing.
  KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  /// Watches the repository's setting of that name. Without repository, or when it does not know the setting, it is a
  /// plain check button.
  KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style, KYTSettingRepository* repository,
             char* attributeName);
  /// The same for `count` settings; the first one that the repository does not know leaves a plain check button.
  KYTDlgLock(KYTDialog* father, const KYTString& name, KYTULONG64 style, KYTSettingRepository* repository,
             char** attributeNames, int count);
  ~KYTDlgLock() override;

  /// `KYTDlgEnable` or `KYTDlgDisable`: what the widgets that the lock guards should be. Answers 0.
  int GetAssociatedDialogSensitivity(unsigned& sensitivity) const;
  /// Gives the widget that sensitivity. A null widget is a programming error.
  void AddAssociatedDialog(KYTDialog* widget);
  /// Shows the lock state of the watched settings taken together, and answers the sensitivity of the guarded widgets.
  unsigned ViewLock(char state);

 private:
  void Init();
  void OnLockCB(KYTNotification* notification);
  void MenuItem1CB();
  void CloseInformationPanelCB();
  /// Copies as many descriptions as the repository can give, in order; false at the first it cannot.
  bool FetchDescriptions(KYTSettingRepository* repository, std::span<char* const> attributeNames);
  void CopyDescriptions(std::span<const KYTSettingInfo> infos);

  static bool _administrationAlreadyTested;
  static bool _administration;
  static KYTUnicodeString _ShortHelp;

  std::unique_ptr<KYTSettingInfo[]> _descriptions;
  int _count = 0;
  unsigned _associatedSensitivity;
  KYTDlgContextualMenu* _contextualMenu = nullptr;
  KYTDlgDialog* _informationPanel = nullptr;
};
