/*
 * Keeps the state that the whole interactive application shares: its windows, command-line
 * arguments, context-help cursor, warning history and watched dialog box. The constructor
 * publishes the object in a global pointer and the destructor clears it, and static functions
 * reach the object through that pointer and cope with null. The first window in the list serves as
 * the main one, and so also starts context help and shows warnings that have no target of their
 * own.
 */
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

#include "wexlorn/application/l_KYTDlgDropSource.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"

#include <algorithm>
#include <string_view>

#include "application/Resources.h"
#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/introspection/WatcherMode.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/replay/KYTBubbleDebug.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr UINT kReparentWindowId = 0xDEADBEEF;
constexpr int kEasyWarningsKept = 12;
constexpr int kEasyWarningsShown = 6;

/// Splits at blanks outside double quotes. A pair of quotes makes a word even when it holds nothing.
KYTListValKYTUnicodeString SplitCommandLine(std::wstring_view line) {
  KYTListValKYTUnicodeString words;
  // Being optional, it tells no word at all from an empty one, so runs of blanks add nothing while
  // an empty pair of quotes adds an empty word.
  std::optional<std::wstring> word;
  bool quoted = false;
  for (const wchar_t c : line) {
    if (c == L' ' && !quoted) {
      if (word) words.Append(*word);
      word.reset();
      continue;
    }
    if (c == L'"') quoted = !quoted;
    // An opening quote does not start a word yet, but a closing one does if nothing stood between
    // them. Any other character has started one before it is appended. The line: a "b c" "" gives
    // three words: a, b c and an empty one.
    if (!word && (c != L'"' || !quoted)) word.emplace();
    if (c != L'"') word->push_back(c);
  }
  if (word) words.Append(*word);
  return words;
}

void ShowEasyWarning(l_KYTDialog& target, const KYTUnicodeString& text) {
  l_KYTDlgMfcLongHelp::ShowEasyWarningWindow(&target, &text);
}

}  // namespace

// Null before the application object is constructed and after it is destroyed, so users test it
// first.
l_KYTInteractiveApplication* The_l_KYTInteractiveApplication = nullptr;

KYTString l_KYTInteractiveApplication::ResourceFileName;
bool l_KYTInteractiveApplication::sAContextualMenuIsDisplayed = false;
bool l_KYTInteractiveApplication::sInDisplayBlocked = false;
bool l_KYTInteractiveApplication::sMessageBoxDisplayedOnWindows = false;
int l_KYTInteractiveApplication::fAutomaticContextualHelp = 0;
int l_KYTInteractiveApplication::m_bHelpOnContext = 0;
KYTInteractiveApplicationProtected::Win32AcceleratorFilter l_KYTInteractiveApplication::sWin32AcceleratorFilter =
    nullptr;
KYTInteractiveApplicationProtected::AcceleratorFilter l_KYTInteractiveApplication::sAcceleratorFilter = nullptr;

l_KYTInteractiveApplication::l_KYTInteractiveApplication(KYTCommand*, const KYTString& name,
                                                         KYTInteractiveApplication* application)
    : _object(application) {
  // Without either variable, the switch stays as the host left it.
  if (IsSwitchSet<"KYTDlgNoBusyCursor">()) m_BusyCursor = 0;
  // Read second, so it wins when both switches are set.
  if (IsSwitchSet<"KYTDlgBusyCursor">()) m_BusyCursor = 1;
  ResourceFileName = name;
  The_l_KYTInteractiveApplication = this;
  ReadLanguage();
}

l_KYTInteractiveApplication::~l_KYTInteractiveApplication() {
  // The pointer is cleared before the deletion, so code that runs during it finds null rather than
  // an object half destroyed.
  delete std::exchange(Static, nullptr);
  The_l_KYTInteractiveApplication = nullptr;
  KYTBubbleDebug::DeleteInstance();
}

KYTInteractiveApplication* l_KYTInteractiveApplication::GetApplication() {
  return The_l_KYTInteractiveApplication ? The_l_KYTInteractiveApplication->_object : nullptr;
}

void l_KYTInteractiveApplication::OnActivate(bool active) {
  const char* event = active ? KYTInteractiveApplication::ACTIVATION() : KYTInteractiveApplication::DEACTIVATION();
  _callbacks.DispatchCallbacks(event, nullptr, _object);
}

