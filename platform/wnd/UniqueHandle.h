#pragma once

#include <utility>

#include "platform/Win32.h"

namespace wexlorn {

/// The only owner of a Win32 handle, which it gives to `Free` in the end. It converts to the handle, so it can be
/// tested and passed to Win32 as it is. INVALID_HANDLE_VALUE is stored as null.
template <typename Handle, typename Free>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : _handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : _handle(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~UniqueHandle() {
    if (_handle) Free()(_handle);
  }

  Handle Get() const { return _handle; }
  operator Handle() const { return _handle; }

  /// Frees the handle held so far and takes `handle`.
  void Reset(Handle handle = nullptr) {
    if (handle == _handle) return;
    UniqueHandle previous(handle);
    std::swap(_handle, previous._handle);
  }

  /// Gives the handle up without freeing it.
  [[nodiscard]] Handle Release() { return std::exchange(_handle, nullptr); }

  /// Frees the handle held so far, and returns the place where a Win32 call stores the next one.
  Handle* Put() {
    Reset();
    return &_handle;
  }

 private:
  Handle _handle = nullptr;
};

/// Frees a handle by calling `Function`.
template <auto& Function>
struct FreeWith {
  void operator()(auto handle) const { Function(handle); }
};

using UniqueBitmap = UniqueHandle<HBITMAP, FreeWith<::DeleteObject>>;
using UniqueBrush = UniqueHandle<HBRUSH, FreeWith<::DeleteObject>>;
using UniqueFont = UniqueHandle<HFONT, FreeWith<::DeleteObject>>;
using UniquePen = UniqueHandle<HPEN, FreeWith<::DeleteObject>>;
using UniqueRegion = UniqueHandle<HRGN, FreeWith<::DeleteObject>>;
/// A device context from CreateCompatibleDC or CreateDC.
using UniqueDC = UniqueHandle<HDC, FreeWith<::DeleteDC>>;
using UniqueIcon = UniqueHandle<HICON, FreeWith<::DestroyIcon>>;
using UniqueCursor = UniqueHandle<HCURSOR, FreeWith<::DestroyCursor>>;
using UniqueMenu = UniqueHandle<HMENU, FreeWith<::DestroyMenu>>;
using UniqueHook = UniqueHandle<HHOOK, FreeWith<::UnhookWindowsHookEx>>;
using UniqueGlobal = UniqueHandle<HGLOBAL, FreeWith<::GlobalFree>>;
using UniqueKernelHandle = UniqueHandle<HANDLE, FreeWith<::CloseHandle>>;
using UniqueRegistryKey = UniqueHandle<HKEY, FreeWith<::RegCloseKey>>;

}  // namespace wexlorn
