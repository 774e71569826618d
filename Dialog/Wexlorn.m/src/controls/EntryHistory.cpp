#include "wexlorn/controls/EntryHistory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/system/KYTSysPreferenceRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn {
namespace {

/// The lists of the run when the application holds no repository, by editor name.
std::unordered_map<KYTString, KYTListValKYTUnicodeString>& ListsOfTheRun() {
  static std::unordered_map<KYTString, KYTListValKYTUnicodeString> lists;
  return lists;
}

KYTSysPreferenceRepository* Repository() {
  return l_KYTInteractiveApplication::DialogEditStack;
}

KYTString SizeKey(const KYTString& name) {
  return name + ".StackSize";
}

KYTString EntriesKey(const KYTString& name) {
  return name + ".Stack";
}

KYTString ZoomKey(const KYTString& name) {
  return name + ".Zoom";
}

/// Rich editors keep only a zoom of at least this many hundredths.
constexpr int kSmallestZoom = 10;
constexpr int kZoomDenominator = 100;

bool IsKeptZoom(int numerator, int denominator) {
  return numerator >= kSmallestZoom && numerator <= INT16_MAX && denominator == kZoomDenominator;
}

}  // namespace

EntryHistory::EntryHistory(const KYTString& name, bool kept) : _name(name), _kept(kept) {
  Read();
  _position = _entries.Size() + 1;
}

// A password or read-only editor never changes its list, so the copy that it read stays out of the lists of the run:
// it would take back what another editor of the name added meanwhile.
EntryHistory::~EntryHistory() {
  if (!_kept) return;
  if (Repository()) {
    Write();
  } else {
    ListsOfTheRun()[_name] = _entries;
  }
}

void EntryHistory::Record(const KYTUnicodeString& committed) {
  if (!_kept) return;
  if (!committed.IsEmpty()) {
    // A text used again keeps its place, so that the entries that Up and Down show, which the editor records as it
    // validates them, stay in their order.
    _entries.Append(committed);
    _entries.RemoveDuplicates();
    if (_entries.Size() > kMostEntries) _entries.RemovePosition(1);
    _position = _entries.Locate(committed);
  }
  Write();
}

std::optional<KYTUnicodeString> EntryHistory::Up() {
  if (!_kept) return std::nullopt;
  if (_position < 2) {
    _position = 0;
    return KYTUnicodeString();
  }
  return _entries[--_position];
}

std::optional<KYTUnicodeString> EntryHistory::Down() {
  if (!_kept) return std::nullopt;
  if (_position >= _entries.Size()) {
    _position = _entries.Size() + 1;
    return KYTUnicodeString();
  }
  return _entries[++_position];
}

void EntryHistory::Read() {
  KYTSysPreferenceRepository* repository = Repository();
  if (!repository) {
    const auto& lists = ListsOfTheRun();
    if (const auto found = lists.find(_name); found != lists.end()) _entries = found->second;
    return;
  }
  int size = 0;
  // A size that is not a count, such as a negative one, leaves the list empty.
  if (repository->ReadPreference(SizeKey(_name), &size) != 1 || size <= 0) return;
  std::array<KYTUnicodeString, kMostEntries> stored;
  const int read = repository->ReadPreference(EntriesKey(_name), stored.data(), std::min(size, kMostEntries));
  for (int i = 0; i < read; ++i) _entries.Append(stored[i]);
}

void EntryHistory::Write() const {
  KYTSysPreferenceRepository* repository = Repository();
  if (!_kept || !repository) return;
  const int size = std::min(_entries.Size(), kMostEntries);
  repository->WritePreference(SizeKey(_name), &size);
  if (size == 0) return;
  const std::vector<KYTUnicodeString> entries(_entries.begin(), _entries.begin() + size);
  repository->WritePreference(EntriesKey(_name), entries.data(), size);
}

std::optional<int> EntryHistory::GetStoredZoom(const KYTString& name) {
  KYTSysPreferenceRepository* repository = Repository();
  std::array<std::int16_t, 2> zoom = {INT16_MIN, INT16_MIN};
  if (!repository || repository->ReadPreference(ZoomKey(name), zoom.data(), 2) != 2) return std::nullopt;
  if (!IsKeptZoom(zoom[0], zoom[1])) return std::nullopt;
  return zoom[0];
}

void EntryHistory::StoreZoom(const KYTString& name, int numerator, int denominator) {
  KYTSysPreferenceRepository* repository = Repository();
  if (!repository || !IsKeptZoom(numerator, denominator)) return;
  const std::array zoom = {static_cast<std::int16_t>(numerator), static_cast<std::int16_t>(denominator)};
  repository->WritePreference(ZoomKey(name), zoom.data(), 2);
}

}  // namespace wexlorn
