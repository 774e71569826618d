/*
 * Runs a list view with columns whose rows are painted here, together with the edit field used to
 * change a text in it. The contents come from the list object behind the window: DrawItem paints a
 * row's background and DrawCell asks that object for each cell. Hidden columns are kept shut in
 * several places at once: WindowProc forces their width to 0, OnNotify refuses to let their
 * dividers be dragged, and the header's replaced window procedure withholds the sizing cursor.
 * Input handlers pass events to the list object as well as to the control, and several of them
 * watch whether the window has survived the call before going on.
 */
#include "wexlorn/lists/l_KYTDlgMfcMultiList.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "platform/wnd/CFrameWnd.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinnerEdit.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/lists/l_KYTDlgMultiList.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kBaseIconSide = 16;
constexpr int kNarrowestColumn = 5;
constexpr int kTextInset = 2;
constexpr int kWidestTooltip = 10000;

int IconSideForDisplay() {
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return kBaseIconSide;
  // Rounded up, so that a fraction adds a pixel: a ratio of 1.25 gives 20, and 1.1 gives 17.6 and
  // so 18.
  return static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio() * kBaseIconSide));
}

bool IsHidden(const l_KYTDlgMultiList* list, int column) {
  // Without a list object no column counts as hidden.
  return list && list->GetColumnVisibility(column) == l_KYTDlgMultiList::kHidden;
}

}  // namespace

l_KYTDlgMfcMultiList::l_KYTDlgMfcMultiList(l_KYTDlgMultiList* letter)
    : l_KYTDlgMfcCommonClass(letter, Painter::System), _iconSide(IconSideForDisplay()) {
  _images.Reset(ImageList_Create(_iconSide, _iconSide, ILC_COLOR24, 1, 0));
}

l_KYTDlgMfcMultiList::~l_KYTDlgMfcMultiList() {
  // A list view destroys the image lists it still holds unless it was told to share them.
  // `_images` owns this one, so it is taken off before the window goes.
  if (GetSafeHwnd()) SetImageList(nullptr, LVSIL_SMALL);
  DestroyWindow();
}

l_KYTDlgMultiList* l_KYTDlgMfcMultiList::List() const {
  return static_cast<l_KYTDlgMultiList*>(GetLetter());
}

BOOL l_KYTDlgMfcMultiList::PreCreateWindow(CREATESTRUCTW& creation) {
  return CListCtrl::PreCreateWindow(creation) && RenameWindowClass(creation, "l_KYTDlgMfcMultiList", GetLetter());
}

void l_KYTDlgMfcMultiList::StartRepaintTimer() {
  _repaintTimer = SetTimer(GetSafeHwnd(), kRepaintTimer, kRepaintDelay, nullptr);
}

int l_KYTDlgMfcMultiList::HeaderHeight() const {
  const HWND header = GetHeaderCtrl();
  // A header that does not show takes no height.
  if (!header || !::IsWindowVisible(header)) return 0;
  RECT bounds{};
  ::GetWindowRect(header, &bounds);
  return bounds.bottom - bounds.top;
}

int l_KYTDlgMfcMultiList::OnCreate(CREATESTRUCTW* creation) {
  const int created = CListCtrl::OnCreate(creation);
  if (created == -1) return created;
  // An image list without images makes every row as high as an icon.
  SetImageList(_images.Get(), LVSIL_SMALL);
  SubclassHeader();
  return created;
}

void l_KYTDlgMfcMultiList::SubclassHeader() {
  const HWND header = GetHeaderCtrl();
  // The property marks a header that is already subclassed. A second pass would store
  // HeaderProcedure as its own predecessor, and its calls would then never end.
  if (!header || GetPropW(header, kHeaderProcedure)) return;
  const auto former = SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HeaderProcedure));
  SetPropW(header, kHeaderProcedure, reinterpret_cast<HANDLE>(former));
}

