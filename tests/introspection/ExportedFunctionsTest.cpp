// An introspection tool knows the library only by the names of its functions, which it finds with GetProcAddress.
#include <gmock/gmock.h>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Win32.h"
#include "platform/introspection/KYTBoxingOfint.h"
#include "platform/objects/KYTFillDictionary.h"
#include "wexlorn/introspection/Enumerations.h"
#include "wexlorn/introspection/StyleBoxing.h"
#include "wexlorn/introspection/ValueTextForms.h"
#include "wexlorn/layout/KYTIDialogAttachInfo.h"

namespace {

using testing::Each;
using testing::IsNull;
using testing::Not;

constexpr std::array kBoxedClasses = {
    "KYTDlgBox",          "KYTDlgCheckButton", "KYTDlgCombo",       "KYTDlgContextualMenu", "KYTDlgDialog",
    "KYTDlgDocument",     "KYTDlgEditor",      "KYTDlgFrame",       "KYTDlgIconBox",        "KYTDlgLabel",
    "KYTDlgMultiList",    "KYTDlgPushButton",  "KYTDlgRadioButton", "KYTDlgScrollBar",      "KYTDlgSelectorList",
    "KYTDlgSeparator",    "KYTDlgSlider",      "KYTDlgSpinner",     "KYTDlgSplitter",       "KYTDlgSubMenu",
    "KYTDlgTabContainer", "KYTDlgToolBar",     "KYTDlgWindow",
};
constexpr std::array kValueClasses = {"KYTDlgSYPColor", "KYTDlgSYPIconName",       "KYTDlgSYPInterval",
                                      "KYTDlgSYPPoint", "KYTDlgSYPRectDimensions", "KYTDlgIndexedConstraints"};
constexpr std::array kEnumerations = {"KYTDialog__KYTDlgCursor",
                                      "KYTDlgControl__KYTDlgMagnitude",
                                      "KYTDlgControl__KYTDlgUnit",
                                      "Orientation",
                                      "Sensitivity",
                                      "State",
                                      "Visibility"};

std::vector<std::string> ExportedNames() {
  std::vector<std::string> names;
  for (const std::string boxed : kBoxedClasses) {
    for (const char* role : {"Factory", "Serializer", "StringsList", "BinaryUnstreamer"}) {
      names.push_back("KYTSYP" + boxed + "__Style" + role);
    }
    names.push_back("CreateBOAKYTISYPValuesKYTBoxingOf" + boxed + "__Style");
  }
  for (const std::string value : kValueClasses) {
    names.push_back("KYTSYP" + value + "Factory");
    names.push_back("KYTSYP" + value + "Serializer");
  }
  for (const std::string enumeration : kEnumerations) {
    for (const char* role : {"EnumValues", "Factory", "Serializer", "JsonBuilder"}) {
      names.push_back("KYTSYP" + enumeration + role);
    }
  }
  return names;
}

/// What the tool finds in the library.
class Library {
 public:
  Library() : _module(LoadLibraryW(L"Wexlorn.dll")) {}
  ~Library() { FreeLibrary(_module); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  template <class Function>
  Function* Find(const std::string& name) const {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(_module, name.c_str())));
  }

