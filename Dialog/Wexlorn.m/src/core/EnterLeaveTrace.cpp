/*
 * Prints a line when a scope is entered and another when it is left, indented by a nesting level
 * that all traces share. A trace built with a null format stays silent until Activate gives it a
 * message.
 */
#include "wexlorn/core/EnterLeaveTrace.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "core/Trace.h"

namespace {

constexpr std::size_t kLongestMessage = 2048;

int level = 0;

std::string Formatted(const char* format, std::va_list arguments) {
  std::string text(kLongestMessage, '\0');
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  // vsnprintf returns the length it wanted, so 5000 is cut to 2047; an error gives an empty text.
  text.resize(length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), kLongestMessage - 1));
  return text;
}

void PrintLine(const char* mark, const std::string& text) {
  std::string indent;
  for (int nesting = 0; nesting < level; ++nesting) indent += ".  ";
  wexlorn::Print("%s%s%s\r\n", indent.c_str(), mark, text.c_str());
}

}  // namespace

EnterLeaveTrace::EnterLeaveTrace(const char* format, ...) {
  if (!format) return;
  std::va_list arguments;
  va_start(arguments, format);
  Enter(Formatted(format, arguments));
  va_end(arguments);
}

EnterLeaveTrace::~EnterLeaveTrace() {
  if (!_active) return;
  // Lowered before printing, so the leave mark lines up with its enter mark.
  --level;
  PrintLine("<  ", _message);
}

void EnterLeaveTrace::Activate(const char* format, ...) {
  // A second activation would raise the level twice for one decrement.
  if (_active || !format) return;
  std::va_list arguments;
  va_start(arguments, format);
  Enter(Formatted(format, arguments));
  va_end(arguments);
}

void EnterLeaveTrace::Trace(const char* format, ...) const {
  if (!_active || !format) return;
  std::va_list arguments;
  va_start(arguments, format);
  PrintLine(":  ", Formatted(format, arguments));
  va_end(arguments);
}

void EnterLeaveTrace::Enter(std::string message) {
  _message = std::move(message);
  _active = true;
  PrintLine(">  ", _message);
  ++level;
}
