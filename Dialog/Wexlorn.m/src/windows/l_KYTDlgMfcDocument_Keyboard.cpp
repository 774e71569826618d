// What the main frame does with the keys and clicks of the whole application before their targets see them.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/Switches.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/system/KYTSettingRepository.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcSlider.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinner.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgBlackBox.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"
#include "wexlorn/windows/l_KYTDlgMfcDialog.h"
#include "windows/KeyboardFocus.h"
#include "windows/l_KYTDlgMfcDocument.h"

namespace wexlorn {
namespace {

constexpr unsigned long kAltModifier = KYTDlgAlt;
constexpr unsigned long kCtrlModifier = KYTDlgCtrl;
constexpr unsigned long kShiftModifier = KYTDlgShift;
/// A key press that comes again before its release.
constexpr WORD kFirstRepeat = 2;
constexpr std::size_t kLongestHistory = 10;

bool IsHeld(int key) {
  return GetKeyState(key) < 0;
}

bool IsKeyUp(UINT message) {
  return message == WM_KEYUP || message == WM_SYSKEYUP;
}

bool IsFunctionKey(WPARAM key) {
  return key >= VK_F1 && key <= VK_F12;
}

bool IsArrowKey(WPARAM key) {
  return key >= VK_LEFT && key <= VK_DOWN;
}

/// The X11 symbol of a virtual key; 0 for a key that has none. The punctuation keys give the characters that they
/// have on a French keyboard, whatever the layout.
unsigned long KeySymbolOf(WPARAM key) {
  const auto within = [key](WPARAM first, WPARAM last) { return key >= first && key <= last; };
  if (within('0', '9')) return key;
  if (within('A', 'Z')) return key + ('a' - 'A');
  if (within(VK_NUMPAD0, VK_DIVIDE)) return 0xFFB0 + (key - VK_NUMPAD0) - (key >= VK_MULTIPLY ? 0x10 : 0);
  if (within(VK_F1, VK_F12)) return 0xFFBE + (key - VK_F1);
  if (within(VK_LEFT, VK_DOWN)) return 0xFF51 + (key - VK_LEFT);
  switch (key) {
    case VK_BACK: return 0xFF08;
    case VK_CLEAR: return 0xFF0B;
    case VK_RETURN: return 0xFF0D;
    case VK_PAUSE: return 0xFF13;
    case VK_ESCAPE: return 0xFF1B;
    case VK_SPACE: return 0x20;
    case VK_PRIOR: return 0xFF55;
    case VK_NEXT: return 0xFF56;
    case VK_END: return 0xFF57;
    case VK_HOME: return 0xFF50;
    case VK_INSERT: return 0xFF63;
    case VK_DELETE: return l_KYTDlgDocument::IsDelAccelActive() ? 0xFFFF : 0;
    case VK_OEM_1: return '$';
    case VK_OEM_PLUS: return '+';
    case VK_OEM_COMMA: return ',';
    case VK_OEM_MINUS: return '-';
    case VK_OEM_PERIOD: return '.';
    case VK_OEM_2: return ':';
    case VK_OEM_3: return '%';
    case VK_OEM_4: return ')';
    case VK_OEM_5: return '*';
    case VK_OEM_6: return '^';
    case VK_OEM_7: return '"';
    case VK_OEM_8: return '!';
    case VK_OEM_102: return '<';
    default: return 0;
  }
}

/// The keys of the frame class whose handling swallows a function key pressed again before its release.
std::vector<UINT>& KeystrokeHistory(bool mdi) {
  static std::array<std::vector<UINT>, 2> histories;
  return histories[mdi ? 1 : 0];
}

bool IsLibraryOwner(const CWnd* window) {
  if (!window) return true;
  for (const CRuntimeClass* kind :
       {RUNTIME_CLASS(l_KYTDlgMfcDocumentMDI), RUNTIME_CLASS(l_KYTDlgMfcDocument), RUNTIME_CLASS(l_KYTDlgMfcDialog),
        RUNTIME_CLASS(l_KYTDlgMfcPopupFather), RUNTIME_CLASS(l_KYTDlgFloatingFrame)}) {
    if (window->IsKindOf(kind)) return true;
  }
  return false;
}

/// The dialog box in whose popup the window lies, or null.
l_KYTDlgMfcDialog* DialogAround(HWND window) {
  for (; window; window = GetParent(window)) {
    if (GetWindowLongW(window, GWL_STYLE) & WS_POPUP) return CWnd::FromHandleAs<l_KYTDlgMfcDialog>(window);
  }
  return nullptr;
}

/// The keys that an edit field keeps for itself without Ctrl.
bool IsKeptByField(HWND field, WPARAM key) {
  const auto within = [key](WPARAM first, WPARAM last) { return key >= first && key <= last; };
  if (within(VK_SPACE, VK_DOWN) || within(VK_INSERT, VK_DELETE) || within('0', '9') || within('A', 'Z') ||
      within(VK_NUMPAD0, VK_DIVIDE) || key == VK_CLEAR)
    return true;
  return key == VK_RETURN && (GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE);
}

bool ProducesCharacter(WPARAM key) {
  return MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_CHAR) != 0 && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU);
}

