#include "bench/harness/NativeCalls.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "tests/support/ImportTable.h"

namespace wexlorn::bench::native_calls {
namespace {

/// The modules whose calls are counted.
constexpr const wchar_t* kCallers[] = {nullptr, L"Wexlorn.dll", L"WexlornPlatform.dll"};

/// The system's modules, which export functions only: a data import must never be redirected.
constexpr std::string_view kSystemModules[] = {
    "user32.dll",   "gdi32.dll",   "gdiplus.dll", "comctl32.dll", "uxtheme.dll",  "ole32.dll",
    "oleaut32.dll", "shell32.dll", "imm32.dll",   "dwmapi.dll",   "advapi32.dll", "kernel32.dll",
};

/// Counts and jumps on: mov rax, counter; lock inc qword [rax]; mov rax, target; jmp rax. Only rax changes, which no
/// call passes anything in.
struct Stub {
  std::array<std::uint8_t, 26> code;
};

std::array<std::uint8_t, 26> StubCode(const std::atomic<long long>* counter, const void* target) {
  std::array<std::uint8_t, 26> code{0x48, 0xB8, 0,    0, 0, 0, 0, 0, 0, 0, 0xF0, 0x48, 0xFF,
                                    0x00, 0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0,    0xFF, 0xE0};
  std::memcpy(&code[2], &counter, sizeof counter);
  std::memcpy(&code[16], &target, sizeof target);
  return code;
}

struct Counted {
  std::string name;
  std::atomic<long long> calls{0};
};

// Counters never move once made, since the stubs point at them.
std::deque<Counted> counted;
Stub* stubs = nullptr;
std::size_t stubCount = 0;
constexpr std::size_t kMostStubs = 8192;

bool IsSystemModule(const char* name) {
  return std::ranges::any_of(kSystemModules,
                             [name](std::string_view system) { return _stricmp(name, system.data()) == 0; });
}

/// Sends each of the module's imports from a system module through a counting stub.
void Redirect(HMODULE module) {
  imports::ForEachImport(module, [](const char* library, const char* function, std::byte* slot) {
    if (!IsSystemModule(library) || stubCount == kMostStubs) return;
    Counted& counter = counted.emplace_back();
    counter.name = std::string(library) + '!' + function;
    Stub& stub = stubs[stubCount++];
    stub.code = StubCode(&counter.calls, imports::ReadSlot(slot));
    imports::WriteSlot(slot, &stub);
  });
}

void InstallOnce() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    stubs = static_cast<Stub*>(
        VirtualAlloc(nullptr, sizeof(Stub) * kMostStubs, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
    if (!stubs) return;
    for (const wchar_t* caller : kCallers) {
      if (const HMODULE module = GetModuleHandleW(caller)) Redirect(module);
    }
    FlushInstructionCache(GetCurrentProcess(), stubs, sizeof(Stub) * stubCount);
  });
}

long long Total(const Counts& counts) {
  long long total = 0;
  for (const auto& [name, calls] : counts) total += calls;
  return total;
}

}  // namespace

bool Asked() {
  return std::getenv("WEXLORN_NATIVE_CALLS") != nullptr;
}

Counts Now() {
  InstallOnce();
  Counts counts;
  for (const Counted& counter : counted) {
    // The same function imported by several modules counts once, in all.
    if (const long long calls = counter.calls.load(); calls > 0) counts[counter.name] += calls;
  }
  return counts;
}

Counts Between(const Counts& before, const Counts& after) {
  Counts difference;
  for (const auto& [name, calls] : after) {
    const auto earlier = before.find(name);
    const long long more = calls - (earlier == before.end() ? 0 : earlier->second);
    if (more > 0) difference[name] = more;
  }
  return difference;
}

namespace {

long long CallsOf(const Counts& counts, const std::string& name) {
  const auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void PrintComparison(const char* title, const Counts& ours, const Counts& bare, int most) {
  std::vector<std::pair<std::string, long long>> rows;
  Counts names = ours;
  for (const auto& [name, calls] : bare) names.try_emplace(name, 0);
  for (const auto& [name, ignored] : names) rows.emplace_back(name, std::max(CallsOf(ours, name), CallsOf(bare, name)));
  std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.second > b.second; });
  std::fprintf(stderr, "%s: native calls, ours %lld, bare %lld\n", title, Total(ours), Total(bare));
  for (int index = 0; index < most && index < static_cast<int>(rows.size()); ++index) {
    const std::string& name = rows[static_cast<std::size_t>(index)].first;
    std::fprintf(stderr, "  %-48s %10lld %10lld\n", name.c_str(), CallsOf(ours, name), CallsOf(bare, name));
  }
}

}  // namespace wexlorn::bench::native_calls
