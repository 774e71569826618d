#include "wexlorn/controls/l_KYTDlgMfcEditor.h"

#include "wexlorn/bars/l_KYTDlgMfcMenu.h"

#include <richedit.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/lists/l_KYTDlgCombo.h"

namespace wexlorn {
namespace {

/// The character that Ctrl+Backspace types.
constexpr WPARAM kDelete = 0x7f;

/// Below this brightness a background takes white text.
constexpr int kDarkBrightness = 130;

/// The command that each key sends to the father.
UINT CommandOf(UINT key) {
  switch (key) {
    case VK_RETURN: return l_KYTDlgEditor::kEnter;
    case VK_TAB: return l_KYTDlgEditor::kTab;
    case VK_UP: return l_KYTDlgEditor::kUp;
    case VK_DOWN: return l_KYTDlgEditor::kDown;
    default: return 0;
  }
}

/// The line whose text the entry field of a combo shows: the selected one, unless the combo holds values.
const ComboItem* SelectedComboLine(const l_KYTDialog* letter) {
  if (!letter->IsAKindOf(Kind::Combo) || letter->HasStyle(KYTDlgUndefined)) return nullptr;
  const auto* combo = static_cast<const l_KYTDlgCombo*>(letter);
  return combo->IsDouble() ? nullptr : combo->GetSelectedItem();
}

/// The messages with which the user may change the text.
bool IsEditingMessage(UINT message) {
  return message == WM_CHAR || message == WM_KEYDOWN || message == WM_PASTE || message == WM_CUT ||
         message == WM_CLEAR || message == WM_UNDO || message == EM_UNDO || message == WM_IME_CHAR;
}

/// The messages with which the control deletes the selection, or the character next to the caret, or pastes over it.
bool ReplacesSelection(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_CHAR: return wParam == VK_BACK || wParam == kDelete;
    case WM_KEYDOWN: return wParam == VK_DELETE || (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0);
    case WM_CUT:
    case WM_CLEAR:
    case WM_PASTE: return true;
    default: return false;
  }
}

}  // namespace

bool EditorWindow::Fits(std::wstring_view typed) {
  const HWND window = Edit().GetSafeHwnd();
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if (IsRich() || (style & (ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY))) return true;
  int start = 0;
  int end = 0;
  Edit().GetSel(start, end);
  std::wstring text = GetText();
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  end = std::clamp(end, start, static_cast<int>(text.size()));
  text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), typed);
  if (const auto hidden = static_cast<wchar_t>(Edit().SendMessage(EM_GETPASSWORDCHAR))) {
    text.assign(text.size(), hidden);
  }
  const CRect field = Edit().GetRect();
  const HDC dc = GetDC(window);
  const HGDIOBJ font = SelectObject(dc, Edit().GetFont() ? Edit().GetFont() : GetStockObject(SYSTEM_FONT));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, font);
  ReleaseDC(window, dc);
  return extent.cx <= field.Width();
}

void EditorWindow::CheckSelection() {
  if (_selectionStart < 0) return;
  int start = 0;
  int end = 0;
  Edit().GetSel(start, end);
  if (start != _selectionStart || end != _selectionEnd) Edit().SetSel(_selectionStart, _selectionEnd, TRUE);
}

void EditorWindow::SetColors(unsigned char red, unsigned char green, unsigned char blue) {
  SetColors(RGB(red, green, blue),
            l_KYTDlgBmp::Brightness(red, green, blue) < kDarkBrightness ? RGB(255, 255, 255) : RGB(0, 0, 0));
}

void EditorWindow::SetColors(COLORREF background, COLORREF text) {
  _background = background;
  _brush.Reset(CreateSolidBrush(_background));
  _text = text;
  if (IsRich()) Edit().SendMessage(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(_background));
  if (!Edit().GetSafeHwnd()) return;
  Edit().Invalidate(TRUE);
  ::UpdateWindow(Edit().GetSafeHwnd());
}

std::wstring EditorWindow::GetText() {
  const HWND window = Edit().GetSafeHwnd();
  if (!window) return {};
  const int length = GetWindowTextLengthW(window);
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
  const int copied = GetWindowTextW(window, buffer.data(), length + 1);
  return std::wstring(buffer.data(), static_cast<size_t>(std::max(copied, 0)));
}

bool EditorWindow::WalkHistory(UINT key) {
  l_KYTDlgEditor* editor = Editor();
  if (!editor || editor->IsMultiLine() || editor->HasStyle(KYTDlgEdtNoHistoryKeys)) return false;
  if (key == VK_UP) editor->StackUpAction();
  if (key == VK_DOWN) editor->StackDownAction();
  return key == VK_UP || key == VK_DOWN;
}

void EditorWindow::SendKeyCommand(UINT key) {
  const UINT command = CommandOf(key);
  l_KYTDialog* letter = LetterLink::LetterOf(Edit().GetSafeHwnd());
  CWnd* father = letter && letter->GetParent() ? letter->GetParent()->GetCWnd() : nullptr;
  if (!command || !father || !father->GetSafeHwnd()) return;
  father->SendMessage(WM_COMMAND, MAKEWPARAM(_controlId, command), reinterpret_cast<LPARAM>(Edit().GetSafeHwnd()));
}

