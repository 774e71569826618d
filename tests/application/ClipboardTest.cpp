/*
 * Tests the clipboard functions from both sides: what the application puts is read back through
 * its own calls, through plain Win32 and from a child process, and the application in turn reads
 * what a child process put. The fixture shows a dialog first, because without a window the
 * operations are expected to fail. Tests that need an exact set of contents clear the clipboard
 * before they put anything, since it is shared by the whole desktop.
 */
#include <shellapi.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr long kDone = 0;
// Both values exceed the largest 32-bit long, so the casts make them negative, and they compare
// equal to the signed results.
constexpr long kBadArgument = static_cast<long>(0x80004005);
constexpr long kFailed = static_cast<long>(0x80004001);

class ClipboardTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // The base class comes first, since the dialog is built on `application`.
    ApplicationTest::SetUp();
    window = new KYTDlgDialog(application.get(), "Owner", KYTDlgWndNoButton);
    Show(*window);
  }

  KYTDlgDialog* window = nullptr;
};

/// The paths of a shell list of files, as the shell reads them.
std::vector<std::wstring> PathsOf(HDROP drop) {
  std::vector<std::wstring> paths;
  // The index 0xFFFFFFFF asks for the number of files instead of a path.
  for (UINT index = 0, count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0); index < count; ++index) {
    // Without a buffer the call returns the length without the terminating null. The second call
    // passes one more than that, and its null lands on the terminator that the string keeps
    // anyway: "bc" gives a size of 2 and a buffer of 3.
    std::wstring path(DragQueryFileW(drop, index, nullptr, 0), L'\0');
    DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    paths.push_back(path);
  }
  return paths;
}

std::vector<KYTUnicodeString> Formats() {
  KYTListValKYTUnicodeString names;
  EXPECT_EQ(KYTDlgClipboard::GetAvailableFormats(names), kDone);
  return {names.begin(), names.end()};
}

TEST(ClipboardWithoutWindow, EveryOperationFailsAndTouchesNothing) {
  RunningApplication application;
  KYTUnicodeString text = "kept";
  EXPECT_EQ(KYTDlgClipboard::PutStringToClipboard("lost"), kFailed);
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text), kFailed);
  EXPECT_EQ(KYTDlgClipboard::ClearClipboard(), kFailed);
  // A failed read must leave the caller's string alone, not empty it.
  EXPECT_EQ(text, KYTUnicodeString("kept"));
}

TEST_F(ClipboardTest, FormatsAddUpUntilTheClipboardIsCleared) {
  const unsigned char bytes[] = {1, 2, 3};
  // This text must be gone after the clearing; the next two puts are the ones that have to stand
  // side by side.
  ASSERT_EQ(KYTDlgClipboard::PutStringToClipboard("old"), kDone);
  ASSERT_EQ(KYTDlgClipboard::ClearClipboard(), kDone);
  ASSERT_EQ(KYTDlgClipboard::PutStringToClipboard("Hello, clipboard"), kDone);
  ASSERT_EQ(KYTDlgClipboard::PutDataToClipboard(bytes, sizeof bytes, "Wexlorn Test Format"), kDone);

  EXPECT_THAT(Formats(),
              AllOf(Contains(KYTUnicodeString("CF_UNICODETEXT")), Contains(KYTUnicodeString("Wexlorn Test Format"))));
  KYTUnicodeString text;
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text), kDone);
  EXPECT_EQ(text, KYTUnicodeString("Hello, clipboard"));

  unsigned char* data = nullptr;
  unsigned int size = 0;
  ASSERT_EQ(KYTDlgClipboard::GetDataFromClipboard(data, size, "Wexlorn Test Format"), kDone);
  // A global block may be larger than what was asked for, so only a lower bound is checked, and
  // only the first three bytes are compared.
  ASSERT_GE(size, sizeof bytes);
  EXPECT_THAT(std::vector(data, data + sizeof bytes), ElementsAre(1, 2, 3));
  // The copy carries at least four zero bytes beyond the reported size, so a caller can read it as
  // text even when the block has no terminator.
  EXPECT_THAT(std::vector(data + size, data + size + 4), ElementsAre(0, 0, 0, 0));
  ::operator delete(data);

  ASSERT_EQ(KYTDlgClipboard::ClearClipboard(), kDone);
  EXPECT_THAT(Formats(), Not(Contains(KYTUnicodeString("Wexlorn Test Format"))));
  // Windows can derive CF_TEXT from CF_UNICODETEXT, so this also shows that no text of either kind
  // is left.
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text, "CF_TEXT"), kFailed);
}

