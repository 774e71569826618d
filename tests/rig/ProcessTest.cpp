#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Win32.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

TEST(Folders, StartEmptyAndAreNamedByTheirVariables) {
  EXPECT_TRUE(std::filesystem::is_empty(TempFolder()));
  EXPECT_TRUE(std::filesystem::is_empty(SettingsFolder()));
  EXPECT_EQ(SettingsFolder(), _wgetenv(L"KYTUserSettingPath"));
  EXPECT_EQ(WriteTempFile(L"a/\u00E9.txt", "1\r\n2"), std::filesystem::temp_directory_path() / L"a/\u00E9.txt");
  EXPECT_EQ(ReadTempFile(L"a/\u00E9.txt"), "1\r\n2");
}

TEST(CapturedOutput, HearsOtherModules) {
  void* talk = reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"RigTalker.dll"), "Talk"));
  ASSERT_NE(talk, nullptr);
  CapturedOutput output;
  CapturedOutput errors(stderr);
  reinterpret_cast<void (*)()>(talk)();
  EXPECT_EQ(output.Take(), "printed\nstreamed\n");
  EXPECT_EQ(errors.Take(), "complained\n");
  EXPECT_EQ(output.Take(), "");
}

TEST(Child, RerunsTheTestUnderItsVariables) {
  RUN_WITH_VARIABLES({"Accent", "\xC3\xA9"}, {"Empty", ""}, {"temp", std::nullopt});
  EXPECT_TRUE(IsChild());
  EXPECT_STREQ(_wgetenv(L"Accent"), L"\u00E9");
  EXPECT_EQ(GetEnvironmentVariableW(L"Empty", nullptr, 0), 1U);
  EXPECT_EQ(GetEnvironmentVariableW(L"TEMP", nullptr, 0), 0U);
}

TEST(Child, SeveralShareTheFoldersAndGiveOutputAndExitCode) {
  RunInChild({}, [](const std::string& text) { WriteTempFile("note", text); }, "handed over\n");
  const ChildResult reader = RunInChild({.programName = "Other name.exe", .mayExit = true}, [] {
    std::fputs(ReadTempFile("note").c_str(), stdout);
    std::fputs(ProgramPath().filename().string().c_str(), stderr);
    std::exit(7);
  });
  EXPECT_EQ(reader.output, "handed over\n");
  EXPECT_EQ(reader.errors, "Other name.exe");
  EXPECT_EQ(reader.exitCode, 7);
  EXPECT_FALSE(reader.finished);
}

TEST(Child, ItsFaultsFailTheParent) {
  const Child::Body failThenExit = [] {
    ADD_FAILURE() << "planted";
    std::exit(0);
  };
  EXPECT_NONFATAL_FAILURE(RunInChild({.mayExit = true}, failThenExit), "planted");
  EXPECT_NONFATAL_FAILURE(RunInChild({}, [] { std::exit(0); }), "EARLY EXIT");
  EXPECT_NONFATAL_FAILURE(RunInChild({}, [] { TerminateProcess(GetCurrentProcess(), 0); }), "exit code 0");
}

TEST(Child, CanBeKilledHalfWay) {
  Child child({}, [] {
    WriteTempFile("started", "yes");
    Sleep(INFINITE);
  });
  ASSERT_TRUE(WaitUntil([] { return ReadTempFile("started") == "yes"; }));
  EXPECT_FALSE(child.Kill().finished);
}

}  // namespace
}  // namespace wexlorn::test
