#pragma once

#include <string>

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"

class l_KYTDlgWindow;

namespace wexlorn {

/// The title of a top-level window as the host set it, shown with the DPI suffix that the high-DPI settings ask for.
/// The suffix is never part of what the window answers to WM_GETTEXT.
class WEXLORN_API WindowTitle {
 public:
  /// " [ System DPI: ... ]" for `window` of `letter`; empty when the settings ask for none or there is no letter.
  static std::wstring SuffixFor(HWND window, const l_KYTDlgWindow* letter);

  void Set(const wchar_t* text) { _title = text ? text : L""; }
  const std::wstring& Get() const { return _title; }
  /// Whether the suffix shown differs from the one due now, after a move to another monitor.
  bool IsStale(HWND window, const l_KYTDlgWindow* letter) const { return SuffixFor(window, letter) != _shownSuffix; }
  /// The text to give to the default window procedure.
  std::wstring Shown(HWND window, const l_KYTDlgWindow* letter);
  /// WM_GETTEXT: as much of the title as fits, with its terminator.
  LRESULT CopyTo(wchar_t* buffer, std::size_t capacity) const;

 private:
  std::wstring _title;
  std::wstring _shownSuffix;
};

/// Prints what a window hears of a DPI change, under the name of its class.
WEXLORN_API void TraceDpiMessage(const char* className, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wexlorn
