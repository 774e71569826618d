/*
 * Joins paths and reads, writes, replaces and deletes files, mostly through Win32. Reading,
 * writing and appending share Open, whose handle closes itself. WriteFileAtomically fills and
 * flushes a draft next to the target and then moves it over the target.
 */
#include "platform/system/Files.h"

#include <filesystem>
#include <memory>

#include "platform/Win32.h"

namespace {

constexpr int kFailure = -1;
constexpr int kReplaceAttempts = 10;
constexpr DWORD kReplacePauseMs = 20;
constexpr DWORD kReadChunk = 64 * 1024;

using UniqueFile = std::unique_ptr<void, decltype(&CloseHandle)>;

UniqueFile Open(const KYTUnicodeString& path, DWORD access, DWORD disposition) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null. Mapping it to null lets
  // callers test the pointer and keeps CloseHandle away from it.
  return {file == INVALID_HANDLE_VALUE ? nullptr : file, &CloseHandle};
}

bool WriteAll(const UniqueFile& file, std::string_view bytes) {
  DWORD written = 0;
  return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool WriteToDisk(const KYTUnicodeString& path, std::string_view bytes) {
  const UniqueFile file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  // The flush puts the bytes on disk before the move can make them the target, and the handle is
  // closed on return, before Replace runs.
  return WriteAll(file, bytes) && FlushFileBuffers(file.get());
}

/// A reader, such as a virus scanner, holds up the replacement for a moment.
bool Replace(const KYTUnicodeString& target, const KYTUnicodeString& draft) {
  for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
    if (MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    // Ten attempts with 20 ms pauses mean that a target that stays blocked costs about 200 ms.
    Sleep(kReplacePauseMs);
  }
  return false;
}

}  // namespace

KYTUnicodeString KYTMakePath(const KYTUnicodeString& folder, const KYTUnicodeString& name) {
  const bool joined = folder.IsEmpty() || folder.View().ends_with(L'\\') || folder.View().ends_with(L'/');
  return joined ? folder + name : folder + L"\\" + name;
}

int KYTCreateDirectoryR(const KYTUnicodeString& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder.View(), error);
  // The folder itself is tested because create_directories also returns false when it already
  // existed.
  return std::filesystem::is_directory(folder.View(), error) ? 0 : kFailure;
}

std::FILE* KYTFOpen(const KYTUnicodeString& path, const KYTUnicodeString& mode) {
  return _wfopen(path.c_str(), mode.c_str());
}

int KYTDeleteFile(const KYTUnicodeString& path) {
  return DeleteFileW(path.c_str()) ? 0 : kFailure;
}

namespace wexlorn {

bool IsFile(const KYTUnicodeString& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsPlainFileName(const KYTUnicodeString& name) {
  const std::wstring_view text = name.View();
  // The first test refuses an empty name, "." and "..". The colon would allow a drive or a stream,
  // and a null character would cut the name short in Win32 calls.
  return text.find_first_not_of(L". ") != text.npos && text.find_first_of(L"\\/:*?\"<>|") == text.npos &&
         text.find(L'\0') == text.npos;
}

std::optional<std::string> ReadWholeFile(const KYTUnicodeString& path) {
  const UniqueFile file = Open(path, GENERIC_READ, OPEN_EXISTING);
  if (!file) return std::nullopt;
  std::string bytes;
  // Starts above zero to enter the loop, which ends at a read of no bytes. A file of 70000 bytes
  // is read as 65536, 4464 and 0.
  for (DWORD read = kReadChunk; read > 0;) {
    const size_t known = bytes.size();
    bytes.resize(known + kReadChunk);
    if (!ReadFile(file.get(), bytes.data() + known, kReadChunk, &read, nullptr)) return std::nullopt;
    bytes.resize(known + read);
  }
  return bytes;
}

bool WriteFileAtomically(const KYTUnicodeString& path, std::string_view bytes) {
  // Thread ids are unique across processes, so no two writers share a draft.
  const KYTUnicodeString draft = path + FormatUnsigned(GetCurrentThreadId(), ".%u.tmp");
  if (WriteToDisk(draft, bytes) && Replace(path, draft)) return true;
  KYTDeleteFile(draft);
  return false;
}

bool AppendToFile(const KYTUnicodeString& path, std::string_view bytes) {
  // Append access without general write access makes each write land at the current end, even when
  // another process has just added to the file.
  return WriteAll(Open(path, FILE_APPEND_DATA, OPEN_ALWAYS), bytes);
}

}  // namespace wexlorn
