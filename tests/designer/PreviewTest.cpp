#include <string>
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

/// A cell of the father's grid, stretched to its four sides.
Json Cell(int row, int column) {
  const Json anchor = {{"AttachedToLeft", "true"},
                       {"AttachedToRight", "true"},
                       {"AttachedToTop", "true"},
                       {"AttachedToBottom", "true"}};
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

  ProbeWindow* canvas = nullptr;
  Json designWide = Json::object();
  std::vector<std::unique_ptr<TableSource>> sources;
};

TEST_F(PreviewTest, ADesignedGridDialogShowsItsFrameEditorAndSliderWithTheirValues) {
  KYTDlgDialog* dialog = GridDialog({{"Title", "Designed"}});
  auto* frame = Design<KYTDlgFrame>("KYTDlgFrame",
                       {{"Name", "Group"}, {"Title", "Options"}, {"LayoutType", "Grid"}, {"GridLayoutConstraint", Cell(0, 0)}},
                       dialog);
  auto* editor = Design<KYTDlgEditor>(
      "KYTDlgEditor", {{"Name", "Count"}, {"EditorType", "Integer"}, {"Text", "42"}, {"GridLayoutConstraint", Cell(0, 0)}},
      frame);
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

}  // namespace
}  // namespace wexlorn::test
