#include "platform/wnd/CDialog.h"

#include <cstring>
#include <vector>

namespace {

std::vector<wchar_t> MakeTemplate(DWORD style, std::wstring_view caption) {
  constexpr std::size_t kNoMenuAndNoClass = 2;
  std::vector<wchar_t> words(sizeof(DLGTEMPLATE) / sizeof(wchar_t) + kNoMenuAndNoClass);
  DLGTEMPLATE header{};
  header.style = style;
  std::memcpy(words.data(), &header, sizeof header);
  words.insert(words.end(), caption.begin(), caption.end());
  words.push_back(L'\0');
  return words;
}

// The object has seen each message before the dialog class does. Declining WM_INITDIALOG leaves the focus alone.
INT_PTR CALLBACK Decline(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

}  // namespace

BOOL CDialog::CreateEmpty(DWORD style, std::wstring_view caption, HWND owner) {
  if (GetSafeHwnd()) return FALSE;
  const std::vector<wchar_t> words = MakeTemplate(style, caption);
  const CreationScope scope(*this);
  if (::CreateDialogIndirectParamW(AfxGetInstanceHandle(), reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                   Decline, 0)) {
    return TRUE;
  }
  // A dialog that ended while it was being made has been told, and may be gone.
  if (!scope.HasEnded()) OnCreateRefused();
  return FALSE;
}
