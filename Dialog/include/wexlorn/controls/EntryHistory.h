#pragma once

#include <optional>

#include "platform/text/KYTString.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"

namespace wexlorn {

/// The texts that the user committed in the single-line editors of one name, oldest first, which Up and Down offer
/// again. They live in the preference repository "DialogEditStack" while the application holds it, under the keys
/// name + ".StackSize" and name + ".Stack"; without it, for the rest of the run. Each editor reads the list when it is
/// made and writes it after each accepted change and commit and when it goes, so that of two editors of one name the
/// last one wins.
///
/// Each single-line editor owns one; rich multi-line editors keep their zoom here too.
class WEXLORN_API EntryHistory {
 public:
  static constexpr int kMostEntries = 20;

  /// `kept` is false for password and read-only editors, which neither record, walk nor write their list.
  EntryHistory(const KYTString& name, bool kept);
  ~EntryHistory();
  EntryHistory(const EntryHistory&) = delete;
  EntryHistory& operator=(const EntryHistory&) = delete;

  /// After an accepted change or a commit. A text that is not empty becomes the newest entry unless it is one already,
  /// and the entry shown; the oldest of more than twenty goes. The list is written in any case.
  void Record(const KYTUnicodeString& committed);
  /// The entry before or after the one shown, or an empty text beyond either end. Nothing for an editor that does not
  /// keep its history.
  std::optional<KYTUnicodeString> Up();
  std::optional<KYTUnicodeString> Down();

  /// An editor that becomes read-only, or writable again, stops or starts keeping its list.
  void SetKept(bool kept) { _kept = kept; }
  const KYTListValKYTUnicodeString& GetEntries() const { return _entries; }
  /// From 1 to the number of entries for the one shown or committed last; 0 above the first, and one past the last
  /// after construction or below the last.
  int GetPosition() const { return _position; }

  /// The zoom numerator of a rich editor of that name, over 100, when one is stored.
  static std::optional<int> GetStoredZoom(const KYTString& name);
  /// Keeps a zoom of at least 10 over exactly 100, while the repository is held.
  static void StoreZoom(const KYTString& name, int numerator, int denominator);

 private:
  void Read();
  void Write() const;

  KYTString _name;
  bool _kept;
  KYTListValKYTUnicodeString _entries;
  int _position = 1;
};

}  // namespace wexlorn
