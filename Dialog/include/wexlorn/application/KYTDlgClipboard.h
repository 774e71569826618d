#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"

/// The Windows clipboard, by format name: "CF_TEXT" to "CF_DIBV5" for the standard formats, and any other name for a
/// format registered on first use. The main window owns the clipboard while it is open, so nothing works before the
/// first window exists.
///
/// Each answers 0 on success, E_FAIL (0x80004005) for bad arguments and E_NOTIMPL (0x80004001) for any failure of the
/// clipboard. A buffer that a getter returns belongs to the caller, who frees it with `operator delete`.
class WEXLORN_API KYTDlgClipboard {
 public:
  KYTDlgClipboard() = delete;

  static long ClearClipboard();
  /// Appends the names of the formats that the clipboard holds.
  static long GetAvailableFormats(KYTListValKYTUnicodeString& names);
  /// The block of one format, followed by four zero bytes that `size` does not count.
  static long GetDataFromClipboard(unsigned char*& data, unsigned int& size, const KYTUnicodeString& format);
  /// Reads the block as text up to its first null character, whatever the format. No format means "CF_UNICODETEXT".
  static long GetStringFromClipboard(KYTUnicodeString& text, const KYTUnicodeString& format = KYTUnicodeString());
  /// Adds a format to what the clipboard holds; call `ClearClipboard` first to replace it.
  static long PutDataToClipboard(const unsigned char* data, unsigned int size, const KYTUnicodeString& format);
  /// The text with its terminating null character, in UTF-16.
  static long PutStringToClipboard(const KYTUnicodeString& text, const KYTUnicodeString& format = KYTUnicodeString());
};

/// Replaces the clipboard's contents by a shell list of files. 0 when done, 1 for an empty list, a lack of memory or a
/// clipboard that another window holds open.
WEXLORN_API int KYTPutFilePathsIntoClipBoard(const KYTListValKYTUnicodeString& paths);

namespace wexlorn {

/// The number of a clipboard format: a standard name, or else the name registered. 0 when it cannot be registered.
WEXLORN_API UINT ClipboardFormatOf(const KYTUnicodeString& name);
/// The name of a clipboard format number; false when it has none.
WEXLORN_API bool ClipboardFormatName(UINT format, KYTUnicodeString& name);

}  // namespace wexlorn
