#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wexlorn::test {

/// The test's own folder, empty at first and shared with its children. TEMP and TMP name it.
std::filesystem::path TempFolder();

/// The test's own settings folder, empty at first and shared with its children. KYTUserSettingPath names it.
std::filesystem::path SettingsFolder();

/// Writes `bytes` to `name` below TempFolder(), or to `name` itself if that is absolute, making folders as needed.
/// Returns the full path.
std::filesystem::path WriteTempFile(const std::filesystem::path& name, std::string_view bytes);

/// The bytes of a file, named as for WriteTempFile. Empty if there is none.
std::string ReadTempFile(const std::filesystem::path& name);

/// The same, with every "\r\n" as "\n".
std::string ReadTextFile(const std::filesystem::path& name);

/// The running test program.
std::filesystem::path ProgramPath();

/// A fresh path outside the folders above, for the rig's own files.
std::filesystem::path NewRigPath();

/// Makes the folders above and points their variables at them. Children find them already made.
void PrepareFolders();

}  // namespace wexlorn::test
