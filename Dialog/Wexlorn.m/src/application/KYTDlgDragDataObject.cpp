#include "wexlorn/application/KYTDlgDragDataObject.h"

#include <ole2.h>
#include <shlobj.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "application/DragData.h"
#include "application/LockedBlock.h"
#include "core/LoadTime.h"
#include "platform/introspection/WatcherMode.h"
#include "platform/wnd/COleDataObject.h"
#include "platform/wnd/COleDataSource.h"
#include "platform/wnd/ComPtr.h"
#include "wexlorn/application/KYTDlgClipboard.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

using namespace wexlorn;

namespace {

constexpr long kDone = 0;
constexpr long kBadArgument = static_cast<long>(0x80004005);
constexpr long kFailed = static_cast<long>(0x80004001);
constexpr std::size_t kTrailingZeros = 4;
constexpr wchar_t kDefaultTextFormat[] = L"CF_UNICODETEXT";
constexpr LONG kAllOfTheData = -1;

constexpr std::array<const char*, 18> kFormatNames = {
    "CF_TEXT",        "CF_BITMAP",      "CF_METAFILEPICT", "CF_SYLK",    "CF_DIF",   "CF_TIFF",
    "CF_OEMTEXT",     "CF_DIB",         "CF_PALETTE",      "CF_PENDATA", "CF_RIFF",  "CF_WAVE",
    "CF_UNICODETEXT", "CF_ENHMETAFILE", "CF_HDROP",        "CF_LOCALE",  "CF_DIBV5", "CF_MAX"};

KYTUnicodeString OrDefault(const KYTUnicodeString& format) {
  return format.IsEmpty() ? KYTUnicodeString(kDefaultTextFormat) : format;
}

template <typename Character>
std::basic_string_view<Character> TextIn(std::span<const std::byte> bytes) {
  const std::basic_string_view<Character> all(reinterpret_cast<const Character*>(bytes.data()),
                                              bytes.size() / sizeof(Character));
  return all.substr(0, all.find(Character()));
}

std::wstring FromCodePage(std::string_view text, UINT codePage = CP_ACP) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

/// The names of a shell list of files, which follow each other from an offset, each ended by a null character.
template <typename Character>
std::vector<std::wstring> NamesIn(std::span<const std::byte> list) {
  std::vector<std::wstring> names;
  for (auto rest = list; !rest.empty();) {
    const auto name = TextIn<Character>(rest);
    if (name.empty()) break;
    if constexpr (std::is_same_v<Character, wchar_t>) {
      names.emplace_back(name);
    } else {
      names.push_back(FromCodePage(name));
    }
    rest = rest.subspan(std::min(rest.size(), (name.size() + 1) * sizeof(Character)));
  }
  return names;
}

FORMATETC GlobalMemoryOf(UINT format) {
  return {static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, kAllOfTheData, TYMED_HGLOBAL};
}

/// A new movable block with a copy of the bytes; null when it cannot be made.
UniqueGlobal BlockOf(const unsigned char* data, unsigned int size) {
  UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, size));
  const LockedBlock locked(block);
  if (!locked.Data()) return {};
  std::memcpy(locked.Data(), data, size);
  return block;
}

}  // namespace

std::wstring wexlorn::WideTextOf(HGLOBAL block) {
  const LockedBlock locked(block);
  return std::wstring(TextIn<wchar_t>(locked.Bytes()));
}

std::wstring wexlorn::NarrowTextOf(HGLOBAL block) {
  const LockedBlock locked(block);
  return FromCodePage(TextIn<char>(locked.Bytes()));
}

std::vector<std::wstring> wexlorn::FileListOf(HGLOBAL block) {
  const LockedBlock locked(block);
  const std::span<const std::byte> bytes = locked.Bytes();
  if (bytes.size() < sizeof(DROPFILES)) return {};
  DROPFILES header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.pFiles < sizeof header || header.pFiles > bytes.size()) return {};
  const std::span<const std::byte> list = bytes.subspan(header.pFiles);
  return header.fWide ? NamesIn<wchar_t>(list) : NamesIn<char>(list);
}

/// The data of a drag, received or offered: never both.
class l_KYTDlgDragDataObject {
 public:
  l_KYTDlgDragDataObject() : _offered(std::make_unique<COleDataSource>()) {}
  explicit l_KYTDlgDragDataObject(IDataObject* received) : _received(received) {}

  IDataObject* GetDataObject() const { return _received ? _received : _offered ? _offered->GetInterface() : nullptr; }

  UniqueGlobal Get(const KYTUnicodeString& format) const {
    return COleDataObject(GetDataObject()).GetGlobalData(static_cast<CLIPFORMAT>(ClipboardFormatOf(format)));
  }

  long Put(UniqueGlobal block, const KYTUnicodeString& format) {
    const UINT number = ClipboardFormatOf(format);
    if (!block || number == 0) return kFailed;
    if (_offered) {
      _offered->CacheGlobalData(static_cast<CLIPFORMAT>(number), block.Release());
      return kDone;
    }
    // The receiver copies what it keeps, so the block stays ours.
    FORMATETC request = GlobalMemoryOf(number);
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    return _received && SUCCEEDED(_received->SetData(&request, &medium, FALSE)) ? kDone : kFailed;
  }

