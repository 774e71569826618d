#include "core/Trace.h"

#include <cstdarg>
#include <cstdio>

namespace wexlorn {
namespace {

void WriteAndFlush(std::FILE* stream, const char* format, std::va_list arguments) {
  std::vfprintf(stream, format, arguments);
  std::fflush(stream);
}

}  // namespace

void Print(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  WriteAndFlush(stdout, format, arguments);
  va_end(arguments);
}

void PrintError(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  WriteAndFlush(stderr, format, arguments);
  va_end(arguments);
}

}  // namespace wexlorn
