#pragma once

#include <atomic>

#include "platform/Api.h"
#include "platform/Win32.h"

class KYTBaseUnknown;

/// Designates an object without keeping it alive, however it ends. wexlorn::WeakRef is its owning, typed form.
class WEXLORN_PLATFORM_API KYTSysWeakRef {
 public:
  KYTSysWeakRef(const KYTSysWeakRef&) = delete;
  KYTSysWeakRef& operator=(const KYTSysWeakRef&) = delete;

  /// The object, with a reference for the caller; null once it is gone.
  KYTBaseUnknown* GetComponent() const;
  bool IsAlive() const { return _component != nullptr; }

  /// Count the holders of the weak reference itself.
  ULONG AddRef();
  ULONG Release();

 private:
  friend class KYTBaseUnknown;

  explicit KYTSysWeakRef(KYTBaseUnknown* component) : _component(component) {}
  ~KYTSysWeakRef() = default;

  KYTBaseUnknown* _component;
  std::atomic<ULONG> _references{1};
};
