/*
 * Pins down the behaviour of the wide text KYTUnicodeString, the 8-bit text KYTString and the
 * lists built on them. Much of it concerns shared state inside one text: its characters, lying in
 * place or in a block, and the 8-bit form derived from them, which must follow each change and
 * leave copies alone. The lists are checked for positions that count from 1, with 0 as the answer
 * for a value not found.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <unordered_set>

#include "platform/text/Lists.h"

namespace {

using testing::ElementsAre;

// Both texts must stay three pointers in size, so a new field in either one stops the build here.
static_assert(sizeof(KYTUnicodeString) == 3 * sizeof(void*) && sizeof(KYTString) == 3 * sizeof(void*));
// The two bytes are the high and the low half of one character: 0x20 and 0xAC make 0x20AC, the
// euro sign.
static_assert(KYTUnicodeChar(0x20, 0xAC) == L'€' && KYTUnicodeChar('7').IsDigit() && !KYTUnicodeChar().IsDigit());

TEST(UnicodeString, EightBitFormIsUtf8) {
  const KYTUnicodeString text = "é€😀";
  EXPECT_EQ(text, L"é€😀");
  // Characters are 16-bit units, so the emoji takes two: 1 + 1 + 2 = 4. In UTF-8 the same text
  // takes 2 + 3 + 4 = 9 bytes.
  EXPECT_EQ(text.GetLengthInChar(), 4);
  EXPECT_EQ(text.GetLengthInByte(), 9);
  EXPECT_STREQ(text.ConvertToChar(), "é€😀");
  // 0xFF cannot occur in UTF-8. It becomes the replacement character and the letters around it
  // survive.
  EXPECT_EQ(KYTUnicodeString("a\xFFz"), L"a\uFFFDz");
  // Position 2 is the first half of the emoji's pair. Half a pair has no UTF-8 form, so it is
  // replaced as well.
  EXPECT_EQ(text.SubString(2, 1).ConvertToUTF8(), "\uFFFD");
}

TEST(UnicodeString, NullPointerIsTheEmptyText) {
  const char* none = nullptr;
  EXPECT_STREQ(KYTUnicodeString(none).c_str(), L"");
  EXPECT_STREQ(KYTUnicodeString().ConvertToChar(), "");
  EXPECT_STREQ(KYTString(none).CastToCharPtr(), "");
  EXPECT_TRUE(KYTUnicodeString()[0].IsNull());
}

TEST(UnicodeString, ChangeReachesNeitherCopiesNorAStaleEightBitForm) {
  KYTUnicodeString text = L"abcd";
  text += L'e';
  EXPECT_STREQ(text.ConvertToChar(), "abcde");
  // The 8-bit form was made just above. This second change must discard it, or ConvertToChar would
  // still answer "abcde".
  text += L'f';
  EXPECT_STREQ(text.ConvertToChar(), "abcdef");

  const KYTUnicodeString copy = text;
  text += L'g';
  // Source and target are the same text here, so growing must not lose the characters that are
  // still to be copied.
  text += text;
  EXPECT_EQ(copy, L"abcdef");
  EXPECT_EQ(text, L"abcdefgabcdefg");
  // The pointer leads into the text's own characters: 14 of them, less the first 11, leave "efg".
  // They must be read before the old contents are given up.
  text = text.c_str() + 11;
  EXPECT_EQ(text, L"efg");
}

// Around the longest text that lies in place: 7 characters of a KYTUnicodeString, 15 of a KYTString.
TEST(UnicodeString, TextsInPlaceAndInBlocksCopyMoveGrowAndConvertAlike) {
  // The lengths are 0, 6, 7, 8 and 10, so the loop meets both sides of the limit and the limit
  // itself.
  for (const std::wstring_view text : {L"", L"K12345", L"K123456", L"K1234567", L"Line 12345"}) {
    SCOPED_TRACE(testing::Message() << text.size() << " characters");
    KYTUnicodeString original(text);
    const wchar_t* characters = original.c_str();
    EXPECT_EQ(original.Utf8(), std::string(text.begin(), text.end()));
    EXPECT_EQ(original.c_str(), characters);  // The 8-bit form leaves the characters where they were.
    const KYTUnicodeString copy = original;
    KYTUnicodeString moved = std::move(original);
    EXPECT_TRUE(original.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved text is empty.
    EXPECT_EQ(moved, copy);
    EXPECT_EQ(moved.View(), text);
    EXPECT_STREQ(copy.ConvertToChar(), moved.ConvertToChar());
    // One more character takes the text of 7 past the limit, and appending the text to itself then
    // doubles it, with the source moving during the growth.
    moved += L'x';
    moved.Append(moved);
    const std::wstring grown = std::wstring(text) + L'x';
    EXPECT_EQ(moved.View(), grown + grown);
    EXPECT_EQ(moved.Utf8(), std::string(grown.begin(), grown.end()) + std::string(grown.begin(), grown.end()));
    EXPECT_EQ(copy.View(), text);
    EXPECT_EQ(moved.c_str()[moved.GetLengthInChar()], L'\0');
  }
  // These are 0, 14, 15 and 16 characters long. Adding "z" fills the place exactly in the second
  // case and leaves it in the third.
  for (const std::string_view name : {"", "IconOfFifteen.", "IconOfFifteen.x", "IconOfSixteen.xy"}) {
    SCOPED_TRACE(name);
    KYTString original(name);
    const KYTString copy = original;
    original += "z";
    EXPECT_EQ(copy.View(), name);
    EXPECT_EQ(original.View(), std::string(name) + "z");
    EXPECT_EQ(original.c_str()[original.GetLengthInChar()], '\0');
  }
}

TEST(UnicodeString, CompareIgnoresCaseAndEqualityDoesNot) {
  const KYTUnicodeString text = L"Été";
  // Compare answers above 0 for equal texts and 0 for different ones, the reverse of strcmp. Case
  // is ignored but an accent counts, so "Ete" is different.
  EXPECT_GT(text.Compare(L"Été"), 0);
  EXPECT_GT(text.Compare(L"éTÉ"), 0);
  EXPECT_EQ(text.Compare(L"Ete"), 0);
  EXPECT_NE(text, L"éTÉ");
  EXPECT_EQ(KYTUnicodeString(text).ToLower(), L"été");
  // The key sought comes from an 8-bit literal and the stored one from a wide literal, so hash and
  // equality must not depend on how a text was made.
  EXPECT_TRUE(std::unordered_set<KYTUnicodeString>{text}.contains("Été"));
}

TEST(UnicodeString, SearchesCutsAndReplaces) {
  constexpr auto kBackward = KYTUnicodeString::KYTSearchModeBackward;
  KYTUnicodeString text = L"a.b.png";
  EXPECT_EQ(text.SearchSubString(L"."), 1);
  EXPECT_EQ(text.SearchSubString(L".", 2), 3);
  EXPECT_EQ(text.SearchSubString(L".", 99), -1);
  // Going backward, the start counts from the end. Leaving out the last 2 of 7 characters gives
  // "a.b.p" with its last dot at 3; leaving out 4 gives "a.b" with its last dot at 1.
  EXPECT_EQ(text.SearchSubString(L".", 2, kBackward), 3);
  EXPECT_EQ(text.SearchSubString(L".", 4, kBackward), 1);
  EXPECT_EQ(text.SearchSubString(L".", 99, kBackward), -1);
  EXPECT_EQ(text.SubString(4, 99), L"png");
  // A negative start, a start at the very end and a negative length each give the empty text.
  EXPECT_EQ(text.SubString(-1, 2) + text.SubString(7, 1) + text.SubString(0, -1), L"");
  // The dots put in are not searched again, or the replacement would not end. An empty text to
  // search for changes nothing.
  EXPECT_EQ(text.ReplaceAll(L".", L"..").ReplaceAll(L"", L"x"), L"a..b..png");
}

TEST(String, CompareIsExactAndCompareByCaseGrades) {
  const KYTString name = "Ok";
  EXPECT_GT(name.Compare("Ok"), 0);
  EXPECT_EQ(name.Compare("OK"), 0);
  // The grades fall from the same text, through one that differs in case, to a different one.
  EXPECT_GT(name.CompareByCase("Ok"), name.CompareByCase("OK"));
  EXPECT_GT(name.CompareByCase("OK"), name.CompareByCase("No"));
  EXPECT_EQ((name + ".é").ToUpper(), "OK.É");
}

TEST(List, PositionsRunFromOne) {
  KYTListValKYTString names{"b", "a"};
  names.InsertAt(1, "c");
  // A position far past the end appends, which makes the list c, b, a, a for the searches below.
  names.InsertAt(99, "a");
  EXPECT_EQ(names[1], "c");
  EXPECT_EQ(names.Locate("a"), 3);
  EXPECT_EQ(names.Locate("a", 4), 4);
  EXPECT_EQ(names.Locate("a", 9), 0);
  // The answer is the position the value had, or 0 when it was absent, as the second call shows.
  EXPECT_EQ(names.RemoveValue("b"), 2);
  EXPECT_EQ(names.RemoveValue("b"), 0);
  EXPECT_THAT(names, ElementsAre("c", "a", "a"));
  EXPECT_THROW(names[0], std::out_of_range);
}

TEST(List, RemoveDuplicatesKeepsTheFirstCopy) {
  KYTListValKYTUnicodeString texts{"b", "a", "b", "B"};
  texts.Append(texts);
  // Appending the list to itself gives 8 entries with 3 distinct values, since "b" and "B" differ,
  // so 5 go.
  EXPECT_EQ(texts.RemoveDuplicates(), 5);
  EXPECT_THAT(texts, ElementsAre("b", "a", "B"));
  // The comparison receives pointers to the entries. It has no answer for equal ones, which is
  // enough here because the duplicates are gone.
  texts.QuickSort([](KYTUnicodeString* left, KYTUnicodeString* right) { return *left < *right ? -1 : 1; });
  EXPECT_THAT(texts, ElementsAre("B", "a", "b"));
}

}  // namespace
