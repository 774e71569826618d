// A record made on one machine replays on another: the paths that it holds are named relative to numbered roots.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Switches.h"
#include "core/Trace.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgFile.h"
#include "windows/RecordReport.h"

using namespace wexlorn;

namespace {

constexpr const char* kCapturePrefix = "$CAP_PATH";
constexpr int kUnauthorizedCode = 6;
constexpr int kNoFileCode = 7;

l_KYTDlgFile::Paths& CaptureRoots() {
  static auto& roots = *new l_KYTDlgFile::Paths;
  return roots;
}

l_KYTDlgFile::Paths& ReplayRoots() {
  static auto& roots = *new l_KYTDlgFile::Paths;
  return roots;
}

struct CaptureEnvironment {
  std::vector<KYTString> names;
  std::vector<KYTUnicodeString> paths;
};

CaptureEnvironment& RecordedRoots() {
  static auto& roots = *new CaptureEnvironment;
  return roots;
}

bool IsSeparator(wchar_t character) {
  return character == L'\\' || character == L'/';
}

std::wstring WithoutTrailingSeparators(std::wstring_view text) {
  while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
  return std::wstring(text);
}

/// Where the first occurrence of `root` in `path`, ignoring case, starts and ends. A root matches whole folders only,
/// and its trailing separators count for nothing, so that c:\data neither takes c:\database nor leaves a separator
/// that would end up in the root's number or cut a character of what follows.
struct RootSpan {
  std::size_t start;
  std::size_t end;
};

std::optional<RootSpan> FindRoot(const KYTUnicodeString& path, const KYTUnicodeString& root) {
  const std::wstring upperRoot = WithoutTrailingSeparators(KYTUnicodeString(root).ToUpper().View());
  if (upperRoot.empty()) return std::nullopt;
  const std::wstring upper(KYTUnicodeString(path).ToUpper().View());
  const std::size_t start = upper.find(upperRoot);
  if (start == std::wstring::npos) return std::nullopt;
  const std::size_t end = start + upperRoot.size();
  if (end < upper.size() && !IsSeparator(upper[end])) return std::nullopt;
  return RootSpan{start, end};
}

/// The value of an environment variable as it is now; empty when it is not set.
KYTUnicodeString EnvironmentValue(const std::string& name) {
  const KYTUnicodeString wide(name);
  const DWORD size = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
  if (size <= 1) return {};
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), size));
  return value;
}

std::string Utf8(const KYTUnicodeString& text) {
  return text.ConvertToUTF8();
}

}  // namespace

void l_KYTDlgFile::GetEnvArray(const char* prefix, Paths& values, bool upperCase, const char* tracePrefix) {
  for (int number = 1;; ++number) {
    const std::string name = prefix + std::to_string(number);
    KYTUnicodeString root = EnvironmentValue(name);
    if (root.IsEmpty()) return;
    if (upperCase) root.ToUpper();
    TraceRecord(4, "%s%s=%s\n", tracePrefix, name.c_str(), root.ConvertToChar());
    values.push_back(root);
  }
}

void l_KYTDlgFile::InitCapturePathList() {
  static const bool filled = (GetEnvArray("CAP_PATH", CaptureRoots(), true, "/RECORD/ SaveState    "), true);
  static_cast<void>(filled);
}

void l_KYTDlgFile::InitReplayPathList() {
  static const bool filled = (GetEnvArray("REP_PATH", ReplayRoots(), false, "/REPLAY/ RestoreState "), true);
  static_cast<void>(filled);
}

bool l_KYTDlgFile::UpdateCapturePath(const KYTUnicodeString& input, KYTUnicodeString& output) {
  InitCapturePathList();
  const Paths& roots = CaptureRoots();
  for (std::size_t index = 0; index < roots.size(); ++index) {
    // At capture a root stands for the start of a path.
    const std::optional<RootSpan> root = FindRoot(input, roots[index]);
    if (!root || root->start != 0) continue;
    output = KYTUnicodeString(kCapturePrefix) + KYTUnicodeString(std::to_string(index + 1)) +
             KYTUnicodeString(input.View().substr(root->end));
    return true;
  }
  return false;
}

