#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

/// The record behind one owner-drawn entry of the library's menus: what is measured and drawn. A menu item's or a
/// sub-menu's letter holds it; the native entry points at it, as its item data, only while the entry exists.
///
/// Every live record is known to the process, so that an item data value can be checked before it is read: an entry
/// of another menu draws nothing.
class WEXLORN_API KYTDlgMenuItemData {
 public:
  static constexpr std::uint32_t kMarker = 0xaa0df00d;

  KYTDlgMenuItemData();
  ~KYTDlgMenuItemData();
  KYTDlgMenuItemData(const KYTDlgMenuItemData&) = delete;
  KYTDlgMenuItemData& operator=(const KYTDlgMenuItemData&) = delete;

  /// The live record at `itemData`, with its icon sizes set; null for anything else.
  static KYTDlgMenuItemData* FromItemData(ULONG_PTR itemData);
  /// How many records are alive.
  static std::size_t GetCount();

  void SetText(const KYTUnicodeString& title);
  /// Takes the title, and draws it with its first "&" doubled, as a plain ampersand, and the mnemonic underlined.
  /// Returns what is drawn, to which an item adds its accelerator.
  std::wstring ShowTitle(const KYTUnicodeString& title, KYTUnicodeChar mnemonic);
  const wchar_t* GetText() const { return _text.data(); }
  std::uint32_t GetTextLength() const { return _length; }

  /// The title as drawn: its first "&" doubled, "&" before the mnemonic, and for an item a tab and its accelerator.
  KYTUnicodeString displayText;

  /// Either name may be empty. A normal icon without disabled one gets a grey copy of itself.
  void LoadIcons(const KYTUnicodeString& iconName, const KYTUnicodeString& disabledIconName);
  l_KYTDlgBitmap* GetImage(bool grayed) const { return grayed ? _disabledImage.Get() : _normalImage.Get(); }

  /// The images of the older image path, which belong to its cache: bitmaps with their masks, or PNG images.
  struct OlderImages {
    KBITMAP* normal = nullptr;
    KBITMAP* disabled = nullptr;
    KBITMAP* normalMask = nullptr;
    KBITMAP* disabledMask = nullptr;
    KBITMAP* normalPng = nullptr;
    KBITMAP* disabledPng = nullptr;
    int width = 0;
    int height = 0;
  };
  const OlderImages& GetOlderImages() const { return _older; }

  /// The icon column of the menu, which all its entries share.
  int* iconWidth = nullptr;
  int* iconHeight = nullptr;

  bool menuBar = false;
  bool separator = false;
  bool workBench = false;
  bool automaticMnemonic = false;

 private:
  std::uint32_t _marker = kMarker;
  std::uint32_t _length = 0;
  std::vector<wchar_t> _text{L'\0'};
  wexlorn::Ref<l_KYTDlgBitmap> _normalImage;
  wexlorn::Ref<l_KYTDlgBitmap> _disabledImage;
  OlderImages _older;

  void LoadOlderIcons(const KYTUnicodeString& iconName, const KYTUnicodeString& disabledIconName);
  /// An image read widens the icon column of the whole menu to hold it.
  void MakeRoomFor(int width, int height);
};
