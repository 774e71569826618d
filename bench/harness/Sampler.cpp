/*
 * Takes stack samples of one thread from a second one and appends them as text to a file.
 * Constructing a Scope gathers what sampling needs, namely stack bounds, unwind tables and
 * reserved buffers, before State::Run starts. Run then loops over suspend, unwind and resume, and
 * adds to the buffer while the sampled thread runs. Take ends the loop, waits for the sampler and
 * cuts the flat buffer into stacks, which Write prints after the module ranges that place their
 * addresses.
 */
#include "bench/harness/Sampler.h"

#include <psapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Win32.h"

namespace wexlorn::bench::sampler {
namespace {

// Deeper stacks lose their outermost frames. Keep this at 255 or less, because Run stores each
// depth in one byte.
constexpr int kDeepest = 48;
constexpr std::size_t kMostSamples = 200'000;

/// Where the sampler keeps what it read while the main thread stood still: nothing may allocate then, since the main
/// thread may hold the heap's lock.
struct Buffer {
  // The addresses of all samples back to back; depths {3, 2} mean that frames 0 to 2 are one stack
  // and 3 to 4 the next.
  std::vector<std::uintptr_t> frames;
  std::vector<std::uint8_t> depths;
};

/// Each module's unwind table, read once, so that no lookup takes the loader's lock while the main thread is stopped.
struct Module {
  std::uintptr_t base = 0;
  std::uintptr_t end = 0;
  const RUNTIME_FUNCTION* functions = nullptr;
  std::size_t count = 0;
};

std::vector<Module> ReadModules() {
  std::vector<HMODULE> handles(1024);
  DWORD bytes = 0;
  EnumProcessModules(GetCurrentProcess(), handles.data(), static_cast<DWORD>(handles.size() * sizeof(HMODULE)), &bytes);
  handles.resize(bytes / sizeof(HMODULE));
  std::vector<Module> modules;
  for (const HMODULE handle : handles) {
    MODULEINFO info{};
    if (!GetModuleInformation(GetCurrentProcess(), handle, &info, sizeof info)) continue;
    const auto base = reinterpret_cast<std::uintptr_t>(info.lpBaseOfDll);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // A loaded image begins with its own headers, so the table is found in memory. An image
    // without an exception directory has size 0 there and gets a count of 0.
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION];
    modules.push_back({base, base + info.SizeOfImage,
                       reinterpret_cast<const RUNTIME_FUNCTION*>(base + table.VirtualAddress),
                       table.Size / sizeof(RUNTIME_FUNCTION)});
  }
  return modules;
}

// Searches by offset from the module's base, relying on the x64 rule that the table is sorted by
// address. Null has two meanings, which base tells apart: if set, the address lies in a module but
// has no entry; if untouched, it lies in no module. The caller must therefore pass base as 0.
const RUNTIME_FUNCTION* FindFunction(const std::vector<Module>& modules, std::uintptr_t address, std::uintptr_t& base) {
  for (const Module& module : modules) {
    if (address < module.base || address >= module.end) continue;
    base = module.base;
    const auto offset = static_cast<DWORD>(address - module.base);
    std::size_t low = 0;
    std::size_t high = module.count;
    while (low < high) {
      const std::size_t middle = (low + high) / 2;
      const RUNTIME_FUNCTION& function = module.functions[middle];
      if (offset < function.BeginAddress) {
        high = middle;
      } else if (offset >= function.EndAddress) {
        low = middle + 1;
      } else {
        return &function;
      }
    }
    return nullptr;
  }
  return nullptr;
}

/// Walks the stopped thread's stack; a function without unwind data is a leaf, whose return address is on top.
int Unwind(const std::vector<Module>& modules, const NT_TIB& stack, CONTEXT context, std::uintptr_t* frames) {
  const auto inStack = [&stack](DWORD64 at) {
    return at >= reinterpret_cast<DWORD64>(stack.StackLimit) && at + 8 <= reinterpret_cast<DWORD64>(stack.StackBase);
  };
  int depth = 0;
  while (depth < kDeepest && context.Rip && inStack(context.Rsp)) {
    frames[depth++] = context.Rip;
    std::uintptr_t base = 0;
    const RUNTIME_FUNCTION* function = FindFunction(modules, context.Rip, base);
    if (!function) {
      // In no known module, a missing entry does not prove a leaf, so the walk ends with the
      // frames it has.
      if (!base) break;
      // A leaf has not moved Rsp: with Rsp at 0x1000, the return address is read there and the
      // caller's Rsp is 0x1008.
      context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
      context.Rsp += 8;
      continue;
    }
    void* handlerData = nullptr;
    DWORD64 establisher = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, const_cast<RUNTIME_FUNCTION*>(function), &context,
                     &handlerData, &establisher, nullptr);
  }
  return depth;
}

}  // namespace

