// Where the standard output and error of the host go: the whole library prints its diagnostics there.

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "core/Switches.h"
#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"

namespace {

constexpr DWORD kLongestPath = MAX_PATH;

/// Whether the executable has windows rather than a console; nothing when its path cannot be had.
std::optional<bool> IsWindowedExecutable(std::wstring& path) {
  std::array<wchar_t, kLongestPath> buffer{};
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), kLongestPath);
  if (length == 0 || length >= kLongestPath) return std::nullopt;
  path.assign(buffer.data(), length);
  return HIWORD(SHGetFileInfoW(path.c_str(), 0, nullptr, 0, SHGFI_EXETYPE)) != 0;
}

/// The template with "<PID>" and "<APPNAME>" filled in.
std::wstring FileNameOf(std::wstring text, const std::wstring& executable) {
  std::wstring name = executable.substr(executable.find_last_of(L"\\/") + 1);
  if (name.size() >= 4 && KYTUnicodeString(name.substr(name.size() - 4)).Compare(".exe") > 0) {
    name.resize(name.size() - 4);
  }
  const auto replace = [&text](std::wstring_view placeholder, const std::wstring& value) {
    for (std::size_t at = text.find(placeholder); at != std::wstring::npos;
         at = text.find(placeholder, at + value.size()))
      text.replace(at, placeholder.size(), value);
  };
  replace(L"<PID>", std::to_wstring(GetCurrentProcessId()));
  replace(L"<APPNAME>", name);
  return text;
}

void Unbuffer() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
}

void ToConsole() {
  std::freopen("CONOUT$", "wb", stdout);
  std::freopen("CONOUT$", "wb", stderr);
  Unbuffer();
}

void ToFile(const std::wstring& path) {
  const int file = _wsopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  if (file >= 0) {
    std::freopen("NUL", "wb", stdout);
    _dup2(file, _fileno(stdout));
    _close(file);
    std::freopen("NUL", "wb", stderr);
    _dup2(_fileno(stdout), _fileno(stderr));
  }
  Unbuffer();
}

}  // namespace

/// Made when the library is loaded; its constructor does all the work.
class KYTDlgConsoleRedirector {
 public:
  KYTDlgConsoleRedirector();
};

KYTDlgConsoleRedirector::KYTDlgConsoleRedirector() {
  const std::optional<KYTUnicodeString>& setting = wexlorn::SwitchValue<"BRUMOOUTPUT">();
  if (!setting) return;
  const KYTUnicodeString& value = *setting;
  const bool isConsole = value.Compare("console") > 0;
  const bool isParentConsole = value.Compare("parentconsole") > 0;
  if (value.Compare("apache") > 0 || (isConsole && wexlorn::IsSwitchSet<"WEM_QTR_IN">())) return;

  std::wstring executable;
  const std::optional<bool> windowed = IsWindowedExecutable(executable);
  if (isConsole || isParentConsole) {
    if (!windowed.value_or(false)) return;
    // Without a console to write to, reopening the streams on it would only close them.
    if (isConsole ? AllocConsole() : AttachConsole(ATTACH_PARENT_PROCESS)) ToConsole();
    return;
  }
  ToFile(FileNameOf(value.c_str(), executable));
}

namespace {

[[maybe_unused]] const KYTDlgConsoleRedirector kRedirector;

}  // namespace
