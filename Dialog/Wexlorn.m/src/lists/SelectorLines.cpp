#include "wexlorn/lists/SelectorLines.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace wexlorn {

void SelectorLines::ClearFlags() noexcept {
  for (size_t line = 0; line < _count; ++line) At(line).selected = false;
}

void SelectorLines::Append(std::wstring_view text) {
  const Line stored = Store(text);
  Resize(_count + 1);
  At(_count - 1) = stored;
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
      At(kept++) = current;
    }
  }
  Resize(kept);
  PackIfWasteful();
  return selected;
}

void SelectorLines::Resize(size_t count) {
  const size_t pages = (count + kPageLines - 1) / kPageLines;
  while (_pages.size() < pages) _pages.push_back(std::make_unique_for_overwrite<Line[]>(kPageLines));
  _pages.resize(pages);
  _count = count;
}

void SelectorLines::Clear() noexcept {
  _pages.clear();
  _count = 0;
  _blocks.clear();
  _blockStarts.clear();
  _end = 0;
  _stored = 0;
  _unused = 0;
}

SelectorLines::Line SelectorLines::Store(std::wstring_view text) {
  if (text.size() >= std::numeric_limits<std::int32_t>::max()) throw std::length_error("A line's text is too long");
  const size_t length = text.size() + 1;
  const std::uint32_t start = MakeRoom(length);
  wchar_t* characters = _blockStarts[start / kBlockSize] + start % kBlockSize;
  characters[text.copy(characters, text.size())] = L'\0';
  // Nothing follows a long text in its block.
  _end = static_cast<std::uint32_t>(length <= kBlockSize ? start + length : _blockStarts.size() * kBlockSize);
  _stored += length;
  return {.start = start, .size = static_cast<std::uint32_t>(text.size()), .selected = false};
}

std::uint32_t SelectorLines::MakeRoom(size_t length) {
  const size_t stretches = (length + kBlockSize - 1) / kBlockSize;
  const size_t reached = _blockStarts.size() * kBlockSize;
  if (stretches == 1 && reached - _end >= length) return _end;
  // Unused characters are packed away before they outnumber the texts', so this is some 2 G characters of lines.
  if (reached + stretches * kBlockSize > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("A list's texts are too long");
  }
  // A text does not cross into another block, so a new one starts with it; the rest of the last one stays unused.
  _blocks.push_back(std::make_unique_for_overwrite<wchar_t[]>(stretches == 1 ? kBlockSize : length));
  for (size_t stretch = 0; stretch < stretches; ++stretch)
    _blockStarts.push_back(_blocks.back().get() + stretch * kBlockSize);
  return static_cast<std::uint32_t>(reached);
}

void SelectorLines::PackIfWasteful() {
  if (_unused >= kBlockSize && _unused > _stored - _unused) Pack();
}

void SelectorLines::Pack() {
  SelectorLines packed;
  for (size_t index = 0; index < _count; ++index) {
    Line& line = At(index);
    const bool selected = line.selected;
    line = packed.Store({Characters(line), line.size});
    line.selected = selected;
  }
  _blocks = std::move(packed._blocks);
  _blockStarts = std::move(packed._blockStarts);
  _end = packed._end;
  _stored = packed._stored;
  _unused = 0;
}

}  // namespace wexlorn
