#include <memory>
#include <vector>

#include "platform/introspection/KYTSYPIntrospectableAdapter.h"
#include "platform/system/Environment.h"
#include "tests/core/ProbeTest.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

using PublicObjectTest = ProbeTest;

TEST(StubModeTest, NothingHasALetterAndEveryCallIsHarmless) {
  RUN_WITH_VARIABLES({"KYTDLGBOUCHON", "Oui"});
  KYTInteractiveApplication application(nullptr, "Stub");
  ProbeWindow window(application, "Window");
  ProbeWidget widget(&window, "Widget");
  ASSERT_EQ(window.GetLetterObject(), nullptr);
  ASSERT_EQ(widget.GetLetterObject(), nullptr);

  for (auto setter : {&KYTDialog::SetTitle, &KYTDialog::SetHelp, &KYTDialog::SetShortHelp, &KYTDialog::SetLongHelp,
                      &KYTDialog::SetLongHelpId, &KYTDialog::SetPowerInputHelp, &KYTDialog::SetStatusBarText,
                      &KYTDialog::SetStatusBarTemporaryText, &KYTDialog::SetAcceleratorString}) {
    (widget.*setter)("Text");
  }
  widget.SetName("Other");
  widget.SetVisibility(KYTDlgShow);
  widget.SetSensitivity(KYTDlgEnable);
  widget.SetIconName("Icon");
  widget.SetUserData(&widget);
  widget.SetRectDimensions(1, 2, 3, 4);
  widget.SetRectPosition(1, 2);
  widget.SetGridConstraints(0, 0, 1, 1, 0);
  widget.AddResourcePath(KYTString("App"), "App");
  widget.ResetCursor();
  widget.Refresh();
  application.UpdateDisplay();

  for (auto getter : {&KYTDialog::GetTitle, &KYTDialog::GetHelp, &KYTDialog::GetShortHelp, &KYTDialog::GetLongHelp,
                      &KYTDialog::GetPowerInputHelp, &KYTDialog::GetAcceleratorString}) {
    EXPECT_EQ((widget.*getter)(), L"");
  }
  EXPECT_EQ(widget.GetVisibility() | widget.GetSensitivity() | widget.GetStyle() | widget.SetCursor(1), 0U);
  EXPECT_EQ(widget.Reparent(&window) | window.GetChildCount(), 0);
  EXPECT_FALSE(widget.GetUserData() || widget.GetWindowHandle() || widget.GetFatherWindow());
  EXPECT_EQ(widget.GetCreateNotification(), nullptr);
  EXPECT_EQ(widget.Activate(nullptr, nullptr), KYTStatusChangeRCCompleted);
}

TEST_F(PublicObjectTest, SettersAnnounceTheirPropertyToAListenerThatMayDeleteTheWidget) {
  std::vector<KYTString> heard;
  KYTSYPIntrospectableAdapter::Attach(*control, [&](const KYTString& property) {
    heard.push_back(property);
    if (property == "Cursor") delete control;
  });
  control->SetTitle("Title");
  control->SetIconName("Unannounced");
  control->SetVisibility(KYTDlgHide);
  control->SetName("Renamed");
  EXPECT_EQ(control->SetCursor(1), 0U);
  EXPECT_THAT(heard, ElementsAre("Title", "Visibility", "Name", "Cursor"));
}

TEST_F(PublicObjectTest, AllWidgetsShareTheNotificationsOfThePoolWhileItLasts) {
  ASSERT_NE(control->GetResizeNotification(), nullptr);
  EXPECT_EQ(control->GetResizeNotification(), window->GetResizeNotification());
  EXPECT_TRUE(control->GetResizeNotification()->IsAKindOf("KYTNotification"));
  application.reset();
  EXPECT_EQ(l_KYTDialog::GetResizeNotification(), nullptr);
}

TEST_F(PublicObjectTest, GeometryIsRoundedUpToPixelsAndDownToUnits) {
  RUN_WITH_VARIABLES({"KYTDlgDPIScaleRatio", "150"});
  DRECT rect;
  control->SetRectDimensions(10, 11, 20, 50);
  control->GetRectDimensionsEx(&rect, true);
  EXPECT_THAT(rect, testing::FieldsAre(15, 17, 75, 30));

  control->SetRectDimensions(10, 10, -1, 50);
  control->GetRectDimensionsEx(&rect, true);
  EXPECT_THAT(rect, testing::FieldsAre(10, 10, 75, 30));

  control->SetRectDimensionsEx(0, 0, 30, 100, true);
  control->GetRectDimensions(&rect);
  EXPECT_THAT(rect, testing::FieldsAre(0, 0, 66, 20));
}

TEST(NotificationTest, ACopyOfAScriptNotificationOwnsItsData) {
  auto original = std::make_unique<KYTDlgHtmlViewJavaScriptNotification>("url", "abcdef", 3);
  const KYTDlgHtmlViewJavaScriptNotification copy(*original);
  EXPECT_NE(copy.GetData(), original->GetData());
  original.reset();
  EXPECT_STREQ(copy.GetData(), "abc");
}

class CatalogLookUpTest : public ProbeTest {
 protected:
  CatalogLookUpTest() { WriteEnvironment("KYTCatalogPath", TempFolder().native()); }
};

TEST_F(CatalogLookUpTest, TheOutermostCatalogWinsOverInnerOnesAndOverSetters) {
  WriteTempFile("Outer.msg", "Dlg.Box.Ok.Title = Outer\nDlg.Box.Ok.Help = Needs {1}");
  WriteTempFile("Inner.msg", "Fr.Ok.Title = Inner\nFr.Ok.Help = Inner help");
  control->SetResourceID("Ok");
  box->AddResourcePath(KYTString("Inner"), "Fr");
  window->AddResourcePath(KYTString("Outer"), "Dlg");
  control->SetTitle("Ignored");
  control->SetShortHelp("Kept");
  EXPECT_EQ(control->GetTitle(), L"Outer");
  EXPECT_EQ(control->GetHelp(), L"Inner help");
  EXPECT_EQ(control->GetShortHelp(), L"Kept");

  auto* refusing = new ProbeWidget(box, "Ok", Kind::Control, KYTDlgNoExternResource);
  EXPECT_EQ(refusing->GetTitle(), L"Ok");
}

TEST_F(CatalogLookUpTest, ACatalogThatASubclassNamesLeavesAloneWhatItLacks) {
  struct Named : ProbeWidget {
    using ProbeWidget::ProbeWidget;
    const char* GetResourceFilename(int index) const override { return index == 0 ? "Named" : nullptr; }
  };
  WriteTempFile("Named.msg", "Button.Title = Named");
  auto* button = new ProbeWidget(new Named(box, "Frame", Kind::Box), "Button", Kind::PushButton);
  button->SetIconName("I_Own");
  button->SetLongHelpIconName("I_Help");
  Idle();
  window->AddResourcePath(KYTString("Absent"), "Dlg");

  KYTString normal, selected, focused;
  button->GetIconName(normal, selected, focused);
  EXPECT_EQ(button->GetTitle(), L"Named");
  EXPECT_EQ(normal, "I_Own");
  EXPECT_EQ(button->GetLongHelpIconName(), "I_Help");
}

}  // namespace
}  // namespace wexlorn::test
