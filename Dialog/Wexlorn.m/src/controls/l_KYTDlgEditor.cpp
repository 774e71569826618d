/*
 * Runs a dialog's text field between three copies of its text: the window's, the last accepted one
 * in _shown and the application's in _committed. Typing reaches Validate, which accepts the
 * window's text or puts the former back; Enter or a lost focus reaches Commit, which moves the
 * accepted text to the application and notifies it. Setters, history and replay go the other way:
 * they change _committed and flag a change, which update later writes to the window. The
 * _validating flag keeps the editor's own writes from being taken for typing, and the order of
 * steps in update matters.
 */
#include "wexlorn/controls/l_KYTDlgEditor.h"

#include <richedit.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/wnd/SelectedObject.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/EntryHistory.h"
#include "wexlorn/controls/l_KYTDlgMfcEditor.h"
#include "wexlorn/core/Accelerator.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgFile.h"

using namespace wexlorn;

namespace {

// These kinds of content exclude one another, so FilterCreationStyle keeps one of them or none.
constexpr KYTULONG64 kTypeBits = KYTDlgEdtInteger | KYTDlgEdtFloat | KYTDlgEdtAlphabetical | KYTDlgEdtNumerical |
                                 KYTDlgEdtAlphanumerical | KYTDlgEdtDouble;
// Meaningful with KYTDlgEdtMultiline alone; a single-line editor loses them at construction.
constexpr KYTULONG64 kMultiLineBits = KYTDlgEdtMultiline | KYTDlgEdtWrap | KYTDlgEdtNoScrollBar | KYTDlgEdtNoCR;
constexpr KYTULONG64 kAlwaysKept = KYTDlgEdtReadOnly | KYTDlgEdtStealFocus | KYTDlgEdtRichText;
// The full set that the constructor clears before it puts the filtered style back. A new editor
// style has to be added here, or an unfiltered request for it would survive.
constexpr KYTULONG64 kEditorBits =
    kTypeBits | kMultiLineBits | kAlwaysKept | KYTDlgEdtPassword | KYTDlgEdtNoHistoryKeys;

/// A dialog box that its host lays out to the pixel keeps the size that it gave to its editors: at the build one
/// without decoration nor buttons, afterwards any without decoration.
constexpr KYTULONG64 kHostPlacedAtBuild = KYTDlgWndNoDecoration | KYTDlgWndNoButton;
constexpr KYTULONG64 kHostPlacedLater = KYTDlgWndNoDecoration;

constexpr int kTraceLabelWidth = 21;
/// What a replay shows and prints in the place of a password.
constexpr const char* kMaskedText = "********";

// Shared by SaveState and RestoreState, so that both agree on which notifications have a record.
// The older focus-out records are let in by RestoreState on its own.
bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgEditModifyNotification, KYTDlgSelectionChangeNotification, KYTDlgKeyboardCtrlFNotification,
                 KYTDlgKeyboardCtrlGNotification, KYTDlgKeyboardCtrlHNotification, KYTDlgKeyboardCtrlYNotification,
                 KYTDlgKeyboardCtrlZNotification>(notification);
}

// Taking one away flips the lowest set bit and those below it, so the intersection is empty for a
// single bit: 4 & 3 is 0, but 6 & 5 is 4. Zero needs its own test, since it would pass too.
bool IsSingleBit(KYTULONG64 bits) {
  return bits != 0 && (bits & (bits - 1)) == 0;
}

}  // namespace

// Shared by all editors of the process. An editor's window enters in Build and must leave before
// it is destroyed, because Windows may give the same handle to another window later.
std::vector<HWND> l_KYTDlgEditor::_focusThieves;
// Where the focus goes back when a stealing editor goes away; null once it has been used.
HWND l_KYTDlgEditor::_focusBeforeTheft = nullptr;

// Multi-line wins over everything else: such an editor keeps neither a content type nor the
// password style. In a single-line one, asking for both integer and float keeps neither, and the
// field then accepts any text.
KYTULONG64 l_KYTDlgEditor::FilterCreationStyle(KYTULONG64 style) {
  KYTULONG64 kept = style & kAlwaysKept;
  if (style & KYTDlgEdtMultiline) return kept | (style & kMultiLineBits);
  kept |= style & (KYTDlgEdtPassword | KYTDlgEdtNoHistoryKeys);
  if (IsSingleBit(style & kTypeBits)) kept |= style & kTypeBits;
  return kept;
}

l_KYTDlgEditor::l_KYTDlgEditor(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Editor) {
  // The base class received the style as asked, so the contradictory bits are replaced here,
  // before IsMultiLine and the other tests below read them.
  ReplaceStyle(kEditorBits, FilterCreationStyle(style));
  if (IsMultiLine()) {
    _visibleHeight = 5;
    if (name == KYTString("EnterField")) _keepsTab = false;
  } else {
    // A password or read-only editor still gets a history object, but one told not to keep
    // entries. SetReadOnly can then switch it on later without creating it. Multi-line editors
    // have none, hence the null tests elsewhere.
    _history = std::make_unique<EntryHistory>(name, !IsPassword() && !IsReadOnly());
  }
  if (!IsReadOnly() && !IsMultiLine()) ModifyPowerInput();
}

// The focus list is cleaned here as well as in UnBuild and DeleteCWnd, since an editor can be
// destroyed without passing through those. Doing it twice does no harm.
l_KYTDlgEditor::~l_KYTDlgEditor() {
  if (!IsReadOnly() && !IsMultiLine()) ModifyPowerInput();
  LeaveFocusThieves();
}

// The permanent map is searched because FromHandle would make a temporary CWnd for a foreign
// window, whereas this lookup answers null.
bool l_KYTDlgEditor::IsEditorWindow(HWND window) {
  return window && dynamic_cast<const EditorWindow*>(CWnd::FromHandlePermanent(window));
}

// Both tests are needed before the static cast: the window must be of an editor class, and the
// object linked to it must be an editor too.
l_KYTDlgEditor* l_KYTDlgEditor::OfWindow(HWND window) {
  if (!IsEditorWindow(window)) return nullptr;
  l_KYTDialog* letter = LetterLink::LetterOf(window);
  return letter && letter->IsAKindOf(Kind::Editor) ? static_cast<l_KYTDlgEditor*>(letter) : nullptr;
}

