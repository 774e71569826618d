#include <gmock/gmock.h>

#include <random>
#include <string>

#include "tests/designer/TableSource.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::test {
namespace {

unsigned Convert(const std::string& type, const KYTUnicodeString& text) {
  const auto convert = ExportedFunction<unsigned int(const KYTUnicodeString&)>("QZxDevGet" + type + "Value");
  return convert ? convert(text) : 0xDEADu;
}

TEST(ConverterTest, AHostThatKnowsOnlyTheNamesFindsEveryEntryPointOfTheDesigner) {
  const char* classes[] = {
      "KYTDlgCheckButton", "KYTDlgCombo",     "KYTDlgContainer",    "KYTDlgDialog",    "KYTDlgEditor",
      "KYTDlgFrame",       "KYTDlgIconBox",   "KYTDlgLabel",        "KYTDlgMultiList", "KYTDlgPushButton",
      "KYTDlgRadioButton", "KYTDlgScrollBar", "KYTDlgSelectorList", "KYTDlgSeparator", "KYTDlgSlider",
      "KYTDlgSpinner",     "KYTDlgSplitter",  "KYTDlgTabContainer", "KYTDlgTabPage",
  };
  const char* types[] = {
      "DLGChecked",     "DLGComboType",         "DLGDialogButton",  "DLGDialogDecoration", "DLGDirectionHV",
      "DLGEditorType",  "DLGEnabled",           "DLGJustification", "DLGLayoutType",       "DLGPaletteType",
      "DLGSpinnerType", "DLGTabAttachmentType", "DLGVisible",       "KYTDlgMagnitude",     "KYTDlgUnit",
  };
  std::vector<std::string> missing;
  for (const std::string name : classes) {
    for (const char* entry : {"Inst", "Build"}) {
      if (!Exported("QZxDevSimulate" + name + entry)) missing.push_back("QZxDevSimulate" + name + entry);
    }
  }
  for (const std::string type : types) {
    if (!Exported("QZxDevGet" + type + "Value")) missing.push_back("QZxDevGet" + type + "Value");
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(ConverterTest, EachNameGivesItsNumberAndAnyOtherTextGivesZero) {
  const struct {
    const char* type;
    const char* text;
    unsigned value;
  } cases[] = {
      {"DLGChecked", "true", KYTDlgCheck},
      {"DLGChecked", "false", KYTDlgUncheck},
      {"DLGChecked", "TRUE", 0},
      {"DLGComboType", "DropDown", 0x40000},
      {"DLGComboType", "OptionStyle", 0x200000},
      {"DLGComboType", "AlwaysDown", 0},
      {"DLGDialogButton", "OKButton", 0x400},
      {"DLGDialogButton", "CancelButton", 0x800},
      {"DLGDialogButton", "HelpButton", 0x1000},
      {"DLGDialogButton", "ApplyButton", 0x2000},
      {"DLGDialogButton", "PreviewButton", 0x10000},
      {"DLGDialogButton", "CloseButton", 0x800000},
      {"DLGDialogButton", "None", 0},
      {"DLGDialogDecoration", "NoTitleBar", 0x8000},
      {"DLGDialogDecoration", "NoTitleNoBorder", 0x100000},
      {"DLGDialogDecoration", "Default", 0},
      {"DLGDirectionHV", "Horizontal", 0x40000},
      {"DLGDirectionHV", "Vertical", 0x80000},
      {"DLGDirectionHV", "horizontal", 0},
      {"DLGDirectionHV", "Horizontal ", 0},
      {"DLGEditorType", "Double", 0x20000},
      {"DLGEditorType", "Password", 0x40000},
      {"DLGEditorType", "Integer", 0x200000},
      {"DLGEditorType", "Float", 0x400000},
      {"DLGEditorType", "Alphabetical", 0x800000},
      {"DLGEditorType", "Numerical", 0x1000000},
      {"DLGEditorType", "Alphanumerical", 0x2000000},
      {"DLGEditorType", "Text", 0},
      {"DLGEnabled", "true", 8},
      {"DLGEnabled", "false", 16},
      {"DLGJustification", "Right", 0x40000},
      {"DLGJustification", "Center", 0x80000},
      {"DLGJustification", "Left", 0x100000},
      {"DLGLayoutType", "Grid", 1},
      {"DLGLayoutType", "Tabulation", 0},
      {"DLGPaletteType", "Color", 0x400000},
      {"DLGPaletteType", "LineType", 0x800000},
      {"DLGPaletteType", "Bitmap", 0x1000000},
      {"DLGSpinnerType", "UserIncrement", 0x80000},
      {"DLGSpinnerType", "DoublePrecision", 0x20000},
      {"DLGSpinnerType", "Default", 0},
      {"DLGTabAttachmentType", "TopOrLeft", 1},
      {"DLGTabAttachmentType", "BottomOrRightRelative", 4},
      {"DLGTabAttachmentType", "Center", 5},
      {"DLGTabAttachmentType", "CenterRelative", 6},
      {"DLGVisible", "true", 2},
      {"DLGVisible", "false", 4},
      {"DLGVisible", "", 0},
  };
  for (const auto& [type, text, value] : cases) EXPECT_EQ(Convert(type, text), value) << type << " " << text;
}

TEST(ConverterTest, MagnitudesAndUnitsGiveTheirPlaceInTheirEnumeration) {
  const struct {
    const char* type;
    const char* text;
    unsigned value;
  } cases[] = {
      {"KYTDlgMagnitude", "AbsoluteViscosity", 0},
      {"KYTDlgMagnitude", "Length", 11},
      {"KYTDlgMagnitude", "TimeMagnitude", 27},
      {"KYTDlgMagnitude", "SurfacicMass", 38},
      {"KYTDlgMagnitude", "None", 0},
      {"KYTDlgMagnitude", "length", 0},
      {"KYTDlgUnit", "Decapoise", 0},
      {"KYTDlgUnit", "Degree", 12},
      {"KYTDlgUnit", "ArcMinute", 13},
      {"KYTDlgUnit", "ArcSecond", 14},
      {"KYTDlgUnit", "Grade", 15},
      {"KYTDlgUnit", "Millimeter", 45},
      {"KYTDlgUnit", "Herz", 132},
      {"KYTDlgUnit", "PoundPerSquareInch", 134},
      {"KYTDlgUnit", "None", 0},
      {"KYTDlgUnit", "Hertz", 0},
  };
  for (const auto& [type, text, value] : cases) EXPECT_EQ(Convert(type, text), value) << type << " " << text;
}

TEST(ConverterTest, RandomTextsGiveZero) {
  const char* types[] = {"DLGChecked",     "DLGComboType",    "DLGDialogButton", "DLGDialogDecoration",
                         "DLGDirectionHV", "DLGEditorType",   "DLGEnabled",      "DLGJustification",
                         "DLGLayoutType",  "DLGPaletteType",  "DLGSpinnerType",  "DLGTabAttachmentType",
                         "DLGVisible",     "KYTDlgMagnitude", "KYTDlgUnit"};
  std::mt19937 random(17);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> character(1, 0xFFFF);
  for (int round = 0; round < 200; ++round) {
    std::wstring text(static_cast<size_t>(length(random)), L' ');
    for (wchar_t& unit : text) unit = static_cast<wchar_t>(character(random));
    for (const char* type : types) EXPECT_EQ(Convert(type, KYTUnicodeString(text)), 0) << type;
  }
}

}  // namespace
}  // namespace wexlorn::test
