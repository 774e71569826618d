#pragma once

#include <cstdint>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/lists/KYTDlgTree.h"

class l_KYTDlgMfcTree;

/// The letter of a tree: the items under a hidden root, and the tree's own three notifications.
class WEXLORN_API l_KYTDlgTree : public l_KYTDlgControl {
 public:
  l_KYTDlgTree(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgTree() override;

  KYTDlgTreeItem& GetRoot() { return _root; }
  KYTDlgTreeItem* InsertItem(const KYTUnicodeString& text, KYTDlgTreeItem* parent, KYTDlgTreeItem* after);
  void SelectItem(KYTDlgTreeItem* item, bool select);
  /// Like the operations below, answers null or does nothing without the tree window.
  KYTDlgTreeItem* GetParentItem(const KYTDlgTreeItem* item) const;
  /// Adds a reference for the caller.
  KYTBaseUnknown* GetItemData(const KYTDlgTreeItem* item) const;
  /// Releases the old data and takes over one reference of the new.
  void SetItemData(KYTDlgTreeItem* item, KYTBaseUnknown* data);
  KYTRawCollPV* GetSelectedItem() const;
  int GetCount() const;
  void Invalidate();

  KYTDlgTreeSelectItemNotification* GetSelectItemNotification() { return &_select; }
  KYTDlgTreeUnselectItemNotification* GetUnselectItemNotification() { return &_unselect; }
  KYTDlgTreeUnselectAllNotification* GetUnselectAllNotification() { return &_unselectAll; }
  /// Send the notifications, the first two with the item.
  void AdviseSelected(KYTDlgTreeItem* item);
  void AdviseUnselected(KYTDlgTreeItem* item);
  void AdviseAllUnselected();

  void Build() override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcTree* Tree() const;

  KYTDlgTreeItem _root;
  KYTDlgTreeSelectItemNotification _select;
  KYTDlgTreeUnselectItemNotification _unselect;
  KYTDlgTreeUnselectAllNotification _unselectAll;
};
