#pragma once

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"

/// Appends the folders of a ";"-separated path to `folders`, without empty entries or the quotes around an entry.
/// Returns how many, or a negative number, with nothing appended, when a quote is not closed.
WEXLORN_PLATFORM_API int KYTSysDecomposeConcatenatedPath(const KYTUnicodeString& path,
                                                         KYTListValKYTUnicodeString& folders);

/// The path of the file `name` (which may start with sub-folders) in the first folder that has it; else empty.
WEXLORN_PLATFORM_API KYTUnicodeString KYTFindPath(const KYTUnicodeString& name,
                                                  const KYTListValKYTUnicodeString& folders);
WEXLORN_PLATFORM_API KYTUnicodeString KYTFindPath(const KYTUnicodeString& name, const KYTUnicodeString& path);

namespace wexlorn {

/// The folder "resources" beside the platform's DLL.
WEXLORN_PLATFORM_API KYTUnicodeString ShippedResourceFolder();

/// The folders that the environment variable lists, then `shippedSubFolder` of the shipped resources; each once.
WEXLORN_PLATFORM_API KYTListValKYTUnicodeString ResourceSearchPath(const KYTUnicodeString& variable,
                                                                   const KYTUnicodeString& shippedSubFolder);

/// Where images are looked for: the folders of KYTGraphicPath, then the shipped "graphic".
WEXLORN_PLATFORM_API KYTListValKYTUnicodeString GraphicSearchPath();

}  // namespace wexlorn
