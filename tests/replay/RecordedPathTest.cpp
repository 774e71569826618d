#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "tests/support/CapturedOutput.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/Rig.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

namespace wexlorn::test {
namespace {

KYTUnicodeString Recorded(const char* path) {
  KYTUnicodeString output = "untouched";
  l_KYTDlgFile::UpdateCapturePath(path, output);
  return output;
}

TEST(RecordedPathTest, APathUnderARootIsRecordedRelativeToTheFirstRootThatHoldsIt) {
  RUN_WITH_VARIABLES({"CAP_PATH1", "c:\\data\\"}, {"CAP_PATH2", "c:\\data\\run"}, {"CAP_PATH3", ""},
                     {"CAP_PATH4", "c:\\later"});
  EXPECT_EQ(Recorded("C:\\Data\\run\\a.txt"), L"$CAP_PATH1\\run\\a.txt");
  EXPECT_EQ(Recorded("c:\\data"), L"$CAP_PATH1");
  // A root is a folder, and an empty variable ends the list.
  EXPECT_EQ(Recorded("c:\\database\\a.txt"), L"untouched");
  EXPECT_EQ(Recorded("c:\\later\\a.txt"), L"untouched");
}

TEST(RecordedPathTest, AReplayPutsTheRootOfTheSameNumberInPlace) {
  RUN_WITH_VARIABLES({"REP_PATH1", "d:\\work"});
  const struct {
    const char* recorded;
    int status;
    const wchar_t* replayed;
  } cases[] = {
      {"$CAP_PATH1\\run\\a.txt", 0, L"d:\\work\\run\\a.txt"},
      {"$CAP_PATH1/run/a.txt", 0, L"d:\\work\\run\\a.txt"},
      {"$CAP_PATH1", 0, L"d:\\work"},
      {"c:\\other\\a.txt", 1, L"c:\\other\\a.txt"},
      {"$CAP_PATH", 2, L"$CAP_PATH"},
      {"$CAP_PATHx\\y", 3, L"$CAP_PATHx\\y"},
      {"$CAP_PATH2\\x", 4, L"$CAP_PATH2\\x"},
  };
  for (const auto& each : cases) {
    KYTUnicodeString path = each.recorded;
    EXPECT_EQ(l_KYTDlgFile::UpdateReplayPath(path, "KYTDlgEditor", "Field", false), each.status) << each.recorded;
    EXPECT_EQ(path, each.replayed) << each.recorded;
  }
}

TEST(RecordedPathTest, AFileThatNoRootMapsKeepsItsPlaceAndTheTraceShowsEveryStepOfTheSearch) {
  RUN_WITH_VARIABLES({"RECORD_TRACE", "4"}, {"REP_PATH1", "d:\\work"});
  CapturedOutput output;
  KYTUnicodeString directory;
  KYTUnicodeString file;
  l_KYTDlgFile::ChangeReplayPath("c:\\data\\run", "c:\\data\\run\\a.txt", directory, file, false, "Target");
  const std::string printed = output.Take();
  EXPECT_THAT(printed, testing::HasSubstr("Capture variable name+path = CAP_PATH1 \n"));
  EXPECT_THAT(printed, testing::HasSubstr("Replay  variable name+path = REP_PATH1 d:\\work\n"));
  EXPECT_THAT(printed, testing::HasSubstr("find subpath = \n"));
  EXPECT_EQ(directory, L"c:\\data\\run");
  EXPECT_EQ(file, L"c:\\data\\run\\a.txt");
}

void MapRunUnderTheCaptureRoot() {
  KYTUnicodeString directory;
  KYTUnicodeString file;
  l_KYTDlgFile::ChangeReplayPath("c:\\data\\run", "c:\\data\\run\\a.txt", directory, file, false, "Target");
  EXPECT_EQ(directory, L"d:\\work\\run\\");
  EXPECT_EQ(file, L"d:\\work\\run\\a.txt");
}

TEST(RecordedPathTest, TheTraceShowsTheSubPathAsFoundAndOnlyTheOutputFolderEndsWithASeparator) {
  const std::filesystem::path record = TempFolder() / "record";
  WriteTempFile(record / "capture.env", "CAP_PATH1 c:\\data\n");
  const std::string output =
      RunInChild(
          {.variables = {{"KYTRECORDREPLAY", record.string()}, {"RECORD_TRACE", "4"}, {"REP_PATH1", "d:\\work"}}},
          MapRunUnderTheCaptureRoot)
          .output;
  EXPECT_THAT(output, testing::HasSubstr("find subpath = run\n"));
  EXPECT_THAT(output, testing::HasSubstr("Output path = d:\\work\\run\\\n"));
}

}  // namespace
}  // namespace wexlorn::test