EditorWindow* l_KYTDlgEditor::Window() const {
  return dynamic_cast<EditorWindow*>(l_KYTDialog::GetCWnd());
}

CWnd* l_KYTDlgEditor::GetCWnd() const {
  return l_KYTDialog::GetCWnd();
}

// Texts and values

KYTUnicodeString& l_KYTDlgEditor::GetText() {
  // Without the no-CR style the caller gets the committed text itself. With it, the reference
  // leads to a stripped copy that the next call overwrites, and changes made through it do not
  // reach the editor.
  if (!HasStyle(KYTDlgEdtNoCR)) return _committed;
  _withoutCR = WithoutCR(_committed);
  return _withoutCR;
}

KYTUnicodeString l_KYTDlgEditor::WithoutCR(const KYTUnicodeString& text) const {
  if (!HasStyle(KYTDlgEdtNoCR)) return text;
  std::wstring stripped(text.View());
  std::erase(stripped, L'\r');
  return KYTUnicodeString(stripped);
}

// Edit controls break lines at CR LF, so a lone LF gets a CR in front: "a\nb" becomes "a\r\nb",
// while "a\r\nb" stays as it is. Running it twice therefore changes nothing more.
KYTUnicodeString l_KYTDlgEditor::FormatStringForWindows(const KYTUnicodeString& text) {
  std::wstring formatted;
  const std::wstring_view view = text.View();
  formatted.reserve(view.size());
  for (std::size_t i = 0; i < view.size(); ++i) {
    // The test for i == 0 comes first, so a text that opens with LF does not read before its
    // start.
    if (view[i] == L'\n' && (i == 0 || view[i - 1] != L'\r')) formatted += L'\r';
    formatted += view[i];
  }
  return KYTUnicodeString(formatted);
}

// Changes the application's text at once and the window's at the next update. A notification asked
// for here goes out without waiting for that update.
void l_KYTDlgEditor::SetText(const KYTUnicodeString& text, bool notify) {
  // An editor with a unit takes its content through SetValue, so that number and text stay in
  // step. Text is accepted from here just to empty it.
  if (HasStyle(KYTDlgEdtDouble) && !text.IsEmpty()) return;
  SetCommitted(FormatStringForWindows(text));
  // A callback that rewrites the text makes the next commit report it, even if the window and the
  // committed text are equal by then.
  if (_callbackDepth > 0) _setInsideCallback = true;
  RequestText();
  if (notify) Advise(GetEditModifyNotification());
}

// Goes through the ordinary update outside a replay. The test of _inUpdate stops WriteDouble,
// called from within update, from starting a second one.
void l_KYTDlgEditor::RequestText() {
  RequestChange(Change::Text);
  // A replay reads the window as the record left it, so the text goes there before the next notification.
  if (IsReplay() && IsBuiltWithWindow() && !_inUpdate) UpdateOnly(Change::Text);
}

void l_KYTDlgEditor::SetValue(double value, bool notify) {
  if (!HasStyle(KYTDlgEdtDouble)) return;
  _value = value;
  WriteDouble();
  if (notify) Advise(GetEditModifyNotification());
}

// The integer is kept in the same double as the other kinds, which holds any int exactly, and is
// then written through the common WriteDouble.
void l_KYTDlgEditor::SetIntegerValue(int value, bool notify) {
  if (!HasStyle(KYTDlgEdtInteger)) return;
  _value = value;
  WriteDouble();
  if (notify) Advise(GetEditModifyNotification());
}

void l_KYTDlgEditor::SetFloatValue(float value, bool notify) {
  if (!HasStyle(KYTDlgEdtFloat)) return;
  _value = value;
  WriteDouble();
  if (notify) Advise(GetEditModifyNotification());
}

// Reads the committed text rather than _value, so typing that is not yet committed does not count.
// Zero also stands for text that is no integer and for an editor of another type.
int l_KYTDlgEditor::GetIntegerValue() const {
  int value = 0;
  if (!HasStyle(KYTDlgEdtInteger) || !IsInteger(_committed.ConvertToChar(), &value)) return 0;
  return value;
}

float l_KYTDlgEditor::GetFloatValue() const {
  float value = 0;
  if (!HasStyle(KYTDlgEdtFloat) || !IsFloat(_committed.ConvertToChar(), &value)) return 0;
  return value;
}

// Serves the integer and float editors as well, despite its name. It turns _value into the
// committed text with the current unit and format, so _value must be set beforehand.
void l_KYTDlgEditor::WriteDouble() {
  const bool integer = HasStyle(KYTDlgEdtInteger);
  const std::string format = integer ? std::string("%d %s") : GetFormat();
  SetCommitted(KYTUnicodeString(WriteStringValue(_value, GetUnit(), format.c_str(), integer ? 1 : 0)));
  RequestText();
}

// The road of the user's input

bool l_KYTDlgEditor::DispatchEvent(int code, HWND) {
  if (!IsBuiltWithWindow()) return false;
  // Taken before the validation or commit below, both of which can run application callbacks.
  const Hold hold(this);
  switch (code) {
    // A rich edit reports typing through EN_CHANGE alone, and sends EN_UPDATE on every repaint.
    case kUpdated: return !IsRich() && Validate();
    case kChanged: return IsRich() && Validate();
    case kKilledFocus: return Commit(code);
    case kEnter:
      // GetKeyState is negative while a key is down. With _shiftEnterActive, Enter alone commits
      // and Shift+Enter is left to the control as a line break; without it, Enter is always left
      // to the control.
      if (IsMultiLine() && !(_shiftEnterActive && GetKeyState(VK_SHIFT) >= 0)) return false;
      return Commit(code);
    default: return false;
  }
}

// Has to run before the control applies an edit, since Refuse puts this selection back. The
// editor's own writes are skipped, as they would overwrite the user's position.
void l_KYTDlgEditor::NoteSelectionBeforeEdit() {
  if (_validating || !Window()) return;
  Window()->Edit().GetSel(_editStart, _editEnd);
}

