/*
 * Gives one test run a single folder tree that parent and child processes share, and reads and
 * writes files inside it. The root path is settled once per process, from an environment variable
 * if that is set, otherwise under the system's temporary folder. PrepareFolders creates the
 * subfolders and exports the root, so a process started afterwards with this environment resolves
 * to the same tree.
 */
#include "tests/support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Win32.h"

namespace wexlorn::test {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kRootVariable[] = L"WEXLORN_TEST_FOLDER";
constexpr size_t kLongestPath = 32768;

std::string ProcessId() {
  return std::to_string(GetCurrentProcessId());
}

// tools/run-test names the folder, and removes it however the test ends.
const fs::path& Root() {
  static const fs::path root = [] {
    if (const wchar_t* given = _wgetenv(kRootVariable)) return fs::path(given).make_preferred();
    return fs::temp_directory_path() / ("wexlorn-" + ProcessId() + "-" + std::to_string(GetTickCount64()));
  }();
  return root;
}

}  // namespace

fs::path TempFolder() {
  return Root() / "temp";
}

fs::path SettingsFolder() {
  return Root() / "settings";
}

fs::path WriteTempFile(const fs::path& name, std::string_view bytes) {
  // An absolute name replaces the folder on its left when the two are joined.
  fs::path path = (TempFolder() / name).make_preferred();
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a failed write could stay in the buffer and surface in the destructor,
  // which reports nothing.
  if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
  return path;
}

std::string ReadTempFile(const fs::path& name) {
  std::ostringstream bytes;
  bytes << std::ifstream(TempFolder() / name, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string ReadTextFile(const fs::path& name) {
  std::string text;
  for (const char byte : ReadTempFile(name)) {
    // One "\r" goes for each "\n": "a\r\r\n" becomes "a\r\n", and a "\r" with no "\n" after it
    // stays.
    if (byte == '\n' && text.ends_with('\r')) text.pop_back();
    text += byte;
  }
  return text;
}

fs::path ProgramPath() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

fs::path NewRigPath() {
  static int count = 0;
  fs::path path;
  do {
    // The process id keeps parent and child apart under their shared root; the loop skips
    // leftovers of an earlier process with the same id.
    path = Root() / ("rig-" + ProcessId() + "-" + std::to_string(++count));
  } while (fs::exists(path));
  return path;
}

void PrepareFolders() {
  // This first call fixes Root() before TEMP changes below; otherwise a fallback root would be
  // looked up in the redirected folder.
  fs::create_directories(TempFolder());
  fs::create_directories(SettingsFolder());
  _wputenv_s(kRootVariable, Root().c_str());
  _wputenv_s(L"TEMP", TempFolder().c_str());
  _wputenv_s(L"TMP", TempFolder().c_str());
  _wputenv_s(L"KYTUserSettingPath", SettingsFolder().c_str());
}

}  // namespace wexlorn::test