void EditorWindow::AfterSetFocus() {
  l_KYTDlgEditor* editor = Editor();
  if (!editor) return;
  editor->MakeCtrlWithFocusVisible(&Edit());
  if (_beingDeleted) return;
  editor->WindowGotFocus();
}

void EditorWindow::AfterKillFocus() {
  if (l_KYTDlgEditor* editor = Editor(); editor && !_beingDeleted) editor->WindowLostFocus();
}

HBRUSH EditorWindow::ColourFor(CDC* dc) const {
  if (!_brush || !dc) return nullptr;
  SetBkColor(dc->GetSafeHdc(), _background);
  SetTextColor(dc->GetSafeHdc(), _text);
  return _brush.Get();
}

void EditorWindow::BeforeMessage(UINT message) {
  l_KYTDlgEditor* editor = Editor();
  if (!editor || _beingDeleted) return;
  if (IsEditingMessage(message)) editor->NoteSelectionBeforeEdit();
  if ((message == WM_KEYDOWN || message == WM_KEYUP || message == WM_MOUSEMOVE) &&
      ::GetFocus() == Edit().GetSafeHwnd()) {
    editor->OnSelectionChange();
  }
}

template <class Base>
l_KYTDlgEditor* EditorWindowOf<Base>::Editor() const {
  l_KYTDialog* letter = this->GetLetter();
  return letter && letter->IsAKindOf(Kind::Editor) ? static_cast<l_KYTDlgEditor*>(letter) : nullptr;
}

template <class Base>
LRESULT EditorWindowOf<Base>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const l_KYTDialog::Hold hold(this->GetLetter());
  this->TrapMessage(*this, message, wParam, lParam);
  BeforeMessage(message);
  // Where Enter commits a multi-line editor, only Shift+Enter breaks the line.
  if (message == WM_CHAR && wParam == '\r' && Editor() && Editor()->IsMultiLine() && Editor()->IsShiftEnterActive() &&
      GetKeyState(VK_SHIFT) >= 0) {
    return 0;
  }
  // A field that does not scroll takes only what it can show. Wine's control cuts what does not fit character by
  // character, and once none of the new ones is left, it cuts before them, and before its text when the caret is at
  // the start; so a character that does not fit never reaches it, nor a deletion or a paste that leaves a text that
  // does not fit without the selection.
  if ((message == WM_CHAR || message == WM_IME_CHAR) && wParam >= L' ' && wParam != kDelete &&
      !Fits(std::wstring(1, static_cast<wchar_t>(wParam)))) {
    return 0;
  }
  if (ReplacesSelection(message, wParam) && !Fits({})) return 0;
  // The combo's own text goes to its entry field as the text of the combo's selected line. What the system's combo or
  // the power input write there stays as it is, or the power input could never type into a combo.
  if (message == WM_SETTEXT && this->GetLetter() && this->GetLetter()->IsChangingNativeWindow()) {
    if (const ComboItem* line = SelectedComboLine(this->GetLetter())) {
      lParam = reinterpret_cast<LPARAM>(line->GetText().c_str());
    }
  }
  // The edit control's own menu has command ids that may be those of the library's controls: only the entries of a
  // library menu reach the main window as the help of an item.
  if (message == WM_MENUSELECT && !l_KYTDlgMfcMenu::FromHandle(reinterpret_cast<HMENU>(lParam))) {
    return this->DefWindowProc(message, wParam, lParam);
  }
  // Setting a text resets the zoom of a rich edit.
  if (message == WM_SETTEXT && IsRich()) {
    int numerator = 0;
    int denominator = 0;
    this->SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator), reinterpret_cast<LPARAM>(&denominator));
    const LRESULT result = Base::WindowProc(message, wParam, lParam);
    if (this->GetSafeHwnd()) this->SendMessage(EM_SETZOOM, static_cast<WPARAM>(numerator), denominator);
    return result;
  }
  return Base::WindowProc(message, wParam, lParam);
}

template <class Base>
void EditorWindowOf<Base>::OnLButtonDown(UINT keys, CPoint point) {
  if (l_KYTDialog* letter = this->GetLetter(); letter && letter->IsAKindOf(Kind::Combo)) {
    const CWnd::Watch alive(this);
    letter->Advise(l_KYTDlgCombo::GetComboSingleClickNotification());
    if (!alive) return;
  }
  if (l_KYTDlgEditor* editor = Editor(); editor && !editor->IsMultiLine()) {
    CPoint screen = point;
    ::ClientToScreen(this->GetSafeHwnd(), &screen);
    editor->OpenStackList(screen);
  }
  Base::OnLButtonDown(keys, point);
}

template class EditorWindowOf<CEdit>;
template class EditorWindowOf<CRichEditCtrl>;

}  // namespace wexlorn

// Pasting in a rich editor brings no formatting with it.
BOOL l_KYTDlgMfcRichEditor::PreTranslateMessage(MSG* message) {
  if (message && message->message == WM_KEYDOWN && message->wParam == 'V' && GetKeyState(VK_CONTROL) < 0 &&
      GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0) {
    PostMessage(EM_PASTESPECIAL, CF_UNICODETEXT, 0);
    return TRUE;
  }
  return CRichEditCtrl::PreTranslateMessage(message);
}
