#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/ComPtr.h"

#include <objidl.h>

/// Data that the application offers to a drag, as global memory by format. Each receiver gets a copy of its own.
class WEXLORN_PLATFORM_API COleDataSource {
 public:
  COleDataSource();
  COleDataSource(const COleDataSource&) = delete;
  COleDataSource& operator=(const COleDataSource&) = delete;
  virtual ~COleDataSource();

  /// Takes the block over. A block of a format already offered replaces the former one. `format` may narrow the
  /// aspect or the item; without it the whole content is offered.
  void CacheGlobalData(CLIPFORMAT clipFormat, HGLOBAL block, const FORMATETC* format = nullptr);
  /// Offers nothing any more.
  void Empty();

  /// No reference is added. What holds a reference keeps the data after the source is gone.
  IDataObject* GetInterface() const;

 private:
  class Offer;

  wexlorn::ComPtr<Offer> _offer;
};