const KYTListValKYTUnicodeString& l_KYTInteractiveApplication::GetArgs() {
  // The list is built once and then kept. It holds at least the program name after that, so an
  // empty list means that it was not built yet.
  if (_arguments.Size() > 0) return _arguments;
  const KYTListValKYTUnicodeString words = SplitCommandLine(GetCommandLineW());
  _arguments.Append(_mfcApplication.GetExeName());
  // The list counts from 1, and its first word is the program as typed, which the name from the
  // application object replaces. So position 2 is the first real argument.
  for (int position = 2; position <= words.Size(); ++position) _arguments.Append(words[position]);

  for (const KYTUnicodeString& argument : _arguments) _narrowArguments.emplace_back(argument.Utf8());
  // The pointers are taken only after all strings are in place. Growing the vector moves its
  // strings, and the characters of a short one may move with it.
  for (std::string& argument : _narrowArguments) _argumentPointers.push_back(argument.data());
  // The closing null follows the C convention for argument arrays and is not part of the count
  // handed out.
  _argumentPointers.push_back(nullptr);
  return _arguments;
}

// The array and its strings stay the property of the application, so the caller must neither free
// them nor use them after it is gone. The call to the other overload comes first because it fills
// the array.
void l_KYTInteractiveApplication::GetArgs(int* count, char*** arguments) {
  if (!count || !arguments) return;
  *count = GetArgs().Size();
  *arguments = _argumentPointers.data();
}

std::vector<WeakLetter<l_KYTDlgWindow>> l_KYTInteractiveApplication::SnapshotWindows() const {
  // A copy, so a caller can go through it while windows are added or removed, and each entry is a
  // weak reference to be tested before use.
  return {_windows.begin(), _windows.end()};
}

KYTDlgWindow* l_KYTInteractiveApplication::GetMainWindow() const {
  return _windows.empty() ? nullptr : static_cast<KYTDlgWindow*>(_windows.front()->GetAPIObject());
}

CWnd* l_KYTInteractiveApplication::GetMainCWnd() const {
  // The first window may be listed before its native window exists, hence the test of its handle.
  return !_windows.empty() && _windows.front()->GetHwnd() ? _windows.front()->GetCWnd()->GetParentOwner() : nullptr;
}

void l_KYTInteractiveApplication::AddDialogToManage(l_KYTDialog* dialog) {
  // Entries that have become null are dropped at every call, even one with a null dialog. A dialog
  // already in the list is not added twice.
  std::erase(_dialogsToManage, nullptr);
  if (dialog && std::ranges::count(_dialogsToManage, dialog, &WeakLetter<>::Get) == 0)
    _dialogsToManage.emplace_back(dialog);
}

void l_KYTInteractiveApplication::AddWindow(l_KYTDlgWindow* window) {
  _windows.push_back(window);
}

void l_KYTInteractiveApplication::RemoveWindow(l_KYTDlgWindow* window) {
  std::erase(_windows, window);
}

CWnd* l_KYTInteractiveApplication::GetReparentCWnd() {
  // Made at the first request and kept by the application, so callers must not delete it. It is
  // created without the visible style and does not appear.
  if (!_reparentWindow) {
    _reparentWindow = std::make_unique<CWnd>();
    _reparentWindow->Create(nullptr, L"ReparentWindow", WS_CHILD, CRect(0, 0, 1, 1),
                            CWnd::FromHandle(GetDesktopWindow()), kReparentWindowId);
  }
  return _reparentWindow.get();
}

void l_KYTInteractiveApplication::AddDestroyObject(l_KYTDialog* letter) {
  if (!letter) return;
  _queues.AddDestroyed(*letter);
  // The object is about to be destroyed, so a drag under way must not go on using it as its source
  // or target.
  if (_drag.currentSource == letter) _drag.currentSource = nullptr;
  if (_drag.target == letter) _drag.target = nullptr;
}

void l_KYTInteractiveApplication::AddObjectToBeZombified(l_KYTDialog* letter) {
  if (letter) _queues.AddZombie(*letter);
}

void l_KYTInteractiveApplication::SetDialogBitmapName(int kind, const KYTString& name) {
  constexpr int kLastLogoKind = 3;
  constexpr int kFirstBottomKind = 6;
  constexpr int kLastBottomKind = 7;
  // Kinds 0 to 3 set the logo, 6 and 7 set the bottom of dialog boxes, and others such as 5 change
  // nothing.
  if (kind >= 0 && kind <= kLastLogoKind) SetApplicationLogo(name);
  if (kind >= kFirstBottomKind && kind <= kLastBottomKind) SetDialogBoxBottom(name);
}

