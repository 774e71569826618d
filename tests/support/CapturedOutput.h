#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace wexlorn::test {

/// Collects what any module of the process writes to `stdout` or `stderr` while this object lives.
/// Afterwards it passes everything on, so that a failed test's log is whole.
class CapturedOutput {
 public:
  explicit CapturedOutput(std::FILE* stream = stdout);
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  /// What was written since the last call, with lines ending in "\n".
  std::string Take();

 private:
  std::FILE* _stream;
  std::filesystem::path _file;
  int _original;
  size_t _taken = 0;
};

/// The first line of `output` that starts with `start`, without its line end; empty when there is none.
std::string LineStartingWith(const std::string& output, const std::string& start);

}  // namespace wexlorn::test
