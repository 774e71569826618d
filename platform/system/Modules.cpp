#include "platform/system/Modules.h"

#include <filesystem>
#include <ranges>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/text/Encoding.h"

namespace {

using std::filesystem::path;

/// Calls a Win32 function that fills a buffer and answers a length, with more room until the text fits.
template <class Fill>
std::wstring ReadText(Fill fill) {
  for (std::wstring text(MAX_PATH, L'\0');; text.resize(2 * text.size())) {
    const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
    if (length < text.size()) return text.substr(0, length);
  }
}

path FolderOf(HMODULE module) {
  return path(ReadText([=](wchar_t* text, DWORD size) { return GetModuleFileNameW(module, text, size); }))
      .parent_path();
}

HMODULE PlatformModule() {
  static const wchar_t kAnchor = 0;
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &kAnchor,
                     &module);
  return module;
}

std::vector<path> SearchFolders() {
  std::vector<path> folders{FolderOf(PlatformModule()), FolderOf(nullptr), ReadText(GetSystemDirectoryW)};
  std::wstring list = ReadText([](wchar_t* text, DWORD size) { return GetEnvironmentVariableW(L"PATH", text, size); });
  std::erase(list, L'"');
  for (const auto piece : std::views::split(list, L';')) {
    path folder(std::wstring(piece.begin(), piece.end()));
    // An empty or relative entry would lead back to the current directory.
    if (folder.is_absolute()) folders.push_back(std::move(folder));
  }
  return folders;
}

HMODULE LoadFile(path file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  return LoadLibraryExW(file.make_preferred().c_str(), nullptr,
                        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

}  // namespace

HMODULE wexlorn::LoadSharedModule(const char* name) {
  if (!name || !*name) return nullptr;
  path file(ToWide(name));
  if (!file.has_extension()) file += L".dll";
  if (file.has_parent_path()) {
    std::error_code error;
    return LoadFile(std::filesystem::absolute(file, error));
  }
  if (HMODULE loaded = nullptr; GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, file.c_str(), &loaded)) return loaded;
  for (const path& folder : SearchFolders()) {
    if (HMODULE module = LoadFile(folder / file)) return module;
  }
  return nullptr;
}

wexlorn::FunctionHandle KYTGetFunctionAddress(const char* module, const char* entry) {
  return {wexlorn::FindExport<void>(wexlorn::LoadSharedModule(module), entry)};
}
