#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"

/// `folder` and `name` with one separator between them; `name` alone when `folder` is empty.
WEXLORN_PLATFORM_API KYTUnicodeString KYTMakePath(const KYTUnicodeString& folder, const KYTUnicodeString& name);

/// Makes a folder and its missing parents. 0 when the folder exists afterwards, else negative.
WEXLORN_PLATFORM_API int KYTCreateDirectoryR(const KYTUnicodeString& folder);

/// fopen for any Unicode path. The caller closes the file.
WEXLORN_PLATFORM_API std::FILE* KYTFOpen(const KYTUnicodeString& path, const KYTUnicodeString& mode);

/// 0 when the file was deleted, else negative.
WEXLORN_PLATFORM_API int KYTDeleteFile(const KYTUnicodeString& path);

namespace wexlorn {

/// True for an existing file, false for a folder.
WEXLORN_PLATFORM_API bool IsFile(const KYTUnicodeString& path);

/// Whether `name`, joined to a folder, can only mean something directly inside it.
WEXLORN_PLATFORM_API bool IsPlainFileName(const KYTUnicodeString& name);

/// The file's bytes, or nothing when it cannot be read to its end.
WEXLORN_PLATFORM_API std::optional<std::string> ReadWholeFile(const KYTUnicodeString& path);

/// Replaces the file in one step: whenever the process dies, the path holds all of the old bytes or all of the new.
WEXLORN_PLATFORM_API bool WriteFileAtomically(const KYTUnicodeString& path, std::string_view bytes);

/// Adds to the end of the file, which is made if missing. Several processes may do so at once.
WEXLORN_PLATFORM_API bool AppendToFile(const KYTUnicodeString& path, std::string_view bytes);

}  // namespace wexlorn
