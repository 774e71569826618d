#include "wexlorn/lists/l_KYTDlgMfcTree.h"

#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/lists/l_KYTDlgTree.h"

using namespace wexlorn;

namespace {

/// The values of `parent` and `after` that name a place rather than an item.
const auto* const kTopOfTree = reinterpret_cast<const KYTDlgTreeItem*>(1);
const auto* const kFirstPlace = reinterpret_cast<const KYTDlgTreeItem*>(2);
const auto* const kLastPlace = reinterpret_cast<const KYTDlgTreeItem*>(3);

/// Where a point lies left of an item's text.
constexpr UINT kBesideText = TVHT_ONITEMBUTTON | TVHT_ONITEMINDENT;

bool IsKeyDown(int key) {
  return GetKeyState(key) < 0;
}

COLORREF Inverted(COLORREF colour) {
  return RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
}

}  // namespace

l_KYTDlgMfcTree::l_KYTDlgMfcTree(l_KYTDlgTree* letter) : l_KYTDlgMfcCommonClass(letter, Painter::System) {}

l_KYTDlgMfcTree::~l_KYTDlgMfcTree() {
  ForgetLetter();
}

l_KYTDlgTree* l_KYTDlgMfcTree::Tree() const {
  l_KYTDialog* letter = GetLetter();
  return letter && letter->IsAKindOf(Kind::Tree) ? static_cast<l_KYTDlgTree*>(letter) : nullptr;
}

// The entries carry items that the letter owns: once the letter has let go of the window, which may still be on the
// screen until the window around it goes, or has been freed, they lead to nothing.
KYTDlgTreeItem* l_KYTDlgMfcTree::ItemOf(HTREEITEM entry) const {
  return entry && Tree() ? reinterpret_cast<KYTDlgTreeItem*>(GetItemData(entry)) : nullptr;
}

BOOL l_KYTDlgMfcTree::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

KYTDlgTreeItem* l_KYTDlgMfcTree::InsertItem(const KYTUnicodeString& text, KYTDlgTreeItem* parent,
                                            KYTDlgTreeItem* after) {
  l_KYTDlgTree* tree = Tree();
  if (!tree) return nullptr;
  KYTDlgTreeItem& father = parent && parent != kTopOfTree ? *parent : tree->GetRoot();
  KYTDlgTreeItem::Place place = KYTDlgTreeItem::Place::After;
  HTREEITEM nativeAfter = TVI_LAST;
  if (!after || after == kLastPlace) {
    place = KYTDlgTreeItem::Place::Last;
  } else if (after == kFirstPlace) {
    place = KYTDlgTreeItem::Place::First;
    nativeAfter = TVI_FIRST;
  } else if (after->GetParentLink() == &father && after->GetNativeEntry()) {
    nativeAfter = after->GetNativeEntry();
  } else {
    place = KYTDlgTreeItem::Place::Last;
  }
  auto* item = new KYTDlgTreeItem(text);
  HTREEITEM entry = CTreeCtrl::InsertItem(text.c_str(), reinterpret_cast<LPARAM>(item),
                                          father.GetNativeEntry() ? father.GetNativeEntry() : TVI_ROOT, nativeAfter);
  item->SetNativeEntry(entry);
  father.Adopt(item, place, place == KYTDlgTreeItem::Place::After ? after : nullptr);
  return item;
}

void l_KYTDlgMfcTree::Select(KYTDlgTreeItem& item, bool select) {
  item.SetSelected(select);
  if (l_KYTDlgTree* tree = Tree()) select ? tree->AdviseSelected(&item) : tree->AdviseUnselected(&item);
}

void l_KYTDlgMfcTree::Toggle(KYTDlgTreeItem& item) {
  Select(item, !item.IsSelected());
}

void l_KYTDlgMfcTree::DeselectAll() {
  l_KYTDlgTree* tree = Tree();
  if (!tree) return;
  tree->GetRoot().UnselectAll();
  tree->AdviseAllUnselected();
}

// The range runs along the siblings in the order shown, from whichever of the two ends comes first.
void l_KYTDlgMfcTree::SelectRange(HTREEITEM anchor, HTREEITEM clicked) {
  bool anchorFirst = false;
  for (HTREEITEM entry = anchor; entry && !anchorFirst; entry = GetNextSiblingItem(entry))
    anchorFirst = entry == clicked;
  const HTREEITEM first = anchorFirst ? anchor : clicked;
  const HTREEITEM last = anchorFirst ? clicked : anchor;
  std::vector<KYTDlgTreeItem*> range;
  for (HTREEITEM entry = first; entry; entry = GetNextSiblingItem(entry)) {
    if (KYTDlgTreeItem* item = ItemOf(entry)) range.push_back(item);
    if (entry == last) break;
  }
  const Watch alive(this);
  DeselectAll();
  for (KYTDlgTreeItem* item : range) {
    if (!alive || !Tree()) return;
    Select(*item, true);
  }
}

