#pragma once

#include <concepts>
#include <cstdint>

#include "platform/record/KYTMarshal.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

namespace wexlorn {

/// A type that is one item of a record. Any other number is cast to one of them, so that its stored form is plain.
template <class T>
concept RecordScalar = std::same_as<T, char> || std::same_as<T, unsigned char> || std::same_as<T, short> ||
                       std::same_as<T, unsigned short> || std::same_as<T, int> || std::same_as<T, unsigned int> ||
                       std::same_as<T, float> || std::same_as<T, double>;

}  // namespace wexlorn

/// Writes typed values to the stream of a record, and reads them back in the same order.
class WEXLORN_API l_KYTDlgMarshalling {
 public:
  template <wexlorn::RecordScalar T>
  static void SaveValue(KYTMarshal& stream, T value) {
    stream << &value;
  }
  /// A null text writes no item at all.
  static void SaveValue(KYTMarshal& stream, const char* text);
  static void SaveValue(KYTMarshal& stream, const KYTString& text);
  /// Writes one item of UTF-8.
  static void SaveValue(KYTMarshal& stream, const KYTUnicodeString& text);
  /// Writes the high half and the low half. The marker before them tells the value from an older one of 32 bits.
  static void SaveValue(KYTMarshal& stream, std::int64_t value, bool withMarker);
  static void SaveValue(KYTMarshal& stream, std::uint64_t value, bool withMarker);

  template <wexlorn::RecordScalar T>
  static void RestoreValue(KYTMarshal& stream, T& value) {
    stream >> &value;
  }
  /// The caller frees the zero-terminated text with `delete[]`.
  static void RestoreValue(KYTMarshal& stream, char*& text);
  static void RestoreValue(KYTMarshal& stream, KYTString& text);
  static void RestoreValue(KYTMarshal& stream, KYTUnicodeString& text);
  /// `withMarker` also accepts a single 32-bit item, which it widens.
  static void RestoreValue(KYTMarshal& stream, std::int64_t& value, bool withMarker);
  static void RestoreValue(KYTMarshal& stream, std::uint64_t& value, bool withMarker);

  /// There is nothing to free, since the stream copies what it is given.
  static void Cleanup() {}
};

namespace wexlorn {

template <class... Values>
void SaveValues(KYTMarshal& stream, const Values&... values) {
  (l_KYTDlgMarshalling::SaveValue(stream, values), ...);
}

template <class... Values>
void RestoreValues(KYTMarshal& stream, Values&... values) {
  (l_KYTDlgMarshalling::RestoreValue(stream, values), ...);
}

/// The next value: `const int state = Restored<int>(stream);`.
template <class Value>
Value Restored(KYTMarshal& stream) {
  Value value{};
  l_KYTDlgMarshalling::RestoreValue(stream, value);
  return value;
}

}  // namespace wexlorn
