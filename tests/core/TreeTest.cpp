#include "tests/core/ProbeTest.h"
#include "wexlorn/core/KYTDlgStaticFather.h"

namespace wexlorn::test {
namespace {

using TreeTest = ProbeTest;

TEST_F(TreeTest, ChildrenAreRenumberedWhenOneLeaves) {
  auto* second = new ProbeWidget(box, "Second");
  auto* third = new ProbeWidget(box, "Third");
  delete second;
  EXPECT_EQ(box->GetChildCount(), 2);
  EXPECT_EQ(box->GetChildNumberFromChild(third), 1);
  EXPECT_EQ(box->GetChildNumberFromChild(window), -1);
  EXPECT_EQ(box->GetChildFromChildNumber(2), nullptr);
  EXPECT_EQ(third->GetLetterObject()->GetNumChild(), 2);
  EXPECT_EQ(third->GetFatherWindow(), window);
  EXPECT_EQ(l_KYTDialog::FindWindowExW(box->GetLetterObject(), nullptr, "", "Third", ""), third->GetLetterObject());
}

TEST_F(TreeTest, AMovedWidgetKeepsItsWindowWhenItsOldFatherGoes) {
  const HWND native = HandleOf(*control);
  auto* unbuilt = new ProbeWidget(window, "Unbuilt", Kind::Box);
  EXPECT_EQ(control->Reparent(unbuilt), 1);
  delete box;
  EXPECT_TRUE(WaitUntil([&] { return HandleOf(*unbuilt) && GetParent(native) == HandleOf(*unbuilt); }));
  EXPECT_EQ(HandleOf(*control), native);

  EXPECT_EQ(control->Reparent(nullptr), 1);
  EXPECT_EQ(control->Reparent(nullptr), 0);
  EXPECT_FALSE(IsWindowVisible(native));
  delete control;
}

TEST_F(TreeTest, ARefusedMoveChangesNothing) {
  auto* inner = new ProbeWidget(box, "Inner", Kind::Box);
  auto* tabs = new ProbeWidget(window, "Tabs", Kind::TabContainer);
  auto* page = new ProbeWidget(tabs, "Page", Kind::TabPage);
  auto* otherPage = new ProbeWidget(tabs, "OtherPage", Kind::TabPage);
  auto* full = new ProbeWidget(window, "Full", Kind::Container);
  new ProbeWidget(full, "Content");

  const std::pair<KYTDialog*, KYTDialog*> moves[] = {{box, box},       {box, inner},    {control, box},
                                                     {inner, control}, {control, tabs}, {page, otherPage},
                                                     {control, full},  {window, box}};
  for (const auto& [widget, father] : moves) {
    SCOPED_TRACE((widget->GetName() + " under " + father->GetName()).c_str());
    const l_KYTDialog* before = widget->GetLetterObject()->GetParent();
    EXPECT_EQ(widget->Reparent(father), 0);
    EXPECT_EQ(widget->GetLetterObject()->GetParent(), before);
  }
}

// A page may leave its tab container for any box, and come back.
TEST_F(TreeTest, APageMovesOutOfItsTabContainerAndBack) {
  auto* tabs = new ProbeWidget(window, "Tabs", Kind::TabContainer);
  auto* page = new ProbeWidget(tabs, "Page", Kind::TabPage);
  EXPECT_EQ(page->Reparent(box), 1);
  EXPECT_EQ(page->GetLetterObject()->GetParent(), box->GetLetterObject());
  EXPECT_EQ(tabs->GetChildCount(), 0);
  EXPECT_EQ(page->Reparent(tabs), 1);
  EXPECT_EQ(page->GetLetterObject()->GetParent(), tabs->GetLetterObject());
}

TEST_F(TreeTest, TheNextRadioButtonIsOneThatTheUserCanReach) {
  const auto radio = [&](KYTULONG64 style) {
    return (new ProbeWidget(box, "Radio", Kind::RadioButton, style))->GetLetterObject();
  };
  l_KYTDialog* first = radio(0);
  radio(KYTDlgDisable);
  radio(KYTDlgHide);
  EXPECT_EQ(box->GetLetterObject()->GetBrother(first, false), nullptr);
  l_KYTDialog* last = radio(0);
  EXPECT_EQ(box->GetLetterObject()->GetBrother(first, false), last);
  EXPECT_EQ(box->GetLetterObject()->GetBrother(first, true), last);
}

TEST_F(TreeTest, TheHiddenRootIsSharedNeverBuiltAndTakesItsChildrenAlong) {
  KYTDlgStaticFather::Kill();
  KYTDlgStaticFather* root = KYTDlgStaticFather::Instance();
  EXPECT_EQ(KYTDlgStaticFather::Instance(), root);
  const WeakRef<KYTDialog> child(new ProbeWidget(root, "Child"));
  Idle();
  EXPECT_FALSE(root->GetLetterObject()->IsBuilt());

  KYTDlgStaticFather::Kill();
  Idle();
  EXPECT_EQ(child.Get(), nullptr);
  EXPECT_EQ(KYTDlgStaticFather::Instance()->GetChildCount(), 0);
}

}  // namespace
}  // namespace wexlorn::test
