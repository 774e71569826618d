#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/designer/TableSource.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgMfcSlider.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::wstring ShownText(HWND window) {
  return window ? CWnd::FromHandle(window)->GetWindowText() : L"(no window)";
}

/// The normal, selected and focused icon names.
std::array<KYTString, 3> IconsOf(const KYTDialog& widget) {
  std::array<KYTString, 3> names;
  widget.GetIconName(names[0], names[1], names[2]);
  return names;
}

/// A cell of the father's grid, stretched to its four sides.
Json Cell(int row, int column) {
  const Json anchor = {
      {"AttachedToLeft", "true"}, {"AttachedToRight", "true"}, {"AttachedToTop", "true"}, {"AttachedToBottom", "true"}};
  return {{"Row", row}, {"Col", column}, {"Width", 1}, {"Height", 1}, {"Anchor", anchor}};
}

class PreviewTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    canvas = new ProbeWindow(*application, "Canvas");
    Show(*canvas);
  }

  /// Instantiates and builds a widget of the class with its own table, as the designer does.
  template <class Widget>
  Widget* Design(const std::string& className, Json table, KYTDialog* father) {
    sources.emplace_back(std::make_unique<TableSource>(std::move(table), designWide));
    return Preview<Widget>(className, sources.back().get(), father);
  }

  KYTDlgDialog* GridDialog(Json table = Json::object()) {
    table.update({{"Name", "Preview"}, {"UseOKButton", "true"}, {"UseCancelButton", "true"}, {"LayoutType", "Grid"}});
    return Design<KYTDlgDialog>("KYTDlgDialog", table, canvas);
  }

  /// The widgets of the classes that a dialog box holds, each designed with the source that `sourceOf` gives.
  struct Children {
    KYTDlgEditor* editor;
    KYTDlgSlider* slider;
  };
  template <class SourceOf>
  static Children DesignChildren(KYTDlgDialog* dialog, SourceOf sourceOf) {
    auto* tabs = Preview<KYTDlgTabContainer>("KYTDlgTabContainer", sourceOf(), dialog);
    Preview<KYTDlgTabPage>("KYTDlgTabPage", sourceOf(), tabs);
    Preview<KYTDlgCheckButton>("KYTDlgCheckButton", sourceOf(), dialog);
    Preview<KYTDlgCombo>("KYTDlgCombo", sourceOf(), dialog);
    Preview<KYTDlgContainer>("KYTDlgContainer", sourceOf(), dialog);
    auto* editor = Preview<KYTDlgEditor>("KYTDlgEditor", sourceOf(), dialog);
    Preview<KYTDlgFrame>("KYTDlgFrame", sourceOf(), dialog);
    Preview<KYTDlgIconBox>("KYTDlgIconBox", sourceOf(), dialog);
    Preview<KYTDlgLabel>("KYTDlgLabel", sourceOf(), dialog);
    Preview<KYTDlgMultiList>("KYTDlgMultiList", sourceOf(), dialog);
    Preview<KYTDlgPushButton>("KYTDlgPushButton", sourceOf(), dialog);
    Preview<KYTDlgRadioButton>("KYTDlgRadioButton", sourceOf(), dialog);
    Preview<KYTDlgScrollBar>("KYTDlgScrollBar", sourceOf(), dialog);
    Preview<KYTDlgSelectorList>("KYTDlgSelectorList", sourceOf(), dialog);
    Preview<KYTDlgSeparator>("KYTDlgSeparator", sourceOf(), dialog);
    auto* slider = Preview<KYTDlgSlider>("KYTDlgSlider", sourceOf(), dialog);
    Preview<KYTDlgSpinner>("KYTDlgSpinner", sourceOf(), dialog);
    Preview<KYTDlgSplitter>("KYTDlgSplitter", sourceOf(), dialog);
    return {editor, slider};
  }

  ProbeWindow* canvas = nullptr;
  Json designWide = Json::object();
  std::vector<std::unique_ptr<TableSource>> sources;
};

