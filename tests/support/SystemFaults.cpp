/*
 * Makes chosen system calls of the tested modules fail on demand. The first Refusing with a
 * nonzero rate rewrites the modules' import slots to point at hooks, which stay there for the rest
 * of the process. From then on each hooked call asks ShouldRefuse, which reads the shared atomics
 * that Refusing and Pause set, and either goes on to the system's function or returns that
 * function's failure value. Refusals are counted for each function, for Summary, and told to the
 * observer.
 */
#include "tests/support/SystemFaults.h"

// clang-format off
#include "platform/Win32.h"
#include <commctrl.h>
#include <gdiplus.h>
// clang-format on

#include "tests/support/ImportTable.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <type_traits>

namespace wexlorn::test::faults {
namespace {

/// The modules whose calls are refused.
constexpr const wchar_t* kModules[] = {L"Wexlorn.dll", L"WexlornPlatform.dll"};

/// A function's name as a template argument, so that each refusable function has a hook of its own.
template <std::size_t size>
struct Name {
  // NOLINTNEXTLINE(google-explicit-constructor): it is meant to be written as a literal.
  constexpr Name(const char (&text)[size]) { std::copy_n(text, size, value); }
  // Public, because a class type can be a template argument only if its members are.
  char value[size];
};

std::atomic<unsigned> rate{0};
std::atomic<int> pauses{0};
std::atomic<std::uint64_t> seed{0};
// Numbers the calls judged by seed. Calls made while the rate is 0, during a pause or under Only
// don't advance it.
std::atomic<std::uint64_t> calls{0};
std::atomic<void (*)(const char*)> observer{nullptr};

/// splitmix64: the same seed and call number always give the same answer.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

/// With Refusing::Only: the one function refused, and how many of its calls are still spared.
std::atomic<const char*> onlyFunction{nullptr};
// With 2 spared, fetch_sub yields 2, 1, then 0, so the third call and those after it are refused.
std::atomic<int> spared{0};

bool ShouldRefuse(const char* function) {
  const unsigned every = rate.load();
  if (every == 0 || pauses.load() > 0) return false;
  // The name is compared first, so calls of other functions use up none of the spared ones.
  if (const char* only = onlyFunction.load()) return std::strcmp(only, function) == 0 && spared.fetch_sub(1) <= 0;
  // Refuses about one call in `every`, and each call when `every` is 1. A run repeats only if the
  // calls come in the same order.
  return Mix(seed.load() ^ calls.fetch_add(1)) % every == 0;
}

/// One redirected import: where its hook is, and where the hook keeps the system's own function.
struct Redirection {
  const char* module;
  const char* function;
  void* hook;
  // Points at the hook's static `original`, which Redirect fills in.
  void** original;
  const std::atomic<long>* refused;
};

/// Stands in for a system function: refuses with `answer` and `error`, or passes the call on.
template <Name name, class Signature, auto answer = 0, DWORD error = ERROR_NOT_ENOUGH_MEMORY>
struct Hook;

template <Name name, class Result, class... Arguments, auto answer, DWORD error>
struct Hook<name, Result (*)(Arguments...), answer, error> {
  // Null until Redirect stores the system's function here, which it does before any slot leads to
  // Call.
  static inline Result (*original)(Arguments...) = nullptr;
  static inline std::atomic<long> refused{0};

  static Result Call(Arguments... arguments) {
    if (!ShouldRefuse(name.value)) return original(arguments...);
    ++refused;
    if (auto* tell = observer.load()) tell(name.value);
    // Set after the observer has run, as its own calls could change both values. Win32 callers
    // look at the last error, C runtime callers at errno.
    SetLastError(error);
    errno = ENOMEM;
    if constexpr (std::is_pointer_v<Result>) {
      // Widening through intptr_t keeps the sign: 0 becomes a null handle, and -1 becomes
      // INVALID_HANDLE_VALUE, with which CreateFileW reports failure.
      return reinterpret_cast<Result>(static_cast<std::intptr_t>(answer));
    } else {
      return static_cast<Result>(answer);
    }
  }

