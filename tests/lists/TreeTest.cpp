/*
 * Tests a KYTDlgTree against the native tree view that shows it. SetUp makes the tree, connects
 * callbacks that write each selection notification into heard, and shows the dialog, so every test
 * starts with a window and an empty tree. Tests then insert items, click on them by way of On, and
 * compare the texts that Take returns. The last part paints a selected item while chosen system
 * calls are refused, and reads the pixels.
 */
#include <commctrl.h>

#include <string>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using testing::ElementsAre;

class TreeTest : public DialogBoxTest {
 protected:
  // The base class goes first, because the tree needs its dialog. The callbacks are connected
  // before any item exists, so no notification is missed.
  void SetUp() override {
    DialogBoxTest::SetUp();
    tree = new KYTDlgTree(dialog, "Tree");
    dialog->AddCallback(tree, tree->GetSelectItemNotification(),
                        [this] { heard.push_back("select " + Name(tree->GetSelectItemNotification()->GetItem())); });
    dialog->AddCallback(tree, tree->GetUnselectItemNotification(), [this] {
      heard.push_back("unselect " + Name(tree->GetUnselectItemNotification()->GetItem()));
    });
    dialog->AddCallback(tree, tree->GetUnselectAllNotification(), [this] { heard.push_back("unselect all"); });
    Show(*dialog);
  }

  static std::string Name(const KYTDlgTreeItem* item) {
    return item ? std::string(item->GetItemText().ConvertToChar()) : "null";
  }

  // Without a parent the item goes to the top level, and without a predecessor it goes behind its
  // siblings.
  KYTDlgTreeItem* Insert(const char* text, KYTDlgTreeItem* parent = nullptr, KYTDlgTreeItem* after = nullptr) {
    KYTUnicodeString name(text);
    return tree->InsertItem(name, parent, after);
  }