TEST_F(PreviewTest, ADesignedGridDialogShowsItsFrameEditorAndSliderWithTheirValues) {
  KYTDlgDialog* dialog = GridDialog({{"Title", "Designed"}});
  auto* frame = Design<KYTDlgFrame>(
      "KYTDlgFrame",
      {{"Name", "Group"}, {"Title", "Options"}, {"LayoutType", "Grid"}, {"GridLayoutConstraint", Cell(0, 0)}}, dialog);
  auto* editor = Design<KYTDlgEditor>(
      "KYTDlgEditor",
      {{"Name", "Count"}, {"EditorType", "Integer"}, {"Text", "42"}, {"GridLayoutConstraint", Cell(0, 0)}}, frame);
  auto* slider = Design<KYTDlgSlider>("KYTDlgSlider",
                                      {{"Name", "Level"},
                                       {"MinRange", 0},
                                       {"MaxRange", 1000},
                                       {"StepCount", 100},
                                       {"Value", 500},
                                       {"GridLayoutConstraint", Cell(1, 0)}},
                                      frame);
  ASSERT_TRUE(dialog && frame && editor && slider);
  EXPECT_EQ(dialog->GetStyle() & 0xFFFFFFFF & (KYTDlgWndOK | KYTDlgWndCANCEL | KYTDlgGridLayout),
            KYTDlgWndOK | KYTDlgWndCANCEL | KYTDlgGridLayout);
  EXPECT_EQ(editor->GetStyle() & KYTDlgEdtInteger, KYTDlgEdtInteger);
  Show(*dialog);

  const auto& inside = *static_cast<l_KYTDlgDialog*>(dialog->GetLetterObject());
  EXPECT_EQ(ShownText(HandleOf(*dialog)), L"Designed");
  EXPECT_EQ(ShownText(CWnd::HandleOf(inside.GetButtonWindow(KYTDlgWndOK))), L"OK");
  EXPECT_EQ(ShownText(CWnd::HandleOf(inside.GetButtonWindow(KYTDlgWndCANCEL))), L"Cancel");
  EXPECT_EQ(ShownText(HandleOf(*frame)), L"Options");
  EXPECT_EQ(ShownText(HandleOf(*editor)), L"42");
  const auto* track = CWnd::FromHandleAs<l_KYTDlgMfcSlider>(HandleOf(*slider));
  ASSERT_TRUE(track);
  EXPECT_EQ(track->GetValue(), 500);
  float minimum = 0;
  float maximum = 0;
  int steps = 0;
  slider->GetRange(minimum, maximum, steps);
  EXPECT_EQ(maximum, 1000);
  EXPECT_TRUE(IsWindowVisible(HandleOf(*slider)));
}

/// Designs a widget of each class, and compares it with one that the host makes with the style that its creation
/// properties stand for.
class EveryClassTest : public PreviewTest {
 protected:
  template <class Widget, class Father = KYTDialog>
  Widget* Expect(const std::string& className, Json table, KYTULONG64 style, Father* father) {
    const std::string title = "Designed " + className;
    table.update({{"Name", className}, {"Title", title}, {"ShortHelp", "Tip"}});
    auto* widget = Design<Widget>(className, table, father);
    if (!widget) {
      ADD_FAILURE() << className << " was not made";
      return nullptr;
    }
    const Widget reference(father, "Reference", style);
    EXPECT_EQ(widget->GetStyle(), reference.GetStyle()) << className;
    EXPECT_EQ(widget->GetName(), KYTString(className));
    EXPECT_EQ(widget->GetTitle(), KYTUnicodeString(title)) << className;
    EXPECT_EQ(widget->GetShortHelp(), L"Tip") << className;
    made.push_back(widget);
    return widget;
  }

  std::vector<KYTDialog*> made;
};

