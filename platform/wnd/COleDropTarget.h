#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/COleDataObject.h"
#include "platform/wnd/CPoint.h"
#include "platform/wnd/ComPtr.h"

#include <oleidl.h>

class CWnd;

/// A set of DROPEFFECT_ bits.
using DROPEFFECT = DWORD;

/// Makes a window a target of OLE drags. Points are in its client coordinates, and an effect that the source does
/// not allow counts as none. A handler may delete the target or its window.
class WEXLORN_PLATFORM_API COleDropTarget {
 public:
  COleDropTarget();
  COleDropTarget(const COleDropTarget&) = delete;
  COleDropTarget& operator=(const COleDropTarget&) = delete;
  /// Revokes; a window of our own revokes its target as it is destroyed.
  virtual ~COleDropTarget();

  /// Starts OLE on the thread if need be. Fails when either side is already registered.
  BOOL Register(CWnd* window);
  virtual void Revoke();

  /// Null while not registered. No reference is added.
  IDropTarget* GetInterface() const;

  // The base refuses every drag.
  virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point);
  virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point);
  virtual void OnDragLeave(CWnd* window);
  /// A drop first asks OnDragOver once more; when that refuses, OnDragLeave is called in place of this.
  virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);

 private:
  class Receiver;

  wexlorn::ComPtr<Receiver> _receiver;
};
