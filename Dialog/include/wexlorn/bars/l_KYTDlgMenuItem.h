#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgMenuItemData.h"
#include "wexlorn/core/CheckState.h"
#include "wexlorn/core/l_KYTDialog.h"

class l_KYTDlgMenu;

/// The base of the letters of menu entries. Each has a control id, which is its native command id, and a record from
/// which its entry is drawn.
class WEXLORN_API l_KYTDlgMenuItem : public l_KYTDialog {
 public:
  struct Change : l_KYTDialog::Change {
    static constexpr std::uint64_t State = 0x80;
  };

  void UnBuild() override;
  KYTDlgMenuItemData& GetRecord() { return _record; }

 protected:
  l_KYTDlgMenuItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind);

  void update(std::uint64_t forced) override;
  /// The `Build` of push, check and radio items. False when the item stays without entry.
  bool BuildEntry();
  l_KYTDlgMenu* FatherMenu() const;
  void TakeFathersLook();
  /// The native menu of the father, or null.
  HMENU FatherHmenu() const;
  /// The codes of a choice, in the menu and by the accelerator.
  static constexpr int kChosen = 0;
  static constexpr int kChosenByAccelerator = 1;

  /// The check mark of the entry, which a change of its text loses.
  virtual void ApplyState() {}
  void ShowMark(bool checked);
  /// The `Build` of check and radio items.
  void BuildMarkedEntry();
  /// Whether an event is a choice of the item. A highlight shows the item's help meanwhile.
  bool IsChoice(int code);
  /// Shows the "Help" text of the item in the status bar.
  void ShowHelp();
  /// Shows a replay's bubble naming the item by its way through the menus, over the main window.
  void ShowClickBubble() const;

 private:
  void ComposeDisplayText();
  void ApplySensitivity();

  KYTDlgMenuItemData _record;
};

/// A command.
class WEXLORN_API l_KYTDlgPushItem : public l_KYTDlgMenuItem {
 public:
  l_KYTDlgPushItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  static auto* GetMenuIActivateNotification() { return wexlorn::Pooled<KYTDlgMenuIActivateNotification>(); }

  void Build() override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;
};

/// An entry with two states, which a choice toggles.
class WEXLORN_API l_KYTDlgCheckItem : public l_KYTDlgMenuItem {
 public:
  l_KYTDlgCheckItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  static auto* GetChkIModifyNotification() { return wexlorn::Pooled<KYTDlgChkIModifyNotification>(); }

  unsigned GetState() const { return _state; }
  /// `KYTDlgCheck` checks, and anything else unchecks.
  void SetState(unsigned state, bool notify);

  void Build() override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;
  void ApplyState() override;

 private:
  unsigned _state = KYTDlgUncheck;
};

/// An entry of an exclusive group: the run of its brothers between separators.
class WEXLORN_API l_KYTDlgRadioItem : public l_KYTDlgMenuItem {
 public:
  l_KYTDlgRadioItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  static auto* GetRadIModifyNotification() { return wexlorn::Pooled<KYTDlgRadIModifyNotification>(); }

  unsigned GetState() const { return _state; }
  /// `KYTDlgCheck` checks the item and unchecks the others of its group.
  void SetState(unsigned state, bool notify);
  /// Checks the item as a choice of the user does.
  void select();

  bool IsCheckedRadio() const override { return _state == KYTDlgCheck; }
  void UncheckRadio(bool notify) override;

  void Build() override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;
  void ApplyState() override;

 private:
  void Check(bool notify);

  unsigned _state = KYTDlgUncheck;
};

/// A line between groups. It takes no control id.
class WEXLORN_API l_KYTDlgSeparatorItem : public l_KYTDlgMenuItem {
 public:
  l_KYTDlgSeparatorItem(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void Build() override;
  void UnBuild() override;

 protected:
  void update(std::uint64_t forced) override;
};
