/*
 * Fetches global-memory data from a data object so that the caller owns the result, either by
 * taking over the block received or by copying it.
 */
#include "platform/wnd/COleDataObject.h"

#include <ole2.h>

namespace {

FORMATETC AsGlobalMemory(CLIPFORMAT format) {
  constexpr LONG kAllOfTheData = -1;
  return {format, nullptr, DVASPECT_CONTENT, kAllOfTheData, TYMED_HGLOBAL};
}

}  // namespace

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
  FORMATETC request = AsGlobalMemory(format);
  return _data && _data->QueryGetData(&request) == S_OK;
}

wexlorn::UniqueGlobal COleDataObject::GetGlobalData(CLIPFORMAT format) const {
  FORMATETC request = AsGlobalMemory(format);
  STGMEDIUM medium{};
  if (!_data || FAILED(_data->GetData(&request, &medium))) return {};
  const bool isGlobal = medium.tymed == TYMED_HGLOBAL;
  // Without pUnkForRelease the receiver has to free the block, so it passes to the caller
  // uncopied.
  if (isGlobal && !medium.pUnkForRelease) return wexlorn::UniqueGlobal(medium.hGlobal);
  // The source keeps this block. Naming no format has it copied as plain bytes.
  wexlorn::UniqueGlobal copy(isGlobal ? ::OleDuplicateData(medium.hGlobal, 0, GMEM_MOVEABLE) : nullptr);
  ::ReleaseStgMedium(&medium);
  return copy;
}