struct Scope::State {
  HANDLE thread = nullptr;
  HANDLE sampler = nullptr;
  // Initialised on the thread that constructs the Scope, so these are the bounds of the sampled
  // stack, not of the sampler's.
  NT_TIB stack = *reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
  std::atomic<bool> stop{false};
  std::vector<Module> modules = ReadModules();
  Buffer buffer;

  static DWORD WINAPI Run(void* parameter) {
    auto& state = *static_cast<State*>(parameter);
    std::uintptr_t frames[kDeepest];
    while (!state.stop.load() && state.buffer.depths.size() < kMostSamples) {
      Sleep(1);
      if (SuspendThread(state.thread) == static_cast<DWORD>(-1)) break;
      CONTEXT context{};
      context.ContextFlags = CONTEXT_FULL;
      const int depth =
          GetThreadContext(state.thread, &context) ? Unwind(state.modules, state.stack, context, frames) : 0;
      ResumeThread(state.thread);
      // Must follow ResumeThread, since insert may allocate once stacks average more than the
      // eight frames reserved for each.
      state.buffer.frames.insert(state.buffer.frames.end(), frames, frames + depth);
      state.buffer.depths.push_back(static_cast<std::uint8_t>(depth));
    }
    return 0;
  }
};

const char* AskedFile() {
  return std::getenv("WEXLORN_PROFILE");
}

Scope::Scope() : _state(new State) {
  // GetCurrentThread gives a pseudo handle that means whichever thread uses it, so without a real
  // duplicate the sampler would suspend itself.
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &_state->thread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  _state->buffer.frames.reserve(kMostSamples * 8);
  _state->buffer.depths.reserve(kMostSamples);
  timeBeginPeriod(1);
  _state->sampler = CreateThread(nullptr, 0, &State::Run, _state, 0, nullptr);
}

std::vector<Stack> Scope::Take() {
  _state->stop = true;
  // The vectors have no lock, so they are read only after the sampler has ended.
  if (_state->sampler) WaitForSingleObject(_state->sampler, INFINITE);
  std::vector<Stack> stacks;
  std::size_t at = 0;
  for (const std::uint8_t depth : _state->buffer.depths) {
    stacks.emplace_back(_state->buffer.frames.begin() + static_cast<std::ptrdiff_t>(at),
                        _state->buffer.frames.begin() + static_cast<std::ptrdiff_t>(at + depth));
    at += depth;
  }
  // A second call, such as the destructor's, finds no samples and answers an empty list.
  _state->buffer = {};
  return stacks;
}

Scope::~Scope() {
  Take();
  timeEndPeriod(1);
  if (_state->sampler) CloseHandle(_state->sampler);
  CloseHandle(_state->thread);
  delete _state;
}

void Write(const char* file, const char* title, const char* side, const std::vector<Stack>& stacks) {
  FILE* out = std::fopen(file, "a");
  if (!out) return;
  std::fprintf(out, "profile %s %s\n", title, side);
  // Lists the modules afresh, so DLLs loaded since the scope began appear too.
  for (const Module& module : ReadModules()) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(module.base), path.data(), MAX_PATH));
    std::fprintf(out, "module %llx %llx %ls\n", static_cast<unsigned long long>(module.base),
                 static_cast<unsigned long long>(module.end), path.c_str());
  }
  // Under Wine the process also sees its own map, where the host's libraries show addresses that lie in no module.
  if (FILE* map = std::fopen("Z:\\proc\\self\\maps", "r")) {
    for (char line[1024]; std::fgets(line, sizeof line, map);) std::fprintf(out, "map %s", line);
    std::fclose(map);
  }
  for (const Stack& stack : stacks) {
    std::fputs("sample", out);
    for (const std::uintptr_t frame : stack) std::fprintf(out, " %llx", static_cast<unsigned long long>(frame));
    std::fputc('\n', out);
  }
  std::fclose(out);
}

}  // namespace wexlorn::bench::sampler
