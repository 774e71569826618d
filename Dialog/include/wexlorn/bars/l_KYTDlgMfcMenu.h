#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CMenu.h"
#include "wexlorn/Api.h"

class l_KYTDlgMenu;

/// A native menu of the library, whose entries are all owner-drawn from their records (`KYTDlgMenuItemData`).
///
/// Measuring and drawing need only the record, so the windows that own menus hand every owner-drawn menu entry to
/// `MeasureEntry` and `DrawEntry`, whichever menu it lies in; an entry without a record of ours is left alone.
class WEXLORN_API l_KYTDlgMfcMenu : public CMenu {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcMenu, CMenu)

  explicit l_KYTDlgMfcMenu(l_KYTDlgMenu* owner);
  /// Frees the background brush that a menu bar was given, and destroys the menu.
  ~l_KYTDlgMfcMenu() override;

  /// The menu object of the library that holds `menu`, or null.
  static l_KYTDlgMfcMenu* FromHandle(HMENU menu);

  void MeasureItem(MEASUREITEMSTRUCT* item) override { MeasureEntry(*item); }
  void DrawItem(DRAWITEMSTRUCT* item) override { DrawEntry(*item); }
  /// Both answer false, and do nothing, for an entry that has no record of ours.
  static bool MeasureEntry(MEASUREITEMSTRUCT& item);
  static bool DrawEntry(DRAWITEMSTRUCT& item);

  /// The position of the entry whose mnemonic is `character`, or -1. With `skip`, the first entry and the last three,
  /// which a maximized MDI child puts into the menu bar, are passed over.
  int FindMnemonicItem(const KYTUnicodeString& character, bool skip) const;
  /// Answers WM_MENUCHAR for a menu of the library: execute the entry, or 0 when none has the mnemonic.
  static LRESULT OnMenuChar(wchar_t character, HMENU menu, bool skip);

  /// The title before the first tab, and the accelerator after it.
  static void SplitText(const KYTUnicodeString& displayText, KYTUnicodeString& title, KYTUnicodeString& accelerator);
  /// The margin of the entries: twice the display scale, rounded up.
  static int Margin();

 private:
  l_KYTDlgMenu* _owner;
};