// A hidden column has width 0, and its divider must not let the mouse widen it.
LRESULT CALLBACK l_KYTDlgMfcMultiList::HeaderProcedure(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto former = reinterpret_cast<WNDPROC>(GetPropW(header, kHeaderProcedure));
  if (message == WM_SETCURSOR) {
    HDHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ::ScreenToClient(header, &hit.pt);
    ::SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    RECT item{};
    // The divider belongs to a column of width 0 when the item's rectangle has equal left and
    // right edges. HHT_ONDIVOPEN is the header's own answer for the same case.
    const bool zeroWide =
        hit.flags & HHT_ONDIVIDER &&
        ::SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(hit.iItem), reinterpret_cast<LPARAM>(&item)) &&
        item.right == item.left;
    if ((hit.flags & HHT_ONDIVOPEN) || zeroWide) {
      ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return 0;
    }
  } else if (message == WM_WINDOWPOSCHANGING) {
    auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
    if (!(position->flags & SWP_NOMOVE)) {
      // When the header moves, its old pixels are not copied along, and it paints itself anew at
      // the new place.
      position->flags |= SWP_NOCOPYBITS;
      return 0;
    }
  } else if (message == WM_NCDESTROY) {
    // The former procedure was read at the top, so it still receives this last message after the
    // property has been removed.
    RemovePropW(header, kHeaderProcedure);
    SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(former));
  }
  return former ? ::CallWindowProcW(former, header, message, wParam, lParam)
                : ::DefWindowProcW(header, message, wParam, lParam);
}

// A width set again costs the list view a new layout of its header and rows, and changes nothing. The automatic widths
// (LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER) are negative, and always measured.
bool l_KYTDlgMfcMultiList::KeepsColumnWidth(int column, LPARAM width) const {
  // The width sits in the low word with its sign: LVSCW_AUTOSIZE arrives as 0xFFFF, becomes -1 and
  // so is not taken for a width that is already set.
  const int pixels = static_cast<short>(LOWORD(width));
  return pixels >= 0 && GetColumnWidth(column) == pixels;
}

LRESULT l_KYTDlgMfcMultiList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  l_KYTDlgMultiList* list = List();
  if (message == LVM_SETCOLUMNWIDTH) {
    const int column = static_cast<int>(wParam);
    // This has to come before the comparison below: a hidden column that already has width 0 then
    // returns at once, whatever width was asked for.
    if (IsHidden(list, column)) lParam = 0;
    if (KeepsColumnWidth(column, lParam)) return TRUE;
  }
  if (message == WM_MOUSEACTIVATE && list && list->IsGloballySensitive()) {
    const l_KYTDialog* father = list->GetParent();
    if (father && father->IsAKindOf(l_KYTDialog::Kind::Dialog) && father->HasStyle(KYTDlgWndNoDecoration) &&
        father->HasStyle(KYTDlgWndNoButton)) {
      SetFocus();
    }
  }
  // The first press on the vertical scroll bar after the focus came from a spinner's edit field is
  // swallowed. Clearing the flag lets the next one scroll.
  if (message == WM_NCLBUTTONDOWN && wParam == HTVSCROLL && _focusFromSpinner) {
    _focusFromSpinner = false;
    return 0;
  }
  return l_KYTDlgMfcCommonClass::WindowProc(message, wParam, lParam);
}

BOOL l_KYTDlgMfcMultiList::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  l_KYTDlgMultiList* list = List();
  if (!header || !list) return FALSE;
  switch (header->code) {
    case TTN_GETDISPINFOW:
      if (AnswerTooltip(*reinterpret_cast<NMTTDISPINFOW*>(header))) {
        *result = 1;
        return TRUE;
      }
      break;
    case HDN_ENDTRACKA:
    case HDN_ENDTRACKW: {
      const auto& track = *reinterpret_cast<NMHEADERW*>(header);
      // A column dragged narrower than 5 pixels is set to 5, so that the user can still catch its
      // divider. The result 1 marks the notification as answered.
      if (track.pitem && (track.pitem->mask & HDI_WIDTH) && track.pitem->cxy < kNarrowestColumn) {
        SetColumnWidth(track.iItem, kNarrowestColumn);
        *result = 1;
        return TRUE;
      }
      break;
    }
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
    case HDN_DIVIDERDBLCLICKA:
    case HDN_DIVIDERDBLCLICKW:
      // The result 1 refuses the drag or the double click that would open a hidden column.
      if (IsHidden(list, reinterpret_cast<NMHEADERW*>(header)->iItem)) {
        *result = 1;
        return TRUE;
      }
      break;
    default: break;
  }
  return list->DispatchNotify(header, result) ? TRUE : FALSE;
}

