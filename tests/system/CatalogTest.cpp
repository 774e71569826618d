/*
 * Writes small message and resource catalogs into a temporary folder and checks what the catalog
 * classes read from them. The fixture points the catalog path at two folders, first before second,
 * and sets the language to French. Tests therefore decide by where they write a file whether it is
 * a base file, a hidden one or a translation.
 */
#include <gmock/gmock.h>

#include "platform/system/Environment.h"
#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTRscCatalog.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/Files.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CatalogTest : public testing::Test {
 protected:
  CatalogTest() {
    WriteEnvironment("KYTCatalogPath", (TempFolder() / "first").native() + L";" + (TempFolder() / "second").native());
    WriteEnvironment("KYTLanguage", "French");
  }

  // Gives "none" for a key that is not found, which sets it apart from a key with an empty value.
  static KYTUnicodeString Text(const char* key) { return KYTMsgCatalog::BuildMessage("App", key, nullptr, 0, "none"); }
};

TEST_F(CatalogTest, ReadsQuotedAndPlainValuesAndSkipsMalformedLines) {
  WriteTempFile("first/App.msg",
                "\xEF\xBB\xBFQuoted = \" é\\n\\\"\\\\\"\r\n"
                "# Comment = x\n"
                "Open = \"never closed\\\n"
                "no value\n"
                "\"A key\"=C:\\new # folder  \n"
                "Blank =");
  CapturedOutput errors(stderr);
  EXPECT_EQ(Text("Quoted"), L" é\n\"\\");
  EXPECT_EQ(Text("A key"), L"C:\\new # folder");
  EXPECT_EQ(Text("Blank"), L"");
  for (const char* missing : {"quoted", "Open", "no", "#"}) EXPECT_EQ(Text(missing), L"none") << missing;
  EXPECT_THAT(errors.Take(), AllOf(HasSubstr("App.msg(3)"), HasSubstr("App.msg(4)")));
}

TEST_F(CatalogTest, ParametersArePutInOnce) {
  WriteTempFile("first/App.msg", "Done = {2}{1} {{1} {x} {0} {100} {");
  KYTMsgCatalog catalog;
  ASSERT_TRUE(catalog.LoadMsgCatalog("App"));
  const KYTMsg message = catalog.GetCatalogMsg("Done");
  const KYTUnicodeString parameters[] = {"a", "{1}"};
  // {100} and {0} do not count as parameters.
  EXPECT_EQ(message.GetNbParameters(), 2);
  // One pass: the "{1}" put in for {2} is not replaced again, and "{{" becomes a single brace.
  EXPECT_EQ(message.BuildMessage(parameters), L"{1}a {1} {x} {0} {100} {");
  EXPECT_EQ(KYTMsgCatalog::BuildMessage("App", "Done", parameters, 1), L"{2}a {1} {x} {0} {100} {");
  EXPECT_TRUE(catalog.GetCatalogMsg("Other").IsEmpty());
}

TEST_F(CatalogTest, TranslationLiesOverTheFirstBaseFileWhichIsParsedOnce) {
  WriteTempFile("first/App.msg", "Yes = Yes\nNo = No");
  WriteTempFile("second/App.msg", "No = Hidden\nMaybe = Hidden");
  WriteTempFile("second/French/App.msg", "Yes = Oui");
  EXPECT_EQ(Text("Yes"), L"Oui");
  // The base file in second is hidden as a whole, although the translation beside it is used.
  EXPECT_EQ(Text("Maybe"), L"none");
  WriteTempFile("first/App.msg", "No = Changed");
  // The changed file is not read again.
  EXPECT_EQ(Text("No"), L"No");
}

TEST_F(CatalogTest, AFailedLoadSaysWhyAndNamesCannotLeaveThePath) {
  WriteTempFile("first/App.msg", "Key = x");
  WriteTempFile("Outside.msg", "Key = x");
  KYTMsgCatalog catalog;
  ASSERT_TRUE(catalog.LoadMsgCatalog("App"));
  EXPECT_FALSE(catalog.LoadMsgCatalog("Other"));
  EXPECT_THAT(catalog.GetError(), HasSubstr("Other.msg"));
  // The failed load has also dropped the entries of App.
  EXPECT_TRUE(catalog.GetCatalogMsg("Key").IsEmpty());
  EXPECT_FALSE(catalog.LoadMsgCatalog("..\\Outside"));
  EXPECT_FALSE(KYTRscCatalog().LoadRscCatalog("App"));
}

TEST_F(CatalogTest, ResourcesKeepTheirOrderAndAMissingOneLeavesTheValue) {
  WriteTempFile("first/App.rsc", "Z = 1\nIcon = old\nA = 2\nIcon = I_{1}");
  KYTRscCatalog catalog;
  ASSERT_TRUE(catalog.LoadRscCatalog("App"));
  // A repeated key keeps its first place but takes its last value.
  EXPECT_THAT(catalog.GetCatalogKeys(), ElementsAre("Z", "Icon", "A"));

  const KYTString parameter = "Open";
  KYTString value;
  EXPECT_TRUE(catalog.GetCatalogRsc("Icon", value, &parameter, 1));
  EXPECT_FALSE(KYTRscCatalog::BuildResource("App", "Other", value));
  EXPECT_EQ(value, "I_Open");
  EXPECT_FALSE(KYTRscCatalog::BuildResource("None", "Icon", value, nullptr, 0, "fallback"));
  EXPECT_EQ(value, "fallback");
}

}  // namespace
}  // namespace wexlorn::test
