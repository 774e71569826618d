#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/ComPtr.h"
#include "platform/wnd/UniqueHandle.h"

#include <objidl.h>

/// The data of a drag, as a drop target sees it.
class WEXLORN_PLATFORM_API COleDataObject {
 public:
  explicit COleDataObject(IDataObject* data) : _data(data) {}

  /// No reference is added.
  IDataObject* GetInterface() const { return _data.Get(); }

  /// Whether the format is offered as global memory.
  BOOL IsDataAvailable(CLIPFORMAT format) const;
  /// The caller's own block with the data; null when the format is not offered as global memory.
  wexlorn::UniqueGlobal GetGlobalData(CLIPFORMAT format) const;

 private:
  wexlorn::ComPtr<IDataObject> _data;
};