  static Redirection In(const char* module) {
    return {module, name.value, reinterpret_cast<void*>(&Call), reinterpret_cast<void**>(&original), &refused};
  }
};

// An int, since INVALID_HANDLE_VALUE involves a pointer cast and can't be a template argument.
constexpr int kInvalidHandle = -1;
// GDI+ functions return a status in which 0 means Ok, so the default answer would pass for
// success.
constexpr auto kGdiplusOutOfMemory = Gdiplus::OutOfMemory;

namespace gdiplus = Gdiplus::DllExports;

/// The calls that make windows, menus, GDI and GDI+ objects, image lists, timers and files.
const Redirection kRedirections[] = {
    Hook<"CreateWindowExW", decltype(&CreateWindowExW)>::In("user32.dll"),
    Hook<"CreateDialogIndirectParamW", decltype(&CreateDialogIndirectParamW)>::In("user32.dll"),
    Hook<"CreateMenu", decltype(&CreateMenu)>::In("user32.dll"),
    Hook<"CreatePopupMenu", decltype(&CreatePopupMenu)>::In("user32.dll"),
    Hook<"CreateIconIndirect", decltype(&CreateIconIndirect)>::In("user32.dll"),
    Hook<"CreateAcceleratorTableW", decltype(&CreateAcceleratorTableW)>::In("user32.dll"),
    Hook<"LoadImageW", decltype(&LoadImageW)>::In("user32.dll"),
    Hook<"SetTimer", decltype(&SetTimer)>::In("user32.dll"),
    Hook<"CreateBitmap", decltype(&CreateBitmap)>::In("gdi32.dll"),
    Hook<"CreateCompatibleBitmap", decltype(&CreateCompatibleBitmap)>::In("gdi32.dll"),
    Hook<"CreateCompatibleDC", decltype(&CreateCompatibleDC)>::In("gdi32.dll"),
    Hook<"CreateDIBSection", decltype(&CreateDIBSection)>::In("gdi32.dll"),
    Hook<"CreateFontIndirectW", decltype(&CreateFontIndirectW)>::In("gdi32.dll"),
    Hook<"CreateFontW", decltype(&CreateFontW)>::In("gdi32.dll"),
    Hook<"CreatePatternBrush", decltype(&CreatePatternBrush)>::In("gdi32.dll"),
    Hook<"CreatePen", decltype(&CreatePen)>::In("gdi32.dll"),
    Hook<"CreatePolygonRgn", decltype(&CreatePolygonRgn)>::In("gdi32.dll"),
    Hook<"CreateRectRgn", decltype(&CreateRectRgn)>::In("gdi32.dll"),
    Hook<"CreateSolidBrush", decltype(&CreateSolidBrush)>::In("gdi32.dll"),
    Hook<"ImageList_Create", decltype(&ImageList_Create)>::In("comctl32.dll"),
    Hook<"CreateFileW", decltype(&CreateFileW), kInvalidHandle, ERROR_DISK_FULL>::In("kernel32.dll"),
    Hook<"_wfopen", decltype(&_wfopen)>::In("msvcrt.dll"),
    Hook<"GdipCreateBitmapFromFile", decltype(&gdiplus::GdipCreateBitmapFromFile), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateBitmapFromStream", decltype(&gdiplus::GdipCreateBitmapFromStream), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateBitmapFromScan0", decltype(&gdiplus::GdipCreateBitmapFromScan0), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateBitmapFromHBITMAP", decltype(&gdiplus::GdipCreateBitmapFromHBITMAP), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateFromHDC", decltype(&gdiplus::GdipCreateFromHDC), kGdiplusOutOfMemory>::In("gdiplus.dll"),
    Hook<"GdipCreateHBITMAPFromBitmap", decltype(&gdiplus::GdipCreateHBITMAPFromBitmap), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateHICONFromBitmap", decltype(&gdiplus::GdipCreateHICONFromBitmap), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCreateSolidFill", decltype(&gdiplus::GdipCreateSolidFill), kGdiplusOutOfMemory>::In("gdiplus.dll"),
    Hook<"GdipCreatePen1", decltype(&gdiplus::GdipCreatePen1), kGdiplusOutOfMemory>::In("gdiplus.dll"),
    Hook<"GdipCreateImageAttributes", decltype(&gdiplus::GdipCreateImageAttributes), kGdiplusOutOfMemory>::In(
        "gdiplus.dll"),
    Hook<"GdipCloneImage", decltype(&gdiplus::GdipCloneImage), kGdiplusOutOfMemory>::In("gdiplus.dll"),
    Hook<"GdipCloneBitmapAreaI", decltype(&gdiplus::GdipCloneBitmapAreaI), kGdiplusOutOfMemory>::In("gdiplus.dll"),
};

const Redirection* RedirectionOf(const char* library, const char* function) {
  for (const Redirection& redirection : kRedirections) {
    // Import tables spell a DLL's name in any case, but function names are case-sensitive.
    if (_stricmp(library, redirection.module) == 0 && std::strcmp(function, redirection.function) == 0) {
      return &redirection;
    }
  }
  return nullptr;
}

/// Points each of the module's imports that has a hook at that hook.
void Redirect(HMODULE module) {
  imports::ForEachImport(module, [](const char* library, const char* function, std::byte* slot) {
    const Redirection* redirection = RedirectionOf(library, function);
    if (!redirection) return;
    // Must come before WriteSlot, after which the slot holds the hook itself. When both modules
    // import the function, the first one's pointer is kept.
    if (!*redirection->original) *redirection->original = imports::ReadSlot(slot);
    imports::WriteSlot(slot, redirection->hook);
  });
}

void InstallOnce() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const wchar_t* name : kModules) {
      // A module that isn't loaded yet is skipped, and call_once gives no second chance, so both
      // must be loaded before the first Refusing.
      if (const HMODULE module = GetModuleHandleW(name)) Redirect(module);
    }
  });
}

}  // namespace

