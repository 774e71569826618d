#include "tests/support/Supervisor.h"

#include "platform/Win32.h"

#include <psapi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "tests/support/ExitCodes.h"

// Reporting avoids the heap and the loader: the heap may be corrupt, and a stopped thread may hold their locks.

namespace wexlorn::test {
namespace {

constexpr int kMaxFrames = 48;
constexpr ULONG kStackForReports = 64 * 1024;
constexpr DWORD kWatchIntervalMs = 100;
constexpr DWORD kCppException = 0x20474343;  // " GCC"

HANDLE reportHandle = nullptr;
std::atomic<bool> exitIsFault = false;
std::atomic<ULONGLONG> deadline = 0;
std::atomic<void (*)()> faultNote = nullptr;

void ReportNote() {
  if (void (*note)() = faultNote.load()) note();
}

template <class... Arguments>
void ReportFormatted(const char* format, Arguments... arguments) {
  std::array<char, MAX_PATH> line{};
  std::snprintf(line.data(), line.size(), format, arguments...);
  supervisor::Report(line.data());
}

/// The DLL or program that holds an address.
class Module {
 public:
  explicit Module(DWORD64 address) {
    MEMORY_BASIC_INFORMATION memory{};
    if (!VirtualQuery(reinterpret_cast<void*>(address), &memory, sizeof memory) || memory.Type != MEM_IMAGE) return;
    _base = reinterpret_cast<DWORD64>(memory.AllocationBase);
    GetMappedFileNameW(GetCurrentProcess(), memory.AllocationBase, _path.data(), _path.size() - 1);
  }

  DWORD64 Base() const { return _base; }

  const wchar_t* Name() const { return _path.data() + (Path().rfind(L'\\') + 1); }

  bool BelongsToSystem() const { return Path().find(L"windows\\") != std::wstring_view::npos; }

 private:
  std::wstring_view Path() const { return _path.data(); }

  DWORD64 _base = 0;
  std::array<wchar_t, 4 * MAX_PATH> _path{};
};

bool StepToCaller(CONTEXT& context) {
  DWORD64 base = 0;
  if (auto* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
    void* handlerData = nullptr;
    DWORD64 frame = 0;
    RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    return context.Rip != 0;
  }
  // A leaf function, or a call through a wild pointer: the return address is on top of the stack.
  const bool read = ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<void*>(context.Rsp), &context.Rip,
                                      sizeof context.Rip, nullptr);
  context.Rsp += sizeof context.Rip;
  return read && context.Rip != 0;
}

// tools/symbolize turns these lines into functions, files and lines.
void ReportBacktrace(CONTEXT context) {
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    // A return address may already belong to the line after the call.
    const DWORD64 address = frame == 0 ? context.Rip : context.Rip - 1;
    const Module module(address);
    ReportFormatted("  #%d %ls+0x%llx\n", frame, module.Name(), address - module.Base());
    if (!StepToCaller(context)) break;
  }
}

void ReportHere(std::string_view headline) {
  CONTEXT context{};
  RtlCaptureContext(&context);
  ReportNote();
  supervisor::Report(headline);
  ReportBacktrace(context);
}

void EndProcess() {
  TerminateProcess(GetCurrentProcess(), kAborted);
}

const char* FaultName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction, or a trap for undefined behaviour";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "division by zero";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    default: return nullptr;
  }
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  // The C++ runtime then prints what was thrown, and aborts.
  if (code == kCppException) return EXCEPTION_CONTINUE_EXECUTION;

  const char* name = FaultName(code);
  ReportNote();
  ReportFormatted("\nCRASH: %s (0x%08lx)\n", name ? name : "unhandled exception", code);
  ReportBacktrace(*exception->ContextRecord);
  EndProcess();
  return EXCEPTION_CONTINUE_SEARCH;
}

// The system swallows faults in some callbacks (window procedures, DllMain), so they are caught as they happen.
// Its own DLLs fault on purpose to probe pointers; the C runtime does not.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
  if (!FaultName(exception->ExceptionRecord->ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
  const Module module(exception->ContextRecord->Rip);
  if (module.BelongsToSystem() && _wcsicmp(module.Name(), L"msvcrt.dll") != 0) return EXCEPTION_CONTINUE_SEARCH;
  return OnUnhandledException(exception);
}

void OnAbort(int) {
  ReportHere("\nCRASH: abort was called\n");
  EndProcess();
}

void WatchForHang(HANDLE thread) {
  while (GetTickCount64() < deadline) Sleep(kWatchIntervalMs);
  SuspendThread(thread);
  CONTEXT context{};
  context.ContextFlags = CONTEXT_FULL;
  ReportNote();
  supervisor::Report("\nHANG: the time limit has passed\n");
  if (GetThreadContext(thread, &context)) ReportBacktrace(context);
  EndProcess();
}

void WINAPI OnThreadEnd(void*) {
  if (exitIsFault) ReportHere("\nEARLY EXIT: the process ends before its test\n");
}

}  // namespace

void SetTimeLimit(std::chrono::milliseconds limit) {
  deadline = GetTickCount64() + limit.count();
}

bool IsLongRun() {
  const char* value = std::getenv("WEXLORN_LONG");
  return value && *value && std::string_view(value) != "0";
}

void supervisor::Start(HANDLE report, std::chrono::milliseconds limit) {
  reportHandle = report;
  exitIsFault = true;
  SetTimeLimit(limit);

  ULONG stack = kStackForReports;
  SetThreadStackGuarantee(&stack);
  AddVectoredExceptionHandler(TRUE, OnException);
  SetUnhandledExceptionFilter(OnUnhandledException);
  std::signal(SIGABRT, OnAbort);
  // Unlike atexit, the clean-up of a fibre-local value also hears of ExitProcess.
  FlsSetValue(FlsAlloc(OnThreadEnd), report);
  std::thread(WatchForHang, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())).detach();
}

void supervisor::AllowExit() {
  exitIsFault = false;
}

std::chrono::milliseconds supervisor::TimeLeft() {
  const ULONGLONG now = GetTickCount64();
  return std::chrono::milliseconds(std::max(deadline.load(), now) - now);
}

void supervisor::SetFaultNote(void (*note)()) {
  faultNote = note;
}

void supervisor::Report(std::string_view text) {
  DWORD written = 0;
  WriteFile(reportHandle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace wexlorn::test