TEST_F(EveryClassTest, EachClassIsMadeWithTheStyleOfItsDesignAndTakesItsTexts) {
  const Json vertical = {{"Direction", "Vertical"}};
  auto* dialog = Expect<KYTDlgDialog>(
      "KYTDlgDialog", {{"UseOKButton", "true"}, {"UseCancelButton", "true"}, {"LayoutType", "Tabulation"}},
      KYTDlgWndOK | KYTDlgWndCANCEL, static_cast<KYTDialog*>(canvas));
  ASSERT_TRUE(dialog);
  Expect<KYTDlgCheckButton>("KYTDlgCheckButton", {{"UseButtonLook", "true"}}, KYTDlgBtnNoIndicator, dialog);
  Expect<KYTDlgCombo>("KYTDlgCombo", {{"ComboType", "DropDown"}, {"AllowKeyboardEntry", "true"}},
                      KYTDlgCmbDropDown | KYTDlgCmbEntry, dialog);
  Expect<KYTDlgContainer>("KYTDlgContainer", {{"HideTitle", "true"}, {"LayoutType", "Grid"}}, 0, dialog);
  Expect<KYTDlgEditor>("KYTDlgEditor", {{"EditorType", "Float"}, {"ReadOnly", "true"}},
                       KYTDlgEdtFloat | KYTDlgEdtReadOnly, dialog);
  Expect<KYTDlgFrame>("KYTDlgFrame", {{"HideFrame", "true"}, {"LayoutType", "Grid"}},
                      KYTDlgFraNoFrame | KYTDlgGridLayout, dialog);
  Expect<KYTDlgIconBox>("KYTDlgIconBox", vertical, KYTDlgCtrVertical, dialog);
  Expect<KYTDlgLabel>("KYTDlgLabel", {{"Justification", "Right"}, {"Framed", "true"}}, KYTDlgLabRight | KYTDlgLabFramed,
                      dialog);
  Expect<KYTDlgMultiList>("KYTDlgMultiList", {{"MultiSelection", "true"}, {"AutoSort", "true"}},
                          KYTDlgLstMultisel | KYTDlgLstAutoSort, dialog);
  Expect<KYTDlgPushButton>("KYTDlgPushButton", {{"NoShadow", "true"}, {"UseIconAndText", "true"}},
                           KYTDlgPusNoShadow | KYTDlgBtnIconAndText, dialog);
  Expect<KYTDlgRadioButton>("KYTDlgRadioButton", {{"UseButtonLook", "true"}}, KYTDlgBtnNoIndicator, dialog);
  Expect<KYTDlgScrollBar>("KYTDlgScrollBar", vertical, KYTDlgCtrVertical, dialog);
  Expect<KYTDlgSelectorList>("KYTDlgSelectorList", {{"AllowMultiSelection", "true"}}, KYTDlgLstMultisel, dialog);
  Expect<KYTDlgSeparator>("KYTDlgSeparator", vertical, KYTDlgCtrVertical, dialog);
  Expect<KYTDlgSlider>("KYTDlgSlider", {{"HideValue", "true"}, {"Direction", "Vertical"}},
                       KYTDlgSldNoValue | KYTDlgCtrVertical, dialog);
  Expect<KYTDlgSpinner>("KYTDlgSpinner", {{"Editable", "true"}, {"SpinnerType", "UserIncrement"}},
                        KYTDlgSpnEntry | KYTDlgSpnUserIncrement, dialog);
  Expect<KYTDlgSplitter>("KYTDlgSplitter", {{"AlignmentDirection", "Vertical"}, {"ResizeFirstPane", "true"}},
                         KYTDlgCtrVertical | KYTDlgSplResizeFirstPane, dialog);
  auto* tabs = Expect<KYTDlgTabContainer>("KYTDlgTabContainer", {{"LayoutType", "Grid"}}, 0, dialog);
  ASSERT_TRUE(tabs);
  Expect<KYTDlgTabPage>("KYTDlgTabPage", {{"LayoutType", "Grid"}}, KYTDlgGridLayout, tabs);
  EXPECT_EQ(made.size(), 19);

  Show(*dialog);
  for (const KYTDialog* widget : made) EXPECT_TRUE(widget->GetWindowHandle()) << widget->GetName();
}

TEST_F(PreviewTest, WithoutSourceNothingIsMadeAndNothingChanges) {
  auto* dialog = GridDialog();
  EXPECT_EQ(Preview<KYTDlgPushButton>("KYTDlgPushButton", nullptr, dialog), nullptr);
  EXPECT_EQ(dialog->GetChildCount(), 0);
  const KYTUnicodeString title = dialog->GetTitle();
  auto* build = ExportedFunction<void(KYTDlgDialog*, QZxDevPropertySource*)>("QZxDevSimulateKYTDlgDialogBuild");
  build(dialog, nullptr);
  EXPECT_EQ(dialog->GetTitle(), title);
  EXPECT_EQ(dialog->GetDefaultButton(), KYTDlgWndOK);
}

TEST_F(PreviewTest, OnlyTheTextTrueSetsAFlagAndOnlyAChangedEnumerationCounts) {
  for (const char* text : {"True", "1", "", "true "}) {
    TableSource source({{"UseOKButton", text}, {"UseCancelButton", "true"}});
    auto* dialog = Preview<KYTDlgDialog>("KYTDlgDialog", &source, canvas);
    const KYTDlgDialog reference(canvas, "Reference", KYTDlgWndCANCEL);
    EXPECT_EQ(dialog->GetStyle(), reference.GetStyle()) << text;
  }
  for (const char* isDefault : {"true", "", "False"}) {
    TableSource source({{"Direction", "Vertical"}, {"Direction/IsDefault", isDefault}});
    auto* separator = Preview<KYTDlgSeparator>("KYTDlgSeparator", &source, canvas);
    EXPECT_EQ(separator->GetStyle() & KYTDlgCtrVertical, 0) << isDefault;
  }
  TableSource plain({{"UseOKButton", "true"}, {"UseCancelButton", "true"}});
  Preview<KYTDlgDialog>("KYTDlgDialog", &plain, canvas);
  EXPECT_THAT(plain.asked, Contains("GetEnum LayoutType DLGLayoutType"));
  EXPECT_THAT(plain.asked, Not(Contains("GetEnum Decoration DLGDialogDecoration")));
}

