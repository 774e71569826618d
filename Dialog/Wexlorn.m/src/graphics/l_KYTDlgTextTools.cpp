#include "wexlorn/graphics/l_KYTDlgTextTools.h"

#include <string>

#include "wexlorn/core/l_KYTDialog.h"

unsigned l_KYTDlgTextTools::GetText(HWND window, KYTUnicodeString& text) {
  text = {};
  if (!window) return 0;
  const int length = GetWindowTextLengthW(window);
  std::wstring buffer(length, L'\0');
  buffer.resize(GetWindowTextW(window, buffer.data(), length + 1));
  text = buffer;
  return length;
}

void l_KYTDlgTextTools::SetFont(HWND window, DLG_FONT font) {
  const HFONT handle = l_KYTDialog::GetLibraryFont(font);
  if (window && handle) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(handle), FALSE);
}
