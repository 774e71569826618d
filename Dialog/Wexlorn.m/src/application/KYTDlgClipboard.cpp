#include "wexlorn/application/KYTDlgClipboard.h"

#include <array>
#include <cstring>
#include <new>
#include <string_view>

#include "application/LockedBlock.h"
#include "platform/Win32.h"

#include <shlobj.h>
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/windows/KYTDlgWindow.h"

using wexlorn::LockedBlock;

namespace {

constexpr long kDone = 0;
constexpr long kBadArgument = static_cast<long>(0x80004005);
constexpr long kFailed = static_cast<long>(0x80004001);
constexpr std::size_t kTrailingZeros = 4;
constexpr int kLongestFormatName = 127;
constexpr wchar_t kDefaultTextFormat[] = L"CF_UNICODETEXT";

constexpr std::array<std::wstring_view, 17> kStandardNames = {
    L"CF_TEXT",        L"CF_BITMAP",      L"CF_METAFILEPICT", L"CF_SYLK",    L"CF_DIF",  L"CF_TIFF",
    L"CF_OEMTEXT",     L"CF_DIB",         L"CF_PALETTE",      L"CF_PENDATA", L"CF_RIFF", L"CF_WAVE",
    L"CF_UNICODETEXT", L"CF_ENHMETAFILE", L"CF_HDROP",        L"CF_LOCALE",  L"CF_DIBV5"};

HWND MainWindowHandle() {
  const l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication;
  const KYTDlgWindow* window = application ? application->GetMainWindow() : nullptr;
  return window ? static_cast<HWND>(window->GetWindowHandle()) : nullptr;
}

/// The clipboard, open with the main window as owner for the length of a scope.
class OpenClipboardScope {
 public:
  OpenClipboardScope() {
    const HWND owner = MainWindowHandle();
    _open = owner && OpenClipboard(owner);
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  ~OpenClipboardScope() {
    if (_open) CloseClipboard();
  }

  explicit operator bool() const { return _open; }

 private:
  bool _open = false;
};

KYTUnicodeString OrDefault(const KYTUnicodeString& format) {
  return format.IsEmpty() ? KYTUnicodeString(kDefaultTextFormat) : format;
}

}  // namespace

UINT wexlorn::ClipboardFormatOf(const KYTUnicodeString& name) {
  for (UINT number = 1; const std::wstring_view standard : kStandardNames) {
    if (name.Compare(KYTUnicodeString(std::wstring(standard))) > 0) return number;
    ++number;
  }
  return RegisterClipboardFormatW(name.c_str());
}

bool wexlorn::ClipboardFormatName(UINT format, KYTUnicodeString& name) {
  if (format >= 1 && format <= kStandardNames.size()) {
    name = std::wstring(kStandardNames[format - 1]);
    return true;
  }
  std::array<wchar_t, kLongestFormatName + 1> buffer{};
  // A name of one character is not taken.
  if (GetClipboardFormatNameW(format, buffer.data(), static_cast<int>(buffer.size())) != 1) name = buffer.data();
  return !name.IsEmpty();
}

long KYTDlgClipboard::ClearClipboard() {
  const OpenClipboardScope clipboard;
  return clipboard && EmptyClipboard() ? kDone : kFailed;
}

long KYTDlgClipboard::GetAvailableFormats(KYTListValKYTUnicodeString& names) {
  const OpenClipboardScope clipboard;
  if (!clipboard) return kFailed;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (KYTUnicodeString name; wexlorn::ClipboardFormatName(format, name)) names.Append(name);
  }
  return kDone;
}

long KYTDlgClipboard::GetDataFromClipboard(unsigned char*& data, unsigned int& size, const KYTUnicodeString& format) {
  if (!The_l_KYTInteractiveApplication) return kFailed;
  const UINT number = wexlorn::ClipboardFormatOf(format);
  if (!IsClipboardFormatAvailable(number)) return kFailed;
  const OpenClipboardScope clipboard;
  if (!clipboard) return kFailed;
  const LockedBlock block(GetClipboardData(number));
  if (!block.Data()) return kFailed;

  const std::size_t bytes = block.Size();
  auto* copy = static_cast<unsigned char*>(::operator new(bytes + kTrailingZeros));
  std::memcpy(copy, block.Data(), bytes);
  std::memset(copy + bytes, 0, kTrailingZeros);
  data = copy;
  size = static_cast<unsigned int>(bytes);
  return kDone;
}

long KYTDlgClipboard::GetStringFromClipboard(KYTUnicodeString& text, const KYTUnicodeString& format) {
  unsigned char* data = nullptr;
  unsigned int size = 0;
  if (const long result = GetDataFromClipboard(data, size, OrDefault(format)); result != kDone) return result;
  // The trailing zeros end a text that has no null character of its own.
  text = reinterpret_cast<const wchar_t*>(data);
  ::operator delete(data);
  return kDone;
}

long KYTDlgClipboard::PutDataToClipboard(const unsigned char* data, unsigned int size, const KYTUnicodeString& format) {
  if (!data || size == 0) return kBadArgument;
  if (!The_l_KYTInteractiveApplication) return kFailed;
  const UINT number = wexlorn::ClipboardFormatOf(format);
  const OpenClipboardScope clipboard;
  if (!clipboard) return kFailed;

  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  {
    const LockedBlock locked(block);
    if (!locked.Data()) {
      if (block) GlobalFree(block);
      return kFailed;
    }
    std::memcpy(locked.Data(), data, size);
  }
  // The clipboard owns the block once it took it.
  if (SetClipboardData(number, block)) return kDone;
  GlobalFree(block);
  return kFailed;
}

long KYTDlgClipboard::PutStringToClipboard(const KYTUnicodeString& text, const KYTUnicodeString& format) {
  const std::size_t bytes = (static_cast<std::size_t>(text.GetLengthInChar()) + 1) * sizeof(wchar_t);
  return PutDataToClipboard(reinterpret_cast<const unsigned char*>(text.c_str()), static_cast<unsigned int>(bytes),
                            OrDefault(format));
}

int KYTPutFilePathsIntoClipBoard(const KYTListValKYTUnicodeString& paths) {
  if (paths.IsEmpty()) return 1;
  std::size_t characters = 0;
  for (const KYTUnicodeString& path : paths) characters += static_cast<std::size_t>(path.GetLengthInChar()) + 1;

  // The list of paths follows the header, and an empty path ends it.
  const HGLOBAL block =
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, sizeof(DROPFILES) + (characters + 1) * sizeof(wchar_t));
  if (!block) return 1;
  {
    const LockedBlock locked(block);
    if (!locked.Data()) {
      GlobalFree(block);
      return 1;
    }
    auto* header = static_cast<DROPFILES*>(locked.Data());
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* text = reinterpret_cast<wchar_t*>(header + 1);
    for (const KYTUnicodeString& path : paths) {
      std::wmemcpy(text, path.c_str(), path.GetLengthInChar());
      text += path.GetLengthInChar() + 1;
    }
  }
  // Another program may hold the clipboard, and the caller is told so. Emptied without an owner, the clipboard
  // would refuse the data on Windows.
  if (!OpenClipboard(MainWindowHandle())) {
    GlobalFree(block);
    return 1;
  }
  EmptyClipboard();
  const bool put = SetClipboardData(CF_HDROP, block) != nullptr;
  if (!put) GlobalFree(block);
  CloseClipboard();
  return put ? 0 : 1;
}