TEST_F(PreviewTest, TextsComeFromTheDesignOnlyWhereItChangedThemAndIconsGoTogether) {
  auto* dialog = GridDialog();
  auto* button = Design<KYTDlgPushButton>("KYTDlgPushButton",
                                          {{"Name", "Go"},
                                           {"Help", "Starts it"},
                                           {"LongHelp/IsDefault", "true"},
                                           {"LongHelp", "Unchanged"},
                                           {"Accelerator", "Ctrl+G"},
                                           {"IconNormal", "Plain"},
                                           {"IconNormal/IsDefault", "true"},
                                           {"IconSelected", "Chosen"}},
                                          dialog);
  EXPECT_EQ(button->GetHelp(), L"Starts it");
  EXPECT_EQ(button->GetLongHelp(), L"");
  EXPECT_EQ(button->GetAcceleratorString(), L"Ctrl+G");
  const auto [normal, selected, focused] = IconsOf(*button);
  EXPECT_EQ(normal, KYTString("Plain"));
  EXPECT_EQ(selected, KYTString("Chosen"));
}

TEST_F(PreviewTest, WithCatalogsEveryTextIsSetAndAMissingKeyEmptiesIt) {
  WriteTempFile("Design.msg",
                "Dlg.Go.Title = From the catalog\nPreviewTitle = Designed\nPreviewCancelBtnTitle = Stop\n");
  WriteTempFile("Design.rsc", "Dlg.Go.IconSel = Chosen\n");
  RUN_WITH_VARIABLES({"KYTCatalogPath", TempFolder().string()});
  designWide = {{"HandleResources", "true"}};
  auto* dialog = GridDialog({{"MsgCatalog", "Design"}, {"WidgetPath", "Preview"}, {"Title", "Ignored"}});
  auto* button = Design<KYTDlgPushButton>(
      "KYTDlgPushButton", {{"Name", "Go"}, {"MsgCatalog", "Design"}, {"WidgetPath", "Dlg.Go."}, {"Help", "Ignored"}},
      dialog);
  EXPECT_EQ(button->GetTitle(), L"From the catalog");
  EXPECT_EQ(button->GetHelp(), L"");
  EXPECT_EQ(IconsOf(*button)[1], KYTString("Chosen"));

  // A dialog box keeps its own texts where the catalog has none.
  EXPECT_EQ(dialog->GetTitle(), L"Designed");
  EXPECT_EQ(dialog->GetCANCELTitle(), L"Stop");
  EXPECT_EQ(dialog->GetOKTitle(), L"OK");
}

TEST_F(PreviewTest, AGridPlacementStartsWithoutJustificationAndTakesEachAnchor) {
  auto* dialog = GridDialog();
  Json bare = Cell(1, 2);
  bare.erase("Anchor");
  bare["Width"] = 3;
  auto* none = Design<KYTDlgLabel>("KYTDlgLabel", {{"Name", "Bare"}, {"GridLayoutConstraint", bare}}, dialog);
  EXPECT_EQ(none->GetGridConstraints(), KYTDlgGridConstraints(1, 2, 3, 1, 0));

  Json all = Cell(0, 0);
  all["Anchor"].update({{"ConstantWidth", "true"}, {"ConstantHeight", "true"}});
  auto* full = Design<KYTDlgLabel>("KYTDlgLabel", {{"Name", "Full"}, {"GridLayoutConstraint", all}}, dialog);
  EXPECT_EQ(full->GetGridConstraints().justification, 126);
}

