#pragma once

// What a test reads of a shown menu.

#include <string>
#include <vector>

#include "platform/Win32.h"
#include "wexlorn/bars/KYTDlgMenuItemData.h"

namespace wexlorn::test {

/// What each entry of a native menu draws: its display text, or "-" for a separator.
inline std::vector<std::wstring> EntriesOf(HMENU menu) {
  std::vector<std::wstring> entries;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    const KYTDlgMenuItemData* record = KYTDlgMenuItemData::FromItemData(info.dwItemData);
    entries.emplace_back(!record ? L"?" : record->separator ? L"-" : std::wstring(record->displayText.View()));
  }
  return entries;
}

/// Whether the thread is tracking a menu.
inline bool InMenu() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(0, &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

}  // namespace wexlorn::test