/// Appends the visible, enabled edit fields in and under `window` that are no part of a combo box, the children of a
/// window from the last to the first, and before their parent.
void CollectFields(HWND window, std::vector<HWND>& fields) {
  const HWND first = GetWindow(window, GW_CHILD);
  for (HWND child = first ? GetWindow(first, GW_HWNDLAST) : nullptr; child; child = GetWindow(child, GW_HWNDPREV)) {
    CollectFields(child, fields);
  }
  if (IsEditLikeWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window) &&
      !IsComboBoxWindow(GetParent(window)))
    fields.push_back(window);
}

class Translation {
 public:
  Translation(CFrameWnd& frame, l_KYTDlgDocument& document, MSG& message)
      : _frame(frame),
        _document(document),
        _message(message),
        _mdi(frame.IsKindOf(RUNTIME_CLASS(l_KYTDlgMfcDocumentMDI))) {}

  std::optional<BOOL> Run();

 private:
  void PreSelectUnderCursor();
  void FocusForeignViewUnderCursor();
  void Redirect(HWND window);
  static bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
  bool IsOneKey() const;
  bool SwallowsRepeat(bool oneKey);
  void KeepHistory(bool oneKey);
  std::optional<BOOL> TranslateKeys(HWND target);
  std::optional<BOOL> FocusNextPanel();
  std::optional<BOOL> TranslateTab(HWND target);
  std::optional<BOOL> CycleFields();
  std::optional<BOOL> TranslateEnter();
  bool StealForField(HWND target);
  std::optional<BOOL> TranslateEscape(bool dialogInFullScreen);
  std::optional<BOOL> DispatchEarly(HWND target);
  void StartDeveloperTool(HWND target) const;

  CFrameWnd& _frame;
  l_KYTDlgDocument& _document;
  MSG& _message;
  const bool _mdi;
};

bool Translation::IsOneKey() const {
  const UINT message = _message.message;
  const bool kind = message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYUP;
  return kind && IsFunctionKey(_message.wParam) && !IsHeld(VK_SHIFT) && !IsHeld(VK_CONTROL) && !IsHeld(VK_MENU);
}

bool Translation::SwallowsRepeat(bool oneKey) {
  std::vector<UINT>& history = KeystrokeHistory(_mdi);
  if (!oneKey) return false;
  if (!history.empty() && history.front() == WM_KEYDOWN) return true;
  history.assign(1, WM_KEYDOWN);
  return false;
}

void Translation::KeepHistory(bool oneKey) {
  std::vector<UINT>& history = KeystrokeHistory(_mdi);
  const UINT message = _message.message;
  if (!history.empty() && (message == WM_TIMER || message == WM_PAINT || message == WM_MOUSEMOVE)) {
    history.push_back(message);
  }
  if (history.size() > kLongestHistory) history.clear();
  if (IsKeyUp(message) && oneKey) history.clear();
}

void Translation::Redirect(HWND window) {
  ::SetFocus(window);
  _message.hwnd = window;
}

