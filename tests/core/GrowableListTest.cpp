#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/core/l_KYTDlgList.h"
#include "wexlorn/core/l_KYTDlgListInt.h"

namespace {

using testing::ElementsAre;

void* Letter(char letter) {
  static std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  return &alphabet[letter - 'a'];
}

// A list is drawn as its letters, with "^" before the place of the cursor.
void Fill(l_KYTDlgList& list, std::string_view picture) {
  for (const char letter : picture) {
    if (letter != '^') list.insertTail(Letter(letter));
  }
  if (const auto cursor = picture.find('^'); cursor != picture.npos) {
    !list;
    for (std::size_t step = 0; step < cursor; ++step) ++list;
  }
}

std::string Draw(const l_KYTDlgList& list) {
  std::string picture;
  for (const char* letter : list.As<char>()) picture += *letter;
  return list.getCursor() < 0 ? picture : picture.insert(list.getCursor(), "^");
}

TEST(GrowableListTest, EditsKeepTheCursorWhereItBelongs) {
  using Edit = std::function<void(l_KYTDlgList&)>;
  const Edit head = [](auto& list) { list.insertHead(Letter('x')); };
  const Edit before = [](auto& list) { list.insertCurrent(Letter('x'), l_KYTDlgList::before); };
  const Edit after = [](auto& list) { list += Letter('x'); };
  const Edit deleteCurrent = [](auto& list) { list.deleteCurrent(); };
  const Edit deleteTail = [](auto& list) { list.deleteTail(); };
  const Edit removeA = [](auto& list) { list -= Letter('a'); };
  const struct {
    const char* from;
    Edit edit;
    const char* to;
  } cases[] = {
      {"ab", head, "xab"},         {"a^bcd", head, "xa^bcd"},     {"ab", before, "abx"},
      {"^ab", before, "x^ab"},     {"a^bcd", after, "ab^xcd"},    {"abcd^", after, "abcd^x"},
      {"abcd^", before, "abcdx^"}, {"^ab", deleteCurrent, "b"},   {"a^bc", deleteCurrent, "^ac"},
      {"ab", deleteCurrent, "ab"}, {"ab^", deleteCurrent, "ab^"}, {"a^b", deleteTail, "a"},
      {"^ab", deleteTail, "^a"},   {"", deleteTail, ""},          {"aaba", removeA, "b"},
      {"bc^ad", removeA, "b^cd"},  {"aa^ba", removeA, "^b"},      {"a^ab", removeA, "b"},
      {"aba^", removeA, "b^"},
  };
  for (const auto& [from, edit, to] : cases) {
    l_KYTDlgList list;
    Fill(list, from);
    edit(list);
    EXPECT_EQ(Draw(list), to) << "from " << from;
  }
}

TEST(GrowableListTest, IterationAndLookUpStayInsideTheList) {
  l_KYTDlgList list;
  Fill(list, "ab");
  const std::vector<void*> walked = {++list, ++list, ++list, ++list, ++list};
  EXPECT_THAT(walked, ElementsAre(nullptr, Letter('a'), Letter('b'), nullptr, nullptr));

  EXPECT_EQ(list.at(1), Letter('b'));
  EXPECT_EQ(list.at(2), nullptr);
  list.SetValue(2, Letter('x'));
  list.SetValue(0, Letter('y'));
  EXPECT_EQ(Draw(list), "yb");
  EXPECT_EQ(list.getPosition(Letter('b')), 1);
  EXPECT_EQ(list.getPosition(Letter('a')), -1);

  for (char* letter : list.Snapshot<char>()) list -= letter;
  EXPECT_EQ(list.getCount(), 0);
}

TEST(GrowableListTest, AppendingGrowsGeometricallyAndPrependingByTheStep) {
  l_KYTDlgList appended;
  l_KYTDlgList prepended(0, 3);
  for (int count = 0; count < 17; ++count) {
    appended.insertTail(nullptr);
    prepended.insertHead(nullptr);
  }
  EXPECT_EQ(appended.getCapacity(), 32);
  EXPECT_EQ(prepended.getCapacity(), 19);
}

TEST(GrowableListTest, IntegersAreDeletedInRunsAndReadAsText) {
  l_KYTDlgListInt list;
  for (const int value : {0x10041, 0x42, 0x20AC, 4, 5}) list += value;
  list.at(3);
  list.deleteCurrents(10);
  EXPECT_EQ(list.getCursor(), 2);

  KYTUnicodeString text;
  list.getUnicodeString(text);
  EXPECT_EQ(text, L"AB\u20AC");
}

}  // namespace