  /// The middle of an item's text.
  Place On(const KYTDlgTreeItem& item) const {
    // TVM_GETITEMRECT reads the item handle from the start of the same RECT that it fills, so the
    // handle must be written first. TRUE asks for the text alone. The item must be visible, or
    // there is no rectangle to click.
    RECT rect{};
    *reinterpret_cast<HTREEITEM*>(&rect) = item.GetNativeEntry();
    SendMessageW(HandleOf(*tree), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return Place(*tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }

  // Empties the record as it returns it, so the next comparison sees only what came later.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> TopLevelInWindow() const {
    std::vector<std::string> names;
    // Walks the native siblings from the root and finds each item again through the pointer kept
    // in its lParam. This shows the order in the window independently of the model's own links.
    auto* entry = reinterpret_cast<HTREEITEM>(SendMessageW(HandleOf(*tree), TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (; entry; entry = reinterpret_cast<HTREEITEM>(
                      SendMessageW(HandleOf(*tree), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(entry)))) {
      TVITEMW native{};
      native.mask = TVIF_PARAM;
      native.hItem = entry;
      SendMessageW(HandleOf(*tree), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&native));
      names.push_back(Name(reinterpret_cast<KYTDlgTreeItem*>(native.lParam)));
    }
    return names;
  }

  KYTDlgTree* tree = nullptr;
  std::vector<std::string> heard;
};

TEST_F(TreeTest, ItemsTakeTheSamePlaceInTheModelAndInTheWindow) {
  auto* a = Insert("a");
  Insert("b");
  // The value 2 is no item but a mark for the first place among the siblings.
  Insert("first", nullptr, reinterpret_cast<KYTDlgTreeItem*>(2));
  Insert("after a", nullptr, a);
  EXPECT_THAT(TopLevelInWindow(), ElementsAre("first", "a", "after a", "b"));
  std::vector<std::string> model;
  // Starts at the item before a, which is "first" if the model followed the window; otherwise the
  // list comes out wrong.
  for (auto* item = a->GetPrevious(); item; item = item->GetNext()) model.push_back(Name(item));
  EXPECT_THAT(model, ElementsAre("first", "a", "after a", "b"));
  EXPECT_EQ(tree->GetCount(), 4);
  auto* child = Insert("child", a);
  EXPECT_EQ(tree->GetParentItem(child), a);
  EXPECT_EQ(tree->GetParentItem(a), nullptr);
}

TEST_F(TreeTest, AClickSelectsOnlyTheItemAndCtrlClickTogglesIt) {
  auto* a = Insert("a");
  auto* b = Insert("b");
  mouse.Click(On(*a));
  EXPECT_THAT(Take(), ElementsAre("unselect all", "select a"));
  mouse.ClickHolding(VK_CONTROL, On(*b));
  mouse.ClickHolding(VK_CONTROL, On(*a));
  EXPECT_THAT(Take(), ElementsAre("select b", "unselect a"));
  // The caller owns the returned collection, whose indices start at 1.
  std::unique_ptr<KYTRawCollPV> selected(tree->GetSelectedItem());
  ASSERT_EQ(selected->Size(), 1);
  EXPECT_EQ((*selected)[1], b);
}

TEST_F(TreeTest, ShiftClickSelectsTheSiblingsFromTheAnchorAndTogglesAnItemElsewhere) {
  auto* a = Insert("a");
  Insert("b");
  auto* c = Insert("c");
  auto* child = Insert("child", c);
  // The child must be unfolded before it can be clicked.
  SendMessageW(HandleOf(*tree), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(c->GetNativeEntry()));
  mouse.Click(On(*a));
  Take();
  mouse.ClickHolding(VK_SHIFT, On(*c));
  EXPECT_THAT(Take(), ElementsAre("unselect all", "select a", "select b", "select c"));
  // The child is no sibling of the anchor a, so the click toggles it alone and keeps the rest
  // selected.
  mouse.ClickHolding(VK_SHIFT, On(*child));
  EXPECT_THAT(Take(), ElementsAre("select child"));
  EXPECT_EQ(a->GetParent(), nullptr);
  // Counts c itself and its child.
  EXPECT_EQ(c->GetSelectedCount(), 2);
}

TEST_F(TreeTest, AClickOnEmptySpaceDeselectsAllAndARightClickKeepsASelectionThatHoldsTheItem) {
  auto* a = Insert("a");
  auto* b = Insert("b");
  tree->SelectItem(a, 1);
  tree->SelectItem(b, 1);
  mouse.Click(On(*b), Button::Right);
  // Neither the two SelectItem calls nor the right click on a selected item may notify.
  EXPECT_TRUE(Take().empty());
  RECT client{};
  GetClientRect(HandleOf(*tree), &client);
  mouse.Click(Place(*tree, POINT{client.right / 2, client.bottom - 5}));
  EXPECT_THAT(Take(), ElementsAre("unselect all"));
  EXPECT_FALSE(a->IsSelected() || b->IsSelected());
}

TEST_F(TreeTest, ATreeWithoutItsWindowAnswersNullAndLeavesItemsAsTheyAre) {
  KYTDlgTreeItem* parent = Insert("parent");
  KYTDlgTreeItem* child = Insert("child", parent);
  auto* hidden = new KYTDlgDialog(application.get(), "Hidden", KYTDlgWndNoButton);
  // Its dialog is never shown, so this tree has no window.
  auto* unbuilt = new KYTDlgTree(hidden, "Unbuilt");

  EXPECT_EQ(unbuilt->GetParentItem(child), nullptr);
  unbuilt->SelectItem(child, 1);
  EXPECT_FALSE(child->IsSelected());
  EXPECT_EQ(tree->GetParentItem(child), parent);
  delete hidden;
}

TEST_F(TreeTest, TheTreeWindowKeepsTheFontThatTheSystemGivesIt) {
  EXPECT_NE(reinterpret_cast<HFONT>(SendMessageW(HandleOf(*tree), WM_GETFONT, 0, 0)), l_KYTDialog::hFont);
}

/// The calls of the tree's painting that the system may refuse; none for the plain paint.
class TreePaintTest : public TreeTest, public testing::WithParamInterface<const char*> {};

// Without its buffer the tree paints on the screen, which shows the same.
TEST_P(TreePaintTest, ASelectedItemIsDrawnInTheInverseOfItsColourOnTheHighlight) {
  auto* a = Insert("WWWWWW");
  a->SetItemColor(RGB(255, 0, 0));
  tree->SelectItem(a, 1);
  {
    // The refusal ends with this block. UpdateWindow paints at once, so the whole painting falls
    // within it.
    const faults::Refusing refused = *GetParam() ? faults::Refusing::Only(GetParam()) : faults::Refusing(0);
    tree->Invalidate();
    UpdateWindow(HandleOf(*tree));
  }
  bool cyan = false;
  RECT rect{};
  *reinterpret_cast<HTREEITEM*>(&rect) = a->GetNativeEntry();
  SendMessageW(HandleOf(*tree), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
  // The inverse of red (255, 0, 0) is (0, 255, 255), and one such pixel is enough.
  for (int x = rect.left; x < rect.right && !cyan; ++x) {
    for (int y = rect.top; y < rect.bottom && !cyan; ++y) cyan = PixelAt(Place(*tree, POINT{x, y})) == RGB(0, 255, 255);
  }
  EXPECT_TRUE(cyan);
  EXPECT_EQ(PixelAt(Place(*tree, POINT{rect.left + 1, rect.top + 1})), GetSysColor(COLOR_HIGHLIGHT));
}

INSTANTIATE_TEST_SUITE_P(Refusals, TreePaintTest, testing::Values("", "CreateCompatibleDC", "CreateCompatibleBitmap"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // A test name cannot be empty, so the plain paint needs a word of its
                           // own.
                           return *info.param ? std::string(info.param) : std::string("Nothing");
                         });

}  // namespace
}  // namespace wexlorn::test
