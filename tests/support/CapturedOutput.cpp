#include "tests/support/CapturedOutput.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "tests/support/Files.h"

namespace wexlorn::test {

// All modules share one C runtime, and so its descriptors.
CapturedOutput::CapturedOutput(std::FILE* stream)
    : _stream(stream), _file(NewRigPath()), _original(_dup(_fileno(stream))) {
  const int file = _wopen(_file.c_str(), _O_CREAT | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
  if (file < 0) throw std::runtime_error("Cannot write " + _file.string());
  std::fflush(_stream);
  _dup2(file, _fileno(_stream));
  _close(file);
}

CapturedOutput::~CapturedOutput() {
  std::fflush(_stream);
  _dup2(_original, _fileno(_stream));
  _close(_original);
  std::fputs(ReadTextFile(_file).c_str(), _stream);
}

std::string CapturedOutput::Take() {
  std::fflush(_stream);
  std::string text = ReadTextFile(_file).substr(_taken);
  _taken += text.size();
  return text;
}

std::string LineStartingWith(const std::string& output, const std::string& start) {
  for (std::size_t from = 0; from < output.size();) {
    const std::size_t end = std::min(output.find('\n', from), output.size());
    if (output.compare(from, start.size(), start) == 0) return output.substr(from, end - from);
    from = end + 1;
  }
  return {};
}

}  // namespace wexlorn::test