// With the setting on, an arrow key goes to the foreign window under the cursor, which has it navigate at once.
void Translation::PreSelectUnderCursor() {
  if (_message.message != WM_KEYDOWN || !IsArrowKey(_message.wParam) || IsHeld(VK_CONTROL) || IsHeld(VK_MENU)) return;
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return;
  const HWND under = WindowFromPoint(cursor);
  if (!under || under == _message.hwnd || !IsWindowEnabled(under)) return;
  if (!CWnd::FromHandleAs<l_KYTDlgMfcBlackBox>(GetParent(under))) return;
  KYTSettingRepository* repository = KYTSettingRepository::GetRepository("VisualizationRepository");
  int started = 0;
  if (repository) repository->ReadSetting("PreSelNavigatorStartedByArrowKeys", &started);
  if (started != 0) Redirect(under);
}

// Ctrl+F11 hands the keyboard to the foreign window of the view under the cursor.
void Translation::FocusForeignViewUnderCursor() {
  if (_message.wParam != VK_F11 || !IsHeld(VK_CONTROL)) return;
  CPoint cursor;
  if (!GetCursorPos(&cursor)) return;
  l_KYTDlgList found;
  _document.FindDlgUnderCursor(cursor, found);
  for (const l_KYTDialog* letter : found.As<l_KYTDialog>()) {
    if (!letter->IsAKindOf(Kind::ForeignView)) continue;
    if (const HWND child = letter->GetHwnd() ? ::GetWindow(letter->GetHwnd(), GW_CHILD) : nullptr) Redirect(child);
    return;
  }
}

std::optional<BOOL> Translation::Run() {
  const bool oneKey = IsOneKey();
  if (!_message.hwnd) return FALSE;
  // The key is judged by the window it was typed in, also once it goes on to a viewer.
  const HWND target = _message.hwnd;
  PreSelectUnderCursor();
  const UINT message = _message.message;
  if (message == WM_KEYDOWN) {
    if (_message.wParam == VK_ESCAPE) l_KYTDlgMfcLongHelp::HideLongHelpUnlessOwnedBy(CWnd::FromHandle(_message.hwnd));
    if (LOWORD(_message.lParam) >= kFirstRepeat) return FALSE;
    if (SwallowsRepeat(oneKey)) return FALSE;
    FocusForeignViewUnderCursor();
  }
  KeepHistory(oneKey);

  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    if (!IsLibraryOwner(CWnd::FromHandle(target)->GetParentOwner())) return FALSE;
    if (IsAcceptedByAcceleratorFilter(_message)) return FALSE;
  }
  if (message == WM_KEYDOWN && IsEditLikeWindow(target)) {
    if (IsHeld(VK_CONTROL) && !IsHeld(VK_SHIFT) && !IsHeld(VK_MENU)) {
      BOOL result = FALSE;
      if (FilterEditorControlKey(target, static_cast<UINT>(_message.wParam), result)) return result;
    } else if (!IsHeld(VK_CONTROL) && IsKeptByField(target, _message.wParam)) {
      return FALSE;
    }
  }
  if (IsKeyboardMessage(message)) {
    if (const std::optional<BOOL> answer = TranslateKeys(target)) return answer;
  }
  l_KYTDlgMfcLongHelp::HideOnButtonPress(message, target);
  // A tab menu belongs to the strip under the click, which tells the document which tab it is for.
  CWnd* strip = CWnd::FromHandleAs<CMFCTabCtrl>(target);
  RequestContextualMenu(_message, strip ? *strip : static_cast<CWnd&>(_frame), _document,
                        LeftButtonMenuPlace::ButtonTop);
  const l_KYTInteractiveApplication* application = l_KYTDialog::GetApplication();
  if (message == WM_RBUTTONDOWN && application && application->IsInitInASecondaryThread()) {
    _document.OpenContextualMenu(CWnd::FromHandle(target), 0, CPoint(_message.lParam));
  }
  return std::nullopt;
}