  /// The slots of the section that holds the module's registration table.
  std::span<void* const> RegistrationSlots() const {
    const auto* base = reinterpret_cast<const std::byte*>(_module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    for (const IMAGE_SECTION_HEADER& section : std::span(IMAGE_FIRST_SECTION(nt), nt->FileHeader.NumberOfSections)) {
      if (std::string_view(reinterpret_cast<const char*>(section.Name), 5) != "qzyom") continue;
      return {reinterpret_cast<void* const*>(base + section.VirtualAddress), section.Misc.VirtualSize / sizeof(void*)};
    }
    return {};
  }

 private:
  HMODULE _module;
};

TEST(ExportedFunctionsTest, EveryFunctionOfTheIntrospectionLayerIsFoundByItsPlainName) {
  const Library library;
  const std::vector<std::string> names = ExportedNames();
  ASSERT_EQ(names.size(), 155u);
  std::vector<std::string> missing;
  for (const std::string& name : names) {
    if (!library.Find<void()>(name)) missing.push_back(name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(ExportedFunctionsTest, AToolConvertsValuesThroughTheFunctionsThatItFound) {
  const Library library;
  const auto factory = library.Find<decltype(KYTSYPSensitivityFactory)>("KYTSYPSensitivityFactory");
  const auto serializer = library.Find<decltype(KYTSYPSensitivitySerializer)>("KYTSYPSensitivitySerializer");
  const auto json = library.Find<decltype(KYTSYPSensitivityJsonBuilder)>("KYTSYPSensitivityJsonBuilder");
  ASSERT_TRUE(factory && serializer && json);

  const KYTSYPFactoryResult disabled = factory("KYTDlgDisable");
  int value = 0;
  ASSERT_EQ(KYTBoxingOfint::Unbox(disabled.GetValue(), value), S_OK);
  EXPECT_EQ(value, 16);
  KYTUnicodeString text;
  EXPECT_EQ(serializer(disabled.GetValue(), text), S_OK);
  EXPECT_EQ(text, "KYTDlgDisable");
  nlohmann::json built;
  EXPECT_EQ(json(disabled.GetValue(), built), S_OK);
  EXPECT_EQ(built, "KYTDlgDisable");

  const auto constraints =
      library.Find<decltype(KYTSYPKYTDlgIndexedConstraintsFactory)>("KYTSYPKYTDlgIndexedConstraintsFactory");
  const auto written =
      library.Find<decltype(KYTSYPKYTDlgIndexedConstraintsSerializer)>("KYTSYPKYTDlgIndexedConstraintsSerializer");
  ASSERT_TRUE(constraints && written);
  EXPECT_EQ(written(constraints("Row=2 Column=1 Justification=Right").GetValue(), text), S_OK);
  EXPECT_EQ(text, "Row=2 Column=1 Justification=Right");
}

TEST(ExportedFunctionsTest, TheRegistrationTableIsOneArrayInItsOwnSectionAndRanAtLoading) {
  const Library library;
  const std::span<void* const> slots = library.RegistrationSlots();
  ASSERT_GE(slots.size(), 29u);
  EXPECT_THAT(slots.front(), IsNull());
  EXPECT_THAT(slots.subspan(1, 27), Each(Not(IsNull())));
  EXPECT_THAT(slots[28], IsNull());

  EXPECT_TRUE(KYTFillDictionary::FindCreator("KYTDlgMDIGatherAllTabs"));
  EXPECT_TRUE(KYTFillDictionary::FindCreator("KYTDlgMDIGlobalTile"));
  EXPECT_EQ(KYTFillDictionary::FindInterface(IID_KYTIDialogAttachInfo), KYTIDialogAttachInfo::MetaObject());

  // The object model hands out a box's values interface, which the box itself implements.
  const KYTBaseUnknown_var box = KYTBoxingOfKYTDlgSlider__Style::Box(KYTDlgSliderStyle(KYTDlgSldNoValue));
  EXPECT_EQ(KYTISYPValues_var(box).Get(), box.Get());
  EXPECT_EQ(CreateBOAKYTISYPValuesKYTBoxingOfKYTDlgSlider__Style(box.Get(), nullptr), box.Get());
  // Nothing else can be made a box.
  const KYTBaseUnknown_var other = KYTBoxingOfKYTDlgSeparator__Style::Box(KYTDlgSeparatorStyle(KYTDlgSldNoValue));
  EXPECT_EQ(CreateBOAKYTISYPValuesKYTBoxingOfKYTDlgSlider__Style(other.Get(), nullptr), nullptr);
}

}  // namespace
