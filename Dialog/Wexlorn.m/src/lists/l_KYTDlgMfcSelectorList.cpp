#include "wexlorn/lists/l_KYTDlgMfcSelectorList.h"

#include <algorithm>

#include "lists/ChoiceLists.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"

using namespace wexlorn;

namespace {

/// A move of this many pixels or fewer from the press is no drag.
constexpr int kDragDistanceSquared = 4;
constexpr const wchar_t* kPenServiceProperty = L"MicrosoftTabletPenServiceProperty";
/// The property's bit that switches press-and-hold off.
constexpr ULONG_PTR kPressAndHoldDisabled = 0x1;

void SendControlKey(bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VK_CONTROL;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

bool IsKeyDown(int key) {
  return GetKeyState(key) < 0;
}

}  // namespace

l_KYTDlgMfcSelectorList::l_KYTDlgMfcSelectorList(l_KYTDlgSelectorList* letter)
    : l_KYTDlgMfcCommonClass(letter, Painter::System) {}

// A Ctrl key that a tap pressed must not stay down for the rest of the session.
l_KYTDlgMfcSelectorList::~l_KYTDlgMfcSelectorList() {
  ReleaseInjectedControl();
}

l_KYTDlgSelectorList* l_KYTDlgMfcSelectorList::List() const {
  l_KYTDialog* letter = GetLetter();
  return letter && letter->IsAKindOf(Kind::SelectorList) ? static_cast<l_KYTDlgSelectorList*>(letter) : nullptr;
}

BOOL l_KYTDlgMfcSelectorList::PreCreateWindow(CREATESTRUCTW& creation) {
  return RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

LRESULT l_KYTDlgMfcSelectorList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GESTURENOTIFY && lParam) {
    OnGestureNotify(*reinterpret_cast<const GESTURENOTIFYSTRUCT*>(lParam));
    return 0;
  }
  return l_KYTDlgMfcCommonClass::WindowProc(message, wParam, lParam);
}

int l_KYTDlgMfcSelectorList::OnCreate(CREATESTRUCTW* creation) {
  const int result = CListBox::OnCreate(creation);
  const ATOM atom = GlobalAddAtomW(kPenServiceProperty);
  const auto flags = reinterpret_cast<ULONG_PTR>(GetPropW(GetSafeHwnd(), kPenServiceProperty));
  if (flags & kPressAndHoldDisabled) {
    SetPropW(GetSafeHwnd(), kPenServiceProperty, reinterpret_cast<HANDLE>(flags & ~kPressAndHoldDisabled));
  }
  if (atom) GlobalDeleteAtom(atom);
  return result;
}

void l_KYTDlgMfcSelectorList::OnLButtonDown(UINT keys, CPoint point) {
  if (!GetLetter()) return;
  if (l_KYTDlgSelectorList* list = List()) list->Advise(list->GetListSingleClickNotification());
  const Watch alive(this);
  CListBox::OnLButtonDown(keys, point);
  if (!alive) return;
  _pressed = true;
  _pressPoint = point;
}

void l_KYTDlgMfcSelectorList::OnLButtonUp(UINT keys, CPoint point) {
  const Watch alive(this);
  CListBox::OnLButtonUp(keys, point);
  if (alive) _pressed = false;
}

void l_KYTDlgMfcSelectorList::OnMouseMove(UINT keys, CPoint point) {
  const Watch alive(this);
  if (_pressed) StartDrag(point);
  if (alive) CListBox::OnMouseMove(keys, point);
}

void l_KYTDlgMfcSelectorList::StartDrag(CPoint point) {
  const CSize moved = point - _pressPoint;
  if (moved.cx * moved.cx + moved.cy * moved.cy <= kDragDistanceSquared) return;
  // The list box ends its own tracking first.
  SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  _pressed = false;
  BOOL outside = FALSE;
  const UINT line = ItemFromPoint(_pressPoint, outside);
  l_KYTDlgSelectorList* list = List();
  if (!list) return;
  const l_KYTDialog::Hold hold(list);
  if (!outside) list->SetContextualLine(static_cast<int>(line));
  auto* notification = Pooled<KYTDlgDragButtonNotification>();
  if (!list->GetAPIObject() || !notification) return;
  static_cast<DragData&>(*notification) = {
      .source = list->GetAPIObject(), .target = list->GetAPIObject(), .keyState = MK_LBUTTON};
  // A callback that starts a drag starts it from this list.
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetDnDDragSource(list);
  list->Advise(notification);
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetDnDDragSource(nullptr);
}