std::optional<BOOL> Translation::TranslateKeys(HWND target) {
  const UINT message = _message.message;
  const WPARAM key = _message.wParam;
  const l_KYTDlgMfcDialog* dialog = DialogAround(target);
  const l_KYTDlgDialog* dialogLetter = dialog ? dialog->GetDialog() : nullptr;
  const bool dialogInFullScreen = dialogLetter && dialogLetter->GetFullScreen();
  // A dialog box keeps its keys, but for Escape when it leaves that to the main window. Alt+F4 in a dialog box thus
  // closes the dialog box, as everywhere in Windows, and not the main window behind it.
  const bool passesEscape =
      dialogLetter && (dialogLetter->HasStyle(l_KYTDlgDialog::kOwnedByFatherStyle) || dialogInFullScreen);
  const bool inDialog = dialog && !(key == VK_ESCAPE && passesEscape);

  if (!inDialog) {
    if (message == WM_SYSKEYDOWN && IsHeld(VK_MENU)) {
      // Alt+F6 that finds no panel is left to the accelerators.
      if (key == VK_F6) return FocusNextPanel();
      if (key == VK_F4 && target != _frame.GetSafeHwnd()) {
        // Alt+F4 in any window of the application closes the main window.
        _frame.SendMessage(message, key, _message.lParam);
        return TRUE;
      }
    }
    if (message == WM_KEYDOWN) {
      const bool modified = IsHeld(VK_SHIFT) || IsHeld(VK_CONTROL) || IsHeld(VK_MENU);
      // A Tab without fields to go through, or an Enter without a button to click, goes straight to the callbacks.
      bool unhandled = false;
      if (key == VK_TAB && _document.GetKeyboardAcceleratorsActivation()) {
        if (IsHeld(VK_CONTROL)) return std::nullopt;
        if (const std::optional<BOOL> answer = TranslateTab(target)) return answer;
        unhandled = true;
      } else if (key == VK_RETURN && !_mdi && GetActiveWindow() == _frame.GetSafeHwnd()) {
        if (const std::optional<BOOL> answer = TranslateEnter()) return answer;
        unhandled = true;
      } else if (key == VK_ESCAPE && !modified) {
        if (const std::optional<BOOL> answer = TranslateEscape(dialogInFullScreen)) return answer;
      }
      // Tab and Escape that the steps above left reach the field too, as the characters they type.
      const bool otherKey = key != VK_RETURN && key != VK_SPACE;
      if (!unhandled && otherKey && StealForField(target)) return FALSE;
      if (!unhandled && !_document.IsMonoCharAccelActive() && ProducesCharacter(key)) return FALSE;
    }
  }
  if (const std::optional<BOOL> answer = DispatchEarly(target)) return answer;
  if (_mdi && message == WM_KEYDOWN && key == 'J' && IsHeld(VK_CONTROL)) StartDeveloperTool(target);
  return std::nullopt;
}

std::optional<BOOL> Translation::FocusNextPanel() {
  l_KYTDlgList panels;
  _document.GetPanelList(panels);
  const std::vector<l_KYTDlgDialog*> list = panels.Snapshot<l_KYTDlgDialog>();
  if (list.size() < 2) return std::nullopt;
  const HWND focus = GetFocus();
  auto current = std::ranges::find_if(list, [focus](const l_KYTDlgDialog* panel) {
    return panel->GetHwnd() && (panel->GetHwnd() == focus || IsChild(panel->GetHwnd(), focus));
  });
  const auto next = current == list.end() || current + 1 == list.end() ? list.begin() : current + 1;
  CWnd* window = (*next)->GetCWnd();
  if (!window || !window->IsWindowEnabled()) return std::nullopt;
  window->SetFocus();
  return TRUE;
}

std::optional<BOOL> Translation::TranslateTab(HWND target) {
  if (IsEditLikeWindow(target) && (GetWindowLongW(target, GWL_STYLE) & ES_MULTILINE)) return FALSE;
  if (_mdi) return CycleFields();
  _document.FillFocusListOrdered();
  std::vector<HWND> stops;
  for (const CWnd* window : l_KYTDialog::lstFocus.As<CWnd>()) stops.push_back(window->GetSafeHwnd());
  if (stops.empty()) return std::nullopt;
  if (IsHeld(VK_SHIFT)) std::ranges::reverse(stops);
  HWND focus = GetFocus();
  if (const l_KYTDialog* host = LetterLink::LetterOf(GetParent(focus)); host && host->IsAKindOf(Kind::BlackBox))
    focus = GetParent(focus);
  auto stop = std::ranges::find(stops, focus);
  if (stop != stops.end()) ++stop;
  SetFocus(stop == stops.end() ? stops.front() : *stop);
  return TRUE;
}

