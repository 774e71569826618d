#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

/// The lines of a selector list, in display order: each one's text and selection flag.
///
/// A line is eight bytes, in pages of one size, and its text lies with those of the other lines, each after the one
/// before and with its terminator, in blocks of one size: a list of many lines holds a few large blocks rather than a
/// heap block for each line, touches little more memory than its characters, and never copies its lines to grow. A
/// text longer than a block has a block of its own. What replaced and removed texts leave is taken back once it
/// outgrows what the lines' texts need.
class SelectorLines {
 public:
  size_t Count() const noexcept { return _count; }
  bool IsEmpty() const noexcept { return _count == 0; }

  /// Valid until the lines change.
  std::wstring_view Text(size_t line) const noexcept { return {Characters(At(line)), At(line).size}; }
  /// The text with its terminator; valid until the lines change.
  const wchar_t* CText(size_t line) const noexcept { return Characters(At(line)); }
  bool IsSelected(size_t line) const noexcept { return At(line).selected; }
  void SetSelected(size_t line, bool selected) noexcept { At(line).selected = selected; }
  void ClearFlags() noexcept;

  void Append(std::wstring_view text);
  /// Puts the texts, unselected, in front of `line`.
  void Insert(size_t line, std::span<const KYTUnicodeString> texts);
  /// Gives the line another text, unselected.
  void Replace(size_t line, std::wstring_view text);

  /// Removes the lines whose flags `doomed` sets, in one pass, and returns how many of them were selected.
  size_t Remove(const std::vector<bool>& doomed);
  void Clear() noexcept;

 private:
  struct Line {
    /// Where the text starts in the blocks taken one after another, each as long as `kBlockSize`.
    std::uint32_t start;
    std::uint32_t size : 31;
    std::uint32_t selected : 1;
  };

  /// In characters, terminators included: 32 KB, which the system's heap hands out as it does small blocks. A page of
  /// lines is as large. A growing array would copy all lines at each doubling, into blocks so large that the system
  /// maps fresh memory for each.
  static constexpr std::uint32_t kBlockSize = 1U << 14;
  static constexpr size_t kPageLines = 1U << 12;

  Line& At(size_t line) noexcept { return _pages[line / kPageLines][line % kPageLines]; }
  const Line& At(size_t line) const noexcept { return _pages[line / kPageLines][line % kPageLines]; }
  /// Makes room for lines up to `count`, or gives back the pages that are left beyond it.
  void Resize(size_t count);

  const wchar_t* Characters(Line line) const noexcept {
    return _blockStarts[line.start / kBlockSize] + line.start % kBlockSize;
  }
  /// Copies the text and its terminator behind the last one, and returns the line that names it.
  Line Store(std::wstring_view text);
  /// Where a text of `length` characters, terminator included, may start.
  std::uint32_t MakeRoom(size_t length);
  /// Copies the lines' texts together when more characters lie unused than the texts hold.
  void PackIfWasteful();
  void Pack();

  std::vector<std::unique_ptr<Line[]>> _pages;
  size_t _count = 0;
  std::vector<std::unique_ptr<wchar_t[]>> _blocks;
  /// Where each block's stretch of `kBlockSize` characters starts: a long text's block spans several stretches.
  std::vector<wchar_t*> _blockStarts;
  /// Where the next text may start.
  std::uint32_t _end = 0;
  /// The characters of all texts stored since the last packing, and of those that no line names any more, terminators
  /// included.
  size_t _stored = 0;
  size_t _unused = 0;
};

}  // namespace wexlorn