TEST_F(PreviewTest, AControlWithAMagnitudeKeepsItsUnitAndPrecisionGoesWhole) {
  auto* dialog = GridDialog();
  auto* measured =
      Design<KYTDlgEditor>("KYTDlgEditor", {{"Name", "Measured"}, {"Magnitude", "Length"}, {"Unit", "Inch"}}, dialog);
  EXPECT_EQ(measured->GetMagnitude(), KYTDlgControl::Length);
  EXPECT_NE(measured->GetUnit(), KYTDlgControl::Inch);
  auto* plain = Design<KYTDlgEditor>("KYTDlgEditor",
                                     {{"Name", "Plain"},
                                      {"Unit", "ArcMinute"},
                                      {"Precision", 3},
                                      {"Precision/IsDefault", "true"},
                                      {"UseDecimalPrecision", "true"}},
                                     dialog);
  EXPECT_EQ(plain->GetUnit(), KYTDlgControl::ArcMinute);
  EXPECT_EQ(plain->GetPrecision(), 3);
}

TEST_F(PreviewTest, EachClassTakesItsOwnProperties) {
  auto* dialog = GridDialog({{"OKBtnTitle", "Go"},
                             {"DefaultButton", "CancelButton"},
                             {"OKBtnEnabled", "false"},
                             {"HelpBtnTitle", "Assist"},
                             {"FinishBtnTitle", "Ignored"},
                             {"GridResizableData", {{"ResizableRows", {0, 2, 5}}, {"ResizableColumns", {1}}}}});
  EXPECT_EQ(dialog->GetOKTitle(), L"Go");
  EXPECT_EQ(dialog->GetHELPTitle(), L"Assist");
  EXPECT_NE(dialog->GetFINISHTitle(), L"Ignored");
  EXPECT_EQ(dialog->GetDefaultButton(), KYTDlgWndCANCEL);
  EXPECT_EQ(dialog->GetOKSensitivity(), KYTDlgDisable);
  EXPECT_EQ(dialog->GetCANCELSensitivity(), KYTDlgEnable);
  std::vector<int> rows;
  for (short row = 0; row < 6; ++row) rows.push_back(dialog->IsGridRowResizable(row) ? 1 : 0);
  EXPECT_THAT(rows, ElementsAre(1, 0, 1, 0, 0, 1));
  EXPECT_TRUE(dialog->IsGridColumnResizable(1));
  const auto counts = std::ranges::count(sources.front()->asked, "GetListCount GridResizableData/ResizableRows");
  EXPECT_EQ(counts, 4);

  auto* check = Design<KYTDlgCheckButton>("KYTDlgCheckButton", {{"Name", "Check"}, {"Checked", "true"}}, dialog);
  EXPECT_EQ(check->GetState(), KYTDlgCheck);
  auto* bar = Design<KYTDlgScrollBar>(
      "KYTDlgScrollBar", {{"Name", "Bar"}, {"MaxRange", 500}, {"Position", 300}, {"Decimals", 25}}, dialog);
  int low = -1;
  int high = -1;
  bar->GetScrollRange(low, high);
  EXPECT_EQ(high, 500);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(bar->GetScrollPos(), 300);
  EXPECT_EQ(bar->GetScrollBoxSize(), 25);
  auto* spinner = Design<KYTDlgSpinner>("KYTDlgSpinner",
                                        {{"Name", "Spin"},
                                         {"SpinnerType", "UserIncrement"},
                                         {"Text", "Page 3"},
                                         {"UseButtonUp", "false"},
                                         {"UseButtonDown", "true"}},
                                        dialog);
  EXPECT_EQ(spinner->GetCurrentText(), L"Page 3");
  EXPECT_EQ(spinner->GetButtonUpSensitivity(), KYTDlgDisable);
  EXPECT_EQ(spinner->GetButtonDownSensitivity(), KYTDlgEnable);
  auto* precise = Design<KYTDlgSpinner>("KYTDlgSpinner",
                                        {{"Name", "Precise"},
                                         {"SpinnerType", "DoublePrecision"},
                                         {"MinRange", -1},
                                         {"MaxRange", 1},
                                         {"StepValue", 0.5},
                                         {"Text", 0.5}},
                                        dialog);
  EXPECT_EQ(precise->GetValue(), 0.5);
  auto* tabs = Design<KYTDlgTabContainer>("KYTDlgTabContainer", {{"Name", "Tabs"}, {"SelectedPage", 2}}, dialog);
  EXPECT_EQ(tabs->GetSelectedPage(), -1);
}

