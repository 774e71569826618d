/*
 * Checks that a catalog added to a dialog box or button already shown takes effect at the next
 * idle time. Each test writes catalogs to the temporary folder, points KYTCatalogPath there, shows
 * one button, calls AddResourcePath and reads the button back.
 */
#include "tests/graphics/IconFiles.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

namespace wexlorn::test {
namespace {

using CatalogTest = ApplicationTest;

std::wstring ShownTitle(const KYTDialog& widget) {
  return std::wstring(CWnd::FromHandle(HandleOf(widget))->GetWindowText());
}

TEST_F(CatalogTest, TheOutermostCatalogTitlesABuiltButtonAndBlocksItsSetter) {
  WriteTempFile("Outer.msg", "Dlg.Go.Title = Outer\n");
  WriteTempFile("Inner.msg", "Btn.Title = Inner\n");
  RUN_WITH_VARIABLES({"KYTCatalogPath", TempFolder().string()});
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Go");
  Show(*dialog);

  button->AddResourcePath(KYTString("Inner"), "Btn");
  Idle();
  EXPECT_EQ(ShownTitle(*button), L"Inner");
  // Matches as Dlg.Go.Title, the dialog box's prefix followed by the button's name, and wins over
  // both the button's own catalog and the later SetTitle.
  dialog->AddResourcePath(KYTString("Outer"), "Dlg");
  button->SetTitle("Set");
  Idle();
  EXPECT_EQ(ShownTitle(*button), L"Outer");
}

TEST_F(CatalogTest, ABuiltButtonTakesTheIconAndAcceleratorOfANewCatalog) {
  WriteTempFile("icons/Square.bmp", PaletteBmp());
  WriteTempFile("Values.rsc", "Btn.Icon = Square\nBtn.Accelerator = ctrl + g\n");
  RUN_WITH_VARIABLES({"KYTCatalogPath", TempFolder().string()}, {"KYTGraphicPath", (TempFolder() / "icons").string()});
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Go");
  Show(*dialog);

  button->AddResourcePath(KYTString("Values"), "Btn");
  Idle();
  short width = 0;
  short height = 0;
  // A width above zero means that Square was found through KYTGraphicPath and loaded.
  static_cast<l_KYTDlgControl*>(button->GetLetterObject())->GetIconSize(width, height);
  EXPECT_GT(width, 0);
  // The catalog's "ctrl + g" comes back in normal form.
  EXPECT_EQ(button->GetAcceleratorString(), L"Ctrl+G");
}

}  // namespace
}  // namespace wexlorn::test