void l_KYTDlgMfcTree::OnLButtonDown(UINT keys, CPoint point) {
  const Watch alive(this);
  UINT where = 0;
  HTREEITEM entry = HitTest(point, &where);
  KYTDlgTreeItem* item = ItemOf(entry);
  const bool control = (keys & MK_CONTROL) || IsKeyDown(VK_CONTROL);
  const bool shift = (keys & MK_SHIFT) || IsKeyDown(VK_SHIFT);
  if (!item) {
    DeselectAll();
  } else if (where & kBesideText) {
    return CTreeCtrl::OnLButtonDown(keys, point);
  } else if (control) {
    Toggle(*item);
  } else if (shift && _anchor && GetParentItem(_anchor) == GetParentItem(entry)) {
    SelectRange(_anchor, entry);
  } else if (shift && _anchor) {
    Toggle(*item);
  } else {
    _anchor = entry;
    DeselectAll();
    if (alive) Select(*item, true);
  }
  if (!alive) return;
  CTreeCtrl::OnLButtonDown(keys, point);
  if (alive) Invalidate(FALSE);
}

void l_KYTDlgMfcTree::OnRButtonDown(UINT keys, CPoint point) {
  const Watch alive(this);
  if (!(keys & MK_CONTROL) && !IsKeyDown(VK_CONTROL)) {
    KYTDlgTreeItem* item = ItemOf(HitTest(point));
    if (!item || !item->IsSelected()) {
      DeselectAll();
      // A callback of the deselection may have taken the tree, and its items, away.
      if (alive && item) Select(*item, true);
    }
  }
  if (!alive) return;
  CTreeCtrl::OnRButtonDown(keys, point);
  if (alive) Invalidate(FALSE);
}

BOOL l_KYTDlgMfcTree::OnEraseBkgnd(CDC*) {
  return TRUE;  // Painting covers the whole window.
}

// The control paints its lines and buttons into a buffer, which spares the flicker of the texts drawn over them.
// Without the buffer, which the system may refuse, the tree paints straight on the screen.
void l_KYTDlgMfcTree::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC screen = BeginPaint(GetSafeHwnd(), &paint);
  const CRect client = GetClientRect();
  const UniqueDC buffer(CreateCompatibleDC(screen));
  const UniqueBitmap bitmap(buffer ? CreateCompatibleBitmap(screen, client.Width(), client.Height()) : nullptr);
  CRect clip;
  GetClipBox(screen, &clip);
  if (buffer && bitmap) {
    const SelectedObject canvas(buffer.Get(), bitmap.Get());
    IntersectClipRect(buffer.Get(), clip.left, clip.top, clip.right, clip.bottom);
    Paint(buffer.Get());
    BitBlt(screen, clip.left, clip.top, clip.Width(), clip.Height(), buffer.Get(), clip.left, clip.top, SRCCOPY);
  } else {
    Paint(screen);
  }
  EndPaint(GetSafeHwnd(), &paint);
}

// The control draws without a selection of its own; the texts then go over its painting in the items' colours, or
// inverted on the highlight for selected items.
void l_KYTDlgMfcTree::Paint(HDC dc) {
  const UINT visible = GetVisibleCount() + 1;
  HTREEITEM entry = GetFirstVisibleItem();
  for (UINT shown = 0; entry && shown < visible; ++shown, entry = GetNextVisibleItem(entry)) {
    SetItemState(entry, 0, TVIS_SELECTED);
  }
  DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  PaintItems(dc);
}

void l_KYTDlgMfcTree::PaintItems(HDC dc) {
  LOGFONTW description{};
  GetObjectW(GetFont(), sizeof description, &description);
  const UniqueFont font(CreateFontIndirectW(&description));
  const SelectedObject selectedFont(dc, font.Get());
  SetBkMode(dc, OPAQUE);
  const UINT visible = GetVisibleCount() + 1;
  HTREEITEM entry = GetFirstVisibleItem();
  for (UINT shown = 0; entry && shown < visible; ++shown, entry = GetNextVisibleItem(entry)) {
    const KYTDlgTreeItem* item = ItemOf(entry);
    const CRect rect = GetItemRect(entry, TRUE);
    if (!item || rect.Width() <= 0) continue;
    const bool selected = item->IsSelected();
    const COLORREF background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const UniqueBrush brush(CreateSolidBrush(background));
    ::FillRect(dc, &rect, brush.Get());
    SetBkColor(dc, background);
    SetTextColor(dc, selected ? Inverted(item->GetItemColor()) : item->GetItemColor());
    const KYTUnicodeString text = item->GetItemText();
    TextOutW(dc, rect.left + 2, rect.top + 1, text.c_str(), text.GetLengthInChar());
  }
}