TEST_F(ClipboardTest, AFormatNameOfTheLongestLengthIsReportedWhole) {
  const KYTUnicodeString name(std::wstring(127, L'n'));
  const unsigned char byte = 1;
  ASSERT_EQ(KYTDlgClipboard::PutDataToClipboard(&byte, 1, name), kDone);
  EXPECT_THAT(Formats(), Contains(name));
}

TEST_F(ClipboardTest, NothingIsPutWithoutBytes) {
  const unsigned char byte = 1;
  // A null pointer and a size of zero are each enough for a refusal; the other argument is valid
  // in both calls.
  EXPECT_EQ(KYTDlgClipboard::PutDataToClipboard(nullptr, 1, "CF_TEXT"), kBadArgument);
  EXPECT_EQ(KYTDlgClipboard::PutDataToClipboard(&byte, 0, "CF_TEXT"), kBadArgument);
}

TEST_F(ClipboardTest, FilePathsBecomeAShellListOfFiles) {
  // An empty list counts as failure: this function returns 1 for failure and 0 for success.
  EXPECT_EQ(KYTPutFilePathsIntoClipBoard({}), 1);
  ASSERT_EQ(KYTPutFilePathsIntoClipBoard({"a", "bc"}), 0);
  // Windows takes no data on a clipboard that was emptied without owner.
  EXPECT_EQ(GetClipboardOwner(), HandleOf(*window));

  ASSERT_TRUE(OpenClipboard(nullptr));
  const auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_TRUE(drop);
  // DROPFILES takes 20 bytes. The paths follow as wide strings, each with its null, and one more
  // null ends the list: 2 + 3 + 1 = 6 characters, or 12 bytes, which makes 32.
  EXPECT_EQ(GlobalSize(drop), 32U);
  // The handle belongs to the clipboard, so the paths are copied out before it is closed.
  const std::vector<std::wstring> paths = PathsOf(drop);
  CloseClipboard();
  EXPECT_THAT(paths, ElementsAre(L"a", L"bc"));
}

TEST_F(ClipboardTest, FilePathsAreNotReportedPutWhileAnotherWindowHoldsTheClipboard) {
  const HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // While one window has the clipboard open, OpenClipboard fails for any other window, even one of
  // the same process.
  ASSERT_TRUE(OpenClipboard(other));
  EXPECT_EQ(KYTPutFilePathsIntoClipBoard({"a"}), 1);
  CloseClipboard();
  DestroyWindow(other);
}

// The last character lies outside the Basic Multilingual Plane and takes two UTF-16 units, so the
// text is 12 units long and would show a loss of surrogates.
const std::wstring kForeignText = L"Gr\u00FC\u00DFe, \u4E16\u754C \U0001F600";