// True means that the message was dealt with, a refusal included; false comes back when the editor
// itself is writing. On acceptance the text moves to _shown only, and the application's text waits
// for Commit.
bool l_KYTDlgEditor::Validate() {
  if (_validating) return false;
  _validating = true;
  const KYTUnicodeString candidate(Window()->GetText());
  if (!Check(candidate)) {
    Refuse();
    return true;
  }
  if (l_KYTDlgStatusBar* statusBar = l_KYTDlgStatusBar::OfMainWindow(*this)) {
    statusBar->ModifyPowerInputField(this, candidate);
  }
  // The bars are decided on the text that the window now holds.
  _shown = candidate;
  if (IsMultiLine()) RefreshScrollBarNeeds(false);
  // Cleared before the input callback, so that a change which the callback makes in the window is
  // validated like any other.
  _validating = false;
  if (_input) CallTextCallback(_input, _inputData, WithoutCR(_shown));
  SelectionChanged();
  UpdateStack();
  return true;
}

// A verify callback replaces the style tests altogether, so even an integer editor accepts what
// the callback accepts. It is also the one test that a multi-line text can fail.
bool l_KYTDlgEditor::Check(const KYTUnicodeString& candidate) {
  if (_verify) {
    // At the nesting limit the text passes unchecked, which ends a chain of callbacks that keep
    // changing the text.
    if (_callbackDepth >= kMostCallbackDepth) return true;
    return CallTextCallback(_verify, _verifyData, WithoutCR(candidate)) != 0;
  }
  if (IsMultiLine()) return true;
  const char* text = candidate.ConvertToChar();
  int integer = 0;
  float single = 0;
  double real = 0;
  if (HasStyle(KYTDlgEdtInteger) && !IsInteger(text, &integer)) return false;
  if (HasStyle(KYTDlgEdtFloat) && !IsFloat(text, &single)) return false;
  if (HasStyle(KYTDlgEdtAlphabetical) && !IsAlphabetical(text)) return false;
  if (HasStyle(KYTDlgEdtNumerical) && !IsNumerical(text)) return false;
  if (HasStyle(KYTDlgEdtAlphanumerical) && !IsAlphanumerical(text)) return false;
  // The unit takes part in the parse, so a text such as "25.4 mm" can pass, which a plain number
  // test would refuse.
  if (HasStyle(KYTDlgEdtDouble) && !IsDouble(text, &real, GetUnit())) return false;
  return true;
}

void l_KYTDlgEditor::Refuse() {
  EditorWindow& window = *Window();
  // _shown still holds the last accepted text, because Validate replaces it after a successful
  // check. The write sends a change message of its own, ignored as long as _validating is set.
  window.Edit().SetWindowText(_shown.c_str());
  if (!IsReadOnly()) window.Edit().SetSel(_editStart, _editEnd, TRUE);
  _validating = false;
  MessageBeep(static_cast<UINT>(-1));
}

int l_KYTDlgEditor::CallTextCallback(TextCallback callback, void* data, const KYTUnicodeString& text) {
  // Verify and input callbacks that call back into the editor nest at most three deep.
  if (_callbackDepth >= kMostCallbackDepth) return 1;
  const ScopedCount depth(_callbackDepth);
  return callback(text, data);
}

// Returns true even when there is nothing to report, since the event has been handled. The
// comparison of the committed and accepted texts keeps a mere visit to the field from raising a
// notification.
bool l_KYTDlgEditor::Commit(int code) {
  if (!IsGloballySensitive() || IsReadOnly()) return true;
  // An undefined state is shown as an empty field. Leaving it untouched must not be taken for the
  // user erasing the value.
  if (HasStyle(KYTDlgUndefined) && _shown.IsEmpty()) return true;
  // In these two fields Enter repeats an action, so it counts even if the text is the same as
  // before.
  const bool alwaysReports = code == kEnter && (GetName() == KYTString("KYTDlgFindAndReplace1") ||
                                                GetName() == KYTString("KYTDlgFindAndReplace2"));
  const bool forced = _forceNotify || _setInsideCallback;
  if (_committed == _shown && !forced && !alwaysReports) return true;
  // Both requests are used up before the notifications go out, so one that a receiver makes during
  // them is kept for the next commit.
  _forceNotify = false;
  _setInsideCallback = false;

  if (HasStyle(KYTDlgEdtDouble)) {
    // Text may differ while the value does not: "25.40" over "25.4 mm" is rewritten in the
    // editor's format, and no notification follows unless one was forced.
    if (!CommitDouble(forced)) return true;
  } else if (!CheckUpdateStateFlag(Change::Text)) {
    // A text that the application set and the window does not show yet wins over the window's.
    SetCommitted(_shown);
  }
  UpdateStack();
  const Hold hold(this);
  // The Enter notification comes first and the ordinary one follows, so a receiver of both learns
  // of Enter before it handles the new value.
  if (code == kEnter) Advise(GetEditModifyExtNotification());
  Advise(GetEditModifyNotification());
  return true;
}

bool l_KYTDlgEditor::CommitDouble(bool forced) {
  const double former = _value;
  // An empty field counts as zero but stays empty. Passing through WriteDouble would show a zero
  // with its unit instead.
  if (_shown.IsEmpty()) {
    _value = 0;
    SetCommitted(KYTUnicodeString());
    RequestText();
  } else {
    double parsed = 0;
    if (!IsDouble(_shown.ConvertToChar(), &parsed, GetUnit())) parsed = 0;
    _value = parsed;
    // The window then shows the value as the editor writes it, such as "25.4 mm" for "25.40".
    WriteDouble();
  }
  // The window shows the rewritten text later, so the two copies are made equal here. Otherwise a
  // second commit before that update would compare the old typing with the new text and report a
  // change.
  _shown = _committed;
  return forced || _value != former;
}

void l_KYTDlgEditor::WindowGotFocus() {
  if (!IsBuiltWithWindow()) return;
  const Hold hold(this);
  Advise(GetEditFocusInNotification());
  if (Window()) Window()->CheckSelection();
}

