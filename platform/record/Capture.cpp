#include "platform/record/Capture.h"

#include <string>
#include <system_error>

#include "platform/record/RecordFailure.h"
#include "platform/record/RecordFormat.h"
#include "platform/system/Environment.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {
namespace {

void ReportUnwritable(const std::filesystem::path& file) {
  ReportRecordError(KYTUnicodeString(file.native()).Utf8(), "the file cannot be written");
}

void WriteCaptureRoots(const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  for (int number = 1;; ++number) {
    const std::string name = "CAP_PATH" + std::to_string(number);
    const char* root = KYTGetEnv(name.c_str());
    if (!root || !*root) break;
    file << name << ' ' << root << '\n';
  }
  if (!file.flush()) ReportUnwritable(path);
}

}  // namespace

Capture::Capture(const std::filesystem::path& folder) : _path(folder / kRecordFileName) {
  std::error_code shownByOpening;
  std::filesystem::create_directories(folder, shownByOpening);
  _file.open(_path, std::ios::binary);
  if (!IsWorking()) {
    ReportUnwritable(_path);
    return;
  }
  Append(FormatRecordHeader());
  WriteCaptureRoots(folder / "capture.env");
}

Capture::~Capture() {
  Append(FormatRecordTrailer());
}

void Capture::Append(std::string_view statements) {
  if (IsWorking() && !(_file << statements << std::flush)) ReportUnwritable(_path);
}

}  // namespace wexlorn