 private:
  IDataObject* _received = nullptr;
  std::unique_ptr<COleDataSource> _offered;
};

KYTDlgDragDataObject::KYTDlgDragDataObject() : _letter(std::make_shared<l_KYTDlgDragDataObject>()) {}

KYTDlgDragDataObject::KYTDlgDragDataObject(IDataObject* data)
    : _letter(std::make_shared<l_KYTDlgDragDataObject>(data)) {}

KYTDlgDragDataObject::KYTDlgDragDataObject(const KYTDlgDragDataObject& other) = default;

KYTDlgDragDataObject& KYTDlgDragDataObject::operator=(const KYTDlgDragDataObject& other) = default;

KYTDlgDragDataObject::~KYTDlgDragDataObject() = default;

long KYTDlgDragDataObject::ClearDragData() {
  return _letter ? kFailed : kBadArgument;
}

long KYTDlgDragDataObject::GetAvailableFormats(KYTListValKYTUnicodeString& names) {
  names.RemoveAll();
  IDataObject* data = GetDataObject();
  ComPtr<IEnumFORMATETC> formats;
  if (!data || FAILED(data->EnumFormatEtc(DATADIR_GET, formats.Put())) || !formats) return kBadArgument;
  for (FORMATETC format; formats->Next(1, &format, nullptr) == S_OK;) {
    if (format.ptd) CoTaskMemFree(format.ptd);
    if (KYTUnicodeString name; ClipboardFormatName(format.cfFormat, name)) names.Append(name);
  }
  return kDone;
}

IDataObject* KYTDlgDragDataObject::GetDataObject() {
  return _letter ? _letter->GetDataObject() : nullptr;
}

long KYTDlgDragDataObject::GetDragData(unsigned char*& data, unsigned int& size, const KYTUnicodeString& format) {
  if (!_letter) return kBadArgument;
  const UniqueGlobal block = _letter->Get(format);
  const LockedBlock locked(block);
  if (!locked.Data()) return kFailed;
  const std::span<const std::byte> bytes = locked.Bytes();
  auto* copy = static_cast<unsigned char*>(::operator new(bytes.size() + kTrailingZeros));
  std::memcpy(copy, bytes.data(), bytes.size());
  std::memset(copy + bytes.size(), 0, kTrailingZeros);
  data = copy;
  size = static_cast<unsigned int>(bytes.size());
  return kDone;
}

long KYTDlgDragDataObject::GetDragString(KYTUnicodeString& text, const KYTUnicodeString& format) {
  if (!_letter) return kBadArgument;
  const UniqueGlobal block = _letter->Get(OrDefault(format));
  const LockedBlock locked(block);
  if (!locked.Data()) return kFailed;
  text = std::wstring(TextIn<wchar_t>(locked.Bytes()));
  return kDone;
}

long KYTDlgDragDataObject::PutDragData(const unsigned char* data, unsigned int size, const KYTUnicodeString& format) {
  if (!_letter || !data || size == 0) return kBadArgument;
  return _letter->Put(BlockOf(data, size), format);
}

long KYTDlgDragDataObject::PutDragString(const KYTUnicodeString& text, const KYTUnicodeString& format) {
  const std::size_t bytes = (static_cast<std::size_t>(text.GetLengthInChar()) + 1) * sizeof(wchar_t);
  return PutDragData(reinterpret_cast<const unsigned char*>(text.c_str()), static_cast<unsigned int>(bytes),
                     OrDefault(format));
}

HRESULT KYTGetStringFromDataObject(IDataObject* data, KYTUnicodeString& text) {
  text = KYTUnicodeString();
  HRESULT result = E_FAIL;
  const COleDataObject offered(data);
  if (const UniqueGlobal wide = offered.GetGlobalData(CF_UNICODETEXT)) {
    const LockedBlock locked(wide);
    if (locked.Data()) text = std::wstring(TextIn<wchar_t>(locked.Bytes()));
    result = locked.Data() ? S_OK : E_FAIL;
  } else if (const UniqueGlobal narrow = offered.GetGlobalData(CF_TEXT)) {
    text = NarrowTextOf(narrow);
    result = S_OK;
  }
  // A drag that the external watcher runs carries its text beside the data.
  const COleDataObject* watched = isR5M() && text.IsEmpty() ? KYTDlgR5MWatcherObject::GetR5MDragObject() : nullptr;
  if (data && watched && watched->GetInterface() == data) {
    text = KYTDlgR5MWatcherObject::GetDragString();
    result = S_OK;
  }
  return result;
}

int KYTGetFilesFromDataObject(IDataObject* data, KYTListValKYTUnicodeString& files) {
  files.RemoveAll();
  const UniqueGlobal list = COleDataObject(data).GetGlobalData(CF_HDROP);
  if (!list) return 0;
  for (const std::wstring& path : FileListOf(list)) files.Append(path);
  return files.Size();
}

const char* ClipboardFormatToString(unsigned short format, int& status) {
  constexpr int kKnown = 0;
  constexpr int kUnknown = 2;
  status = kKnown;
  if (format == AtLoad().htmlClipboardFormat) return "Registered \"HTML Format\"";
  if (format >= 1 && format <= kFormatNames.size()) return kFormatNames[format - 1];
  status = kUnknown;
  return "";
}
