/*
 * Answers property queries from JSON and logs each call in asked first. The scalar getters convert
 * the string that Text makes of the node Find reaches, while the list calls inspect the node
 * itself. Relative paths start at the top of _levels, so EnterListItem and LeaveListItem must be
 * paired around the reads of an item.
 */
#include "tests/designer/TableSource.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace wexlorn::test {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kIsDefault = "/IsDefault";

/// 0 for a text that is no number, or a number too large for a long long.
long long IntegerOf(const std::string& text) {
  errno = 0;
  // Base 0 lets the prefix choose the radix: "0x1F" gives 31 and "010" gives 8. Parsing stops at
  // the first character that does not fit, so "12.7" gives 12.
  const long long value = std::strtoll(text.c_str(), nullptr, 0);
  return errno == ERANGE ? 0 : value;
}

}  // namespace

void* Exported(const std::string& name) {
  return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"Wexlorn.dll"), name.c_str()));
}

TableSource::TableSource(Json table, Json design) : _table(std::move(table)), _design(std::move(design)) {
  _levels.push_back(&_table);
}

const Json* TableSource::Find(const std::string& path) const {
  if (path == "this") return _levels.back();
  const Json* node = path.starts_with('/') ? &_design : _levels.back();
  // A key may hold the whole path, as "Title/IsDefault" does.
  if (const std::string key = path.substr(path.starts_with('/') ? 1 : 0); node->contains(key)) return &(*node)[key];
  size_t start = path.starts_with('/') ? 1 : 0;
  while (node && start <= path.size()) {
    // After the last slash, min turns npos into the path's length, and start then passes the size
    // and ends the loop.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string key = path.substr(start, end - start);
    node = node->is_object() && node->contains(key) ? &(*node)[key] : nullptr;
    start = end + 1;
  }
  return node;
}

std::string TableSource::Text(const std::string& path) const {
  if (const Json* node = Find(path))
    return node->is_string() ? node->get<std::string>() : node->dump(-1, ' ', false, Json::error_handler_t::replace);
  // Reached only when the lookup of the whole path failed: with "Title" present, "Title/IsDefault"
  // gives "false".
  if (path.ends_with(kIsDefault)) return Find(path.substr(0, path.size() - kIsDefault.size())) ? "false" : "true";
  return {};
}

KYTUnicodeString TableSource::GetString(const char* path) {
  asked.push_back(std::string("GetString ") + path);
  return KYTUnicodeString(Text(path));
}

int TableSource::GetInt(const char* path) {
  asked.push_back(std::string("GetInt ") + path);
  const long long value = IntegerOf(Text(path));
  return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

int TableSource::GetBool(const char* path) {
  asked.push_back(std::string("GetBool ") + path);
  const std::string text = Text(path);
  // A JSON false arrives as the word "false", which has no digits and so reads as 0.
  return text == "true" ? 1 : static_cast<int>(IntegerOf(text) != 0);
}

float TableSource::GetFloat(const char* path) {
  asked.push_back(std::string("GetFloat ") + path);
  return std::strtof(Text(path).c_str(), nullptr);
}

double TableSource::GetDouble(const char* path) {
  asked.push_back(std::string("GetDouble ") + path);
  return std::strtod(Text(path).c_str(), nullptr);
}

int TableSource::GetEnum(const char* path, const char* type) {
  asked.push_back(std::string("GetEnum ") + path + " " + type);
  const auto convert =
      ExportedFunction<unsigned int(const KYTUnicodeString&)>(std::string("QZxDevGet") + type + "Value");
  return convert ? static_cast<int>(convert(KYTUnicodeString(Text(path)))) : 0;
}

int TableSource::GetListCount(const char* path) {
  asked.push_back(std::string("GetListCount ") + path);
  const Json* list = Find(path);
  return list && list->is_array() ? static_cast<int>(list->size()) : 0;
}

int TableSource::EnterListItem(const char* path, int index) {
  asked.push_back(std::string("EnterListItem ") + path);
  const Json* list = Find(path);
  static const Json kNothing;
  // A bad path or index still pushes a level, so that the matching LeaveListItem does not remove
  // the parent's. The stack keeps the address, hence the static kNothing.
  _levels.push_back(list && list->is_array() && index >= 0 && static_cast<size_t>(index) < list->size()
                        ? &(*list)[static_cast<size_t>(index)]
                        : &kNothing);
  return 1;
}

void TableSource::LeaveListItem() {
  asked.emplace_back("LeaveListItem");
  // The widget's own table stays at the bottom, because Find calls back() without checking for an
  // empty stack.
  if (_levels.size() > 1) _levels.pop_back();
}

}  // namespace wexlorn::test