/// What another program reads from the clipboard with nothing but Win32.
std::wstring ReadWithWin32(UINT format) {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  // When the format is absent, `data` is null as well, and the text stays empty. A failure to open
  // the clipboard gives the same result.
  if (const HGLOBAL block = GetClipboardData(format); const void* data = block ? GlobalLock(block) : nullptr) {
    if (format == CF_HDROP) {
      for (const std::wstring& path : PathsOf(static_cast<HDROP>(block))) text += path + L"|";
    } else {
      // The block's size bounds the search for the null, so a block without one is not read past
      // its end: 6 bytes give at most 3 characters.
      text.assign(static_cast<const wchar_t*>(data), wcsnlen(static_cast<const wchar_t*>(data), GlobalSize(block) / 2));
    }
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

TEST_F(ClipboardTest, AnotherProgramReadsTheTextAndTheFilesPutHere) {
  ASSERT_EQ(KYTDlgClipboard::ClearClipboard(), kDone);
  ASSERT_EQ(KYTDlgClipboard::PutStringToClipboard(KYTUnicodeString(kForeignText)), kDone);
  RunInChild({}, [] { EXPECT_EQ(ReadWithWin32(CF_UNICODETEXT), kForeignText); });

  ASSERT_EQ(KYTPutFilePathsIntoClipBoard({KYTUnicodeString(std::wstring(L"C:\\donn\u00E9es\\\u4E16.txt")), "b"}), 0);
  RunInChild({}, [] { EXPECT_EQ(ReadWithWin32(CF_HDROP), L"C:\\donn\u00E9es\\\u4E16.txt|b|"); });
}

/// Another program puts a text, and two without their end: one of 3 characters, and one of 7 bytes.
void PutUnendedTexts() {
  const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  const auto put = [](UINT format, const void* bytes, std::size_t size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    // On success the system owns the block, so it is not freed here.
    EXPECT_TRUE(SetClipboardData(format, block));
  };
  // Eight bytes hold three characters and the null, six hold the three characters alone, and seven
  // cut "defg" in the middle of its last character.
  put(CF_UNICODETEXT, L"abc", 8);
  put(RegisterClipboardFormatW(L"Wexlorn Unended Text"), L"abc", 6);
  put(RegisterClipboardFormatW(L"Wexlorn Odd Text"), L"defg", 7);
  CloseClipboard();
  // The text lasts as long as its owner, who waits until it has been read.
  const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"WexlornClipboardPut");
  const HANDLE read = OpenEventW(SYNCHRONIZE, FALSE, L"WexlornClipboardRead");
  // Signalled only after CloseClipboard, so that the reader does not find the clipboard still
  // open.
  SetEvent(ready);
  WaitForSingleObject(read, INFINITE);
  DestroyWindow(owner);
}

TEST_F(ClipboardTest, TextFromAnotherProgramReadsBackEvenWithoutItsEnd) {
  // Both events must exist before the child starts, because it only opens them by name. They are
  // manual-reset, so a signal stays set until someone looks.
  const Handle put(CreateEventW(nullptr, TRUE, FALSE, L"WexlornClipboardPut"));
  const Handle read(CreateEventW(nullptr, TRUE, FALSE, L"WexlornClipboardRead"));
  Child child({}, PutUnendedTexts);
  ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(put.get(), 0) == WAIT_OBJECT_0; }));

  KYTUnicodeString text = "kept";
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text), kDone);
  EXPECT_EQ(text, KYTUnicodeString("abc"));
  // Set again so that a call which reports success but writes nothing would not pass on the result
  // of the previous one.
  text = "kept";
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text, "Wexlorn Unended Text"), kDone);
  EXPECT_EQ(text, KYTUnicodeString("abc"));
  EXPECT_EQ(KYTDlgClipboard::GetStringFromClipboard(text, "Wexlorn Odd Text"), kDone);
  // The last, half character is made whole by the zeros that end the copy.
  EXPECT_EQ(text, KYTUnicodeString("defg"));
  unsigned char* data = nullptr;
  unsigned int size = 0;
  ASSERT_EQ(KYTDlgClipboard::GetDataFromClipboard(data, size, "Wexlorn Odd Text"), kDone);
  // The raw read reports the seven bytes as they are; the zeros that complete the text are not
  // counted.
  EXPECT_EQ(size, 7U);
  ::operator delete(data);
  // The child waits for this event without a time limit, so it must be set before the child is
  // waited for.
  SetEvent(read.get());
  child.Wait();
}

TEST(ClipboardFormats, StandardNamesHaveFixedNumbersInAnyCase) {
  EXPECT_EQ(ClipboardFormatOf("CF_TEXT"), 1U);
  EXPECT_EQ(ClipboardFormatOf("cf_unicodetext"), 13U);
  EXPECT_EQ(ClipboardFormatOf("CF_DIBV5"), 17U);
  const UINT registered = ClipboardFormatOf("Wexlorn Other Format");
  // Windows gives registered formats numbers from 0xC000 to 0xFFFF.
  EXPECT_GE(registered, 0xC000U);
  KYTUnicodeString name;
  EXPECT_TRUE(ClipboardFormatName(registered, name));
  EXPECT_EQ(name, KYTUnicodeString("Wexlorn Other Format"));
  EXPECT_TRUE(ClipboardFormatName(CF_HDROP, name));
  EXPECT_EQ(name, KYTUnicodeString("CF_HDROP"));
  // This number is below the registered range and has no standard name either. The assignment
  // empties `name` before the call.
  EXPECT_FALSE(ClipboardFormatName(0x7FFF, name = KYTUnicodeString()));
}

}  // namespace
}  // namespace wexlorn::test
