#pragma once

#include <memory>

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"

#include <objidl.h>

class l_KYTDlgDragDataObject;

/// The data of a drag, by clipboard format name: the names of `KYTDlgClipboard`. Made empty, it gathers what the
/// application offers to its next drag (`GetDataObject` gives it to `StartDrag`); made around a data object, it reads
/// the data of a drop, and may hand data back to its source. Copies share one data.
///
/// Each operation answers 0 on success, E_FAIL (0x80004005) for bad arguments and E_NOTIMPL (0x80004001) when OLE
/// fails or the data is not there. A buffer that a getter returns belongs to the caller, who frees it with
/// `operator delete`.
class WEXLORN_API KYTDlgDragDataObject {
 public:
  KYTDlgDragDataObject();
  /// Takes no reference: the object has to live as long as this one is used.
  explicit KYTDlgDragDataObject(IDataObject* data);
  KYTDlgDragDataObject(const KYTDlgDragDataObject& other);
  KYTDlgDragDataObject& operator=(const KYTDlgDragDataObject& other);
  ~KYTDlgDragDataObject();

  /// Always E_NOTIMPL: data once offered stays.
  long ClearDragData();
  /// Replaces the list by the names of the formats offered.
  long GetAvailableFormats(KYTListValKYTUnicodeString& names);
  /// No reference is added.
  IDataObject* GetDataObject();
  /// A copy of the data in that format, followed by four zero bytes that `size` does not count.
  long GetDragData(unsigned char*& data, unsigned int& size, const KYTUnicodeString& format);
  /// The data read as UTF-16 text up to its first null character. No format means "CF_UNICODETEXT".
  long GetDragString(KYTUnicodeString& text, const KYTUnicodeString& format = KYTUnicodeString());
  /// Offers a copy of the bytes in that format.
  long PutDragData(const unsigned char* data, unsigned int size, const KYTUnicodeString& format);
  /// The text with its terminating null character, in UTF-16. No format means "CF_UNICODETEXT".
  long PutDragString(const KYTUnicodeString& text, const KYTUnicodeString& format = KYTUnicodeString());

 private:
  std::shared_ptr<l_KYTDlgDragDataObject> _letter;
};

/// The text of a drag: CF_UNICODETEXT, else CF_TEXT. S_OK, or E_FAIL when it offers neither.
WEXLORN_API HRESULT KYTGetStringFromDataObject(IDataObject* data, KYTUnicodeString& text);
/// Replaces the list by the paths of the shell list of files that the drag offers, and answers their number.
WEXLORN_API int KYTGetFilesFromDataObject(IDataObject* data, KYTListValKYTUnicodeString& files);
/// "CF_TEXT" to "CF_MAX" for the numbers 1 to 18, and Registered "HTML Format" for that format, with status 0;
/// else "" with status 2.
WEXLORN_API const char* ClipboardFormatToString(unsigned short format, int& status);
