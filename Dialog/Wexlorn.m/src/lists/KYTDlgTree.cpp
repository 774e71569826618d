/*
 * Models a tree as linked items and passes the widget's own operations to its letter. Each item
 * owns its children and one reference on its data, and is linked to its parent and both siblings.
 * Child positions count from 1 throughout. Counting, unselecting and collecting recurse through
 * the children, so their depth follows that of the tree.
 */
#include "wexlorn/lists/KYTDlgTree.h"

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/lists/l_KYTDlgTree.h"

WEXLORN_DEFINE_WIDGET(KYTDlgTree, KYTDlgControl)

// Items

KYTDlgTreeItem::KYTDlgTreeItem(KYTUnicodeString text, KYTBaseUnknown* data) : _text(std::move(text)), _data(data) {}

// Deletes the whole subtree, each child doing the same for its own. The parent's _children and the
// siblings' links are not touched, so an item deleted by itself has to be unlinked first.
KYTDlgTreeItem::~KYTDlgTreeItem() {
  if (_data) _data->Release();
  for (int position = 1; position <= _children.Size(); ++position)
    delete static_cast<KYTDlgTreeItem*>(_children[position]);
  _parent = _previous = _next = nullptr;
}

// The added reference belongs to the caller, who has to release it.
KYTBaseUnknown* KYTDlgTreeItem::GetData() const {
  if (_data) _data->AddRef();
  return _data;
}

// Takes over the caller's reference: there is no AddRef, and the next SetData or the destructor
// releases it.
void KYTDlgTreeItem::SetData(KYTBaseUnknown* data) {
  if (_data) _data->Release();
  _data = data;
}

// An item whose parent has no parent sits directly under the root and reports null, which keeps
// the root hidden.
KYTDlgTreeItem* KYTDlgTreeItem::GetParent() const {
  return _parent && _parent->_parent ? _parent : nullptr;
}

int KYTDlgTreeItem::GetSelectedCount() const {
  int count = _selected ? 1 : 0;
  for (int position = 1; position <= _children.Size(); ++position) {
    count += static_cast<const KYTDlgTreeItem*>(_children[position])->GetSelectedCount();
  }
  return count;
}

void KYTDlgTreeItem::UnselectAll() {
  _selected = false;
  for (int position = 1; position <= _children.Size(); ++position) {
    static_cast<KYTDlgTreeItem*>(_children[position])->UnselectAll();
  }
}

// Depth first, each item before its children. The item called on is left out, while
// GetSelectedCount counts it too.
void KYTDlgTreeItem::CollectSelected(KYTRawCollPV& selected) const {
  for (int position = 1; position <= _children.Size(); ++position) {
    const auto* child = static_cast<const KYTDlgTreeItem*>(_children[position]);
    if (child->_selected) selected.Append(const_cast<KYTDlgTreeItem*>(child));
    child->CollectSelected(selected);
  }
}

void KYTDlgTreeItem::Adopt(KYTDlgTreeItem* child, Place place, const KYTDlgTreeItem* after) {
  child->_parent = this;
  // Example with children A and B and a new item after A: Locate gives 1, the position is 2, A
  // becomes previous and B next. If after is not among the children, the new item goes last.
  const int found = place == Place::After ? _children.Locate(const_cast<KYTDlgTreeItem*>(after)) : 0;
  if (place == Place::After && found == 0) place = Place::Last;
  const int position = place == Place::First ? 1 : place == Place::Last ? _children.Size() + 1 : found + 1;
  child->_previous = position > 1 ? static_cast<KYTDlgTreeItem*>(_children[position - 1]) : nullptr;
  child->_next = position <= _children.Size() ? static_cast<KYTDlgTreeItem*>(_children[position]) : nullptr;
  if (child->_previous) child->_previous->_next = child;
  if (child->_next) child->_next->_previous = child;
  // Inserted last, because the neighbours above are read at their positions before the shift.
  _children.InsertAt(position, child);
}

// The tree

KYTDlgTree::KYTDlgTree(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgControl(father, name, style) {
  MakeLetter<l_KYTDlgTree>(father, name, style);
}

KYTDlgTreeItem* KYTDlgTree::InsertItem(KYTUnicodeString& text, KYTDlgTreeItem* parent, KYTDlgTreeItem* after) {
  return _letter ? Letter()->InsertItem(text, parent, after) : nullptr;
}

void KYTDlgTree::SelectItem(KYTDlgTreeItem* item, unsigned char select) {
  if (_letter) Letter()->SelectItem(item, select != 0);
}

KYTRawCollPV* KYTDlgTree::GetSelectedItem() const {
  // Without a letter the caller still gets a collection, new and empty, rather than null.
  return _letter ? Letter()->GetSelectedItem() : new KYTRawCollPV;
}

// An item and its data stay in the model when the window goes, so what reads or writes them needs no window; what
// shows or counts needs it.
KYTDlgTreeItem* KYTDlgTree::GetParentItem(KYTDlgTreeItem* item) const {
  return _letter && item ? item->GetParent() : nullptr;
}

KYTBaseUnknown* KYTDlgTree::GetItemData(KYTDlgTreeItem* item) const {
  return _letter && item ? item->GetData() : nullptr;
}

void KYTDlgTree::SetItemData(KYTDlgTreeItem* item, KYTBaseUnknown* data) {
  if (_letter && item) item->SetData(data);
}

int KYTDlgTree::GetCount() const {
  return _letter ? Letter()->GetCount() : 0;
}

void KYTDlgTree::Invalidate() {
  if (_letter) Letter()->Invalidate();
}

KYTDlgTreeSelectItemNotification* KYTDlgTree::GetSelectItemNotification() const {
  return _letter ? Letter()->GetSelectItemNotification() : nullptr;
}

KYTDlgTreeUnselectItemNotification* KYTDlgTree::GetUnselectItemNotification() const {
  return _letter ? Letter()->GetUnselectItemNotification() : nullptr;
}

KYTDlgTreeUnselectAllNotification* KYTDlgTree::GetUnselectAllNotification() const {
  return _letter ? Letter()->GetUnselectAllNotification() : nullptr;
}
