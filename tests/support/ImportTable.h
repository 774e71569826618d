#pragma once

#include <cstddef>
#include <cstring>

#include "platform/Win32.h"

// The import tables of a loaded module, for the test rig and the benchmarks, which redirect some of the calls that the
// library makes into the system. The linker packs the tables on four bytes, so their eight-byte entries are read and
// written bytewise.

namespace wexlorn::imports {

inline void* ReadSlot(const std::byte* slot) {
  void* value = nullptr;
  std::memcpy(&value, slot, sizeof value);
  return value;
}

/// Makes the slot call `value` from now on.
inline void WriteSlot(std::byte* slot, const void* value) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof value, PAGE_READWRITE, &protection);
  std::memcpy(slot, &value, sizeof value);
  VirtualProtect(slot, sizeof value, protection, &protection);
}

/// Calls `visit(library, function, slot)` for each function that the module imports by name, where `slot` holds the
/// address that the module calls.
template <class Visit>
void ForEachImport(HMODULE module, Visit visit) {
  auto* base = reinterpret_cast<std::byte*>(module);
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, base, sizeof dos);
  IMAGE_NT_HEADERS64 headers;
  std::memcpy(&headers, base + dos.e_lfanew, sizeof headers);
  const DWORD tables = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (std::byte* entry = base + tables;; entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR library;
    std::memcpy(&library, entry, sizeof library);
    if (!library.Name || !library.OriginalFirstThunk) return;
    const char* libraryName = reinterpret_cast<const char*>(base + library.Name);
    std::byte* slot = base + library.FirstThunk;
    for (std::byte* name = base + library.OriginalFirstThunk; ReadSlot(name);
         name += sizeof(void*), slot += sizeof(void*)) {
      const auto byName = reinterpret_cast<ULONGLONG>(ReadSlot(name));
      if (IMAGE_SNAP_BY_ORDINAL64(byName)) continue;
      visit(libraryName, reinterpret_cast<const char*>(base + byName + offsetof(IMAGE_IMPORT_BY_NAME, Name)), slot);
    }
  }
}

}  // namespace wexlorn::imports