/// The MDI frame: Tab goes through the fields of the frame and of the windows that it owns, in reading order.
std::optional<BOOL> Translation::CycleFields() {
  std::vector<HWND> fields;
  CollectFields(_frame.GetSafeHwnd(), fields);
  struct Owned {
    HWND frame;
    std::vector<HWND>* fields;
  } owned{_frame.GetSafeHwnd(), &fields};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM parameter) {
        const auto& each = *reinterpret_cast<Owned*>(parameter);
        const bool isDialogBox = GetClassWord(window, GCW_ATOM) == l_KYTDlgDialog::sClassAtom;
        if (GetWindow(window, GW_OWNER) == each.frame && !isDialogBox) CollectFields(window, *each.fields);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&owned));
  if (const l_KYTDlgDialog* active = _document.ActiveMDIChild(); active && active->GetHwnd())
    CollectViewerWindows(active->GetHwnd(), fields);
  SortWindowsByPosition(fields);
  if (fields.empty()) return std::nullopt;

  const HWND focus = GetFocus();
  auto current = std::ranges::find(fields, focus);
  if (current == fields.end()) current = std::ranges::find(fields, GetParent(focus));
  if (current == fields.end() && !l_KYTDlgEditor::_focusThieves.empty()) {
    current = std::ranges::find(fields, l_KYTDlgEditor::_focusThieves.back());
  }
  if (current == fields.end()) current = fields.begin();
  // The sorted list runs from the last field in reading order to the first.
  const auto index = static_cast<std::size_t>(current - fields.begin());
  const std::size_t count = fields.size();
  const std::size_t next = IsHeld(VK_SHIFT) ? (index + 1) % count : (index + count - 1) % count;
  SetFocus(fields[next]);
  return TRUE;
}

// A key typed outside the fields goes to the latest editor that steals the focus, which then has the keyboard.
bool Translation::StealForField(HWND target) {
  if (l_KYTDlgEditor::_focusThieves.empty() || !l_KYTDlgDocument::IsFocusTheftActive()) return false;
  if (IsEditLikeWindow(target) || !CWnd::FromHandlePermanent(target)) return false;
  const HWND thief = l_KYTDlgEditor::_focusThieves.back();
  const l_KYTDlgEditor* editor = l_KYTDlgEditor::OfWindow(thief);
  const WPARAM key = _message.wParam;
  const UINT modifiers = (IsHeld(VK_SHIFT) ? 4 : 0) | (IsHeld(VK_CONTROL) ? 8 : 0);
  const bool stolen =
      ProducesCharacter(key) || (editor && editor->IsKeystrokeToSteal(static_cast<UINT>(key), modifiers));
  if (!stolen || !IsWindow(thief)) return false;
  LastFocusedWindow() = target;
  l_KYTDlgEditor::_focusBeforeTheft = target;
  _message.hwnd = thief;
  SetFocus(thief);
  return true;
}

std::optional<BOOL> Translation::TranslateEnter() {
  if (GetActiveWindow() != _frame.GetSafeHwnd()) return std::nullopt;
  const CWnd* button = _document.GetEnterPushButton();
  if (!button || !button->IsWindowEnabled()) return std::nullopt;
  button->SendMessage(BM_CLICK);
  return TRUE;
}

std::optional<BOOL> Translation::TranslateEscape(bool dialogInFullScreen) {
  HWND& last = LastFocusedWindow();
  if (last && last != GetFocus() && IsWindow(last) && !dialogInFullScreen) {
    SetFocus(std::exchange(last, nullptr));
    if (l_KYTDlgStatusBar* statusBar = _document.GetStatusBar()) statusBar->PowerInputEscapeAction();
    return TRUE;
  }
  const l_KYTDialog::Hold hold(&_document);
  _document.Advise(l_KYTDlgDocument::GetEscapeNotification());
  if (l_KYTDlgStatusBar* statusBar = _document.GetStatusBar()) statusBar->PowerInputEscapeAction();
  return FALSE;
}