bool l_KYTDlgMfcMultiList::AnswerTooltip(NMTTDISPINFOW& info) {
  LVHITTESTINFO hit{};
  const DWORD position = GetMessagePos();
  // The casts keep the sign. On a screen left of the main one, x = -100 arrives as 65436 and must
  // become -100 again.
  hit.pt = ScreenToClient(CPoint(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))));
  SubItemHitTest(hit);
  if (!(hit.flags & LVHT_ONITEMLABEL) || hit.iItem < 0 || hit.iSubItem < 0) return false;
  const ListItem* cell = List()->GetShownItem(hit.iItem, hit.iSubItem);
  if (!cell || cell->GetTooltip().IsEmpty()) return false;
  ::SendMessageW(info.hdr.hwndFrom, TTM_SETMAXTIPWIDTH, 0, kWidestTooltip);
  // The tooltip reads the text after this method has returned, so it is kept in a member and not
  // in a local string.
  _tooltip = cell->GetTooltip().c_str();
  info.lpszText = _tooltip.data();
  return true;
}

// Drawing

void l_KYTDlgMfcMultiList::DrawItem(DRAWITEMSTRUCT* item) {
  l_KYTDlgMultiList* list = List();
  if (!item || item->CtlType != ODT_LISTVIEW || !list) return;
  const int row = static_cast<int>(item->itemID);
  const HDC dc = item->hDC;
  const UINT state = GetItemState(row, ~0U);
  const bool focused = ::GetFocus() == GetSafeHwnd() && (state & LVIS_FOCUSED);
  COLORREF background = GetSysColor(COLOR_WINDOW);
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // Selected wins over disabled, so a selected row keeps its highlight colours in a disabled list.
  if (state & LVIS_SELECTED) {
    background = GetSysColor(COLOR_HIGHLIGHT);
    text = GetSysColor(COLOR_HIGHLIGHTTEXT);
  } else if (!IsWindowEnabled()) {
    background = GetSysColor(COLOR_BTNFACE);
    text = GetSysColor(COLOR_GRAYTEXT);
  }
  const COLORREF formerText = SetTextColor(dc, text);
  const int formerMode = SetBkMode(dc, TRANSPARENT);
  CRect bounds;
  GetItemRect(row, bounds, LVIR_BOUNDS);
  // The context's own brush takes the colour, so that a row makes no brush of its own.
  const COLORREF formerBrush = SetDCBrushColor(dc, background);
  FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, formerBrush);

  const HWND header = GetHeaderCtrl();
  const int columns = header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  // The background of the whole row is already painted, so the cells just draw over it. The focus
  // rectangle follows last, or the cells would cover parts of it.
  for (int column = 0; column < columns; ++column) DrawCell(dc, row, column, bounds, false);
  if (focused) DrawFocusRect(dc, &bounds);
  SetBkMode(dc, formerMode);
  SetTextColor(dc, formerText);
}

void l_KYTDlgMfcMultiList::DrawCell(HDC dc, int row, int column, const CRect& rowBounds, bool) {
  l_KYTDlgMultiList* list = List();
  const ListItem* cell = list->GetShownItem(row, column);
  if (!cell || IsHidden(list, column)) return;
  CRect cellBounds;
  if (!GetSubItemRect(row, column, LVIR_BOUNDS, cellBounds)) return;
  if (column == 0) {
    // The first sub-item's bounds are the whole row's.
    cellBounds.right = cellBounds.left + GetColumnWidth(0);
  }
  const bool withIcon = cell->IsIconic() && list->GetColumnCount() > column;
  CRect label = cellBounds;
  if (withIcon) {
    const int side = _iconSide;
    const int left = cellBounds.left + 1 + (column == 0 ? kTextInset : 0);
    // In a row 20 high an icon of side 16 starts 2 pixels below the top.
    const int top = cellBounds.top + (cellBounds.Height() - side) / 2;
    const Ref<l_KYTDlgBitmap> image = Ref<l_KYTDlgBitmap>::Adopt(cell->GetBitmap());
    Gdiplus::Bitmap* pixels = image ? image->GetGdiplusImage() : nullptr;
    const KBITMAP* older = cell->GetIcon();
    // The newer bitmap comes first, then the GDI+ form of the older icon. Both are scaled to the
    // icon side, whereas the raw pixels further down are copied at their own size.
    if (!pixels && older) pixels = older->GetGdiplusBitmap();
    if (pixels && side > 0) {
      Gdiplus::Graphics graphics(dc);
      graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
      graphics.DrawImage(pixels, left, top, side, side);
    } else if (older && older->GetInfo() && !older->GetPixels().empty()) {
      const int width = older->GetWidth();
      const int height = older->GetHeight();
      SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                        static_cast<UINT>(height), older->GetPixels().data(), older->GetInfo(), DIB_RGB_COLORS);
    }
    // The text moves right by the icon's side even when no image could be drawn, so the texts of
    // iconic cells stay in line.
    label.left = left + side;
  }
  // DT_NOCLIP lets text run out of its area, so a column without width has to be left out here.
  if (GetColumnWidth(column) <= 0) return;
  label.left += kTextInset;
  label.right -= kTextInset;
  const KYTUnicodeString& text = cell->GetText();
  RECT area = label;
  // Vertical centring works in single line mode alone. DT_NOPREFIX shows an ampersand as it is,
  // and a text that is too long ends in an ellipsis.
  DrawTextW(dc, text.c_str(), text.GetLengthInChar(), &area,
            DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);
  (void)rowBounds;
}