void l_KYTDlgEditor::WindowLostFocus() {
  if (!IsBuiltWithWindow()) return;
  const Hold hold(this);
  Advise(GetEditFocusOutNotification());
}

// History

bool l_KYTDlgEditor::IsKeptHistory() const {
  // Asks the present style each time, because an editor can become read-only after its history was
  // made.
  return _history && !IsMultiLine() && !IsReadOnly() && !IsPassword();
}

void l_KYTDlgEditor::UpdateStack() {
  if (IsKeptHistory()) _history->Record(_committed);
}

void l_KYTDlgEditor::StackUpAction() {
  if (!IsKeptHistory()) return;
  // An empty result means that there is no entry to show in that direction, and the field is left
  // alone.
  if (const std::optional<KYTUnicodeString> entry = _history->Up()) UpdateEditor(*entry);
}

void l_KYTDlgEditor::StackDownAction() {
  if (!IsKeptHistory()) return;
  if (const std::optional<KYTUnicodeString> entry = _history->Down()) UpdateEditor(*entry);
}

// Typed entries are parsed and written again rather than copied, so an old entry appears in the
// present format and unit.
void l_KYTDlgEditor::UpdateEditor(const KYTUnicodeString& entry) {
  const char* text = entry.ConvertToChar();
  if (HasStyle(KYTDlgEdtInteger)) {
    int value = 0;
    entry.ConvertToNum(&value, "%d");
    _value = value;
    WriteDouble();
  } else if (HasStyle(KYTDlgEdtFloat)) {
    double value = 0;
    entry.ConvertToNum(&value, "%le");
    _value = static_cast<float>(value);
    WriteDouble();
  } else if (HasStyle(KYTDlgEdtDouble)) {
    double value = 0;
    // An entry that no longer parses leaves the value as it was, and WriteDouble then shows that
    // value again.
    if (IsDouble(text, &value, GetUnit())) _value = value;
    WriteDouble();
  } else {
    SetText(entry, false);
  }
  // The recalled value is the application's only once the user commits it, and that commit reports it.
  _forceNotify = true;
  if (IsBuiltWithWindow() && !_inUpdate) UpdateOnly(Change::Text);
}

// Callbacks and keys

void l_KYTDlgEditor::SetVerifyCallback(TextCallback callback, void* data) {
  _verify = callback;
  _verifyData = data;
}

void l_KYTDlgEditor::SetInputCallback(TextCallback callback, void* data) {
  _input = callback;
  _inputData = data;
}

void l_KYTDlgEditor::SetTabCallback(KeyCallback callback, void* data) {
  _tab = callback;
  // Clearing the callback also drops its data, so no pointer to an object that the application may
  // have destroyed is kept.
  _tabData = callback ? data : nullptr;
}

void l_KYTDlgEditor::SetEnterCallback(KeyCallback callback, void* data) {
  _enter = callback;
  _enterData = callback ? data : nullptr;
}

void l_KYTDlgEditor::SetEscapeCallback(KeyCallback callback, void* data) {
  _escape = callback;
  _escapeData = callback ? data : nullptr;
}

// Reports whether a callback is set, not what it did, so the caller knows whether the key still
// needs its default handling.
bool l_KYTDlgEditor::CallTabCallback(int key) {
  if (!_tab) return false;
  _tab(key, _tabData);
  return true;
}

bool l_KYTDlgEditor::CallEnterCallback(int key) {
  if (!_enter) return false;
  _enter(key, _enterData);
  return true;
}

bool l_KYTDlgEditor::CallEscapeCallback(int key) {
  if (!_escape) return false;
  _escape(key, _escapeData);
  return true;
}

KYTNotification* l_KYTDlgEditor::GetKeyboardCtrlNotification(char letter) const {
  switch (letter) {
    case 'F': return Pooled<KYTDlgKeyboardCtrlFNotification>();
    case 'G': return Pooled<KYTDlgKeyboardCtrlGNotification>();
    case 'H': return Pooled<KYTDlgKeyboardCtrlHNotification>();
    case 'Y': return Pooled<KYTDlgKeyboardCtrlYNotification>();
    case 'Z': return Pooled<KYTDlgKeyboardCtrlZNotification>();
    default: return nullptr;
  }
}

// Replaces the former list; a null array or a count of zero leaves it empty. Keys that cannot be
// translated are skipped, so the list may be shorter than the count.
void l_KYTDlgEditor::SetAdditionalKeystrokesToGetFocus(const unsigned long* keys, int count) {
  _stealKeys.clear();
  constexpr unsigned long kModifiers =
      WindowsLikeAccelerator::Shift | WindowsLikeAccelerator::Ctrl | WindowsLikeAccelerator::Alt;
  for (int i = 0; keys && i < count; ++i) {
    unsigned long windowsCode = 0;
    if (AcceleratorToWindowsLikeAccelerator(keys[i], windowsCode) < 0) continue;
    unsigned long virtualKey = windowsCode & 0xFFFF;
    // A key that the table knows as a character is pressed as the layout types it.
    if (windowsCode & WindowsLikeAccelerator::Character) {
      // The low byte is the key and the high byte the shift state that the layout needs, which is
      // dropped: 0x0141 gives key 0x41. A result of -1 means that the layout cannot type the
      // character, and the key is skipped below.
      const SHORT scanned = VkKeyScanW(static_cast<wchar_t>(virtualKey));
      virtualKey = scanned == -1 ? 0xFFFF : static_cast<unsigned long>(scanned & 0xFF);
    }
    if (virtualKey == 0xFFFF) continue;
    _stealKeys.push_back(virtualKey | (windowsCode & kModifiers));
  }
}

// The modifiers must match exactly, since they are part of the compared number: a stored Ctrl+F
// does not match Ctrl+Shift+F. Alt is read from the keyboard because the flags tested here supply
// Shift and Ctrl alone.
bool l_KYTDlgEditor::IsKeystrokeToSteal(UINT key, UINT flags) const {
  unsigned long code = key;
  if (flags & 4) code |= WindowsLikeAccelerator::Shift;
  if (flags & 8) code |= WindowsLikeAccelerator::Ctrl;
  if (GetKeyState(VK_MENU) < 0) code |= WindowsLikeAccelerator::Alt;
  return std::ranges::find(_stealKeys, code) != _stealKeys.end();
}

