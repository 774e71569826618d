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
/// before and with its terminator, in blocks: a list of many lines holds a few large blocks rather than a heap block
/// for each line, touches little more memory than its characters, and never copies its lines to grow. Blocks grow from
/// a small one, so that a short list stays small, and a text longer than the largest has a block of its own. What
/// replaced and removed texts leave is taken back once it outgrows what the lines' texts need.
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
    /// Where the text starts in the stretches of `kStretch` characters that the blocks cover, one after another.
    std::uint32_t start;
    std::uint32_t size : 31;
    std::uint32_t selected : 1;
  };

  /// The blocks of the texts, each of which starts a stretch of the positions that lines name.
  struct Blocks {
    std::vector<std::unique_ptr<wchar_t[]>> owned;
    /// Where each stretch starts: a block longer than a stretch covers several.
    std::vector<wchar_t*> stretches;
    /// Where the next text may start, and where the last block ends.
    std::uint32_t end = 0;
    std::uint32_t room = 0;
    /// In characters, terminators included: of the last block that was not made for one long text, and of all texts
    /// stored, those that no line names included.
    size_t lastSize = 0;
    size_t stored = 0;
  };

  /// The largest block, and a full page of lines: 32 KB each, which the system's heap hands out as it does small
  /// blocks. A growing array would copy all lines at each doubling, into blocks so large that the system maps fresh
  /// memory for each.
  static constexpr std::uint32_t kStretch = 1U << 14;
  static constexpr size_t kPageLines = 1U << 12;
  static constexpr size_t kFirstBlock = 128;

  Line& At(size_t line) noexcept { return _pages[line / kPageLines][line % kPageLines]; }
  const Line& At(size_t line) const noexcept { return _pages[line / kPageLines][line % kPageLines]; }
  /// Makes room for lines up to `count`, or gives back what is left beyond it; every page but the last stays full.
  void Resize(size_t count);

  const wchar_t* Characters(Line line) const noexcept {
    return _blocks.stretches[line.start / kStretch] + line.start % kStretch;
  }
  /// Copies the text and its terminator behind the last one, and returns the line that names it.
  Line Store(std::wstring_view text);
  /// Where a text of `length` characters, terminator included, may start.
  std::uint32_t MakeRoom(size_t length);
  /// Copies the lines' texts together when more characters lie unused than the texts hold.
  void PackIfWasteful();
  void Pack();

  std::vector<std::vector<Line>> _pages;
  size_t _count = 0;
  Blocks _blocks;
  /// The characters of stored texts that no line names any more, terminators included.
  size_t _unused = 0;
};

}  // namespace wexlorn