// Focus, mouse and keys

bool l_KYTDlgMfcMultiList::IsChild(HWND window) const {
  return window && ::IsChild(GetSafeHwnd(), window);
}

// Repaints the rows whose look depends on the focus, from the label to the right edge and without
// an erase, since DrawItem fills the background itself. When no row has the focus the row is -1,
// GetItemRect fails and nothing is invalidated.
void l_KYTDlgMfcMultiList::RepaintFocusedAndSelectedRows() {
  const auto invalidate = [this](int row) {
    CRect bounds;
    CRect label;
    if (!GetItemRect(row, bounds, LVIR_BOUNDS) || !GetItemRect(row, label, LVIR_LABEL)) return;
    bounds.left = label.left;
    InvalidateRect(GetSafeHwnd(), &bounds, FALSE);
  };
  invalidate(GetNextItem(-1, LVNI_FOCUSED));
  // With LVS_SHOWSELALWAYS the selection looks the same with and without the focus, so the
  // selected rows can be left alone.
  if (!(GetStyle() & LVS_SHOWSELALWAYS)) {
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) invalidate(row);
  }
  UpdateWindow(GetSafeHwnd());
}

void l_KYTDlgMfcMultiList::OnSetFocus(HWND previous) {
  CListCtrl::OnSetFocus(previous);
  if (CWnd::FromHandleAs<l_KYTDlgMfcSpinnerEdit>(previous)) _focusFromSpinner = true;
  // Focus that moves between the list and its own child, such as the edit field, changes nothing
  // in the rows.
  if (IsChild(previous)) return;
  RepaintFocusedAndSelectedRows();
}

void l_KYTDlgMfcMultiList::OnKillFocus(HWND next) {
  _focusFromSpinner = false;
  CListCtrl::OnKillFocus(next);
  if (CFrameWnd* frame = CFrameWnd::ParentFrameOf(GetSafeHwnd())) frame->SetActiveView(nullptr);
  if (IsChild(next)) return;
  RepaintFocusedAndSelectedRows();
}

void l_KYTDlgMfcMultiList::OnVScroll(UINT code, UINT position, HWND scrollBar) {
  // Scrolling can run code that deletes this window. The watch is asked before any member is used
  // again, and the list object is fetched anew.
  const Watch alive(this);
  CListCtrl::OnVScroll(code, position, scrollBar);
  if (alive && List()) List()->OnVScroll();
}

BOOL l_KYTDlgMfcMultiList::OnMouseWheel(UINT keys, short delta, CPoint screenPoint) {
  const Watch alive(this);
  const BOOL handled = CListCtrl::OnMouseWheel(keys, delta, screenPoint);
  if (alive && List()) List()->OnVScroll();
  return handled;
}

void l_KYTDlgMfcMultiList::OnLButtonDown(UINT keys, CPoint point) {
  const Watch alive(this);
  if (List()) List()->SetSingleClickSent();
  // In read-only mode the press stops here, so the control does not change the selection.
  if (!alive || !List() || List()->GetReadOnlyMode()) return;
  List()->OnLeftButtonDown(point);
  CListCtrl::OnLButtonDown(keys, point);
}

