/*
 * Stores a list's lines as small records in pages, and their characters in large blocks that the
 * records point into by a 32-bit offset. All pages but the last are full, and Resize restores this
 * after lines come or go. Removing or replacing a line only counts its characters as unused; once
 * these outnumber the rest, the texts in use are copied into new blocks.
 */
#include "wexlorn/lists/SelectorLines.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace wexlorn {

void SelectorLines::ClearFlags() noexcept {
  for (std::vector<Line>& page : _pages) {
    for (Line& line : page) line.selected = false;
  }
}

void SelectorLines::Append(std::wstring_view text) {
  // Stored first, so that a text too long to store throws before a line or page is added.
  const Line stored = Store(text);
  if (_pages.empty() || _pages.back().size() == kPageLines) {
    // Only the first page grows as a short list does; the others are made whole at once.
    _pages.emplace_back().reserve(_pages.size() == 1 ? 0 : kPageLines);
  }
  _pages.back().push_back(stored);
  ++_count;
}

void SelectorLines::Insert(size_t line, std::span<const KYTUnicodeString> texts) {
  std::vector<Line> inserted;
  inserted.reserve(texts.size());
  for (const KYTUnicodeString& text : texts) inserted.push_back(Store(text.View()));
  const size_t moved = _count - line;
  Resize(_count + inserted.size());
  for (size_t index = moved; index-- > 0;) At(line + inserted.size() + index) = At(line + index);
  for (size_t index = 0; index < inserted.size(); ++index) At(line + index) = inserted[index];
}

void SelectorLines::Replace(size_t line, std::wstring_view text) {
  // The new record comes unselected, so a replaced line loses its selection.
  const Line stored = Store(text);
  _unused += At(line).size + 1;
  At(line) = stored;
  PackIfWasteful();
}

size_t SelectorLines::Remove(const std::vector<bool>& doomed) {
  size_t kept = 0;
  size_t selected = 0;
  for (size_t line = 0; line < _count; ++line) {
    const Line current = At(line);
    if (doomed[line]) {
      _unused += current.size + 1;
      selected += current.selected;
    } else {
      // kept never passes line, so records move down in place without overwriting unread ones.
      At(kept++) = current;
    }
  }
  Resize(kept);
  PackIfWasteful();
  return selected;
}

void SelectorLines::Resize(size_t count) {
  const size_t pages = (count + kPageLines - 1) / kPageLines;
  _pages.resize(pages);
  for (size_t page = 0; page < pages; ++page) {
    _pages[page].resize(page + 1 < pages ? kPageLines : count - page * kPageLines);
  }
  _count = count;
}

void SelectorLines::Clear() noexcept {
  _pages.clear();
  _count = 0;
  _blocks = {};
  _unused = 0;
}

SelectorLines::Line SelectorLines::Store(std::wstring_view text) {
  if (text.size() >= std::numeric_limits<std::int32_t>::max()) throw std::length_error("A line's text is too long");
  const size_t length = text.size() + 1;
  const std::uint32_t start = MakeRoom(length);
  wchar_t* characters = _blocks.stretches[start / kStretch] + start % kStretch;
  characters[text.copy(characters, text.size())] = L'\0';
  _blocks.end = static_cast<std::uint32_t>(start + length);
  _blocks.stored += length;
  return {.start = start, .size = static_cast<std::uint32_t>(text.size()), .selected = false};
}

std::uint32_t SelectorLines::MakeRoom(size_t length) {
  if (_blocks.room - _blocks.end >= length) return _blocks.end;
  // A text does not cross into another block, so a new one starts with it; the rest of the last one stays unused.
  const size_t grown = _blocks.owned.empty() ? kFirstBlock : std::min<size_t>(2 * _blocks.lastSize, kStretch);
  const size_t size = std::max(grown, length);
  const size_t start = _blocks.stretches.size() * kStretch;
  // A text longer than a stretch gets a block of its own length: two and a half stretches take
  // three entries, each pointing one stretch further in.
  const size_t stretches = (size + kStretch - 1) / kStretch;
  // Unused characters are packed away before they outnumber those of the texts, so only some 2 G characters of
  // texts reach this.
  if (start + stretches * kStretch > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("A list's texts are too long");
  }
  wchar_t* block = _blocks.owned.emplace_back(std::make_unique_for_overwrite<wchar_t[]>(size)).get();
  for (size_t stretch = 0; stretch < stretches; ++stretch) _blocks.stretches.push_back(block + stretch * kStretch);
  // One oversized text does not raise the size of the blocks after it.
  if (length <= kStretch) _blocks.lastSize = size;
  _blocks.room = static_cast<std::uint32_t>(start + size);
  return static_cast<std::uint32_t>(start);
}

void SelectorLines::PackIfWasteful() {
  // Example in stretches: of 3 stored, 2 unused outnumber the 1 in use and cause packing; 1 unused
  // against 2 does not.
  if (_unused >= kStretch && _unused > _blocks.stored - _unused) Pack();
}

void SelectorLines::Pack() {
  SelectorLines packed;
  for (std::vector<Line>& page : _pages) {
    for (Line& line : page) {
      // Store returns an unselected record, so the flag is carried over by hand. The old blocks
      // stay until the loop ends, since the texts are copied from them.
      const bool selected = line.selected;
      line = packed.Store({Characters(line), line.size});
      line.selected = selected;
    }
  }
  _blocks = std::move(packed._blocks);
  _unused = 0;
}

}  // namespace wexlorn
