#include "platform/system/KYTStackTrace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"

namespace {

constexpr int kDeepest = 62;  // What one capture of the system can take.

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
    std::printf("#%-2zu %p %s+0x%llx\n", index - first, _frames[index], module.c_str(),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(_frames[index]) - base));
  }
}
