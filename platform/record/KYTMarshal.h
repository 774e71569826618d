#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Api.h"

/// The typed items that one command saves for one notification, and reads back in the same order.
///
/// Reading an item of another type, or past the last one, is reported once through `KYTSysRecordFailureDetected`.
/// From then on the stream gives only zeros and empty texts.
class WEXLORN_PLATFORM_API KYTMarshal {
 public:
  /// The answers of `MshLastDataType`.
  enum DataType { kNone, kText, kChar, kInt, kShort, kFloat, kDouble, kUnsignedInt, kUnsignedChar, kUnsignedShort };

  /// The index of an alternative is its `DataType`.
  using Item = std::variant<std::monostate, std::string, char, int, short, float, double, unsigned int, unsigned char,
                            unsigned short>;

  KYTMarshal() = default;

  /// A stream to read `items` from. Failure reports name `origin`.
  KYTMarshal(std::vector<Item> items, std::string origin);

  /// Each appends a copy of the value.
  KYTMarshal& operator<<(const char* value) { return Append(value); }
  KYTMarshal& operator<<(const unsigned char* value) { return Append(value); }
  KYTMarshal& operator<<(const short* value) { return Append(value); }
  KYTMarshal& operator<<(const unsigned short* value) { return Append(value); }
  KYTMarshal& operator<<(const int* value) { return Append(value); }
  KYTMarshal& operator<<(const unsigned int* value) { return Append(value); }
  KYTMarshal& operator<<(const float* value) { return Append(value); }
  KYTMarshal& operator<<(const double* value) { return Append(value); }

  /// Appends one item of character data, which may be empty and may hold any byte.
  void Write(const char* bytes, std::size_t length);

  /// Reads the next item, which must be of type `T`.
  template <class T>
  KYTMarshal& operator>>(T* value) {
    const Item* item = Take(TypeOf(Item(std::in_place_type<T>)));
    *value = item ? std::get<T>(*item) : T();
    return *this;
  }

  /// The byte length of the next item, which stays unread; 0 when there is none.
  unsigned int ReadNextLength();

  /// The type of the item that `ReadNextLength` last looked at.
  DataType MshLastDataType() const { return _lastType; }

  /// Reads the next item of character data into a buffer of at least `ReadNextLength()` bytes, and adds no terminator.
  /// An empty item has to be read like any other.
  void Read(char* buffer, unsigned int* length);

  /// Reads the next item of character data.
  std::string ReadText();

  /// How many items can still be read: the bound for any count taken from a record.
  std::size_t GetRemainingCount() const { return _failed ? 0 : _items.size() - _next; }

  bool HasFailed() const { return _failed; }
  const std::vector<Item>& GetItems() const { return _items; }

  static DataType TypeOf(const Item& item) { return static_cast<DataType>(item.index()); }

  /// The word for a type in record files and reports.
  static std::string_view NameOf(DataType type);

 private:
  template <class T>
  KYTMarshal& Append(const T* value) {
    if (value) _items.emplace_back(std::in_place_type<T>, *value);
    return *this;
  }

  const Item* Peek() const;
  const Item* Take(DataType wanted);

  std::vector<Item> _items;
  std::string _origin;
  std::size_t _next = 0;
  DataType _lastType = kNone;
  bool _failed = false;
};