// The press is not passed on to the control, so it leaves the selection as it is. It records the
// column and the line under the mouse for later use, with -1 for a point on no row.
void l_KYTDlgMfcMultiList::OnRButtonDown(UINT, CPoint point) {
  l_KYTDlgMultiList* list = List();
  if (!list) return;
  list->SetContextualColumnIndex(list->GetColumnIndex(point));
  LVHITTESTINFO hit{};
  hit.pt = point;
  const int row = SubItemHitTest(hit);
  CRect bounds;
  const bool onRow = row >= 0 && GetItemRect(row, bounds, LVIR_BOUNDS) && PtInRect(&bounds, point);
  list->SetContextualLine(onRow ? list->LineOfRow(row) : -1);
}

void l_KYTDlgMfcMultiList::OnKeyDown(UINT key, UINT repeats, UINT flags) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (control && key == VK_ADD) {
    const HWND header = GetHeaderCtrl();
    const int columns = header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    // The widths go through WindowProc one by one, which turns the automatic width into 0 for
    // hidden columns.
    for (int column = 0; column < columns; ++column) SetColumnWidth(column, LVSCW_AUTOSIZE);
    return;
  }
  // Shift and Ctrl alone choose nothing, so they leave the mark about the notified selection in
  // place.
  if (key != VK_SHIFT && key != VK_CONTROL && List()) List()->ClearSelectNotified();
  CListCtrl::OnKeyDown(key, repeats, flags);
}

void l_KYTDlgMfcMultiList::OnKeyUp(UINT key, UINT repeats, UINT flags) {
  const Watch alive(this);
  if (List()) List()->OnKeyUp();
  if (!alive) return;
  CListCtrl::OnKeyUp(key, repeats, flags);
  if (List() && List()->GetReadOnlyMode()) {
    // Keys may have selected rows in the control, and read-only mode takes that back. Each search
    // starts behind the row just cleared, so changing the states does not disturb the loop.
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) {
      SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
  }
}

void l_KYTDlgMfcMultiList::OnTimer(UINT_PTR id) {
  if (id != kRepaintTimer || !_repaintTimer) return CListCtrl::OnTimer(id);
  // The timer is stopped and its id cleared before the paint, so the repaint happens once for each
  // start.
  KillTimer(GetSafeHwnd(), _repaintTimer);
  _repaintTimer = 0;
  // For WM_NCPAINT a region of 1 stands for the whole window frame.
  SendMessage(WM_NCPAINT, 1);
}

int l_KYTDlgMfcMultiList::OnMouseActivate(HWND topLevel, UINT hitTest, UINT message) {
  const int answer = CListCtrl::OnMouseActivate(topLevel, hitTest, message);
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) {
    const HWND root = ::GetAncestor(GetSafeHwnd(), GA_ROOT);
    // The focus is taken here when the list's top-level window is already the active one; a click
    // that is yet to activate it does not set the focus at this point.
    if (root && root == ::GetActiveWindow()) SetFocus();
  }
  return answer;
}

// The editor

l_KYTDlgMfcMultiListEdit::l_KYTDlgMfcMultiListEdit(l_KYTDlgMultiList* letter)
    : l_KYTDlgMfcCommonClass(letter, Painter::System) {}

l_KYTDlgMultiList* l_KYTDlgMfcMultiListEdit::List() const {
  return static_cast<l_KYTDlgMultiList*>(GetLetter());
}

LRESULT l_KYTDlgMfcMultiListEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The list has to learn of the Escape before the field handles it, because handling it can end
  // the edit and destroy this window.
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE && List()) List()->NoteEditorCancelled();
  return l_KYTDlgMfcCommonClass::WindowProc(message, wParam, lParam);
}

void l_KYTDlgMfcMultiListEdit::OnWindowPosChanging(WINDOWPOS* position) {
  // A list view resizes its edit field while the user types. Both flags make such changes of size
  // and place ineffective.
  position->flags |= SWP_NOSIZE | SWP_NOMOVE;
  CEdit::OnWindowPosChanging(position);
}

void l_KYTDlgMfcMultiListEdit::OnDestroy() {
  // The edit mode ends together with the window, whichever way the field was closed.
  if (List()) List()->SetEditMode(false);
  CEdit::OnDestroy();
}