int l_KYTDlgFile::UpdateReplayPath(KYTUnicodeString& path, const KYTString& className, const KYTString& objectName,
                                   bool trace) {
  InitReplayPathList();
  std::wstring copy(path.View());
  std::ranges::replace(copy, L'/', L'\\');
  const std::wstring prefix(KYTUnicodeString(kCapturePrefix).View());
  int status = 0;
  KYTUnicodeString output = path;
  if (!copy.starts_with(prefix)) {
    status = 1;
  } else if (copy.size() == prefix.size()) {
    status = 2;
  } else {
    const std::wstring rest = copy.substr(prefix.size());
    const std::size_t cut = rest.find(L'\\');
    const std::wstring number = cut == std::wstring::npos || cut == 0 ? rest : rest.substr(0, cut);
    int root = 0;
    if (!KYTUnicodeString(number).ConvertToNum(&root)) {
      status = 3;
    } else if (root < 1 || root > static_cast<int>(ReplayRoots().size())) {
      status = 4;
    } else {
      output = ReplayRoots()[root - 1] +
               (cut == std::wstring::npos ? KYTUnicodeString() : KYTUnicodeString(rest.substr(cut)));
    }
  }
  if (trace && status == 0) {
    Print("/REPLAY/ RestoreState INFO : For %s %s , \n", className.c_str(), objectName.c_str());
    Print("/REPLAY/ RestoreState        string selected changed from : %s \n", path.ConvertToChar());
    Print("/REPLAY/ RestoreState                                  to : %s \n", output.ConvertToChar());
  } else if (trace) {
    Print("/REPLAY/ RestoreState WARNING : For %s %s , \n", className.c_str(), objectName.c_str());
    Print("/REPLAY/ RestoreState           string selected during capture not changed : %s \n", path.ConvertToChar());
  }
  path = output;
  return status;
}

void l_KYTDlgFile::CheckRecordPath(const KYTUnicodeString& path) {
  if (KYTUnicodeString recorded; UpdateCapturePath(path, recorded)) return;
  TraceRecord(4, "/RECORD/ SaveState    KYTDlgFile Check File /CheckRecordPath/ path entree = %s\n",
              path.ConvertToChar());
  if (CaptureRoots().empty()) {
    SortieFile("/KYTRecordReplay/ No authorized root path found", "", kUnauthorizedCode, false, true);
  }
  Print("/KYTRecordCapture/ List of authorized root paths :\n");
  for (const KYTUnicodeString& root : CaptureRoots()) Print("  %s \n", root.ConvertToChar());
  SortieFile("/KYTRecordCapture/ Not authorized path : ", Utf8(path).c_str(), kUnauthorizedCode, false, true);
}

void l_KYTDlgFile::ReadCapturePath(bool standardBox) {
  static bool read = false;
  if (std::exchange(read, true)) return;
  const std::optional<KYTUnicodeString>& folder = SwitchValue<"KYTRECORDREPLAY">();
  if (!folder) return;
  const std::filesystem::path file = std::filesystem::path(folder->View()) / "capture.env";
  TraceRecord(4, standardBox ? "/REPLAY/ RestoreState KYTDlgStdFile Check File /ReadCapturePath/\n"
                             : "/REPLAY/ RestoreState KYTDlgFile    Check File /ReadCapturePath/\n");
  TraceRecord(4, "/REPLAY/ RestoreState               KYTRECORDREPLAY=%s\n", folder->ConvertToChar());
  std::ifstream input(file);
  if (!input) {
    SortieFile("/KYTRecordReplay/ no file ", Utf8(KYTUnicodeString(file.native())).c_str(), kNoFileCode);
    return;
  }
  // Lines are read whole, however long.
  for (std::string line; std::getline(input, line);) {
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos && line.size() - blank > 2) {
      const std::string_view value = std::string_view(line).substr(blank + 1);
      const bool singleSlash = value.starts_with('/') && !value.starts_with("//");
      if (!singleSlash) std::replace(line.begin() + static_cast<std::ptrdiff_t>(blank), line.end(), '/', '\\');
    }
    TraceRecord(4, "/REPLAY/ RestoreState               file line length %d line contents:%s\n",
                static_cast<int>(line.size()), line.c_str());
    RecordedRoots().names.emplace_back(line.substr(0, blank));
    RecordedRoots().paths.emplace_back(blank == std::string::npos ? std::string() : line.substr(blank + 1));
  }
}

