#include "platform/record/KYTMarshal.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/record/RecordFailure.h"

namespace {

struct ByteLength {
  std::size_t operator()(const std::string& text) const { return text.size(); }
  std::size_t operator()(const auto& number) const { return sizeof number; }
};

}  // namespace

KYTMarshal::KYTMarshal(std::vector<Item> items, std::string origin)
    : _items(std::move(items)), _origin(std::move(origin)) {}

void KYTMarshal::Write(const char* bytes, std::size_t length) {
  _items.emplace_back(bytes ? std::string(bytes, length) : std::string());
}

unsigned int KYTMarshal::ReadNextLength() {
  const Item* item = Peek();
  _lastType = item ? TypeOf(*item) : kNone;
  return item ? static_cast<unsigned int>(std::visit(ByteLength(), *item)) : 0;
}

void KYTMarshal::Read(char* buffer, unsigned int* length) {
  const std::string text = ReadText();
  std::ranges::copy(text, buffer);
  if (length) *length = static_cast<unsigned int>(text.size());
}

std::string KYTMarshal::ReadText() {
  std::string text;
  *this >> &text;
  return text;
}

std::string_view KYTMarshal::NameOf(DataType type) {
  static constexpr std::array<std::string_view, std::variant_size_v<Item>> kNames = {
      "nothing", "text", "char", "int", "short", "float", "double", "uint", "uchar", "ushort"};
  return kNames.at(type);
}

const KYTMarshal::Item* KYTMarshal::Peek() const {
  return GetRemainingCount() > 0 ? &_items[_next] : nullptr;
}

const KYTMarshal::Item* KYTMarshal::Take(DataType wanted) {
  const Item* item = Peek();
  const DataType found = item ? TypeOf(*item) : kNone;
  if (item && found == wanted) {
    ++_next;
    return item;
  }
  if (!std::exchange(_failed, true)) {
    wexlorn::ReportRecordError(_origin, "item " + std::to_string(_next + 1) + ": expected " +
                                            std::string(NameOf(wanted)) + ", found " + std::string(NameOf(found)));
  }
  return nullptr;
}