void l_KYTDlgMfcSelectorList::OnRButtonDown(UINT keys, CPoint point) {
  ReleaseInjectedControl();
  if (l_KYTDlgSelectorList* list = List()) {
    BOOL outside = FALSE;
    const UINT line = ItemFromPoint(point, outside);
    const Watch alive(this);
    list->SetContextualLine(outside ? -1 : static_cast<int>(line));
    if (!alive) return;
  }
  CListBox::OnRButtonDown(keys, point);
}

void l_KYTDlgMfcSelectorList::OnChar(UINT character, UINT repeats, UINT flags) {
  if (!IsMultiCharacterSearchOn()) return CListBox::OnChar(character, repeats, flags);
  TypeAhead(static_cast<wchar_t>(character), (flags & KF_REPEAT) != 0);
}

// Characters typed in a row search for a line that starts with all of them; a held key steps through the lines that
// start with its character. A search that fails on several characters starts again from the last one.
void l_KYTDlgMfcSelectorList::TypeAhead(wchar_t character, bool repeated) {
  KillTimer(GetSafeHwnd(), kTypeAheadTimer);
  int from = static_cast<int>(SendMessage(LB_GETCURSEL));
  if (!_prefix.IsEmpty() && (_prefix.GetLengthInChar() > 1 || !repeated)) {
    _prefix += KYTUnicodeChar(character);
    // The current line may match the longer prefix. Without one the search starts at the top, as -1 is the list
    // box's only start before the first line.
    from = std::max(from - 1, -1);
  } else {
    _prefix = KYTUnicodeString(KYTUnicodeChar(character));
  }
  const bool isMultiple = SendMessage(LB_GETSELCOUNT) != LB_ERR;
  const auto search = static_cast<WPARAM>(from);
  const auto prefix = reinterpret_cast<LPARAM>(_prefix.c_str());
  int found = LB_ERR;
  _searching = true;
  if (isMultiple) {
    found = static_cast<int>(SendMessage(LB_FINDSTRING, search, prefix));
    if (found != LB_ERR) {
      SendMessage(LB_SETSEL, FALSE, -1);
      SendMessage(LB_SETSEL, TRUE, found);
    }
  } else {
    found = static_cast<int>(SendMessage(LB_SELECTSTRING, search, prefix));
  }
  _searching = false;
  if (found != LB_ERR) {
    const Watch alive(this);
    if (l_KYTDlgSelectorList* list = List()) list->UpdateInternalSelectionState(true);
    if (!alive) return;
  } else if (_prefix.GetLengthInChar() > 1) {
    _prefix = KYTUnicodeString();
    return TypeAhead(character, repeated);
  }
  SetTimer(GetSafeHwnd(), kTypeAheadTimer, kTypeAheadDelay, nullptr);
}

void l_KYTDlgMfcSelectorList::OnTimer(UINT_PTR id) {
  if (id != kTypeAheadTimer) return CListBox::OnTimer(id);
  KillTimer(GetSafeHwnd(), kTypeAheadTimer);
  _prefix = KYTUnicodeString();
}

void l_KYTDlgMfcSelectorList::OnKillFocus(HWND next) {
  ReleaseInjectedControl();
  CListBox::OnKillFocus(next);
}

// A tap then acts as a click with Ctrl held, which toggles a line of a multiple-selection list.
void l_KYTDlgMfcSelectorList::OnGestureNotify(const GESTURENOTIFYSTRUCT& gesture) {
  if (gesture.hwndTarget != GetSafeHwnd() || IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT)) return;
  _injectedControl = true;
  SendControlKey(false);
}

void l_KYTDlgMfcSelectorList::ReleaseInjectedControl() {
  if (!_injectedControl) return;
  _injectedControl = false;
  if (!IsKeyDown(VK_CONTROL)) return;
  SendControlKey(false);
  SendControlKey(true);
}
