/*
 * Checks the list of texts that an editor remembers under a name, and the zoom kept for a rich
 * editor. Tests on the fixture run against a repository in the same process, which SetUp demands
 * before anything dereferences it. Whatever has to outlast an application runs as a pair of
 * functions in child processes, the first committing texts and the second printing what it finds.
 * The printed text is the only channel back, so its exact form matters to the expectations.
 */
#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/KYTSysPreferenceRepository.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/EntryHistory.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Entries(const EntryHistory& history) {
  std::vector<std::string> entries;
  for (const KYTUnicodeString& entry : history.GetEntries()) entries.push_back(entry.ConvertToUTF8());
  return entries;
}

// Keeps two answers apart: "(nothing)" means no entry came back at all, while an empty string is a
// text to show, as beyond either end of the list.
std::string Shown(const std::optional<KYTUnicodeString>& entry) {
  return entry ? entry->ConvertToUTF8() : "(nothing)";
}

void Commit(EntryHistory& history, std::initializer_list<const char*> texts) {
  for (const char* text : texts) history.Record(KYTUnicodeString(text));
}

KYTSysPreferenceRepository& Repository() {
  return *l_KYTInteractiveApplication::DialogEditStack;
}

class EntryHistoryTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    ASSERT_NE(l_KYTInteractiveApplication::DialogEditStack, nullptr);
  }
};

// Positions count from 1. Committing "b" again leaves it first and moves the position to 1, so
// Down goes on to entry 2, "a".
TEST_F(EntryHistoryTest, ATextCommittedAgainStandsOnceWhereItStood) {
  EntryHistory history("Field", true);
  Commit(history, {"b", "a", "b"});
  EXPECT_THAT(Entries(history), ElementsAre("b", "a"));
  EXPECT_EQ(history.GetPosition(), 1);
  EXPECT_EQ(Shown(history.Down()), "a");

  // With "b" and "a" already there this makes 22 different texts, so those two drop out and "1"
  // becomes the oldest.
  for (int i = 1; i <= EntryHistory::kMostEntries; ++i) history.Record(KYTUnicodeString(std::to_string(i).c_str()));
  EXPECT_EQ(Entries(history).size(), 20U);
  EXPECT_EQ(Entries(history).front(), "1") << "the oldest ones went first";
  EXPECT_EQ(Entries(history).back(), "20");
}

TEST_F(EntryHistoryTest, UpAndDownWalkTheEntriesAndShowNothingBeyondThem) {
  EntryHistory history("Field", true);
  Commit(history, {"a", "b", "c"});
  std::vector<std::string> walk;
  // The position starts on "c" at 3. Up passes 2 and 1 and then stays at 0, so one Down is enough
  // to return to "a"; the far end holds at 4 in the same way.
  for (int i = 0; i < 4; ++i) walk.push_back(Shown(history.Up()));
  for (int i = 0; i < 5; ++i) walk.push_back(Shown(history.Down()));
  EXPECT_THAT(walk, ElementsAre("b", "a", "", "", "a", "b", "c", "", ""));
}

void CommitAndEnd() {
  RunningApplication application;
  EntryHistory field("Field", true);
  Commit(field, {"a", "b", "c"});
  EntryHistory password("Field", false);
  Commit(password, {"secret"});
  // No editor that keeps its list uses this name, so a stored "hidden" could not be overwritten by
  // another and would show in the count WalkUp prints.
  EntryHistory other("Other", false);
  Commit(other, {"hidden"});
}

void WalkUp() {
  RunningApplication application;
  EntryHistory history("Field", true);
  // A newly opened list starts beyond its last entry, so the first Up shows "c" and not "b".
  for (int i = 0; i < 4; ++i) std::printf("[%s]", Shown(history.Up()).c_str());
  EntryHistory other("Other", true);
  std::printf("%d", other.GetEntries().Size());
}

TEST(EntryHistoryAcrossRuns, TheEntriesOutliveTheApplicationButNoPassword) {
  RunInChild({}, CommitAndEnd);
  EXPECT_THAT(RunInChild({}, WalkUp).output, HasSubstr("[c][b][a][]0"));
}

