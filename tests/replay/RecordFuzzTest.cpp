// Damaged records, made at random from a sound one: the reader and the payloads that read them must report the
// damage and go on, never crash, hang or allocate after a length or a count that a record claims.

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/record/KYTMarshal.h"
#include "platform/record/RecordFailure.h"
#include "platform/record/RecordFormat.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/KYTDlgCheckButton.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/lists/KYTDlgCombo.h"
#include "wexlorn/lists/KYTDlgMultiList.h"
#include "wexlorn/lists/KYTDlgSelectorList.h"

namespace wexlorn::test {
namespace {

using Items = std::vector<KYTMarshal::Item>;

constexpr int kRecords = 200;

std::string SoundRecord() {
  const unsigned char red = 200;
  const unsigned short mask = 0xF0F0;
  // Without an engine the payloads are read as records older than the style record, so they have none.
  const std::vector<Items> payloads = {
      {2, 4, std::string("Red"), red, red, red},
      {3, 4, std::string(""), mask, mask, mask},
      {std::string("a \"b\"\n\\c"), 2.5},
      {3},
      {1, 4},
      {2, std::string("Red"), std::string("Blue")},
      {1, 0, static_cast<unsigned char>(2), 0u, 0u, 0, 0, 2, std::string("Red"), std::string("1")},
      {'c', static_cast<short>(-7), 1.5f, -1e300},
  };
  std::string text = FormatRecordHeader() + FormatRecordLevel("IADRecordLevel", 38);
  for (std::size_t index = 0; index < 24; ++index) {
    text +=
        FormatRecordBlock({"/Test/Dialog/Widget", "KYTDlgComboSelectNotification", payloads[index % payloads.size()]});
  }
  return text + FormatRecordTrailer();
}

/// One of the kinds of damage that a disk, a copy or an editor does to a text.
std::string Damage(std::string text, std::mt19937& random) {
  const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
  const int changes = std::uniform_int_distribution(1, 4)(random);
  for (int change = 0; change < changes && !text.empty(); ++change) {
    switch (std::uniform_int_distribution(0, 5)(random)) {
      case 0: text.resize(at(text.size() - 1)); break;
      case 1: text[at(text.size() - 1)] = static_cast<char>(std::uniform_int_distribution(0, 255)(random)); break;
      case 2: text.insert(at(text.size()), "99999999999999999999999"); break;
      case 3: text.insert(at(text.size()), std::string(at(4000), static_cast<char>('!' + at(90)))); break;
      case 4: {
        const std::size_t from = at(text.size() - 1);
        text.insert(at(text.size()), text.substr(from, at(200)));
        break;
      }
      default: text.erase(at(text.size() - 1), at(50)); break;
    }
  }
  return text;
}

std::size_t LinesOf(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

class RecordFuzz : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    const char* given = std::getenv("WEXLORN_FUZZ_SEED");
    seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device()();
    SetRecordFailureObserver([this](const std::string&) { ++failures; });
    dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  }
  void TearDown() override {
    SetRecordFailureObserver(nullptr);
    ApplicationTest::TearDown();
  }

  unsigned seed = 0;
  int failures = 0;
  KYTDlgDialog* dialog = nullptr;
};

TEST_F(RecordFuzz, ADamagedRecordIsReadUpToItsDamageAndItsPayloadsFailSafely) {
  SCOPED_TRACE(testing::Message() << "seed " << seed << " (WEXLORN_FUZZ_SEED repeats it)");
  std::mt19937 random(seed);
  const std::string sound = SoundRecord();
  ASSERT_FALSE(ParseRecord(sound).damage);

  auto* text = new KYTDlgCombo(dialog, "Texts", KYTDlgCmbDropDown | KYTDlgCmbEntry);
  text->SetLine(KYTUnicodeString("Red"));
  auto* colours = new KYTDlgCombo(dialog, "Colours", KYTDlgCmbColor);
  colours->SetLine(KYTUnicodeString("Red"), static_cast<unsigned char>(200), static_cast<unsigned char>(200),
                   static_cast<unsigned char>(200));
  auto* values = new KYTDlgCombo(dialog, "Values", KYTDlgCmbDropDown | KYTDlgCmbDouble);
  values->SetLine(2.5);
  auto* box = new KYTDlgIconBox(dialog, "Box");
  new KYTDlgPushButton(box, "Only");
  auto* editor = new KYTDlgEditor(dialog, "Editor");
  auto* check = new KYTDlgCheckButton(dialog, "Check");
  auto* selector = new KYTDlgSelectorList(dialog, "Selector");
  selector->SetLine(KYTUnicodeString("Red"));
  auto* multi = new KYTDlgMultiList(dialog, "Multi");
  const std::vector<std::pair<KYTDialog*, std::vector<KYTNotification*>>> readers = {
      {text, {text->GetComboSelectNotification(), text->GetComboModifyNotification()}},
      {colours, {colours->GetComboSelectNotification(), colours->GetComboDropNotification()}},
      {values, {values->GetComboSelectNotification(), values->GetComboModifyNotification()}},
      {box, {box->GetIBoxSelectNotification(), box->GetIBoxModifyNotification()}},
      {editor, {editor->GetEditModifyNotification(), editor->GetSelectionChangeNotification()}},
      {check, {check->GetChkBModifyNotification(), check->GetChkBDoubleClickNotification()}},
      {selector, {selector->GetListSelectNotification(), selector->GetListSelectNotification()}},
      {multi, {multi->GetListSelectNotification(), multi->GetListSelectNotification()}},
  };

  for (int record = 0; record < kRecords; ++record) {
    const std::string damaged = Damage(sound, random);
    const RecordContents contents = ParseRecord(damaged);
    // Nothing is made that the text does not hold.
    ASSERT_LE(contents.blocks.size(), LinesOf(damaged));
    std::size_t bytes = 0;
    for (const RecordBlock& block : contents.blocks) {
      ASSERT_LE(block.items.size(), LinesOf(damaged));
      for (const KYTMarshal::Item& item : block.items) {
        if (const auto* held = std::get_if<std::string>(&item)) bytes += held->size();
      }
    }
    ASSERT_LE(bytes, damaged.size());
    // A record cut before the end of its last line says so; one that lost only its last line ending is whole.
    if (damaged.size() < sound.size() - 1 && sound.starts_with(damaged)) ASSERT_TRUE(contents.damage) << damaged.size();
    if (contents.damage) ASSERT_LE(contents.damage->line, LinesOf(damaged));

    for (const RecordBlock& block : contents.blocks) {
      const auto& [reader, notifications] =
          readers[std::uniform_int_distribution<std::size_t>(0, readers.size() - 1)(random)];
      KYTNotification* notification = notifications[std::uniform_int_distribution<std::size_t>(0, 1)(random)];
      // A sound text may still hold any number where a payload keeps a count or an index.
      Items items = block.items;
      for (KYTMarshal::Item& item : items) {
        if (std::holds_alternative<int>(item) && random() % 3 == 0) item = static_cast<int>(random());
      }
      KYTMarshal stream(std::move(items), "fuzz");
      const int before = failures;
      const CapturedOutput quiet;
      reader->RestoreState(notification, stream);
      // Items of another type than the payload's are reported, and so may be what the payload then lacks.
      if (stream.HasFailed()) ASSERT_GT(failures, before);
    }
  }
}

}  // namespace
}  // namespace wexlorn::test
