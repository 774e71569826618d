#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/ComPtr.h"

#include <oleidl.h>

class CWnd;

/// Steers an OLE drag. Deleting it during the drag cancels the drag.
class WEXLORN_PLATFORM_API COleDropSource {
 public:
  COleDropSource();
  COleDropSource(const COleDropSource&) = delete;
  COleDropSource& operator=(const COleDropSource&) = delete;
  virtual ~COleDropSource();

  /// Runs a drag to its end, starting OLE on the thread if need be, and returns what ::DoDragDrop returns.
  HRESULT DoDragDrop(IDataObject* data, DWORD allowedEffects, DWORD* effect);

  /// No reference is added.
  IDropSource* GetInterface() const;

  /// The base cancels on Escape, and drops once no mouse button is down.
  virtual HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keys);
  /// The base asks for OLE's own cursors.
  virtual HRESULT GiveFeedback(DWORD effect);
  /// Whether a drag should start from `window`, for the caller of DoDragDrop to ask. The base waits until the mouse
  /// has moved far enough with the left button down.
  virtual BOOL OnBeginDrag(CWnd* window);

 private:
  class Sender;

  wexlorn::ComPtr<Sender> _sender;
};