TEST_F(EntryHistoryTest, OfTwoEditorsOfOneNameTheLastToGoWritesTheList) {
  auto first = std::make_unique<EntryHistory>("Field", true);
  auto second = std::make_unique<EntryHistory>("Field", true);
  Commit(*first, {"one"});
  Commit(*second, {"two"});
  // The order of the two resets decides the result: the list of the first editor is written last
  // and replaces "two".
  second.reset();
  first.reset();
  EXPECT_THAT(Entries(EntryHistory("Field", false)), ElementsAre("one"));

  EntryHistory again("Field", true);
  // The count is zeroed behind the back of an editor that has already loaded "one". Reading 1
  // afterwards proves that the commit itself wrote, as the editor is still alive.
  const int zero = 0;
  Repository().WritePreference("Field.StackSize", &zero);
  Commit(again, {""});
  int size = 0;
  EXPECT_EQ(Repository().ReadPreference("Field.StackSize", &size), 1);
  EXPECT_EQ(size, 1) << "an empty commit adds nothing, but writes the list";
}

TEST_F(EntryHistoryTest, AStoredListThatMakesNoSenseIsReadAsFarAsItGoes) {
  const std::array<KYTUnicodeString, 3> texts = {KYTUnicodeString("x"), KYTUnicodeString("y"), KYTUnicodeString("z")};
  Repository().WritePreference("Field.Stack", texts.data(), 3);
  // The count and the texts are stored apart and can disagree. A count of 50 over three texts
  // yields three, and a negative one yields none.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {-4, {}},
      {0, {}},
      {2, {"x", "y"}},
      {50, {"x", "y", "z"}},
  };
  for (const auto& [size, entries] : cases) {
    Repository().WritePreference("Field.StackSize", &size);
    EXPECT_EQ(Entries(EntryHistory("Field", false)), entries) << size;
  }
  // A count of the wrong type is treated like no list, even though the three texts are still
  // stored.
  const KYTString word = "many";
  Repository().WritePreference("Field.StackSize", &word);
  EXPECT_THAT(Entries(EntryHistory("Field", false)), IsEmpty());
}

TEST_F(EntryHistoryTest, RichEditorsKeepAZoomOfAtLeastATenth) {
  EXPECT_EQ(EntryHistory::GetStoredZoom("Notes"), std::nullopt);
  EntryHistory::StoreZoom("Notes", 150, 100);
  EXPECT_EQ(EntryHistory::GetStoredZoom("Notes"), 150);
  // None of these changes what is read: 9/100 is under a tenth, 150/50 does not turn into 300, and
  // 40000/100 is not taken over.
  for (const auto& [numerator, denominator] : {std::pair{9, 100}, std::pair{150, 50}, std::pair{40000, 100}}) {
    EntryHistory::StoreZoom("Notes", numerator, denominator);
    EXPECT_EQ(EntryHistory::GetStoredZoom("Notes"), 150) << numerator << "/" << denominator;
  }
}

void RunWithoutRepository() {
  // This has to be set before the application is constructed, which then leaves the repository
  // pointer null.
  l_KYTInteractiveApplication::EditStack = "process";
  RunningApplication application;
  EXPECT_EQ(l_KYTInteractiveApplication::DialogEditStack, nullptr);
  {
    // The inner scope ends this editor before the next one of the name is made, so the list must
    // survive between them within the process.
    EntryHistory history("Field", true);
    Commit(history, {"a"});
    EntryHistory::StoreZoom("Notes", 150, 100);
  }
  EXPECT_THAT(Entries(EntryHistory("Field", true)), ElementsAre("a"));
  EXPECT_EQ(EntryHistory::GetStoredZoom("Notes"), std::nullopt);
}

TEST(EntryHistoryAcrossRuns, WithoutTheRepositoryTheNextEditorOfTheNameTakesTheList) {
  RunInChild({}, RunWithoutRepository);
  EXPECT_THAT(RunInChild({}, WalkUp).output, HasSubstr("[][][][]0")) << "nothing was stored";
}

}  // namespace
}  // namespace wexlorn::test
