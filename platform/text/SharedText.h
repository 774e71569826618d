#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace wexlorn {

/// The storage of both string classes: one pointer, null when empty, to a block that copies share until one of them
/// changes. Copies may be used on different threads.
template <class Char>
class SharedText {
 public:
  using TextView = std::basic_string_view<Char>;

  constexpr SharedText() noexcept = default;
  explicit SharedText(TextView text) { Append(text); }
  SharedText(const SharedText& other) noexcept : _block(other._block) {
    if (_block) ++_block->owners;
  }
  SharedText(SharedText&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
  SharedText& operator=(SharedText other) noexcept {
    std::swap(_block, other._block);
    return *this;
  }
  ~SharedText() { Release(std::exchange(_block, nullptr)); }

  bool IsEmpty() const noexcept { return !_block; }
  size_t Size() const noexcept { return _block ? _block->size : 0; }
  const Char* Data() const noexcept { return _block ? _block->Characters() : &kTerminator; }
  TextView View() const noexcept { return {Data(), Size()}; }

  /// `tail` may be a part of this text.
  void Append(TextView tail) {
    if (tail.empty()) return;
    const size_t size = Size() + tail.size();
    if (_block && _block->owners == 1 && size <= _block->capacity) {
      delete _block->narrow.exchange(nullptr);
      _block->Add(tail);
      return;
    }
    Block* grown = Allocate(std::max(size, 2 * Size()));
    grown->Add(View());
    grown->Add(tail);
    Release(std::exchange(_block, grown));
  }

  /// The 8-bit form, made by `convert` on first use and kept until the text changes.
  std::string_view Narrow(std::string (*convert)(TextView)) const {
    if (!_block) return "";
    std::string* known = _block->narrow;
    if (known) return *known;
    auto* made = new std::string(convert(View()));
    if (_block->narrow.compare_exchange_strong(known, made)) return *made;
    delete made;
    return *known;
  }

 private:
  static constexpr Char kTerminator = 0;

  /// The characters and their terminator follow this header in the same allocation.
  struct Block {
    size_t capacity;
    size_t size = 0;
    std::atomic<size_t> owners = 1;
    std::atomic<std::string*> narrow = nullptr;

    Char* Characters() noexcept { return reinterpret_cast<Char*>(this + 1); }
    void Add(TextView text) noexcept {
      size += text.copy(Characters() + size, text.size());
      Characters()[size] = kTerminator;
    }
  };

  static Block* Allocate(size_t capacity) {
    return new (::operator new(sizeof(Block) + (capacity + 1) * sizeof(Char))) Block{capacity};
  }

  static void Release(Block* block) noexcept {
    if (!block || --block->owners != 0) return;
    delete block->narrow.load();
    ::operator delete(block);
  }

  Block* _block = nullptr;
};

/// The part of `text` that `count` characters from `start` cover; what lies outside the text is left out.
template <class Char>
constexpr std::basic_string_view<Char> Slice(std::basic_string_view<Char> text, int start, int count) {
  if (start < 0 || count <= 0 || static_cast<size_t>(start) >= text.size()) return {};
  return text.substr(start, count);
}

}  // namespace wexlorn
