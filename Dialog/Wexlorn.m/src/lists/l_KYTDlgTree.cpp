#include "wexlorn/lists/l_KYTDlgTree.h"

#include "wexlorn/lists/l_KYTDlgMfcTree.h"

namespace {

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                             TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
constexpr int kDefaultWidth = 180;
constexpr int kDefaultHeight = 300;

}  // namespace

l_KYTDlgTree::l_KYTDlgTree(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Tree), _root("ROOT") {}

l_KYTDlgTree::~l_KYTDlgTree() = default;

l_KYTDlgMfcTree* l_KYTDlgTree::Tree() const {
  return static_cast<l_KYTDlgMfcTree*>(GetCWnd());
}

KYTDlgTreeItem* l_KYTDlgTree::InsertItem(const KYTUnicodeString& text, KYTDlgTreeItem* parent, KYTDlgTreeItem* after) {
  return IsBuilt() && Tree() ? Tree()->InsertItem(text, parent, after) : nullptr;
}

void l_KYTDlgTree::SelectItem(KYTDlgTreeItem* item, bool select) {
  if (!item || !Tree()) return;
  item->SetSelected(select);
  if (select && !Tree()->GetAnchor()) Tree()->SetAnchor(item->GetNativeEntry());
}

KYTDlgTreeItem* l_KYTDlgTree::GetParentItem(const KYTDlgTreeItem* item) const {
  return item && Tree() ? item->GetParent() : nullptr;
}

KYTBaseUnknown* l_KYTDlgTree::GetItemData(const KYTDlgTreeItem* item) const {
  return item && Tree() ? item->GetData() : nullptr;
}

void l_KYTDlgTree::SetItemData(KYTDlgTreeItem* item, KYTBaseUnknown* data) {
  if (item && Tree()) item->SetData(data);
}

KYTRawCollPV* l_KYTDlgTree::GetSelectedItem() const {
  auto* selected = new KYTRawCollPV;
  if (Tree()) _root.CollectSelected(*selected);
  return selected;
}

int l_KYTDlgTree::GetCount() const {
  return Tree() ? static_cast<int>(Tree()->GetCount()) : 0;
}

void l_KYTDlgTree::Invalidate() {
  if (Tree()) Tree()->Invalidate();
}

void l_KYTDlgTree::AdviseSelected(KYTDlgTreeItem* item) {
  _select.SetItem(item);
  Advise(&_select);
}

void l_KYTDlgTree::AdviseUnselected(KYTDlgTreeItem* item) {
  _unselect.SetItem(item);
  Advise(&_unselect);
}

void l_KYTDlgTree::AdviseAllUnselected() {
  Advise(&_unselectAll);
}

void l_KYTDlgTree::Build() {
  if (BeginBuild()) {
    if (GetRectWidth() <= 0) SetRectWidth(kDefaultWidth);
    if (GetRectHeight() <= 0) SetRectHeight(kDefaultHeight);
    SetRectX(1);
    SetRectY(1);
    auto& tree = MakeWindow<l_KYTDlgMfcTree>(this);
    // The host fills the tree when it hears of its window, and hears of it only once the system has made one.
    if (!tree.Create(kTreeStyle, CRect(1, 1, GetRectWidth(), GetRectHeight()), GetParent()->GetCWnd(), GetID())) return;
    MakeDropTarget();
    SetUpdateStateFlag(Change::Size | Change::Visibility);
    Advise(GetCreateNotification());
  }
  update(0);
}

// The window goes where its container shows it through the steps that every widget takes, and repaints itself whole
// after a change of size, since it draws its entries over the system's painting.
void l_KYTDlgTree::update(std::uint64_t forced) {
  if (!IsBuilt() || !GetParent()) return;
  ClearUpdateStateFlag(Change::Title);
  const bool resized = ((GetUpdateState() | forced) & Change::Size) != 0;
  l_KYTDlgControl::update(forced);
  if (resized && Tree()) Tree()->Invalidate(FALSE);
}