unsigned AskedRate() {
  const char* asked = std::getenv("WEXLORN_FAIL_SYSTEM_CALLS");
  // Unset, or text without a leading number, gives 0, which refuses nothing; "20" asks for about
  // one call in 20.
  return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : 0;
}

Refusing::Refusing(unsigned every, std::uint64_t chosenSeed) : _previous(rate.load()) {
  // A rate of 0 leaves an enclosing Refusing in force.
  if (every == 0) return;
  InstallOnce();
  seed = chosenSeed;
  calls = 0;
  // Set last, so that no call is judged before the seed and the counter are in place.
  rate = every;
}

Refusing::~Refusing() {
  // Goes back before `onlyFunction` is cleared: at the rate of 1 that Only sets, a null function
  // would mean refusing every hooked call.
  rate = _previous;
  onlyFunction = nullptr;
}

Refusing Refusing::Only(const char* function, int sparedCalls) {
  // Only the pointer is kept, so the text must outlive the Refusing. It must also match a name in
  // kRedirections exactly to have an effect.
  onlyFunction = function;
  spared = sparedCalls;
  // Any nonzero rate would do, as ShouldRefuse decides by name before it uses the rate.
  return Refusing(1);
}

Pause::Pause() {
  // A count rather than a flag, so pauses can nest; it holds for all threads.
  ++pauses;
}

Pause::~Pause() {
  --pauses;
}

bool Active() {
  return rate.load() > 0 && pauses.load() == 0;
}

void SetObserver(void (*told)(const char* function)) {
  // Runs on the thread of the refused call, before the caller sees the failure. Null removes it.
  observer = told;
}

// Gives, for example, "LoadImageW 1, CreatePen 3", in the table's order, or an empty string if
// nothing was refused. The counts run on from one Refusing to the next.
std::string Summary() {
  std::string summary;
  for (const Redirection& redirection : kRedirections) {
    if (const long count = redirection.refused->load(); count > 0) {
      if (!summary.empty()) summary += ", ";
      summary += redirection.function + (" " + std::to_string(count));
    }
  }
  return summary;
}

}  // namespace wexlorn::test::faults
