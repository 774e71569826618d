/*
 * Checks the platform's access to environment variables, the switches it reads from them, the way
 * a process ends and the search for files along a path. Tests set variables and write temporary
 * files, then call the platform's functions directly. The exit is tried in a child process, as it
 * would end the test itself.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "platform/system/Environment.h"
#include "platform/system/ErrorLog.h"
#include "platform/system/Language.h"
#include "platform/system/Process.h"
#include "platform/system/SearchPath.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Environment, EmptyDiffersFromUnset) {
  RUN_WITH_VARIABLES({"Blank", ""}, {"Absent", std::nullopt});
  EXPECT_STREQ(KYTGetEnv("Blank"), "");
  EXPECT_EQ(KYTGetEnv("Absent"), nullptr);
  KYTUnicodeString value = L"kept";
  EXPECT_FALSE(KYTGetEnvU("Absent", value));
  EXPECT_EQ(value, L"kept");
  EXPECT_TRUE(KYTGetEnvU("Blank", value));
  EXPECT_EQ(value, L"");
}

TEST(Environment, AValueOutlivesItsVariable) {
  const std::string text = std::string(5000, 'x') + "é";
  WriteEnvironment("Long", text);
  // The pointer is held across the change and must still lead to the old text, even one of this
  // length.
  const char* value = KYTGetEnv("Long");
  WriteEnvironment("Long", "y");
  EXPECT_STREQ(KYTGetEnv("Long"), "y");
  EXPECT_EQ(value, text);
}

TEST(Process, SwitchesComeFromTheEnvironment) {
  EXPECT_EQ(KYTSysGetBatchMode(), 0);
  WriteEnvironment("KYTBatchMode", "2");
  EXPECT_EQ(KYTSysGetBatchMode(), KYTBatchWithoutUserInterface);
  WriteEnvironment("KYTDevelopmentStage", "0");
  EXPECT_FALSE(KYTDevelopmentStage(0));
  WriteEnvironment("KYTDevelopmentStage", "TRUE");
  EXPECT_TRUE(KYTDevelopmentStage(0));
  WriteEnvironment("KYTLanguage", "Japanese");
  EXPECT_EQ(ComputeLang(), "Japanese");
  WriteEnvironment("KYTLanguage", "..");
  // As a folder name ".." would lead out of the catalog folder.
  EXPECT_NE(ComputeLang(), "..");
}

TEST(Process, ExitKeepsOutputAndTheLogKeepsOneLineForEachEntry) {
  const ChildResult child =
      RunInChild({.variables = {{"KYTErrorLog", (TempFolder() / "log").string()}}, .mayExit = true}, [] {
        KYTSysErrLogExPopUpWarning("Save\nnow?", KYTPopUpQuestion);
        KYTErrorNormalEnd(0);
        // Not flushed here, so the words reach the output only if KYTExit flushes them.
        std::printf("last words");
        KYTExit(13);
      });
  EXPECT_EQ(child.exitCode, 13);
  EXPECT_THAT(child.output, HasSubstr("last words"));
  // The line break in the message is written as a backslash and an n, which keeps the entry on one
  // line.
  EXPECT_THAT(ReadTextFile("log"), AllOf(HasSubstr("question box: Save\\nnow?\n"), HasSubstr("normal end")));
}

TEST(Folders, ShippedFolderComesLast) {
  const KYTUnicodeString shipped = (ProgramPath().parent_path() / "resources" / "graphic").native();
  EXPECT_THAT(GraphicSearchPath(), ElementsAre(shipped));
  WriteEnvironment("KYTGraphicPath", R"(C:\a;;"C:\b;c";C:\a;)");
  // Quotes protect the semicolon in a name; empty and repeated entries are dropped.
  EXPECT_THAT(GraphicSearchPath(), ElementsAre(R"(C:\a)", R"(C:\b;c)", shipped));
  WriteEnvironment("KYTGraphicPath", R"(C:\a;"C:\b)");
  // A quote that is never closed discards the whole variable, even the sound entry before it.
  EXPECT_THAT(GraphicSearchPath(), ElementsAre(shipped));
}

TEST(Folders, FindsTheFirstFileAndNoFolder) {
  // Makes logo.png a folder in the first place searched, which has to be passed over.
  WriteTempFile("a/logo.png/inside", "");
  const auto wanted = WriteTempFile(L"é\\logo.png", "");
  WriteTempFile("c/logo.png", "");
  const KYTUnicodeString root = TempFolder().native();
  // The second entry ends in a backslash, which must not appear twice in the path found.
  const KYTUnicodeString path = root + L"\\a;" + root + L"\\é\\;" + root + L"\\c";
  EXPECT_EQ(KYTFindPath("logo.png", path), wanted.native());
  EXPECT_EQ(KYTFindPath("other.png", path), L"");
}

}  // namespace
}  // namespace wexlorn::test
