#include "wexlorn/bars/KYTDlgMenuItemData.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"

namespace {

/// The addresses of the live records, in one array probed in order from a slot that the address picks. Menus of
/// thousands of entries are built and torn down, and each record checks in and out: a set of linked nodes would take a
/// heap block for each and, with the records spread over the heap, miss the cache at every check.
class RecordSet {
 public:
  void Insert(const KYTDlgMenuItemData* record) {
    if (2 * (_count + 1) > _slots.size()) Grow();
    std::size_t slot = Home(record);
    while (_slots[slot] && _slots[slot] != record) slot = Next(slot);
    if (!_slots[slot]) ++_count;
    _slots[slot] = record;
  }

  // The records after the gap that would no longer be found past it move back into it.
  void Erase(const KYTDlgMenuItemData* record) {
    std::size_t gap = Find(record);
    if (gap == kNone) return;
    _slots[gap] = nullptr;
    --_count;
    for (std::size_t slot = Next(gap); _slots[slot]; slot = Next(slot)) {
      const std::size_t home = Home(_slots[slot]);
      const bool reachesGap = gap <= slot ? home <= gap || home > slot : home <= gap && home > slot;
      if (reachesGap) {
        _slots[gap] = std::exchange(_slots[slot], nullptr);
        gap = slot;
      }
    }
  }

  bool Contains(const KYTDlgMenuItemData* record) const { return Find(record) != kNone; }
  std::size_t Size() const { return _count; }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  static constexpr std::size_t kFirstSize = 64;

  std::size_t Find(const KYTDlgMenuItemData* record) const {
    if (!record || _slots.empty()) return kNone;
    for (std::size_t slot = Home(record); _slots[slot]; slot = Next(slot)) {
      if (_slots[slot] == record) return slot;
    }
    return kNone;
  }

  // Records lie at least 16 bytes apart, and the multiplication spreads the bits above those over the slots.
  std::size_t Home(const KYTDlgMenuItemData* record) const {
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;
    const std::uint64_t spread = (reinterpret_cast<std::uintptr_t>(record) >> 4) * kSpread;
    return static_cast<std::size_t>(spread >> _shift);
  }

  std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

  void Grow() {
    const std::vector<const KYTDlgMenuItemData*> old = std::exchange(_slots, {});
    _slots.resize(old.empty() ? kFirstSize : 2 * old.size());
    _shift = 64 - std::countr_zero(_slots.size());
    _count = 0;
    for (const KYTDlgMenuItemData* record : old) {
      if (record) Insert(record);
    }
  }

  std::vector<const KYTDlgMenuItemData*> _slots;  ///< A power of two of them, at most half full; null where free.
  std::size_t _count = 0;
  int _shift = 64;
};

RecordSet& LiveRecords() {
  static RecordSet records;
  return records;
}

}  // namespace

KYTDlgMenuItemData::KYTDlgMenuItemData() {
  LiveRecords().Insert(this);
}

KYTDlgMenuItemData::~KYTDlgMenuItemData() {
  LiveRecords().Erase(this);
}

KYTDlgMenuItemData* KYTDlgMenuItemData::FromItemData(ULONG_PTR itemData) {
  auto* record = reinterpret_cast<KYTDlgMenuItemData*>(itemData);
  if (!record || !LiveRecords().Contains(record)) return nullptr;
  return record->iconWidth && record->iconHeight ? record : nullptr;
}

std::size_t KYTDlgMenuItemData::GetCount() {
  return LiveRecords().Size();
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
