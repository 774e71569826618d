/*
 * Turns each event into one line of text with time, process id and kind. The public functions pass
 * their label and text to Log, which sends the line to the debugger and, if KYTErrorLog is set,
 * appends it to that file. ReportProblem also prints the unescaped text.
 */
#include "platform/system/ErrorLog.h"

#include <cstdio>
#include <string>

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/Files.h"
#include "platform/text/Numbers.h"

namespace {

using wexlorn::FormatUnsigned;

std::string Now() {
  SYSTEMTIME time;
  // This is UTC, which the final Z states.
  GetSystemTime(&time);
  return FormatUnsigned(time.wYear, "%04u") + FormatUnsigned(time.wMonth, "-%02u") +
         FormatUnsigned(time.wDay, "-%02u") + FormatUnsigned(time.wHour, "T%02u") +
         FormatUnsigned(time.wMinute, ":%02u") + FormatUnsigned(time.wSecond, ":%02uZ");
}

void Log(const char* kind, KYTUnicodeString text) {
  // Line breaks become visible escapes, so an entry stays on one line.
  text.ReplaceAll(L"\r", L"\\r").ReplaceAll(L"\n", L"\\n");
  const KYTUnicodeString line = Now() + FormatUnsigned(GetCurrentProcessId(), " [%u] ") + kind + ": " + text + L"\n";
  OutputDebugStringW(line.c_str());
  // Read for each entry, so a changed variable counts from the next one.
  if (const auto file = wexlorn::ReadEnvironment(L"KYTErrorLog")) wexlorn::AppendToFile(*file, line.Utf8());
}

const char* PopUpName(int kind) {
  switch (kind) {
    case KYTPopUpStop: return "stop box";
    case KYTPopUpWarning: return "warning box";
    case KYTPopUpQuestion: return "question box";
    // Values outside the enumeration land here too.
    default: return "information box";
  }
}

}  // namespace

void KYTSysErrLogExPopUpWarning(const KYTUnicodeString& text, int kind) {
  Log(PopUpName(kind), text);
}

void KYTErrorNormalEnd(int code) {
  Log("normal end", wexlorn::FormatSigned(code, "code %d"));
}

namespace wexlorn {

void ReportProblem(const KYTUnicodeString& text) {
  Log("problem", text);
  std::fprintf(stderr, "Warning: %s\n", text.ConvertToChar());
  std::fflush(stderr);
}

}  // namespace wexlorn
