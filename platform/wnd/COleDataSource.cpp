/*
 * Serves blocks of global memory to OLE as a data object. COleDataSource normalises the formats
 * and forwards to a reference-counted Offer, which holds the entries. Blocks enter through Cache,
 * whether from the application or handed back by a receiver through SetData, and GetData gives out
 * copies, so a receiver can free its block without harm to the entry.
 */
#include "platform/wnd/COleDataSource.h"

#include <ole2.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "platform/wnd/ComObject.h"
#include "platform/wnd/UniqueHandle.h"

using wexlorn::UniqueGlobal;

namespace {

constexpr LONG kAllOfTheData = -1;

// The medium is left out because QueryGetData checks it apart, to tell a wrong medium from an
// unknown format.
bool IsSameFormat(const FORMATETC& offered, const FORMATETC& asked) {
  return offered.cfFormat == asked.cfFormat && offered.dwAspect == asked.dwAspect && offered.lindex == asked.lindex;
}

/// Naming no format has the block copied as plain bytes.
HGLOBAL CopyOf(HGLOBAL block) {
  return ::OleDuplicateData(block, 0, GMEM_MOVEABLE);
}

}  // namespace

/// OLE's side of the source. It owns the blocks, since OLE and the receivers may hold it after the source is gone.
class COleDataSource::Offer final : public wexlorn::ComObject<IDataObject> {
 public:
  // Takes ownership of the block. Reusing a matching entry keeps the formats in the list distinct,
  // so Find has one possible answer.
  void Cache(const FORMATETC& format, HGLOBAL block) {
    Entry* entry = Find(format);
    if (!entry) entry = &_entries.emplace_back(Entry{format, UniqueGlobal()});
    entry->block.Reset(block);
  }

  void Empty() { _entries.clear(); }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    *medium = {};
    // Success here means that Find below returns an entry, so its result is used without a null
    // check.
    const HRESULT offered = QueryGetData(format);
    if (offered != S_OK) return offered;
    const HGLOBAL copy = CopyOf(Find(*format)->block);
    if (!copy) return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = copy;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    if (!format) return E_INVALIDARG;
    if (!Find(*format)) return DV_E_FORMATETC;
    // The medium is a set of bits: a request for TYMED_HGLOBAL | TYMED_ISTREAM (1 | 4) passes,
    // TYMED_ISTREAM alone gets DV_E_TYMED.
    return format->tymed & TYMED_HGLOBAL ? S_OK : DV_E_TYMED;
  }

  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
    if (!canonical) return E_INVALIDARG;
    canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }

  // A receiver may hand data back, as a target does that says what it did with a drop.
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
    if (!format || !medium) return E_INVALIDARG;
    if (medium->tymed != TYMED_HGLOBAL) return DV_E_TYMED;
    // The block itself can be kept only if the caller gives the medium up and no pUnkForRelease
    // governs it; otherwise a copy is stored.
    const bool isOurs = release && !medium->pUnkForRelease;
    const HGLOBAL block = isOurs ? medium->hGlobal : CopyOf(medium->hGlobal);
    // This must follow the copying, since it may free the original. Without `release` the medium
    // stays the caller's.
    if (release && !isOurs) ::ReleaseStgMedium(medium);
    if (!block) return E_OUTOFMEMORY;
    FORMATETC entry = *format;
    entry.ptd = nullptr;
    entry.tymed = TYMED_HGLOBAL;
    Cache(entry, block);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (!formats) return E_INVALIDARG;
    *formats = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> list;
    std::ranges::transform(_entries, std::back_inserter(list), &Entry::format);
    // The enumerator copies the array, so the local list may go, and formats cached later don't
    // show in it.
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(list.size()), list.data(), formats);
  }

  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  struct Entry {
    FORMATETC format;
    UniqueGlobal block;
  };

  // The pointer is good until an entry is added or the list is cleared.
  Entry* Find(const FORMATETC& format) {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return IsSameFormat(entry.format, format); });
    return found == _entries.end() ? nullptr : &*found;
  }

  std::vector<Entry> _entries;
};

COleDataSource::COleDataSource() : _offer(wexlorn::ComPtr<Offer>::Adopt(new Offer)) {}

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheGlobalData(CLIPFORMAT clipFormat, HGLOBAL block, const FORMATETC* format) {
  // Of a given format just the aspect and the item survive; clipFormat replaces its cfFormat.
  FORMATETC entry = format ? *format : FORMATETC{clipFormat, nullptr, DVASPECT_CONTENT, kAllOfTheData, TYMED_HGLOBAL};
  entry.cfFormat = clipFormat;
  entry.ptd = nullptr;
  entry.tymed = TYMED_HGLOBAL;
  _offer->Cache(entry, block);
}

void COleDataSource::Empty() {
  // Whoever still holds the interface sees it emptied too, while copies already given out stay
  // valid.
  _offer->Empty();
}

IDataObject* COleDataSource::GetInterface() const {
  return _offer.Get();
}
