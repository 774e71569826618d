#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"

class KYTBaseUnknown;
class l_KYTDlgTree;
struct _TREEITEM;

/// One item of a tree: a text in its colour, an object of the application and a selection flag. The tree owns its
/// items, and an item its children.
class WEXLORN_API KYTDlgTreeItem {
 public:
  /// Takes over one reference of `data`.
  explicit KYTDlgTreeItem(KYTUnicodeString text = KYTUnicodeString(), KYTBaseUnknown* data = nullptr);
  KYTDlgTreeItem(const KYTDlgTreeItem&) = delete;
  KYTDlgTreeItem& operator=(const KYTDlgTreeItem&) = delete;
  virtual ~KYTDlgTreeItem();

  KYTUnicodeString GetItemText() const { return _text; }
  void SetItemText(KYTUnicodeString text) { _text = std::move(text); }
  /// A COLORREF: red in the low byte. Black at first.
  COLORREF GetItemColor() const { return _colour; }
  void SetItemColor(COLORREF colour) { _colour = colour; }
  /// The flag alone: no notification, no repaint.
  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected) { _selected = selected; }
  /// Adds a reference for the caller; null when there is none.
  KYTBaseUnknown* GetData() const;
  /// Takes over one reference of `data`, and lets go of the former one.
  void SetData(KYTBaseUnknown* data);
  /// Null for an item at the top of the tree.
  KYTDlgTreeItem* GetParent() const;
  /// The item, if it is selected, and the selected items below it.
  int GetSelectedCount() const;
  /// Deselects the item and every item below it.
  void UnselectAll();

  // The links, for the tree.
  KYTDlgTreeItem* GetParentLink() const { return _parent; }
  KYTDlgTreeItem* GetPrevious() const { return _previous; }
  KYTDlgTreeItem* GetNext() const { return _next; }
  /// In display order, from 1.
  const KYTRawCollPV& GetChildren() const { return _children; }
  _TREEITEM* GetNativeEntry() const { return _entry; }
  void SetNativeEntry(_TREEITEM* entry) { _entry = entry; }
  /// Takes over `child`, and places it first, last, or right after `after` when that is one of its children.
  enum class Place { First, Last, After };
  void Adopt(KYTDlgTreeItem* child, Place place, const KYTDlgTreeItem* after = nullptr);
  /// The selected items of the subtree, the item before its children.
  void CollectSelected(KYTRawCollPV& selected) const;

 private:
  KYTDlgTreeItem* _parent = nullptr;
  KYTDlgTreeItem* _previous = nullptr;
  KYTDlgTreeItem* _next = nullptr;
  KYTRawCollPV _children;
  KYTUnicodeString _text;
  bool _selected = false;
  COLORREF _colour = 0;
  KYTBaseUnknown* _data = nullptr;
  _TREEITEM* _entry = nullptr;
};

/// A hierarchy of items in which the user selects with clicks: Ctrl toggles an item, Shift selects the siblings
/// between the last plainly clicked item and this one. Items can be inserted once the tree is shown.
class WEXLORN_API KYTDlgTree : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgTree);

  KYTDlgTree(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// A new item under `parent` (null, or the value 1, for the top): last when `after` is null or the value 3, first
  /// for the value 2, and otherwise right after `after`. Null before the window exists.
  KYTDlgTreeItem* InsertItem(KYTUnicodeString& text, KYTDlgTreeItem* parent = nullptr, KYTDlgTreeItem* after = nullptr);
  /// The flag alone: no notification, no repaint.
  void SelectItem(KYTDlgTreeItem* item, unsigned char select);
  /// The selected items in display order, parents before children. The caller deletes the list.
  KYTRawCollPV* GetSelectedItem() const;
  KYTDlgTreeItem* GetParentItem(KYTDlgTreeItem* item) const;
  /// Adds a reference for the caller.
  KYTBaseUnknown* GetItemData(KYTDlgTreeItem* item) const;
  /// Takes over one reference of `data`.
  void SetItemData(KYTDlgTreeItem* item, KYTBaseUnknown* data);
  /// The number of items that the window holds.
  int GetCount() const;
  /// Repaints the whole tree.
  void Invalidate();

  /// Each tree has its own instances, which carry the item.
  KYTDlgTreeSelectItemNotification* GetSelectItemNotification() const;
  KYTDlgTreeUnselectItemNotification* GetUnselectItemNotification() const;
  KYTDlgTreeUnselectAllNotification* GetUnselectAllNotification() const;
};