HCURSOR l_KYTInteractiveApplication::sContextHelpCursor = nullptr;

void l_KYTInteractiveApplication::LoadContextHelpCursor() {
  static const char kAnchor = 0;
  HMODULE library = nullptr;
  // The address of a static variable leads to the module that contains this code, which may be a
  // DLL rather than the program, and the cursor is loaded from there. The reference count is left
  // unchanged, so there is no handle to release.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&kAnchor), &library);
  sContextHelpCursor = LoadCursorW(library, MAKEINTRESOURCEW(WEXLORN_CONTEXT_HELP_CURSOR));
}

void l_KYTInteractiveApplication::QueryHelpOnContext(l_KYTDlgWindow*) {
  if (l_KYTDialog::IsCapture()) return PrintError("Help On Context is not available for Record\n");
  // The test of the kind must come before the cast below, which does no check of its own.
  if (l_KYTDialog::IsReplay() || _windows.empty() || !_windows.front()->IsAKindOf(Kind::Document)) return;
  static_cast<l_KYTDlgDocument*>(_windows.front())->InitiateSensitiveHelp();
  // Before the start-up there is no cursor to show, and the user's stays.
  if (sContextHelpCursor) SetCursor(sContextHelpCursor);
}

void l_KYTInteractiveApplication::SetEasyWarningButtons(unsigned long sensitivity) {
  for (const l_KYTDlgWindow* window : _windows) {
    // Reaches the direct children of every listed window, not the objects nested deeper.
    for (l_KYTDialog* child : window->GetChildren()) child->SetEasyWarningButtonSensitivity(sensitivity);
  }
}

void l_KYTInteractiveApplication::SetEasyWarning(l_KYTDialog* target, const KYTUnicodeString& text,
                                                 const KYTUnicodeString&) {
  // Without a target the first window stands in, so there must be one. Otherwise the warning is
  // neither shown nor recorded.
  if (!target && _windows.empty()) return;
  ShowEasyWarning(target ? *target : *_windows.front(), text);
  SetEasyWarningButtons(KYTDlgEnable);
  _easyWarnings.Append(text);
  // Remembers whether the text was already in the history, since then no entry was gained and
  // RemoveLastEasyWarning has nothing to take out.
  _lastWarningRepeated = _easyWarnings.RemoveDuplicates() > 0;
  // At most one entry is gained per call, so removing one is enough: a thirteenth text pushes out
  // the one at position 1.
  if (_easyWarnings.Size() > kEasyWarningsKept) _easyWarnings.RemovePosition(1);
}

void l_KYTInteractiveApplication::RemoveLastEasyWarning() {
  if (_lastWarningRepeated) return;
  if (_easyWarnings.Size() > 0) _easyWarnings.RemovePosition(_easyWarnings.Size());
  // The buttons that SetEasyWarning enabled are disabled again once no warning is left.
  if (_easyWarnings.Size() == 0) SetEasyWarningButtons(KYTDlgDisable);
}

void l_KYTInteractiveApplication::DisplayEasyWarningHistory() {
  KYTUnicodeString history;
  const int newest = _easyWarnings.Size();
  // Goes from the newest backwards. With 8 warnings it takes positions 8 down to 3; with 4 the
  // limit is 0 and all of them are shown.
  for (int position = newest; position > std::max(newest - kEasyWarningsShown, 0); --position) {
    if (position != newest) history += "\n\n";
    history += _easyWarnings[position];
  }
  if (!history.IsEmpty() && !_windows.empty()) ShowEasyWarning(*_windows.front(), history);
}

const KYTListValKYTUnicodeString& GetLastEasyWarningMessages() {
  const l_KYTInteractiveApplication* letter = The_l_KYTInteractiveApplication;
  // Without an application the caller still gets a valid reference, to an empty list.
  return letter ? letter->GetLastEasyWarningMessages() : Empty<KYTListValKYTUnicodeString>();
}

// The dialog box that is watched already goes on being watched: its monitor is started only if it was not.
void l_KYTInteractiveApplication::SetCurrentDlgDialog(l_KYTDlgDialog* dialog) {
  l_KYTDlgDialog* previous = _currentDialog;
  // The former dialog box stops being watched before the new one starts, and a null dialog just
  // ends the watching.
  if (previous && previous != dialog) previous->StopMonitor();
  _currentDialog = dialog;
  if (dialog) dialog->StartMonitor();
}
