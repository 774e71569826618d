#include <gtest/gtest.h>

#include <filesystem>

#include "platform/commands/KYTCommand.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/Ref.h"
#include "platform/system/Modules.h"
#include "tests/support/Files.h"

namespace wexlorn::test {
namespace {

Ref<KYTCommand> Create(const char* className, const char* module, void* argument = nullptr) {
  return Ref<KYTCommand>::Adopt(
      KYTSysDynamicCast<KYTCommand>(KYTCreateExternalObject(className, nullptr, module, argument)));
}

TEST(ModulesTest, ExternalObjectsComeFromTheDictionaryOrFromAnExport) {
  EXPECT_FALSE(Create("RegisteredTool", "NoSuchModule"));
  EXPECT_TRUE(Create("RegisteredTool", "SampleAddOn"));
  EXPECT_FALSE(Create("NoSuchTool", "SampleAddOn"));

  KYTCommand father;
  const auto tool = Create("ExportedTool", "SampleAddOn", &father);
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->GetFather(), &father);
}

TEST(ModulesTest, FunctionAddressIsNullWhenTheModuleOrTheEntryIsMissing) {
  const FunctionHandle twice = KYTGetFunctionAddress("SampleAddOn", "Twice");
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice.As<int(int)>()(21), 42);
  EXPECT_FALSE(KYTGetFunctionAddress("SampleAddOn", "Thrice"));
  EXPECT_FALSE(KYTGetFunctionAddress("NoSuchModule", "Twice"));
  EXPECT_FALSE(KYTGetFunctionAddress(nullptr, nullptr));
}

TEST(ModulesTest, ModuleInTheCurrentDirectoryLoadsOnlyWhenPathNamesItsFolder) {
  std::filesystem::copy_file(ProgramPath().replace_filename("SampleAddOn.dll"), TempFolder() / "Planted.dll");
  std::filesystem::current_path(TempFolder());

  SetEnvironmentVariableW(L"PATH", L".;;.\\");
  EXPECT_FALSE(KYTGetFunctionAddress("Planted", "Twice"));
  EXPECT_FALSE(Create("ExportedTool", "Planted.dll"));

  SetEnvironmentVariableW(L"PATH", TempFolder().c_str());
  EXPECT_TRUE(KYTGetFunctionAddress("Planted", "Twice"));
}

}  // namespace
}  // namespace wexlorn::test
