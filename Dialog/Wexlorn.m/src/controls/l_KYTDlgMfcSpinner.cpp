#include "wexlorn/controls/l_KYTDlgMfcSpinner.h"

#include <array>

#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinnerEdit.h"
#include "wexlorn/controls/l_KYTDlgSpinner.h"

using namespace wexlorn;

namespace {

constexpr UINT kClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
constexpr DWORD kExtendedStyle = WS_EX_CLIENTEDGE;
/// Until the field is measured.
constexpr CSize kFirstSize(25, 25);

constexpr UINT_PTR kDelayTimer = 500;
constexpr UINT_PTR kRepeatTimer = 501;
constexpr UINT kDelay = 400;
constexpr UINT kRepeat = 50;

/// Around the text of the field, in pixels.
constexpr CSize kFieldMargins(4, 7);
/// Between the field's right end and a text that it shows whole.
constexpr int kTextRoom = 4;
/// The fill of an arrow that has only its outline.
constexpr COLORREF kHollow = CLR_INVALID;
/// Half the base of an arrow, in pixels at every scale.
constexpr int kArrowHalf = 3;

/// Whether a spinner of the process is writing its field, whose changes are then none of the user's.
int writing = 0;

void InvalidatePart(HWND window, const CRect& part) {
  if (window) ::InvalidateRect(window, &part, FALSE);
}

bool IsLeftButtonDown() {
  return GetKeyState(VK_LBUTTON) < 0;
}

}  // namespace

l_KYTDlgMfcSpinner::l_KYTDlgMfcSpinner(l_KYTDlgSpinner* letter) : l_KYTDlgMfcCommonClass(letter) {}

// The field is a child: it goes first, while the arrows window still exists.
l_KYTDlgMfcSpinner::~l_KYTDlgMfcSpinner() {
  _edit.reset();
}

BOOL l_KYTDlgMfcSpinner::Create(CWnd* parent, unsigned flags, int characters, UINT id) {
  _id = id;
  _flags = flags & (kArrowsAbove | kEditable);
  const wchar_t* className = GetWindowClassName(kClassStyle, LoadCursorW(nullptr, IDC_ARROW));
  if (!className) return FALSE;
  // The field is not painted over by the buffered paint of the arrows, which would make it flicker at each step.
  if (!CreateEx(kExtendedStyle, className, L"SpinnerArrows", WS_CHILD | WS_CLIPCHILDREN, CRect(CPoint(), kFirstSize),
                parent, id)) {
    return FALSE;
  }
  _edit = std::make_unique<l_KYTDlgMfcSpinnerEdit>(*this);
  const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (IsEditable() ? WS_TABSTOP : ES_READONLY);
  if (!_edit->Create(style, CRect(0, 0, 1, 1), id)) return FALSE;
  _edit->SetFont(l_KYTDialog::hFont, FALSE);
  // The field's width holds these margins, which the edit control would otherwise take from its font, or not at all.
  constexpr int kSideMargin = kFieldMargins.cx / 2;
  _edit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kSideMargin, kSideMargin));
  SetWidthInCharacters(characters);
  PutTextInField();
  return TRUE;
}