void l_KYTDlgEditor::LeaveFocusThieves() {
  const HWND window = GetHwnd();
  if (!window) return;
  std::erase(_focusThieves, window);
  // The focus is given back only if this window still has it, so a user who has moved elsewhere is
  // not pulled away. The handle is checked because the former window may be gone by now.
  if (GetFocus() == window && _focusBeforeTheft && IsWindow(_focusBeforeTheft)) {
    ::SetFocus(std::exchange(_focusBeforeTheft, nullptr));
  }
}

// The native window

DWORD l_KYTDlgEditor::NativeStyle() const {
  DWORD style = WS_CHILD;
  if (!IsReadOnly()) style |= WS_TABSTOP;
  // A control that scrolls sideways does not wrap, so wrapping means leaving out both this style
  // and the horizontal bar.
  if (!HasStyle(KYTDlgEdtWrap)) style |= ES_AUTOHSCROLL;
  if (IsPassword()) style |= ES_PASSWORD;
  if (IsMultiLine()) {
    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    if (!HasStyle(KYTDlgEdtWrap)) style |= WS_HSCROLL;
  }
  return style;
}

void l_KYTDlgEditor::MakeNativeWindow() {
  // A provisional size, as the real one is asked for later in Build and applied by the update.
  const CRect initial(0, 0, 1280, 1024);
  CWnd* parent = GetParent()->GetCWnd();
  EditorWindow* window = nullptr;
  if (IsRich()) {
    auto& rich = MakeWindow<l_KYTDlgMfcRichEditor>(this);
    rich.Create(NativeStyle(), initial, parent, GetID());
    window = &rich;
  } else {
    auto& edit = MakeWindow<l_KYTDlgMfcEditor>(this);
    edit.Create(NativeStyle(), initial, parent, GetID());
    window = &edit;
  }
  window->SetControlId(GetID());
}

// Creates the control, sets it up and then lets one update bring in text, colour and size. The
// steps that need the handle follow MakeNativeWindow, and the selection and text colours come last
// because they need the text in place.
void l_KYTDlgEditor::Build() {
  if (!BeginBuild()) return update(0);
  _validating = false;
  MakeNativeWindow();
  EditorWindow* window = Window();
  if (!window || !window->Edit().GetSafeHwnd()) return;
  CEdit& edit = window->Edit();
  MakeDropTarget();
  edit.SetFont(hFont, FALSE);
  edit.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
  if (HasStyle(KYTDlgEdtNoScrollBar)) {
    ShowScrollBar(edit.GetSafeHwnd(), HasStyle(KYTDlgEdtWrap) ? SB_VERT : SB_BOTH, FALSE);
  }
  // A rich edit sends no change message until it is asked to, and without this one DispatchEvent
  // would never validate its text.
  if (IsRich()) edit.SendMessage(EM_SETEVENTMASK, 0, ENM_CHANGE);
  if (HasStyle(KYTDlgEdtWrap) && !IsRich()) edit.SendMessage(EM_FMTLINES, TRUE);
  if (IsReadOnly()) edit.SetReadOnly(TRUE);
  if (IsRich() && IsMultiLine()) {
    // The zoom is stored as a percentage, hence the fixed denominator of 100: a stored 150 shows
    // the text at one and a half times its size.
    if (const std::optional<int> zoom = EntryHistory::GetStoredZoom(GetName())) {
      edit.SendMessage(EM_SETZOOM, static_cast<WPARAM>(*zoom), 100);
    }
  }

  if (!IsPlacedByHost(kHostPlacedAtBuild)) AskSize(SizeForText(kBuildMargins));
  // A rich edit cuts even a text that the host sets at its limit, so the control has the editor's from the start.
  SendCharacterLimit();
  SetUpdateStateFlag(Change::Visibility | Change::Size);
  if (_background != RGB(255, 255, 255)) SetUpdateStateFlag(Change::Colour);
  if (_fontColourSet || _fontHeight > 0 || !_fontName.IsEmpty()) SetUpdateStateFlag(Change::RichFont);
  if (HasStyle(KYTDlgEdtStealFocus)) _focusThieves.push_back(edit.GetSafeHwnd());
  update(0);
  // An end of -1 means that no selection was requested before the window existed.
  if (_selectionEnd != -1) SetSelection(_selectionStart, _selectionEnd);
  // The list is emptied before the loop, so nothing that SetTextColor does to it can disturb the
  // walk or apply a colour twice.
  for (const PendingColour& pending : std::exchange(_pendingColours, {})) {
    SetTextColor(GetRValue(pending.colour), GetGValue(pending.colour), GetBValue(pending.colour), pending.start,
                 pending.end);
  }
}

void l_KYTDlgEditor::UnBuild() {
  LeaveFocusThieves();
  l_KYTDlgControl::UnBuild();
}

void l_KYTDlgEditor::DeleteCWnd() {
  if (EditorWindow* window = Window()) {
    window->MarkBeingDeleted();
    // Comes before the base class destroys the window, while its handle can still be found in the
    // list and asked for its zoom.
    LeaveFocusThieves();
    if (IsRich() && IsMultiLine() && window->Edit().GetSafeHwnd()) {
      int numerator = 0;
      int denominator = 0;
      window->Edit().SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&numerator),
                                 reinterpret_cast<LPARAM>(&denominator));
      EntryHistory::StoreZoom(GetName(), numerator, denominator);
    }
  }
  l_KYTDlgControl::DeleteCWnd();
}

void l_KYTDlgEditor::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  // All four pointers are required; if one is null, nothing is written and the caller's variables
  // keep their values.
  if (x && y && height && width) l_KYTDlgControl::GetRectDimensions(x, y, height, width);
}

// Power input and speech

void l_KYTDlgEditor::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (!(IsShown() || HasStyle(KYTDlgEnable)) || IsMultiLine() || IsReadOnly()) return;
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgEditor"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

// A password stays out of the power-input field, which shows what it holds in the clear.
void l_KYTDlgEditor::BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) {
  if (!(HasStyle(KYTDlgPowerInputLink) || linked)) return;
  if (!IsShown() || !HasStyle(KYTDlgEnable) || IsMultiLine() || IsReadOnly() || IsPassword()) return;
  fields.insertTail(this);
}