void l_KYTDlgFile::ChangeReplayPath(const KYTUnicodeString& directory, const KYTUnicodeString& file,
                                    KYTUnicodeString& outDirectory, KYTUnicodeString& outFile, bool standardBox,
                                    const KYTString& objectName) {
  ReadCapturePath(standardBox);
  const std::wstring_view recorded = file.View();
  std::size_t nameStart = recorded.rfind(L'\\');
  if (nameStart == std::wstring_view::npos) nameStart = recorded.rfind(L'/');
  KYTUnicodeString name(nameStart == std::wstring_view::npos ? recorded : recorded.substr(nameStart + 1));
  l_KYTDlgControl::ChangeReplayString(name, "KYTDlgFile", objectName, IsRecordTraced(1));
  const char* label = standardBox ? "KYTDlgStdFile" : "KYTDlgFile   ";
  TraceRecord(4, "/REPLAY/ RestoreState %s Check File /ChangeReplayPath/ file = %s\n", label, name.ConvertToChar());
  TraceRecord(4, "/REPLAY/ RestoreState               Input Directory = %s\n", directory.ConvertToChar());
  TraceRecord(4, "/REPLAY/ RestoreState               Input File = %s\n", file.ConvertToChar());

  // A file that cannot be mapped keeps the recorded folder and file.
  outDirectory = directory;
  outFile = file;
  const CaptureEnvironment& roots = RecordedRoots();
  std::wstring subPath;
  for (int number = 1;; ++number) {
    const KYTString variable = "CAP_PATH" + std::to_string(number);
    const auto entry = std::ranges::find(roots.names, variable);
    const KYTUnicodeString captureRoot = entry == roots.names.end()
                                             ? KYTUnicodeString()
                                             : roots.paths[static_cast<std::size_t>(entry - roots.names.begin())];
    const KYTUnicodeString replayRoot = EnvironmentValue("REP_PATH" + std::to_string(number));
    TraceRecord(4, "/REPLAY/ RestoreState               Capture variable name+path = %s %s\n", variable.c_str(),
                captureRoot.ConvertToChar());
    TraceRecord(4, "/REPLAY/ RestoreState               Replay  variable name+path = REP_PATH%d %s\n", number,
                replayRoot.ConvertToChar());
    if (entry == roots.names.end()) {
      if (number == 1) SortieFile("/KYTRecordReplay/ No authorized path found", "", kUnauthorizedCode);
      break;
    }
    const std::optional<RootSpan> root = FindRoot(directory, captureRoot);
    if (!root) continue;

    subPath = root->end < directory.View().size() ? directory.View().substr(root->end + 1) : std::wstring_view();
    std::ranges::replace(subPath, L'/', L'\\');
    const bool closed = subPath.empty() || subPath.back() == L'\\';
    outDirectory = replayRoot + "\\" + KYTUnicodeString(subPath) + (closed ? "" : "\\");
    outFile = outDirectory + name;
    break;
  }
  TraceRecord(4, "/REPLAY/ RestoreState               find subpath = %s\n", KYTUnicodeString(subPath).ConvertToChar());
  TraceRecord(4, "/REPLAY/ RestoreState               Output path = %s\n", outDirectory.ConvertToChar());
  TraceRecord(4, "/REPLAY/ RestoreState               Output file = %s\n", outFile.ConvertToChar());
}

void l_KYTDlgFile::SortieFile(const char* message, const char* detail, int code, bool withAdvice, bool exit) {
  ReportReplayFailure(message, detail, code, withAdvice, exit);
}
