/*
 * Parses message catalogs, one key, equals sign and value to a line, and keeps each parsed result
 * for the whole process. Of builds the cache key and, under one lock, returns the known object or
 * constructs it. The constructor reads the base file and then the translation into the same map,
 * so translated messages replace the base ones and untranslated keys keep theirs.
 */
#include "platform/system/CatalogContent.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "platform/system/Environment.h"
#include "platform/system/ErrorLog.h"
#include "platform/system/Files.h"
#include "platform/system/Language.h"
#include "platform/system/LineScanner.h"
#include "platform/system/SearchPath.h"

namespace wexlorn {
namespace {

constexpr const wchar_t* kPathVariable = L"KYTCatalogPath";

/// What follows the key on a line.
std::optional<std::string> TakeValue(LineScanner& scanner) {
  if (!scanner.Take("=")) return std::nullopt;
  // An unquoted value runs to the end of the line, while a quoted one counts only if nothing is
  // left after it.
  if (!scanner.AtQuote()) return std::string(scanner.TakeRest());
  auto value = scanner.TakeItem();
  return scanner.AtEndOfLine() ? value : std::nullopt;
}

}  // namespace

const CatalogContent& CatalogContent::Of(const KYTString& name, const char* extension) {
  struct Cache {
    std::mutex mutex;
    std::map<std::tuple<KYTString, KYTString, KYTUnicodeString>, CatalogContent> contents;
  };
  static Cache& cache = *new Cache;

  const KYTString fileName = name + extension;
  const KYTString language = ComputeLang();
  // The search path is part of the key, so changing the variable leads to a new parse instead of
  // an old result.
  const std::tuple key(fileName, language, ReadEnvironment(kPathVariable).value_or(L""));
  const std::scoped_lock lock(cache.mutex);
  if (const auto known = cache.contents.find(key); known != cache.contents.end()) return known->second;
  // Parsing under the lock keeps two threads from loading one catalog twice. Map nodes do not
  // move, so references handed out earlier survive later insertions. A failed load is cached too.
  return cache.contents.emplace(key, CatalogContent(fileName, language)).first->second;
}

CatalogContent::CatalogContent(const KYTUnicodeString& fileName, const KYTUnicodeString& language) {
  if (!IsPlainFileName(fileName)) {
    _error = fileName.ToKYTString() + " is not a file name";
    return;
  }
  const KYTListValKYTUnicodeString folders = ResourceSearchPath(kPathVariable, L"catalogs");
  const bool hasBase = Read(KYTFindPath(fileName, folders));
  const bool hasTranslation = Read(KYTFindPath(KYTMakePath(language, fileName), folders));
  if (!hasBase && !hasTranslation) _error = fileName.ToKYTString() + " was not found on the catalog path";
}

bool CatalogContent::Read(const KYTUnicodeString& path) {
  if (path.IsEmpty()) return false;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    ReportProblem(L"cannot read the catalog " + path);
    return false;
  }
  for (LineScanner scanner(*bytes); scanner.NextLine();) {
    const auto key = scanner.TakeItem();
    const auto value = TakeValue(scanner);
    if (!key || !value) {
      ReportProblem(path + FormatSigned(scanner.LineNumber(), "(%d): malformed catalog line, skipped"));
    } else if (const auto [entry, isNew] = _messages.insert_or_assign(*key, KYTMsg(*value)); isNew) {
      _keys.Append(entry->first);
    }
  }
  return true;
}

KYTMsg CatalogContent::Find(const KYTString& key) const {
  const auto found = _messages.find(key);
  return found == _messages.end() ? KYTMsg() : found->second;
}

}  // namespace wexlorn