// Written without the _validating guard, so that a single-line field treats the text as if it had
// been typed and validates it.
void l_KYTDlgEditor::SetInputText(const KYTUnicodeString& text) {
  if (Window()) Window()->Edit().SetWindowText(text.c_str());
}

KYTUnicodeString& l_KYTDlgEditor::GetInputText() {
  // One buffer for all editors: a call on any of them overwrites the text that an earlier call
  // returned, so callers that need it longer must copy it.
  static KYTUnicodeString text;
  text = Window() ? KYTUnicodeString(Window()->GetText()) : KYTUnicodeString();
  return text;
}

void l_KYTDlgEditor::ActivateInput(void*) {
  CWnd* father = GetParent() ? GetParent()->GetCWnd() : nullptr;
  if (!father || !GetHwnd()) return;
  // Sends the same message to the parent as the Enter key, so the text takes the ordinary road
  // through DispatchEvent to Commit.
  father->SendMessage(WM_COMMAND, MAKEWPARAM(GetID(), kEnter), reinterpret_cast<LPARAM>(GetHwnd()));
}

l_KYTDialog* l_KYTDlgEditor::GetFirstEditable() {
  return IsShown() && HasStyle(KYTDlgEnable) && !IsReadOnly() ? this : nullptr;
}

// Record and replay

int l_KYTDlgEditor::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification) || GetKeepQuiet()) return KYTRecord::kNotSaved;
  if (IsOneOf<KYTDlgEditModifyNotification>(notification)) {
    // A copy, because ChangeCaptureString may alter the text for the record, and the editor's own
    // must stay as it is.
    KYTUnicodeString text = _committed;
    ChangeCaptureString(text);
    // Only the first refusal of the process asks the user.
    static bool warnsOfUnauthorizedPaths = true;
    if (AreContentsFilePaths() && !VerifyCaptureStringAsFilePath(text, warnsOfUnauthorizedPaths)) {
      warnsOfUnauthorizedPaths = false;
    }
    return SavePayload(*this, stream, text);
  }
  if (IsOneOf<KYTDlgSelectionChangeNotification>(notification)) {
    int start = 0;
    int end = 0;
    GetSelection(start, end);
    return SavePayload(*this, stream, start, end);
  }
  return SavePayload(*this, stream);
}

// A password is replayed as recorded, but neither shown in the bubble nor printed.
int l_KYTDlgEditor::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  // Older records hold an editor's text in a focus-out, with no style record. The editor writes none of these, and
  // still reads them: refused, such a record would replay the field empty. The text comes back without telling anyone.
  const bool focusOut = IsOneOf<KYTDlgEditFocusOutNotification>(notification);
  if (!focusOut && !IsRecorded(notification)) return KYTRecord::kNotRestored;
  if (focusOut || IsOneOf<KYTDlgEditModifyNotification>(notification)) {
    KYTUnicodeString text;
    if (focusOut) {
      RestoreValues(stream, text);
    } else {
      RestorePayload(*this, stream, text);
    }
    ChangeReplayString(text, "KYTDlgEditor", GetName(), IsRecordTraced(1) && !IsPassword());
    if (AreContentsFilePaths()) l_KYTDlgFile::UpdateReplayPath(text, "KYTDlgEditor", GetName(), !IsPassword());
    // A record may hold lone line feeds, so the text is formatted as in SetText. Otherwise it
    // would differ from what the window returns.
    SetCommitted(FormatStringForWindows(text));
    if (HasStyle(KYTDlgEdtDouble)) {
      double value = 0;
      // If the recorded text does not parse, the present value stays and WriteDouble writes that
      // one.
      if (IsDouble(_committed.ConvertToChar(), &value, GetUnit())) _value = value;
      WriteDouble();
    } else {
      RequestText();
    }
    const KYTUnicodeString shown = IsPassword() ? KYTUnicodeString(kMaskedText) : _committed;
    ShowReplayBubble(*this, shown);
    TraceRestore("KYTDlgEditor", *this, *notification, kTraceLabelWidth);
    TraceRestoreDetail("_refUniStr= %s\n", shown.ConvertToChar());
    if (focusOut) return KYTRecord::kRestored;
    return AdviseRestored(*this, notification);
  }
  if (IsOneOf<KYTDlgSelectionChangeNotification>(notification)) {
    int start = 0;
    int end = 0;
    RestorePayload(*this, stream, start, end);
    SetSelection(start, end);
    ShowReplayBubble(*this, KYTUnicodeString("Selection start=") + KYTUnicodeString(std::to_string(start)) +
                                " end=" + KYTUnicodeString(std::to_string(end)));
    TraceRestore("KYTDlgEditor", *this, *notification, kTraceLabelWidth);
    TraceRecord(2, "/RECORD/ SaveState                         start= %d end= %d \n", start, end);
    return AdviseRestored(*this, notification);
  }
  RestorePayload(*this, stream);
  TraceRestore("KYTDlgEditor", *this, *notification, kTraceLabelWidth);
  return AdviseRestored(*this, notification);
}

// The update

void l_KYTDlgEditor::RunPendingUpdate() {
  if (IsBuiltWithWindow() && GetUpdateState() != 0) update(0);
}