TEST_F(PreviewTest, ADialogBoxTakesItsDesignedSizeOnlyWhenBothSidesChanged) {
  auto* narrow = GridDialog({{"Width", 300}, {"Height", 200}, {"Height/IsDefault", "true"}});
  DRECT unchanged{};
  narrow->GetRectDimensions(&unchanged);
  EXPECT_NE(unchanged.dx, 300);
  auto* sized = GridDialog({{"Width", 300}, {"Height", 200}});
  DRECT rect{};
  sized->GetRectDimensions(&rect);
  EXPECT_EQ(rect.x, 0);
  EXPECT_EQ(rect.y, 0);
  EXPECT_EQ(rect.dx, 300);
  EXPECT_EQ(rect.dy, 200);
}

TEST_F(PreviewTest, MalformedValuesGiveDefaultsAndNeverACrash) {
  const char* paths[] = {
      "Name",
      "Title",
      "Help",
      "ShortHelp",
      "LongHelp",
      "Accelerator",
      "IconNormal",
      "IconSelected",
      "IconFocussed",
      "Enabled",
      "Visible",
      "Magnitude",
      "Precision",
      "UseDecimalPrecision",
      "Unit",
      "Checked",
      "DropDownTextWidth",
      "VisibleTextWidth",
      "VisibleTextHeight",
      "FirstColumn",
      "FirstLine",
      "MaxCharacterWidth",
      "Text",
      "EditorType",
      "Decimals",
      "MinRange",
      "MaxRange",
      "Position",
      "Value",
      "DecimalPoint",
      "StepCount",
      "StepValue",
      "SpinnerType",
      "Format",
      "UseButtonUp",
      "UseButtonDown",
      "SelectedPage",
      "Direction",
      "Justification",
      "LayoutType",
      "ComboType",
      "Decoration",
      "DefaultButton",
      "OKBtnEnabled",
      "OKBtnTitle",
      "Width",
      "Height",
  };
  const char* texts[] = {
      "",  "abc", "-2147483648", "99999999999999999999", "1e400", "-1e400", "nan", "-0", "\xff\xfe", "%s%n%s", "-1",
      "{", "[]",  "2147483647"};
  const auto designOf = [&](const char* text) {
    Json table = {{"GridLayoutConstraint", {{"Row", text}, {"Col", -5}, {"Width", 70000}, {"Height", text}}},
                  {"GridResizableData", {{"ResizableRows", {text, -1, 40000}}, {"ResizableColumns", text}}}};
    for (const char* path : paths) table[path] = text;
    return table;
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const Json table = designOf(text);
    auto* dialog = Design<KYTDlgDialog>("KYTDlgDialog", table, canvas);
    ASSERT_TRUE(dialog);
    const auto [editor, slider] = DesignChildren(dialog, [&] {
      sources.emplace_back(std::make_unique<TableSource>(table, designWide));
      return sources.back().get();
    });
    // An unknown name converts to 0, which is a magnitude of its own.
    EXPECT_THAT(editor->GetMagnitude(), testing::AnyOf(KYTDlgControl::kNoMagnitude, KYTDlgControl::AbsoluteViscosity));
    EXPECT_FALSE(std::isnan(slider->GetCurrentValue()));
    Show(*dialog);
    delete dialog;
    Idle();
  }
}

/// A designer's own source may answer anything: here every property changed, every flag set, and the extremes of
/// each number, whatever the type.
class ExtremeSource final : public QZxDevPropertySource {
 public:
  explicit ExtremeSource(int number) : _number(number) {}

  KYTUnicodeString GetString(const char* path) override {
    return KYTUnicodeString(std::string_view(path).ends_with("/IsDefault") ? "false" : "true");
  }
  int GetInt(const char*) override { return _number; }
  int GetBool(const char*) override { return _number; }
  float GetFloat(const char*) override { return static_cast<float>(_number); }
  double GetDouble(const char*) override { return _number; }
  int GetEnum(const char*, const char*) override { return _number; }
  int GetListCount(const char*) override { return _levels < 3 ? 2 : 0; }
  int EnterListItem(const char*, int) override { return ++_levels; }
  void LeaveListItem() override { --_levels; }

 private:
  int _number;
  int _levels = 0;
};

TEST_F(PreviewTest, ASourceThatAnswersTheExtremesGivesWidgetsThatCanBeShown) {
  for (const int number : {INT_MAX, INT_MIN, -1, 0}) {
    SCOPED_TRACE(number);
    ExtremeSource source(number);
    auto* dialog = Preview<KYTDlgDialog>("KYTDlgDialog", &source, canvas);
    ASSERT_TRUE(dialog);
    DesignChildren(dialog, [&] { return &source; });
    dialog->SetVisibility(KYTDlgShow);
    Idle();
    delete dialog;
    Idle();
  }
}

}  // namespace
}  // namespace wexlorn::test
