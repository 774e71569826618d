#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace wexlorn {

/// The storage of both string classes. A text of a few characters lies in place, as most names and cells are that
/// short; a longer one lies in a block that copies share until one of them changes it. Copies may be used on different
/// threads.
template <class Char>
class SharedText {
 public:
  using TextView = std::basic_string_view<Char>;

  constexpr SharedText() noexcept { _characters[kInPlace] = kInPlace; }
  explicit SharedText(TextView text) : SharedText() { Append(text); }
  SharedText(const SharedText& other) noexcept : _block(other._block.load(std::memory_order_acquire)) {
    std::copy(std::begin(other._characters), std::end(other._characters), _characters);
    if (Block* block = _block.load(std::memory_order_relaxed)) ++block->owners;
  }
  SharedText(SharedText&& other) noexcept : _block(other._block.exchange(nullptr)) {
    std::copy(std::begin(other._characters), std::end(other._characters), _characters);
    other.MakeEmpty();
  }
  SharedText& operator=(SharedText other) noexcept {
    std::swap(_characters, other._characters);
    other._block.store(_block.exchange(other._block.load()));
    return *this;
  }
  ~SharedText() { Release(_block.load(std::memory_order_relaxed)); }

  bool IsEmpty() const noexcept { return Size() == 0; }
  size_t Size() const noexcept { return InPlace() ? kInPlace - Room() : Stored()->size; }
  const Char* Data() const noexcept { return InPlace() ? _characters : Stored()->Characters(); }
  TextView View() const noexcept { return {Data(), Size()}; }

  /// `tail` may be a part of this text.
  void Append(TextView tail) {
    if (tail.empty()) return;
    const size_t size = Size() + tail.size();
    if (InPlace() && size <= kInPlace) {
      // The 8-bit form made for the former text is no longer this one's.
      Release(_block.exchange(nullptr));
      tail.copy(_characters + Size(), tail.size());
      _characters[size] = kTerminator;
      _characters[kInPlace] = static_cast<Char>(kInPlace - size);
      return;
    }
    Block* block = InPlace() ? nullptr : Stored();
    if (block && block->owners == 1 && size <= block->capacity) {
      delete block->narrow.exchange(nullptr);
      block->Add(tail);
      return;
    }
    Block* grown = Allocate(std::max(size, 2 * Size()));
    grown->Add(View());
    grown->Add(tail);
    Release(_block.exchange(grown));
    _characters[kInPlace] = kInBlock;
  }

  /// The 8-bit form, made by `convert` on first use and kept until the text changes. A text in place keeps it in a
  /// block of its own, which its copies share.
  std::string_view Narrow(std::string (*convert)(TextView)) const {
    if (IsEmpty()) return "";
    Block* block = _block.load(std::memory_order_acquire);
    if (!block) {
      Block* made = Allocate(Size());
      made->Add(View());
      if (_block.compare_exchange_strong(block, made)) {
        block = made;
      } else {
        Release(made);
      }
    }
    std::string* known = block->narrow;
    if (known) return *known;
    auto* converted = new std::string(convert(View()));
    if (block->narrow.compare_exchange_strong(known, converted)) return *converted;
    delete converted;
    return *known;
  }

 private:
  static constexpr Char kTerminator = 0;
  /// The characters that fit in place, with their terminator, in two pointers' room.
  static constexpr size_t kInPlace = 2 * sizeof(void*) / sizeof(Char) - 1;
  /// The last place of a text in a block; for a text in place it holds the room left, so that a full one ends there.
  static constexpr Char kInBlock = static_cast<Char>(kInPlace + 1);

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

  bool InPlace() const noexcept { return _characters[kInPlace] != kInBlock; }
  size_t Room() const noexcept { return static_cast<size_t>(_characters[kInPlace]); }
  Block* Stored() const noexcept { return _block.load(std::memory_order_relaxed); }

  void MakeEmpty() noexcept {
    _characters[0] = kTerminator;
    _characters[kInPlace] = kInPlace;
  }

  static Block* Allocate(size_t capacity) {
    return new (::operator new(sizeof(Block) + (capacity + 1) * sizeof(Char))) Block{capacity};
  }

  static void Release(Block* block) noexcept {
    if (!block || --block->owners != 0) return;
    delete block->narrow.load();
    ::operator delete(block);
  }

  Char _characters[kInPlace + 1] = {};
  /// The block of a text that does not fit in place; for one in place, null or the block that holds its 8-bit form.
  mutable std::atomic<Block*> _block = nullptr;
};

/// The part of `text` that `count` characters from `start` cover; what lies outside the text is left out.
template <class Char>
constexpr std::basic_string_view<Char> Slice(std::basic_string_view<Char> text, int start, int count) {
  if (start < 0 || count <= 0 || static_cast<size_t>(start) >= text.size()) return {};
  return text.substr(start, count);
}

}  // namespace wexlorn