// Applies the flagged changes in a fixed order, since earlier steps raise flags that later ones
// use: sensitivity and presentation can ask for the text, and the text size can ask for a new
// size. Moving a step up could leave its change waiting for another update.
void l_KYTDlgEditor::update(std::uint64_t forced) {
  if (!IsBuiltWithWindow()) return;
  const WatcherUpdateScope scope(*this);
  const Hold hold(this);
  // While this is set, RequestText and UpdateEditor only flag their change, which keeps the update
  // from calling itself.
  const ScopedValue inUpdate(_inUpdate, true);
  if (CheckUpdateStateFlag(Change::Visibility | Change::Sensitivity) && !IsReadOnly() && !IsMultiLine()) {
    ModifyPowerInput();
  }
  if (TakeChange(Change::RichFont)) ApplyRichFont();
  if (TakeChange(Change::SelectionCheck)) CheckSelection();
  // Tested without being taken, unlike its neighbours, because the flag is still to be seen by the
  // base class's update below.
  if (CheckUpdateStateFlag(Change::Sensitivity)) ApplySensitivityAndText();
  if (TakeChange(Change::Presentation, forced) && HasStyle(KYTDlgEdtDouble)) {
    if (GetMagnitude() != KYTDlgControl::kNoMagnitude) SetMagnitude(GetMagnitude());
    ClearUpdateStateFlag(Change::Presentation);
    WriteDouble();
  }
  ClearUpdateStateFlag(Change::Title);
  if (TakeChange(Change::TextSize)) ApplyTextSize();
  if (TakeChange(Change::Text)) ApplyText();
  // Read before the base class's update, which works on the same flags, and after ApplyTextSize,
  // which may have set one of them.
  const bool resized = CheckUpdateStateFlag(Change::Size | Change::Position);
  if (TakeChange(Change::ScrollBars)) ApplyScrollBars();
  ClearUpdateStateFlag(Change::FirstColumn);
  if (TakeChange(Change::FirstLine)) ApplyFirstLine();
  if (TakeChange(Change::Colour))
    Window()->SetColors(GetRValue(_background), GetGValue(_background), GetBValue(_background));
  if (TakeChange(Change::ReadOnly)) ApplyReadOnly();
  if (TakeChange(Change::Focus)) Window()->Edit().SetFocus();
  l_KYTDlgControl::update(forced);
  if (resized) CountVisibleText();
  // The bars follow the new size at the next update.
  if (resized && IsMultiLine() && !HasStyle(KYTDlgEdtNoScrollBar) && GetName() != KYTString("RecordPlayerEditor")) {
    RefreshScrollBarNeeds(true);
  }
  _firstUpdate = false;
}

void l_KYTDlgEditor::ApplySensitivityAndText() {
  const bool enabled = HasStyle(KYTDlgEnable | KYTDlgUndefined) && (!GetParent() || GetParent()->IsGloballySensitive());
  // The base enables the window; an undefined state shows an empty field.
  if (enabled && HasStyle(KYTDlgUndefined)) {
    ClearUpdateStateFlag(Change::Text);
    // Emptying the field is the editor's doing, and without the guard it would be validated as if
    // the user had erased the text.
    const ScopedValue guard(_validating, true);
    Window()->Edit().SetWindowText(L"");
  } else {
    SetUpdateStateFlag(Change::Text);
  }
}

void l_KYTDlgEditor::ApplyText() {
  EditorWindow& window = *Window();
  // An edit field draws smoothed letters wrongly far past its left edge, so a very long line is drawn unsmoothed.
  constexpr int kLongLine = 1024;
  constexpr int kWidestSmoothedLine = 32000;
  // The length is compared first because measuring a text is slower; 1024 characters or fewer
  // never reach the measurement.
  if (!IsMultiLine() && !window.IsRich() && _committed.GetLengthInChar() > kLongLine &&
      SizeOfText(_committed, hFont).cx > kWidestSmoothedLine) {
    window.Edit().SetFont(hFontFAT, FALSE);
  }
  // Compared with the window and not with the shown text, which a commit has made equal to the committed one before
  // the window shows it.
  const bool differs = KYTUnicodeString(window.GetText()) != _committed;
  // Writing an equal text would lose the caret position and make the field flicker, so it is left
  // out. The named editor is written regardless.
  if (differs || GetName() == KYTString("EditorPrefixMain")) {
    {
      const ScopedValue guard(_validating, true);
      window.Edit().SetWindowText(_committed.c_str());
    }
    if (!IsReadOnly()) window.CheckSelection();
  }
  // Runs even if nothing was written, since it brings _shown in line with the window. A text from
  // the application thus passes the same checks as typing and can be refused as well.
  Validate();
}

void l_KYTDlgEditor::ApplyReadOnly() {
  CEdit& edit = Window()->Edit();
  // This message leaves the tab stop alone, so the style is changed separately to match what
  // NativeStyle gives at creation.
  edit.SetReadOnly(IsReadOnly());
  if (IsReadOnly()) {
    edit.ModifyStyle(WS_TABSTOP, 0);
  } else {
    edit.ModifyStyle(0, WS_TABSTOP);
  }
}

void l_KYTDlgEditor::ApplyTextSize() {
  if (!IsPlacedByHost(kHostPlacedLater)) {
    const CSize size = SizeForText(kUpdateMargins);
    // Asking for a layout when the size is unchanged would make the dialog arrange itself for
    // nothing.
    if (size.cx != GetRectWidth() || size.cy != GetRectHeight()) {
      AskSize(size);
      SetUpdateStateFlag(Change::Size);
      RequestUpdateLayout();
    }
  }
  // Even where the host keeps the size, the limit reaches the control.
  SendCharacterLimit();
}

void l_KYTDlgEditor::SendCharacterLimit() {
  CEdit& edit = Window()->Edit();
  if (IsRich()) {
    // A rich edit takes its limit in the second message parameter and a plain edit in the first,
    // so the two calls cannot be merged.
    edit.SendMessage(EM_EXLIMITTEXT, 0, _maxCharacters);
  } else {
    edit.SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(_maxCharacters));
  }
}

int l_KYTDlgEditor::WindowLineHeight() const {
  const HWND window = GetHwnd();
  if (!window) return 0;
  const HDC dc = GetDC(window);
  TEXTMETRICW metrics{};
  // A rich edit may not answer which font it was given: it is the editors' font.
  auto* given = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  {
    // The inner block ends before ReleaseDC, so the former font is selected again while the device
    // context is still held.
    const SelectedObject font(dc, given ? given : hFont);
    ::GetTextMetricsW(dc, &metrics);
  }
  ReleaseDC(window, dc);
  return metrics.tmHeight;
}

// All the bits passed must be set in the parent's style. A size must also have been given, since
// an editor without one has to compute its own.
bool l_KYTDlgEditor::IsPlacedByHost(KYTULONG64 dialogStyle) const {
  const l_KYTDialog* father = GetParent();
  return father && father->IsAKindOf(Kind::Dialog) && (father->GetStyle() & dialogStyle) == dialogStyle &&
         GetRectWidth() >= 1 && GetRectHeight() > 0;
}

