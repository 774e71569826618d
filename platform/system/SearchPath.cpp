#include "platform/system/SearchPath.h"

#include <filesystem>
#include <string>
#include <utility>

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/Files.h"

namespace {

std::filesystem::path PlatformModulePath() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&PlatformModulePath), &module);
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

}  // namespace

int KYTSysDecomposeConcatenatedPath(const KYTUnicodeString& path, KYTListValKYTUnicodeString& folders) {
  KYTListValKYTUnicodeString found;
  KYTUnicodeString folder;
  bool quoted = false;
  for (const wchar_t character : std::wstring(path.View()) + L';') {
    if (character == L'"') {
      quoted = !quoted;
    } else if (character != L';' || quoted) {
      folder += character;
    } else if (!folder.IsEmpty()) {
      found.Append(std::exchange(folder, {}));
    }
  }
  if (quoted) return -1;
  folders.Append(found);
  return found.Size();
}

KYTUnicodeString KYTFindPath(const KYTUnicodeString& name, const KYTListValKYTUnicodeString& folders) {
  for (const KYTUnicodeString& folder : folders) {
    KYTUnicodeString path = KYTMakePath(folder, name);
    if (wexlorn::IsFile(path)) return path;
  }
  return {};
}

KYTUnicodeString KYTFindPath(const KYTUnicodeString& name, const KYTUnicodeString& path) {
  KYTListValKYTUnicodeString folders;
  KYTSysDecomposeConcatenatedPath(path, folders);
  return KYTFindPath(name, folders);
}

namespace wexlorn {

KYTUnicodeString ShippedResourceFolder() {
  return PlatformModulePath().replace_filename(L"resources").native();
}

KYTListValKYTUnicodeString ResourceSearchPath(const KYTUnicodeString& variable,
                                              const KYTUnicodeString& shippedSubFolder) {
  KYTListValKYTUnicodeString folders;
  KYTSysDecomposeConcatenatedPath(ReadEnvironment(variable).value_or(L""), folders);
  folders.Append(KYTMakePath(ShippedResourceFolder(), shippedSubFolder));
  folders.RemoveDuplicates();
  return folders;
}

KYTListValKYTUnicodeString GraphicSearchPath() {
  return ResourceSearchPath(L"KYTGraphicPath", L"graphic");
}

}  // namespace wexlorn
