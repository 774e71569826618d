#include "platform/system/KYTStackTrace.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/Win32.h"
#include "platform/system/Modules.h"
#include "platform/text/KYTUnicodeString.h"

// dbghelp.h declares these; it is loaded only when a trace is printed.
namespace {

constexpr int kDeepest = 62;  // What one capture of the system can take.
constexpr std::size_t kLongestName = 255;

struct SymbolInfo {
  ULONG SizeOfStruct;
  ULONG TypeIndex;
  ULONG64 Reserved[2];
  ULONG Index;
  ULONG Size;
  ULONG64 ModBase;
  ULONG Flags;
  ULONG64 Value;
  ULONG64 Address;
  ULONG Register;
  ULONG Scope;
  ULONG Tag;
  ULONG NameLen;
  ULONG MaxNameLen;
  CHAR Name[1];
};

using SymInitializeFunction = BOOL WINAPI(HANDLE, PCSTR, BOOL);
using SymFromAddrFunction = BOOL WINAPI(HANDLE, DWORD64, DWORD64*, SymbolInfo*);

/// The debugging helper's lookup of a function's name, or null when the system has none.
SymFromAddrFunction* NameLookup() {
  static SymFromAddrFunction* lookup = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    const HMODULE helper = wexlorn::LoadSharedModule("dbghelp");
    if (!helper) return;
    auto* initialize = wexlorn::FindExport<SymInitializeFunction>(helper, "SymInitialize");
    if (!initialize || !initialize(GetCurrentProcess(), nullptr, TRUE)) return;
    lookup = wexlorn::FindExport<SymFromAddrFunction>(helper, "SymFromAddr");
  });
  return lookup;
}

std::string FunctionName(void* address) {
  SymFromAddrFunction* lookup = NameLookup();
  if (!lookup) return {};
  alignas(SymbolInfo) std::array<char, sizeof(SymbolInfo) + kLongestName> buffer{};
  auto* symbol = reinterpret_cast<SymbolInfo*>(buffer.data());
  symbol->SizeOfStruct = sizeof(SymbolInfo);
  symbol->MaxNameLen = kLongestName;
  DWORD64 offset = 0;
  if (!lookup(GetCurrentProcess(), reinterpret_cast<DWORD64>(address), &offset, symbol)) return {};
  std::array<char, 32> hex{};
  std::snprintf(hex.data(), hex.size(), "+0x%llx", static_cast<unsigned long long>(offset));
  return std::string(symbol->Name, std::min<std::size_t>(symbol->NameLen, kLongestName)) + hex.data();
}

std::string ModuleName(void* address, std::uintptr_t& base) {
  HMODULE module = nullptr;
  base = 0;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module)) {
    return "?";
  }
  base = reinterpret_cast<std::uintptr_t>(module);
  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  std::wstring name(path.data(), length);
  name.erase(0, name.find_last_of(L"\\/") + 1);
  return std::string(KYTUnicodeString(name).Utf8());
}

}  // namespace

void KYTBasicStackTrace::GetTrace() {
  std::array<void*, kDeepest> frames{};
  // This function is no part of what the caller wants to see.
  const USHORT count = RtlCaptureStackBackTrace(1, kDeepest, frames.data(), nullptr);
  _frames.assign(frames.begin(), frames.begin() + count);
}

void KYTBasicStackTrace::Print(int skip, int count) const {
  const auto first = static_cast<std::size_t>(std::max(skip, 0));
  for (std::size_t index = first; index < _frames.size(); ++index) {
    if (count > 0 && index - first >= static_cast<std::size_t>(count)) break;
    std::uintptr_t base = 0;
    const std::string module = ModuleName(_frames[index], base);
    const std::string function = FunctionName(_frames[index]);
    std::printf("#%-2zu %p %s+0x%llx%s%s\n", index - first, _frames[index], module.c_str(),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(_frames[index]) - base),
                function.empty() ? "" : " ", function.c_str());
  }
}