void l_KYTDlgEditor::AskSize(CSize size) {
  SetRectWidth(size.cx);
  SetRectHeight(size.cy);
  // Remembered so that CountVisibleText can recognise the editor's own request and leave the
  // counts alone.
  _askedSize = size;
}

// The counts follow a size that the layout gave. The size that the editor asked keeps the counts that it came from,
// since its margins would otherwise add a character at each update.
void l_KYTDlgEditor::CountVisibleText() {
  const CSize size(GetRectWidth(), GetRectHeight());
  if (size == _askedSize || size.cx <= 0 || size.cy <= 0 || m_dwEditorCharacterWidth <= 0 ||
      m_dwEditorCharacterHeight <= 0) {
    return;
  }
  _askedSize = size;
  CSize text = size;
  if (l_KYTDlgVersioning::IsNewEditorLayoutActivated()) text = Window()->Edit().GetClientRect().Size();
  // The division drops a partly visible character: 207 pixels at 8 per character count as 25. At
  // least one is kept, so a very narrow field never asks for a width of zero.
  _visibleWidth = std::max<int>(1, text.cx / m_dwEditorCharacterWidth);
  if (IsMultiLine()) _visibleHeight = std::max<int>(1, text.cy / m_dwEditorCharacterHeight);
}

// Turns the visible counts into an outer size, the reverse of CountVisibleText. The newer layout
// asks Windows for the borders, and the older one adds fixed margins that depend on the caller.
CSize l_KYTDlgEditor::SizeForText(const Margins& margins) const {
  const int characterWidth = m_dwEditorCharacterWidth;
  const int characterHeight = m_dwEditorCharacterHeight;
  const bool keepsWidth = GetName() == KYTString("InCellTextEditor") && GetRectWidth() > 0;
  CSize size;
  if (l_KYTDlgVersioning::IsNewEditorLayoutActivated()) {
    CRect rect(0, 0, PixelsOf(_visibleWidth, characterWidth), PixelsOf(_visibleHeight, characterHeight));
    const DWORD style = NativeStyle();
    AdjustWindowRectEx(&rect, style, FALSE, WS_EX_CLIENTEDGE);
    // AdjustWindowRectEx takes no account of scroll bars, so their room is added by hand;
    // otherwise they would cover part of the text asked for.
    if (style & WS_VSCROLL) rect.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) rect.bottom += GetSystemMetrics(SM_CYHSCROLL);
    size = {rect.Width(), rect.Height()};
  } else {
    const int heightMargin = GetName() == KYTString("pEditor") ? margins.namedHeight : margins.height;
    size = {PixelsOf(_visibleWidth, characterWidth) + margins.width,
            PixelsOf(_visibleHeight, characterHeight) + heightMargin};
  }
  // Lines times the cell cut off the last line asked for whenever the font's lines are taller than the cell: a
  // multi-line edit control shows only whole lines, inside its edges and a pixel above and below them. So the field is
  // at least that many lines of its own font high.
  if (IsMultiLine()) {
    // Two edges plus a pixel above and below: with an edge of 2 pixels the frame is 6.
    const int frame = 2 * GetSystemMetrics(SM_CYEDGE) + 2;
    size.cy = std::max<LONG>(size.cy, PixelsOf(_visibleHeight, WindowLineHeight()) + frame);
  }
  // The in-cell editor keeps the width it has been given, and only its height follows the text.
  if (keepsWidth) size.cx = GetRectWidth();
  return size;
}

void l_KYTDlgEditor::ApplyScrollBars() {
  if (!IsMultiLine() || GetRectWidth() <= 0 || GetRectHeight() <= 0 || HasStyle(KYTDlgEdtNoScrollBar)) return;
  const HWND window = GetHwnd();
  // In a field one line high the bars would take the room of the text, so both are hidden whatever
  // the text needs.
  const bool oneLine = _visibleHeight == 1;
  ShowScrollBar(window, SB_VERT, !oneLine && !(_scrollBarNeeds & kNoVerticalBarNeeded));
  if (!HasStyle(KYTDlgEdtWrap)) ShowScrollBar(window, SB_HORZ, !oneLine && !(_scrollBarNeeds & kNoHorizontalBarNeeded));
}

void l_KYTDlgEditor::ApplyFirstLine() {
  if (!IsMultiLine()) return;
  CEdit& edit = Window()->Edit();
  edit.LineScroll(_firstLine - edit.GetFirstVisibleLine());
}

// Windows does not report a moved caret in a plain edit, so the present selection is compared with
// the stored one and receivers hear of real differences alone.
void l_KYTDlgEditor::CheckSelection() {
  EditorWindow& window = *Window();
  int start = 0;
  int end = 0;
  window.Edit().GetSel(start, end);
  int storedStart = 0;
  int storedEnd = 0;
  window.GetStoredSelection(storedStart, storedEnd);
  if (start == storedStart && end == storedEnd) return;
  // Stored before the notification, so a receiver that leads back here finds no difference and the
  // call does not repeat itself.
  window.StoreSelection(start, end);
  SelectionChanged();
}

void l_KYTDlgEditor::SelectionChanged() {
  Advise(GetSelectionChangeNotification());
}

void l_KYTDlgEditor::SetReadOnly(bool readOnly) {
  if (readOnly == IsReadOnly()) return;
  ReplaceStyle(KYTDlgEdtReadOnly, readOnly ? KYTDlgEdtReadOnly : 0);
  // The history stops recording while the field is read-only and starts again afterwards, except
  // for a password, which is never kept.
  if (_history) _history->SetKept(!readOnly && !IsPassword());
  RequestChange(Change::ReadOnly);
}

void l_KYTDlgEditor::SetColor(unsigned char red, unsigned char green, unsigned char blue) {
  // Kept in the editor, so a colour set before the window exists is not lost: Build flags it again
  // if it is not white.
  _background = RGB(red, green, blue);
  RequestChange(Change::Colour);
}
