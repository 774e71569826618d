#pragma once

// What the selector list and the combo do alike with their lines.

#include <span>
#include <vector>

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace wexlorn {

/// For each of `count` lines, whether `indices` name it: a repeated index or one that names no line adds nothing.
inline std::vector<bool> LinesNamed(size_t count, std::span<const int> indices) {
  std::vector<bool> named(count);
  for (const int index : indices) {
    if (index >= 0 && static_cast<size_t>(index) < count) named[static_cast<size_t>(index)] = true;
  }
  return named;
}

/// Removes the lines that `indices` name, each index counting in the list as it was before the call: a repeated
/// index or one that names no line removes nothing more. `removing` sees each line before it goes. One pass, whatever
/// the number of indices.
template <class Line, class Removing>
void RemoveLinesAsTheyWere(std::vector<Line>& lines, std::span<const int> indices, Removing removing) {
  const std::vector<bool> doomed = LinesNamed(lines.size(), indices);
  size_t kept = 0;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (doomed[index]) {
      removing(lines[index]);
    } else {
      if (kept != index) lines[kept] = std::move(lines[index]);
      ++kept;
    }
  }
  lines.resize(kept);
}

/// Whether typing characters in a row searches a selector list or a closed combo for them all; otherwise the control
/// searches for the last one alone. Settled when the library is loaded.
inline bool IsMultiCharacterSearchOn() {
  return AtLoad().multiCharSearch;
}

/// Whether combos take the newer layout: fixed-height lines that they draw themselves, values written into their
/// texts. Otherwise the system draws texts and values, and only palettes are drawn here, each line at its own height.
inline bool IsNewComboLayout() {
  static const bool isNew = l_KYTDlgVersioning::IsNewComboLayoutActivated();
  return isNew;
}

/// Where the first line of a list's restore trace ends its label, for "KYTDlgMultiList" and "KYTDlgSelectorList".
constexpr int kListRestoreLabelWidth = 21;

/// What a replay reports of a list that misses a recorded line, after the line: the list and its path. `kind` is how
/// the list names itself, "MultiList" or "SelectorList".
inline void ReportListMissingLine(const l_KYTDialog& list, const char* kind) {
  Print("/REPLAY/ RestoreState was not found in the list while replaying. Aborting...\n");
  Print("/REPLAY/ RestoreState I am a %s, my name is %s\n", kind, list.GetName().c_str());
  Print("/REPLAY/ RestoreState My path : %s", list.GetName().c_str());
  for (const l_KYTDialog* father = list.GetParent(); father; father = father->GetParent()) {
    Print("->%s", father->GetName().c_str());
  }
  Print("\n");
}

}  // namespace wexlorn
