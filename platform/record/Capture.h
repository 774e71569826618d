#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace wexlorn {

/// The files of a record that is being written. Private to the platform.
class Capture {
 public:
  /// Creates the folder, and replaces the record in it.
  explicit Capture(const std::filesystem::path& folder);

  /// Marks the record complete.
  ~Capture();

  /// False once anything could not be written, which has then been reported.
  bool IsWorking() const { return !_file.fail(); }

  /// Writes whole statements, and flushes them.
  void Append(std::string_view statements);

 private:
  std::filesystem::path _path;
  std::ofstream _file;
};

}  // namespace wexlorn