std::optional<BOOL> Translation::DispatchEarly(HWND target) {
  // Only key presses and releases: the character that Ctrl+R makes is 0x12, the Alt key's code.
  const UINT message = _message.message;
  if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN && message != WM_SYSKEYUP)
    return std::nullopt;
  const WPARAM key = _message.wParam;
  if (IsEditLikeWindow(target) || IsListBoxWindow(target) || IsComboBoxWindow(target)) {
    if (!IsFunctionKey(key)) return std::nullopt;
  }
  const bool keepsArrows = IsComboBoxWindow(target) || IsListBoxWindow(target) || IsListViewWindow(target) ||
                           CWnd::FromHandleAs<l_KYTDlgMfcSpinner>(target) ||
                           CWnd::FromHandleAs<l_KYTDlgMfcSlider>(target);
  if (IsArrowKey(key) && keepsArrows) return std::nullopt;
  if (key == VK_ESCAPE || key == VK_F1) return std::nullopt;
  if (_document.GetKeyboardAcceleratorsActivation() && DispatchKeyboardEarly(_message, _document)) return TRUE;
  return std::nullopt;
}

/// Ctrl+J, the test tools' hot key. They are no part of the library, and may be missing.
void Translation::StartDeveloperTool(HWND target) const {
  static const bool checking = IsSwitchSet<"CTD_KYTCOMMAND_MODE">() || l_KYTDialog::IsCapture();
  KYTDialog* object = _document.GetAPIObject();
  if (!object || LiesInHtmlView(target, _frame.GetSafeHwnd())) return;
  if (IsHeld(VK_SHIFT)) {
    KYTCreateExternalObject("KYTDlgDeclarativeDumpCmd", nullptr, "KYTDlgDeclarativeDump", object);
  } else if (checking) {
    KYTCreateExternalObject("KYTDialogBoxCheckerStarter", nullptr, "DialogBoxChecker", object);
  }
}

}  // namespace

bool TranslateKeyMessage(const MSG& message, unsigned long& symbol, unsigned long& modifiers) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  modifiers = (IsHeld(VK_MENU) ? kAltModifier : 0) | (IsHeld(VK_CONTROL) ? kCtrlModifier : 0) |
              (IsHeld(VK_SHIFT) ? kShiftModifier : 0);
  symbol = KeySymbolOf(message.wParam);
  return true;
}

bool IsAcceptedByAcceleratorFilter(const MSG& message) {
  const auto filter = l_KYTInteractiveApplication::sWin32AcceleratorFilter;
  unsigned long symbol = 0;
  unsigned long modifiers = 0;
  if (!filter || !TranslateKeyMessage(message, symbol, modifiers) || symbol == 0) return false;
  return filter(modifiers | symbol, message.hwnd) != 0;
}

bool DispatchKeyboardEarly(const MSG& message, l_KYTDlgDocument& document) {
  if (!document.GetAPIObject() || !l_KYTDlgDocument::GetKeyboardEarlyNotification()) return false;
  const l_KYTDialog::Hold hold(&document);
  const UINT kind = message.message;
  if (message.wParam == VK_MENU) {
    document.SetCurrentKeyboardCombination(IsKeyUp(kind) ? "AltRelease" : "AltPress");
    // The flag is not cleared for Alt: without a callback that sets it, it keeps the answer of the last key.
    document.Advise(l_KYTDlgDocument::GetKeyboardEarlyNotification());
    const bool consumed = document.GetKeyboardEventConsumedStatus();
    if (IsKeyUp(kind)) document.SetCurrentKeyboardCombination(KYTUnicodeString());
    return consumed;
  }
  if (IsKeyUp(kind)) {
    document.SetCurrentKeyboardCombination(KYTUnicodeString());
    return false;
  }
  unsigned long symbol = 0;
  unsigned long modifiers = 0;
  if (!TranslateKeyMessage(message, symbol, modifiers) || symbol == 0) return false;
  document.SetCurrentKeyboardCombination(l_KYTDialog::AcceleratorToString(modifiers | symbol));
  document.SetKeyboardEventConsumedStatus(false);
  document.Advise(l_KYTDlgDocument::GetKeyboardEarlyNotification());
  return document.GetKeyboardEventConsumedStatus();
}

std::optional<BOOL> TranslateForDocument(CFrameWnd& frame, l_KYTDlgDocument& document, MSG& message) {
  return Translation(frame, document, message).Run();
}

}  // namespace wexlorn
