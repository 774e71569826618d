#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/Win32.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const auto& tests = *testing::UnitTest::GetInstance();
  if (const std::string first = argc > 1 ? argv[1] : ""; first.starts_with("--write-list=")) {
    std::ofstream list(first.substr(first.find('=') + 1), std::ios::binary);
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
      const auto& suite = *tests.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) list << suite.name() << '.' << suite.GetTestInfo(t)->name() << '\n';
    }
    return 100;
  }
  _wputenv_s(L"KYTUserSettingPath", (std::filesystem::current_path() / "settings").c_str());
  return RUN_ALL_TESTS() == 0 ? 100 : 101;
}
