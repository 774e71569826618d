#include "platform/text/Encoding.h"

#include <algorithm>

#include "platform/Win32.h"

namespace wexlorn {
namespace {

constexpr unsigned kLastAscii = 0x7F;

bool IsAscii(const auto& text) {
  return std::ranges::all_of(text, [](auto unit) { return static_cast<unsigned>(unit) <= kLastAscii; });
}

}  // namespace

std::wstring ToWide(std::string_view utf8) {
  if (IsAscii(utf8)) return {utf8.begin(), utf8.end()};
  const int size = static_cast<int>(utf8.size());
  // No byte yields more than one unit.
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
  return wide;
}

std::string ToUtf8(std::wstring_view wide) {
  if (IsAscii(wide)) return {wide.begin(), wide.end()};
  const int size = static_cast<int>(wide.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

bool EqualsIgnoringCase(std::wstring_view left, std::wstring_view right) {
  if (left.size() != right.size()) return false;
  const int size = static_cast<int>(left.size());
  return size == 0 || CompareStringOrdinal(left.data(), size, right.data(), size, TRUE) == CSTR_EQUAL;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return left == right || EqualsIgnoringCase(ToWide(left), ToWide(right));
}

}  // namespace wexlorn
