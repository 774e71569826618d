#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexlorn::svg {

/// An XML element. Names and values are ASCII; any other character reads as '?'.
struct Element {
  std::string name;
  /// Declarations of the inline style stand here too, in place of the attributes of the same name.
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;

  /// The attribute's value without surrounding blanks; empty when there is none.
  std::string_view operator[](std::string_view attribute) const;
};

/// The root element of a file. Nothing when the file is unreadable, malformed, too large or too deeply nested.
std::optional<Element> ReadElements(const wchar_t* path);

}  // namespace wexlorn::svg
