#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgMenuItemData.h"
#include "wexlorn/core/l_KYTDialog.h"

class l_KYTDlgMfcMenu;
class l_KYTDlgSubMenu;

/// The base of the letters of menus: a menu bar, a sub-menu or a contextual menu, whose children are the entries of
/// one native menu in child order. The help sub-menu of a bar is kept last.
class WEXLORN_API l_KYTDlgMenu : public l_KYTDialog {
 public:
  ~l_KYTDlgMenu() override;

  /// The native menu object; with `create`, it first gets a new empty menu. Null when the letter has none.
  l_KYTDlgMfcMenu* GetMenu(bool create = false);
  HMENU GetHmenu() const;
  void* GetWindowHandle() const override { return GetHmenu(); }

  void IncMenuItemCount() { ++_itemCount; }
  unsigned GetMenuItemCount() const { return _itemCount; }
  /// The native entries of the menu are deleted and made again at the next update.
  void RequestUpdateContents() override;
  void EnableNativeItem(unsigned id, bool enabled) override;
  /// Gives a mnemonic to each entry that has none of its own: the first character of its title that no sibling uses.
  void SetDefaultMnemonics();
  /// Japanese, Chinese and Korean interfaces draw chosen mnemonics without underline.
  static bool BrumoUIInFarEastLanguage();
  /// Whether the popup flag asks for a popup menu.
  bool IsPopup() const { return _popup; }

  /// The icon column, which the entries' records share and raise.
  int* IconWidth() { return &_iconWidth; }
  int* IconHeight() { return &_iconHeight; }
  /// The entries that a maximized MDI child puts in front of a menu bar's own.
  virtual int GetPositionOffset() const { return 0; }
  /// The first sub-menu among the entries that is kept last as the help menu; null when there is none.
  l_KYTDlgSubMenu* GetHelpSubMenu() const;

  void DeleteCWnd() override;

 protected:
  l_KYTDlgMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind);

  void update(std::uint64_t forced) override;
  /// Builds the children into the native menu.
  void BuildChildren();
  /// A contextual menu lends the shared popup to its entries, and takes it back.
  void BorrowMenu(l_KYTDlgMfcMenu* menu) { _nativeMenu = menu; }
  void ResetMenuItemCount() { _itemCount = 0; }
  void SetPopupFlag() { _popup = true; }

 private:
  void RebuildContents();
  l_KYTDlgSubMenu* FindHelpSubMenu() const;

  int _iconWidth;
  int _iconHeight;
  unsigned _itemCount = 0;
  std::unique_ptr<l_KYTDlgMfcMenu> _ownMenu;
  l_KYTDlgMfcMenu* _nativeMenu = nullptr;
  bool _popup = false;
  /// While the entries are built one after another, the help sub-menu among them, looked for once: each entry asks
  /// for it, and a bar of many menus would otherwise look over all of them for each.
  std::optional<l_KYTDlgSubMenu*> _helpWhileBuilding;
};

/// The letter of a window's menu bar. It tells its window at once, which shows it once it is built.
class WEXLORN_API l_KYTDlgBarMenu : public l_KYTDlgMenu {
 public:
  l_KYTDlgBarMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void Build() override;
  void Destroy(bool deleteIt) override;
  /// Also takes the menu off the window that shows it.
  void DeleteCWnd() override;
  int GetPositionOffset() const override;

 protected:
  void update(std::uint64_t forced) override;
};

/// The letter of a sub-menu: an entry of its father's menu that opens a menu of its own.
class WEXLORN_API l_KYTDlgSubMenu : public l_KYTDlgMenu {
 public:
  l_KYTDlgSubMenu(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);

  void Build() override;
  void UnBuild() override;
  void SetPopup() { SetPopupFlag(); }
  /// Where the sub-menu's entry lies in the father's native menu, as the native menu says once both exist.
  int GetMenuPosition() const;
  KYTDlgMenuItemData& GetRecord() { return _record; }
  bool IsHelpMenu() const { return HasStyle(KYTDlgMnuHelp); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMenu* FatherMenu() const;
  void ComposeDisplayText();
  /// The help menu among the brothers, when this is not it.
  l_KYTDlgSubMenu* GetHelpBrother() const;
  void AddEntryToFather();

  int _position = 0;
  KYTDlgMenuItemData _record;
};
