/*
 * Prints replay traces to standard output, filtered by the trace level read at load. The public
 * functions check the level first, then hand their variadic arguments to one shared printer.
 */
#include "wexlorn/replay/Payload.h"

#include <cstdarg>
#include <cstdio>

#include "core/LoadTime.h"

namespace wexlorn {
namespace {

constexpr int kFirstLineLevel = 1;
constexpr int kDetailLevel = 2;

void PrintTrace(const char* prefix, const char* format, std::va_list arguments) {
  std::fputs(prefix, stdout);
  std::vprintf(format, arguments);
  // Flushed at once, so the last trace is not lost if the replay then crashes.
  std::fflush(stdout);
}

}  // namespace

// The setting is a digit character: level 2 needs '2' or higher, and '1' passes level 1 only.
bool IsRecordTraced(int level) {
  return AtLoad().record_trace >= '0' + level;
}

void TraceRestore(const char* label, const l_KYTDialog& letter, const KYTNotification& notification, int width) {
  TraceRecord(kFirstLineLevel, "/REPLAY/ RestoreState %-*s/Command Name/ %s /Notification/ %s\n", width, label,
              letter.GetName().c_str(), notification.IsA());
}

void TraceRestoreDetail(const char* format, ...) {
  if (!IsRecordTraced(kDetailLevel)) return;
  std::va_list arguments;
  va_start(arguments, format);
  PrintTrace("/REPLAY/ RestoreState                      ", format, arguments);
  va_end(arguments);
}

void TraceRecord(int level, const char* format, ...) {
  if (!IsRecordTraced(level)) return;
  std::va_list arguments;
  va_start(arguments, format);
  PrintTrace("", format, arguments);
  va_end(arguments);
}

}  // namespace wexlorn
