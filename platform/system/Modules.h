#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"

namespace wexlorn {

/// Loads a module for the rest of the process; null when it cannot be loaded. `name` is UTF-8, and ".dll" may be left
/// out. A name without a path is looked for among the loaded modules, then beside the platform's DLL, beside the
/// program, in the system folder and in the absolute folders of PATH: never in the current directory, and neither
/// are the modules that it needs.
WEXLORN_PLATFORM_API HMODULE LoadSharedModule(const char* name);

/// The function that `module` exports as `entry`; null when either is null or missing.
template <class Function>
Function* FindExport(HMODULE module, const char* entry) {
  if (!module || !entry) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, entry)));
}

/// The answer of KYTGetFunctionAddress.
struct FunctionHandle {
  void* address = nullptr;  ///< Null when the module or the entry is missing.

  explicit operator bool() const { return address != nullptr; }

  template <class Function>
  Function* As() const {
    return reinterpret_cast<Function*>(address);
  }
};

}  // namespace wexlorn

/// Finds an exported function in a module, which is loaded as by LoadSharedModule. The address stays valid.
WEXLORN_PLATFORM_API wexlorn::FunctionHandle KYTGetFunctionAddress(const char* module, const char* entry);