void l_KYTDlgMfcSpinner::SetWidthInCharacters(int characters) {
  const CSize metrics = l_KYTDialog::GetTextMetricsW(l_KYTDialog::hFont);
  const CSize field(l_KYTDialog::PixelsOf(characters, metrics.cx) + kFieldMargins.cx, metrics.cy + kFieldMargins.cy);
  // The client edge lies within this size: the field and the square of the arrows share what it leaves.
  _size = CSize(field.cx + field.cy, field.cy);
  if (GetSafeHwnd()) SetWindowPos(nullptr, 0, 0, _size.cx, _size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The arrows take a square at the right of the client area; the field has the rest.
void l_KYTDlgMfcSpinner::OnSize(UINT, int width, int height) {
  if (!_edit || !_edit->GetSafeHwnd()) return;
  _edit->SetWindowPos(nullptr, 0, 0, std::max(width - height, 0), height, SWP_NOZORDER | SWP_NOACTIVATE);
  PutTextInField();
}

CRect l_KYTDlgMfcSpinner::ArrowSquare() const {
  const CRect client = GetClientRect();
  return {client.right - client.Height(), client.top, client.right, client.bottom};
}

CRect l_KYTDlgMfcSpinner::UpHalf() const {
  CRect square = ArrowSquare();
  square.bottom = square.top + square.Height() / 2;
  return square;
}

CRect l_KYTDlgMfcSpinner::DownHalf() const {
  CRect square = ArrowSquare();
  square.top += square.Height() / 2;
  return square;
}

CRect l_KYTDlgMfcSpinner::PressedHalf() const {
  if (_state & kUpPressed) return UpHalf();
  if (_state & kDownPressed) return DownHalf();
  return {};
}

// ---- Texts

void l_KYTDlgMfcSpinner::SetText(const KYTUnicodeString& text) {
  if (l_KYTDlgStatusBar* statusBar = GetLetter() ? l_KYTDlgStatusBar::OfMainWindow(*GetLetter()) : nullptr) {
    statusBar->ModifyPowerInputField(GetLetter(), text);
  }
  SetInputText(text);
}

void l_KYTDlgMfcSpinner::SetInputText(const KYTUnicodeString& text) {
  _text = text;
  PutTextInField();
  if (GetSafeHwnd()) Invalidate(FALSE);
}

// A text that fits is selected whole, so that typing replaces it.
void l_KYTDlgMfcSpinner::PutTextInField() {
  if (!_edit || !_edit->GetSafeHwnd()) return;
  ++writing;
  _edit->SetWindowText(_text.c_str());
  const CRect client = GetClientRect();
  if (l_KYTDialog::SizeOfText(_text, l_KYTDialog::hFont).cx <= client.Width() - client.Height() - kTextRoom) {
    _edit->SetSel(0, -1);
  }
  --writing;
}

BOOL l_KYTDlgMfcSpinner::OnCommand(WPARAM wParam, LPARAM) {
  if (!IsEditable() || writing > 0 || _internalChange || !GetParent() || !_edit) return TRUE;
  switch (HIWORD(wParam)) {
    case EN_CHANGE: {
      _modified = true;
      _previousText = _text;
      _text = KYTUnicodeString(_edit->GetWindowText().c_str());
      SendCode(l_KYTDlgSpinner::kTextChanged);
      break;
    }
    case EN_KILLFOCUS:
    case l_KYTDlgSpinner::kTakeText:
      if (std::exchange(_modified, false)) SendCode(l_KYTDlgSpinner::kTakeText);
      break;
    default: break;
  }
  return TRUE;
}

void l_KYTDlgMfcSpinner::SendCode(int code) {
  if (!GetParent()) return;
  GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(_id, code), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

// ---- Sensitivity

void l_KYTDlgMfcSpinner::SetFieldEnabled(bool enabled) {
  _internalChange = true;
  if (_edit && _edit->GetSafeHwnd()) _edit->EnableWindow(enabled);
  _state = enabled ? _state & ~kDisabled : _state | kDisabled;
  if (GetSafeHwnd()) Invalidate(FALSE);
  _internalChange = false;
}

void l_KYTDlgMfcSpinner::Enable() {
  SetFieldEnabled(true);
}

void l_KYTDlgMfcSpinner::Disable() {
  SetFieldEnabled(false);
}

void l_KYTDlgMfcSpinner::SetUpEnabled(bool enabled) {
  _upEnabled = enabled;
  InvalidatePart(GetSafeHwnd(), UpHalf());
}

void l_KYTDlgMfcSpinner::SetDownEnabled(bool enabled) {
  _downEnabled = enabled;
  InvalidatePart(GetSafeHwnd(), DownHalf());
}

void l_KYTDlgMfcSpinner::OnEnable(BOOL enable) {
  _state = enable ? _state & ~kDisabled : _state | kDisabled;
  RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- Mouse and keys

// A disabled spinner still shows the press and takes the focus; only the step is refused.
void l_KYTDlgMfcSpinner::OnLButtonDown(UINT, CPoint point) {
  const Watch alive(this);
  SetFocus();
  if (!alive || !ArrowSquare().PtInRect(point)) return;
  _state = (_state & ~(kUpPressed | kDownPressed | kPointerAway)) |
           (point.y <= GetClientRect().Height() / 2 ? kUpPressed : kDownPressed);
  const CRect pressed = PressedHalf();
  RedrawWindow(GetSafeHwnd(), &pressed, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  StepOnce();
  if (!alive) return;
  SetCapture(GetSafeHwnd());
  SetTimer(GetSafeHwnd(), kDelayTimer, kDelay, nullptr);
}

// The second press of a double click steps as the first did, so that a user who clicks fast counts every click.
void l_KYTDlgMfcSpinner::OnLButtonDblClk(UINT keys, CPoint point) {
  OnLButtonDown(keys, point);
}

void l_KYTDlgMfcSpinner::StepOnce() {
  if (IsDisabled()) return;
  if ((_state & kDownPressed) && _downEnabled) SendCode(l_KYTDlgSpinner::kStepDown);
  if ((_state & kUpPressed) && _upEnabled) SendCode(l_KYTDlgSpinner::kStepUp);
}

void l_KYTDlgMfcSpinner::OnTimer(UINT_PTR id) {
  if (id != kDelayTimer && id != kRepeatTimer) return CWnd::OnTimer(id);
  if (!IsLeftButtonDown()) return EndPress();
  if (id == kDelayTimer) {
    KillTimer(GetSafeHwnd(), kDelayTimer);
    SetTimer(GetSafeHwnd(), kRepeatTimer, kRepeat, nullptr);
    return;
  }
  if (_state & kPointerAway) return;
  const Watch alive(this);
  StepOnce();
  if (alive) PutTextInField();
}

void l_KYTDlgMfcSpinner::OnMouseMove(UINT keys, CPoint point) {
  if (!(_state & (kUpPressed | kDownPressed))) return;
  if (!(keys & MK_LBUTTON)) return EndPress();
  const CRect half = PressedHalf();
  const unsigned short away = half.PtInRect(point) ? 0 : kPointerAway;
  if (away == (_state & kPointerAway)) return;
  _state = (_state & ~kPointerAway) | away;
  InvalidatePart(GetSafeHwnd(), half);
}

void l_KYTDlgMfcSpinner::OnLButtonUp(UINT, CPoint) {
  EndPress();
}

void l_KYTDlgMfcSpinner::EndPress() {
  KillTimer(GetSafeHwnd(), kDelayTimer);
  KillTimer(GetSafeHwnd(), kRepeatTimer);
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
  if (!(_state & (kUpPressed | kDownPressed))) return;
  _state &= ~(kPointerAway | kUpPressed | kDownPressed);
  InvalidatePart(GetSafeHwnd(), ArrowSquare());
}

void l_KYTDlgMfcSpinner::OnCancelMode() {
  _state &= ~(kUpPressed | kDownPressed);
  KillTimer(GetSafeHwnd(), kDelayTimer);
  KillTimer(GetSafeHwnd(), kRepeatTimer);
  if (GetCapture() == GetSafeHwnd()) ReleaseCapture();
  InvalidatePart(GetSafeHwnd(), ArrowSquare());
}

void l_KYTDlgMfcSpinner::OnKeyDown(UINT key, UINT, UINT) {
  HandleKey(key);
}

void l_KYTDlgMfcSpinner::HandleKey(UINT key) {
  if (IsDisabled()) return;
  if (key == VK_UP && _upEnabled) SendCode(l_KYTDlgSpinner::kStepUp);
  if (key == VK_DOWN && _downEnabled) SendCode(l_KYTDlgSpinner::kStepDown);
}

void l_KYTDlgMfcSpinner::OnSetFocus(HWND) {
  if (GetLetter()) GetLetter()->MakeCtrlWithFocusVisible(this);
}

// ---- Painting

void l_KYTDlgMfcSpinner::DefaultPaint() {
  const CPaintDC dc(this);
  Draw(dc.GetSafeHdc());
}

bool l_KYTDlgMfcSpinner::PrintHook(HDC dc) {
  Draw(dc);
  return true;
}

bool l_KYTDlgMfcSpinner::IsShownPressed(bool up) const {
  return (_state & (up ? kUpPressed : kDownPressed)) && !(_state & kPointerAway);
}

void l_KYTDlgMfcSpinner::Draw(HDC dc) const {
  const CRect square = ArrowSquare();
  const UniqueBrush face(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
  FillRect(dc, &square, face.Get());
  const UniquePen frame(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME)));
  {
    const SelectedObject pen(dc, frame.Get());
    const SelectedObject hollow(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, square.left, square.top, square.right, square.bottom);
    const int middle = square.top + square.Height() / 2;
    MoveToEx(dc, square.left, middle, nullptr);
    LineTo(dc, square.right, middle);
  }
  DrawHalf(dc, UpHalf(), IsShownPressed(true));
  DrawHalf(dc, DownHalf(), IsShownPressed(false));
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  for (const bool up : {true, false}) {
    if (IsDisabled()) {
      // Engraved: a light copy below and to the right, under an outline in the arrows' colour.
      DrawArrow(dc, up, kHollow, RGB(255, 255, 255), 1);
      DrawArrow(dc, up, kHollow, ink, 0);
    } else {
      DrawArrow(dc, up, (up ? _upEnabled : _downEnabled) ? ink : RGB(255, 255, 255), ink, IsShownPressed(up) ? 1 : 0);
    }
  }
}

// Inside the frame: raised, lit from the top left, or sunken while pressed.
void l_KYTDlgMfcSpinner::DrawHalf(HDC dc, const CRect& half, bool sunken) const {
  CRect inner = half;
  inner.DeflateRect(1, 1);
  const UniquePen shadow(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
  const UniquePen light(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  const auto line = [dc](HPEN pen, int x1, int y1, int x2, int y2) {
    const SelectedObject selected(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  if (sunken) {
    line(shadow.Get(), inner.left, inner.bottom - 1, inner.left, inner.top);
    line(shadow.Get(), inner.left, inner.top, inner.right, inner.top);
    return;
  }
  line(light.Get(), inner.left, inner.bottom - 1, inner.left, inner.top);
  line(light.Get(), inner.left, inner.top, inner.right - 1, inner.top);
  for (int depth = 1; depth <= 2; ++depth) {
    line(shadow.Get(), inner.left, inner.bottom - depth, inner.right - depth + 1, inner.bottom - depth);
    line(shadow.Get(), inner.right - depth, inner.top, inner.right - depth, inner.bottom - depth + 1);
  }
}

// Without fill for `kHollow`; `shift` moves it down and to the right.
void l_KYTDlgMfcSpinner::DrawArrow(HDC dc, bool up, COLORREF fill, COLORREF outline, int shift) const {
  const CRect square = ArrowSquare();
  const int h = square.Height();
  const int centre = square.left + h / 2;
  const int quarter = h / 4;
  const int lower = h / 2 + h / 4;
  std::array<POINT, 3> points{};
  if (up) {
    points = {{{centre, quarter - 2}, {centre - kArrowHalf, quarter + 1}, {centre + kArrowHalf, quarter + 1}}};
  } else {
    points = {{{centre, lower + 1}, {centre - kArrowHalf, lower - 2}, {centre + kArrowHalf, lower - 2}}};
  }
  for (POINT& point : points) {
    point.x += shift;
    point.y += shift + square.top;
  }
  const UniquePen pen(CreatePen(PS_SOLID, 1, outline));
  const UniqueBrush brush(fill == kHollow ? nullptr : CreateSolidBrush(fill));
  const SelectedObject selectedPen(dc, pen.Get());
  const SelectedObject selectedBrush(dc,
                                     brush.Get() ? static_cast<HGDIOBJ>(brush.Get()) : GetStockObject(HOLLOW_BRUSH));
  Polygon(dc, points.data(), static_cast<int>(points.size()));
}
