#pragma once

#include "platform/wnd/CTreeCtrl.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class KYTDlgTreeItem;
class l_KYTDlgTree;

/// The window of a tree: the common controls' tree view, which keeps one entry for each item. It draws the items'
/// texts in their colours and its own selection, and turns clicks into selection changes.
class WEXLORN_API l_KYTDlgMfcTree : public l_KYTDlgMfcCommonClass<CTreeCtrl> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcTree, CTreeCtrl)

  explicit l_KYTDlgMfcTree(l_KYTDlgTree* letter);
  ~l_KYTDlgMfcTree() override;

  /// Inserts the item's entry and the item into the model, at the same place.
  KYTDlgTreeItem* InsertItem(const KYTUnicodeString& text, KYTDlgTreeItem* parent, KYTDlgTreeItem* after);
  /// The item that a click made the anchor of a Shift-click.
  void SetAnchor(HTREEITEM anchor) { _anchor = anchor; }
  HTREEITEM GetAnchor() const { return _anchor; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  LRESULT OnPrint(CDC* dc, UINT flags) override { return CTreeCtrl::OnPrint(dc, flags); }
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnRButtonDown(UINT keys, CPoint point) override;

 private:
  l_KYTDlgTree* Tree() const;
  KYTDlgTreeItem* ItemOf(HTREEITEM entry) const;
  void Select(KYTDlgTreeItem& item, bool select);
  void Toggle(KYTDlgTreeItem& item);
  void SelectRange(HTREEITEM from, HTREEITEM to);
  void DeselectAll();
  void Paint(HDC dc);
  void PaintItems(HDC dc);

  HTREEITEM _anchor = nullptr;
};
