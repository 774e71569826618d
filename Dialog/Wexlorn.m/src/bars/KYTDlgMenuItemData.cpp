#include "wexlorn/bars/KYTDlgMenuItemData.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"

namespace {

// A set, and not a list: menus of thousands of entries are built and torn down, and each record checks in and out.
std::unordered_set<const KYTDlgMenuItemData*>& LiveRecords() {
  static std::unordered_set<const KYTDlgMenuItemData*> records;
  return records;
}

}  // namespace

KYTDlgMenuItemData::KYTDlgMenuItemData() {
  LiveRecords().insert(this);
}

KYTDlgMenuItemData::~KYTDlgMenuItemData() {
  LiveRecords().erase(this);
}

KYTDlgMenuItemData* KYTDlgMenuItemData::FromItemData(ULONG_PTR itemData) {
  auto* record = reinterpret_cast<KYTDlgMenuItemData*>(itemData);
  if (!record || !LiveRecords().contains(record)) return nullptr;
  return record->iconWidth && record->iconHeight ? record : nullptr;
}

std::size_t KYTDlgMenuItemData::GetCount() {
  return LiveRecords().size();
}

void KYTDlgMenuItemData::SetText(const KYTUnicodeString& title) {
  const std::wstring_view text = title.View();
  _length = static_cast<std::uint32_t>(text.size());
  _text.assign(text.begin(), text.end());
  _text.push_back(L'\0');
}

std::wstring KYTDlgMenuItemData::ShowTitle(const KYTUnicodeString& title, KYTUnicodeChar mnemonic) {
  SetText(title);
  std::wstring shown(title.View());
  if (const std::size_t mark = shown.find(L'&'); mark != std::wstring::npos) shown.insert(mark, 1, L'&');
  // The mnemonic is marked at every change of the text, so that a new title keeps it.
  if (const wchar_t character = mnemonic.ConvertToWChar(); character != 0) {
    if (const std::size_t at = shown.find(character); at != std::wstring::npos) shown.insert(at, 1, L'&');
  }
  displayText = KYTUnicodeString(shown);
  return shown;
}

void KYTDlgMenuItemData::LoadIcons(const KYTUnicodeString& iconName, const KYTUnicodeString& disabledIconName) {
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return LoadOlderIcons(iconName, disabledIconName);
  _normalImage.Reset();
  _disabledImage.Reset();
  if (!disabledIconName.IsEmpty()) {
    _disabledImage = wexlorn::Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(disabledIconName));
  }
  if (iconName.IsEmpty()) return;
  _normalImage = wexlorn::Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(iconName));
  if (!_disabledImage) {
    _disabledImage =
        wexlorn::Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(iconName, BITMAP_STYLE_DISABLED));
  }
}

void KYTDlgMenuItemData::LoadOlderIcons(const KYTUnicodeString& iconName, const KYTUnicodeString& disabledIconName) {
  if (!l_KYTDialog::GetApplication() || iconName.IsEmpty()) return;
  _older = {};
  const KYTString name(iconName.ConvertToUTF8());
  int width = 0;
  int height = 0;
  if (l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(name)) {
    l_KYTDlgPng::ReadPng(name, &_older.normalPng, nullptr, nullptr, &_older.disabledPng, width, height);
    MakeRoomFor(width, height);
    return;
  }
  const DlgRGB background = DlgRGB::From(l_KYTInteractiveApplication::GetIconBackgroundColor());
  const wexlorn::UniqueScreenDC dc(GetDC(nullptr));
  if (!disabledIconName.IsEmpty()) {
    l_KYTDlgBmp::ReadBmp(KYTString(disabledIconName.ConvertToUTF8()), dc, &_older.disabled, nullptr, nullptr,
                         &_older.disabledMask, nullptr, &background, nullptr, width, height);
    MakeRoomFor(width, height);
  }
  // Without a disabled icon of its own, the reader derives one from the normal icon.
  l_KYTDlgBmp::ReadBmp(name, dc, &_older.normal, nullptr, _older.disabled ? nullptr : &_older.disabled,
                       &_older.normalMask, _older.disabledMask ? nullptr : &_older.disabledMask, &background, nullptr,
                       width, height);
  MakeRoomFor(width, height);
  if (!_older.disabledMask) _older.disabledMask = _older.normalMask;
}

void KYTDlgMenuItemData::MakeRoomFor(int width, int height) {
  constexpr int kGap = 3;
  if (width <= 0 || height <= 0) return;
  _older.width = width;
  _older.height = height;
  if (iconWidth) *iconWidth = std::max(*iconWidth, width + kGap);
  if (iconHeight) *iconHeight = std::max(*iconHeight, height);
}
