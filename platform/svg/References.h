#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/svg/Element.h"

namespace wexlorn::svg {

/// The elements of a document by their ids. The document must outlive it.
class References {
 public:
  explicit References(const Element& root) { Add(root); }

  /// The element that "#id" names. Null for anything else, so nothing outside the document is ever reached.
  const Element* Find(std::string_view link) const {
    if (!link.starts_with('#')) return nullptr;
    const auto found = _elements.find(link.substr(1));
    return found == _elements.end() ? nullptr : found->second;
  }

 private:
  void Add(const Element& element) {
    if (!element["id"].empty()) _elements.emplace(element["id"], &element);
    for (const Element& child : element.children) Add(child);
  }

  std::unordered_map<std::string_view, const Element*> _elements;
};

}  // namespace wexlorn::svg
