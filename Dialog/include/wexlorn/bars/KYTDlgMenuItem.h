#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/KYTDialog.h"

class l_KYTDlgCheckItem;
class l_KYTDlgMenuItem;
class l_KYTDlgPushItem;
class l_KYTDlgRadioItem;
class l_KYTDlgSeparatorItem;

/// The base of the entries of a menu. An entry shows its title, its mnemonic underlined and its accelerator, which
/// works from the keyboard while the main window has the focus. Its "Help" text shows in the status bar while the
/// entry is highlighted.
class WEXLORN_API KYTDlgMenuItem : public KYTDialog {
  WEXLORN_DECLARE_WIDGET(KYTDlgMenuItem);

 protected:
  KYTDlgMenuItem(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0) : KYTDialog(father, name, style) {}
};

/// A command.
class WEXLORN_API KYTDlgPushItem : public KYTDlgMenuItem {
  WEXLORN_DECLARE_WIDGET(KYTDlgPushItem);

  KYTDlgPushItem(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Sent when the item is chosen, in the menu or by its accelerator.
  KYTDlgMenuIActivateNotification* GetMenuIActivateNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgPushItem();
};

/// An entry that a choice checks and unchecks.
class WEXLORN_API KYTDlgCheckItem : public KYTDlgMenuItem {
  WEXLORN_DECLARE_WIDGET(KYTDlgCheckItem);

  KYTDlgCheckItem(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// `KYTDlgCheck` or `KYTDlgUncheck`.
  unsigned GetState() const;
  /// `KYTDlgCheck` checks, anything else unchecks; `notify` sends the notification when the state changes.
  void SetState(unsigned state, int notify = 0);
  KYTDlgChkIModifyNotification* GetChkIModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgCheckItem();
};

/// An entry of an exclusive group, the run of its brothers between separators: checking one unchecks the others.
class WEXLORN_API KYTDlgRadioItem : public KYTDlgMenuItem {
  WEXLORN_DECLARE_WIDGET(KYTDlgRadioItem);

  KYTDlgRadioItem(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  /// A second handle on the same item. It must be deleted before the original, which alone ends the item.
  KYTDlgRadioItem(const KYTDlgRadioItem& other);
  KYTDlgRadioItem& operator=(const KYTDlgRadioItem&) = delete;
  ~KYTDlgRadioItem() override;

  unsigned GetState() const;
  void SetState(unsigned state, int notify = 0);
  /// Sent by each item of the group whose state a choice changes.
  KYTDlgRadIModifyNotification* GetRadIModifyNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgRadioItem();

  bool _isCopy = false;
};

/// A line between groups of entries.
class WEXLORN_API KYTDlgSeparatorItem : public KYTDlgMenuItem {
  WEXLORN_DECLARE_WIDGET(KYTDlgSeparatorItem);

  KYTDlgSeparatorItem(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);
  /// A second handle on the same separator. It must be deleted before the original, which alone ends it.
  KYTDlgSeparatorItem(const KYTDlgSeparatorItem& other);
  KYTDlgSeparatorItem& operator=(const KYTDlgSeparatorItem&) = delete;
  ~KYTDlgSeparatorItem() override;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgSeparatorItem();

  bool _isCopy = false;
};
