#include "wexlorn/windows/l_KYTDlgNotify.h"

#include <array>
#include <utility>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/commands/ApplicationState.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/ErrorLog.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/graphics/StandardTexts.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/RecordReport.h"

using namespace wexlorn;

namespace {

constexpr int kDefaultReplayTimer = 500;
constexpr int kNestedDisplayCode = 2;
constexpr int kNoResponseCode = 1;

/// True while a replayed blocking display waits for its answer.
bool inReplayLoop = false;

struct ButtonSet {
  KYTULONG64 bit;
  UINT type;
  /// The answers of the buttons, in the order in which a record numbers them.
  std::array<int, 3> answers;
};

using enum l_KYTDlgNotify::Answer;

constexpr std::array<ButtonSet, 6> kButtonSets = {{
    {KYTDlgNfyOK, MB_OK, {OK, None, None}},
    {KYTDlgNfyOKCancel, MB_OKCANCEL, {OK, Cancel, None}},
    {KYTDlgNfyRetryCancel, MB_RETRYCANCEL, {Retry, Cancel, None}},
    {KYTDlgNfyYesNo, MB_YESNO, {Yes, No, None}},
    {KYTDlgNfyYesNoCancel, MB_YESNOCANCEL, {Yes, No, Cancel}},
    {KYTDlgNfyAbortRetryIgnore, MB_ABORTRETRYIGNORE, {Abort, Retry, Ignore}},
}};

struct IconKind {
  KYTULONG64 bit;
  UINT type;
  KYTPopUpKind logKind;
};

constexpr std::array<IconKind, 4> kIcons = {{
    {KYTDlgNfyQuestion, MB_ICONQUESTION, KYTPopUpQuestion},
    {KYTDlgNfyInformation, MB_ICONINFORMATION, KYTPopUpInformation},
    {KYTDlgNfyWarning, MB_ICONEXCLAMATION, KYTPopUpWarning},
    {KYTDlgNfyError, MB_ICONHAND, KYTPopUpStop},
}};

/// The one bit of `bits` that `style` has, or `fallback` when it has none or several.
KYTULONG64 SingleBit(KYTULONG64 style, KYTULONG64 bits, KYTULONG64 fallback) {
  const KYTULONG64 given = style & bits;
  return given != 0 && (given & (given - 1)) == 0 ? given : fallback;
}

const ButtonSet& ButtonSetOf(KYTULONG64 style) {
  for (const ButtonSet& set : kButtonSets) {
    if (style & set.bit) return set;
  }
  return kButtonSets.front();
}

const IconKind& IconOf(KYTULONG64 style) {
  for (const IconKind& icon : kIcons) {
    if (style & icon.bit) return icon;
  }
  return kIcons[1];
}

int AnswerOfSystem(int system) {
  switch (system) {
    case IDOK: return OK;
    case IDCANCEL: return Cancel;
    case IDYES: return Yes;
    case IDNO: return No;
    case IDRETRY: return Retry;
    case IDABORT: return Abort;
    case IDIGNORE: return Ignore;
    default: return None;
  }
}

UINT DefaultButtonType(int button) {
  switch (button) {
    case 2: return MB_DEFBUTTON2;
    case 3: return MB_DEFBUTTON3;
    case 4: return MB_DEFBUTTON4;
    default: return 0;
  }
}

int ReplayTimer() {
  static const int timer = [] {
    const std::optional<int> value = SwitchNumber<"KYTRECORDREPLAYTIMER">();
    return value && *value >= 1 ? *value : kDefaultReplayTimer;
  }();
  return timer;
}

// Under Wine MessageBoxTimeoutW ignores its time-out and blocks, so a replayed box is closed by a timer of our own,
// which runs inside the box's loop.
class TimedBox {
 public:
  static int Show(HWND owner, const KYTUnicodeString& text, const KYTUnicodeString& title, UINT type, LANGID language) {
    sTitle = title;
    const UINT_PTR timer = SetTimer(nullptr, 0, ReplayTimer(), Close);
    const int answer = MessageBoxExW(owner, text.c_str(), title.c_str(), type, language);
    KillTimer(nullptr, timer);
    return answer;
  }

 private:
  static BOOL CALLBACK CloseIfBox(HWND window, LPARAM) {
    constexpr int kClassLength = 16;
    std::array<wchar_t, kClassLength> name{};
    GetClassNameW(window, name.data(), kClassLength);
    if (std::wstring_view(name.data()) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    if (CWnd::FromHandle(window)->GetWindowText() != sTitle.c_str()) return TRUE;
    EndDialog(window, 0);
    return FALSE;
  }

  static void CALLBACK Close(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EnumThreadWindows(GetCurrentThreadId(), CloseIfBox, 0);
  }

  static inline KYTUnicodeString sTitle;
};

/// While the user leaves a box unanswered, the host's disconnection settings may end the session: the time-out then
/// runs inside the box's loop.
class InactivityTimeout {
 public:
  InactivityTimeout() {
    if (!SwitchMatches<"KYTDLGTRIGGERSESSIONTIMEOUTINLOCALMESSAGELOOPS">("1")) return;
    const KYTDisconnectionSettings settings = KYTGetDisconnectionSettings();
    constexpr UINT kMilliseconds = 1000;
    if (settings.active && settings.inactivityDuration > 0) {
      _timer = SetTimer(nullptr, 0, static_cast<UINT>(settings.inactivityDuration) * kMilliseconds, Expire);
    }
  }
  ~InactivityTimeout() {
    if (_timer) KillTimer(nullptr, _timer);
  }
  InactivityTimeout(const InactivityTimeout&) = delete;
  InactivityTimeout& operator=(const InactivityTimeout&) = delete;

 private:
  static void CALLBACK Expire(HWND, UINT, UINT_PTR, DWORD) {
    Print("\r\n\r\nSession has been killed after inactivity, as explicitely requested\r\n\r\n");
    KYTTerminate();
  }

  UINT_PTR _timer = 0;
};

}  // namespace

l_KYTDlgNotify::l_KYTDlgNotify(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgWindow(father, name, object, style, Kind::Notify) {
  commonInit(style);
}

l_KYTDlgNotify::l_KYTDlgNotify(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                               KYTULONG64 style)
    : l_KYTDlgWindow(application, name, object, style, Kind::Notify) {
  commonInit(style);
  // An easy warning has no window, and stays out of the application's list.
  if (style & KYTDlgNfyEasyWarning) application->RemoveWindow(this);
}

l_KYTDlgNotify::~l_KYTDlgNotify() = default;

void l_KYTDlgNotify::commonInit(KYTULONG64 style) {
  if (style & KYTDlgNfyEasyWarning) {
    l_KYTDialog::SetStyle(style & (KYTDlgNfyEasyWarning | KYTDlgNfyOKCancel));
    return;
  }
  _customTitles = (style & kButtonBits) == 0;
  const KYTULONG64 icon = SingleBit(style, kIconBits, KYTDlgNfyInformation);
  const KYTULONG64 buttons = SingleBit(style, kButtonBits, KYTDlgNfyOK);
  ReplaceStyle(kIconBits | kButtonBits | kVisibilityBits | KYTDlgWndModal,
               icon | buttons | KYTDlgHide | (style & KYTDlgWndModal));
  SetUpdateStateFlag(Change::Text | (_customTitles ? Change::ButtonTitles : 0));
  ClearUpdateStateFlag(Change::Size);
}

void l_KYTDlgNotify::loadResources() {
  if (HasResource(Resource::Loaded)) return;
  if (_customTitles) {
    _okTitle = "OK";
    _cancelTitle = "Cancel";
    _helpTitle = "Help";
    LoadText("BOK", _okTitle, Resource::ButtonTitle);
    LoadText("BCancel", _cancelTitle, Resource::ButtonTitle);
    LoadText("BHelp", _helpTitle, Resource::ButtonTitle);
  }
  _text = " ";
  LoadText("Text", _text, Resource::MessageText);
  l_KYTDlgWindow::loadResources();
}

void l_KYTDlgNotify::BuildWindow() {
  if (!IsBuilt() && !GetKeepQuiet()) {
    EnsureResources();
    SetBuilt(true);
  }
  update(0);
}

void l_KYTDlgNotify::SetText(const KYTUnicodeString& text) {
  if (IsIgnored("KYTDlgNotify", "SetText", Resource::MessageText)) return;
  _text = text;
  RequestChange(Change::Text);
}

KYTUnicodeString& l_KYTDlgNotify::GetText() {
  EnsureResources();
  return _text;
}

void l_KYTDlgNotify::SetButtonTitle(KYTUnicodeString& field, const char* setter, const KYTUnicodeString& title) {
  if (!_customTitles || IsIgnored("KYTDlgNotify", setter, Resource::ButtonTitle)) return;
  field = title;
  RequestChange(Change::ButtonTitles);
}

KYTUnicodeString& l_KYTDlgNotify::ButtonTitle(KYTUnicodeString& field) {
  if (_customTitles) EnsureResources();
  return field;
}

void l_KYTDlgNotify::SetDefaultButton(int button) {
  if (button > 0) _defaultButton = button;
}

KYTNotification* l_KYTDlgNotify::NotificationOf(int answer) {
  switch (answer) {
    case OK: return GetNfyOKNotification();
    case Cancel: return GetNfyCancelNotification();
    case Yes: return GetNfyYesNotification();
    case No: return GetNfyNoNotification();
    case Retry: return GetNfyRetryNotification();
    case Abort: return GetNfyAbortNotification();
    case Ignore: return GetNfyIgnoreNotification();
    default: return nullptr;
  }
}

int l_KYTDlgNotify::IndexOf(int answer) const {
  if (_customTitles) return answer;
  const std::array<int, 3>& answers = ButtonSetOf(GetStyle()).answers;
  for (std::size_t place = 0; place < answers.size(); ++place) {
    if (answers[place] == answer && answer != None) return static_cast<int>(place) + 1;
  }
  // Anything else counts as the last button.
  return answers[2] != None ? 3 : (answers[1] != None ? 2 : 1);
}

int l_KYTDlgNotify::AnswerOf(int index) const {
  if (_customTitles) return index;
  const std::array<int, 3>& answers = ButtonSetOf(GetStyle()).answers;
  // A set of three buttons takes any other number as its last.
  if (answers[2] != None) return index >= 1 && index <= 2 ? answers[index - 1] : answers[2];
  return index >= 1 && index <= 2 ? answers[index - 1] : None;
}

void l_KYTDlgNotify::HideCurrentEasyWarningMessage() {
  l_KYTDlgMfcLongHelp::HideLongHelpUnlessOwnedBy(nullptr);
  if (GetApplication()) GetApplication()->RemoveLastEasyWarning();
}

KYTUnicodeString l_KYTDlgNotify::Description(const char* firstLine) const {
  KYTUnicodeString text = KYTUnicodeString(firstLine) + "\n";
  text += KYTUnicodeString("  Object Type: KYTDlgNotify\n");
  text += KYTUnicodeString("  Object Name: ") + KYTUnicodeString(GetName()) + "\n";
  text += KYTUnicodeString("  Title: ") + _title + "\n";
  text += KYTUnicodeString("  Message: ") + _text + "\n";
  return text;
}

int l_KYTDlgNotify::ShowEasyWarning(const KYTUnicodeString& text, const KYTUnicodeString& title) {
  ClearUpdateStateFlag(Change::BuildWindow);
  _rememberedCursor = {-1, -1};
  if (HasStyle(KYTDlgNfyOKCancel) && !IsReplay()) GetCursorPos(&_rememberedCursor);
  // The warning then opens where the cursor is; any other, in the corner of its window.
  l_KYTDlgMfcLongHelp::sEasyWarningPosition = _rememberedCursor;
  // Over its document window, else over its father. A box under the application is its own main window, without a
  // window of its own: its warning goes over the application's main window.
  l_KYTDialog* target = GetDocumentWindow();
  GetApplication()->SetEasyWarning(target ? target : GetParent(), text, title);
  KYTDlgR5MWatcherObject::DisplayNonBlocking(this, text);
  return OK;
}

int l_KYTDlgNotify::DisplayBlocked(const KYTUnicodeString& text, const KYTUnicodeString& title, bool light) {
  // A callback may delete the box while it is up: the guard keeps the letter until this returns.
  const BlockingDisplay display(*this);
  // The catalog's texts come first, so that the ones given here are not replaced afterwards.
  EnsureResources();
  if (HasStyle(KYTDlgNfyOK) && KYTApplicationStartMode() != 0) {
    Print("-----------------> KYTDlgNfyOK && KYTApplicationStartMode <----------------\n\r");
    return OK;
  }
  if (HasStyle(KYTDlgNfyEasyWarning) && GetApplication()) return ShowEasyWarning(text, title);
  if (GetApplication())
    GetApplication()->PublishEvent(KYTInteractiveApplicationProtected::DLGNOTIFYDISPLAYBLOCKEDENTER());

  _text = text;
  _title = title;
  ReplaceStyle(kVisibilityBits, KYTDlgShow);
  ClearUpdateStateFlag(Change::BuildWindow);
  const bool wasInDisplayBlocked = l_KYTInteractiveApplication::IsInDisplayBlocked();
  l_KYTInteractiveApplication::SetInDisplayBlocked(true);
  _inBlockingDisplay = true;
  const bool wasDisplayBlocked = IsDisplayBlocked();
  SetDisplayBlocked(true);

  int answer = None;
  if (GetAPIObject() && IsCapture()) {
    if (!l_KYTInteractiveApplication::IsBeginApplicationFinished) {
      Print("\r\n\r\nWarning: KYTDlgNotify::DisplayBlocked is being called from BeginApplication\r\n");
      Print(
          "         This interaction can't be saved in Record and a default value will be returned at "
          "replay\r\n\r\n\r\n");
    }
    answer = ShowMessageBox(light);
    _answerIndex = IndexOf(answer);
    DisplayBlockedStatus(1);
    if (KYTDialog* object = GetAPIObject(); object && KYTRecord::GetMain()) {
      KYTRecord::GetMain()->SaveState(object, NotificationOf(answer));
    }
    DisplayBlockedStatus(0);
  } else if (!GetAPIObject() || !IsReplay()) {
    answer = ShowMessageBox(light);
  } else {
    answer = ReplayBlocked(light, wasInDisplayBlocked);
  }

  l_KYTInteractiveApplication::SetInDisplayBlocked(wasInDisplayBlocked);
  _inBlockingDisplay = false;
  SetDisplayBlocked(wasDisplayBlocked);
  ReplaceStyle(kVisibilityBits, KYTDlgHide);
  // What the host does with the answer runs under the busy cursor, as after any notification.
  if (GetApplication()) GetApplication()->SetBusyCursor();
  return answer;
}

int l_KYTDlgNotify::ReplayBlocked(bool light, bool nested) {
  _answerIndex = 0;
  ShowMessageBox(light);
  const bool wasInLoop = std::exchange(inReplayLoop, true);
  SetDisplayBlockedMessage(Description("  DisplayBlocked was called for the following object."));
  TraceRecord(1, "/REPLAY/ KYTDlgNotify::DisplayBlocked         Before loop Windows\n%s\n",
              GetDisplayBlockedMessage().ConvertToChar());
  if (nested) {
    ReportReplayFailure("KYTDlgNotify::DisplayBlocked called under DisplayBlocked.",
                        "Abnormal situation. Please check nesting DisplayBlocked.", kNestedDisplayCode);
  }

  if (l_KYTInteractiveApplication::IsBeginApplicationFinished) {
    const int passes = PumpForReplayedAnswer([this] { return _answerIndex == 0 && !GetKeepQuiet(); });
    if (passes > 1) {
      Print(
          "/REPLAY/ RestoreState WARNING : KYTDlgNotify::DisplayBlocked. More than one notification read from record "
          "file count=%d\n",
          passes);
    }
    TraceRecord(1, "/REPLAY/ KYTDlgNotify::DisplayBlocked         After loop Windows\n");
    // A box that is asked to go away lives on until its display returns, and the request is what ends the wait.
    if (GetKeepQuiet()) {
      ReportReplayFailure("KYTDlgNotify::DisplayBlocked No appropriate response retrieved", "", kNoResponseCode);
    }
  } else {
    Print("\r\n\r\nWarning: KYTDlgNotify::DisplayBlocked is being called from BeginApplication\r\n");
    Print("         This interaction was not saved in Record and a default value is going to be returned\r\n\r\n\r\n");
  }
  inReplayLoop = wasInLoop;
  ReplayRestart();
  return AnswerOf(_answerIndex);
}

HWND l_KYTDlgNotify::ChooseBoxOwner() const {
  if (const l_KYTDlgWindow* window = GetParent() ? GetParent()->GetWindowFather() : nullptr) {
    if (const HWND frame = window->GetFrameHwnd()) return GetAncestor(frame, GA_ROOT);
  }
  if (const CWnd* main = AfxGetMainWnd(); CWnd::HandleOf(main)) return main->GetSafeHwnd();
  return GetDesktopWindow();
}

int l_KYTDlgNotify::ShowMessageBox(bool light) {
  if (IsReplay()) {
    // No automated run is listed as one for which no box is shown.
    if (IsSwitchSet<"KYTDlgHideMessageBoxInReplay">()) return None;
  }
  l_KYTInteractiveApplication* application = GetApplication();
  if (!light && application) application->PublishEvent(KYTInteractiveApplication::DLGNOTIFYENTER());

  const IconKind& icon = IconOf(GetStyle());
  UINT type = icon.type | ButtonSetOf(GetStyle()).type | DefaultButtonType(_defaultButton);
  if (!light && application) {
    const std::uint64_t setAside = GetUpdateState();
    ResetUpdateState();
    application->ExplicitCleanUp();
    SetUpdateStateFlag(setAside);
  }
  KYTSysErrLogExPopUpWarning(_text, icon.logKind);
  if (!light) ModalManagement(true);
  if (DestroySplashScreenWindow()) type |= MB_SETFOREGROUND;

  const HWND owner = ChooseBoxOwner();
  int answer = None;
  if (owner) {
    l_KYTInteractiveApplication::SetMessageBoxDisplayedOnWindows(true);
    static const LANGID language = GetUILanguageId();
    if (IsReplay()) {
      TimedBox::Show(owner, _text, _title, type, language);
    } else if (const int watched = KYTDlgR5MWatcherObject::DisplayBlocked(this);
               watched != KYTDlgR5MWatcherObject::kNotHandled) {
      // The watcher chooses among the box's own answers, not among the system's.
      answer = watched;
    } else {
      const InactivityTimeout timeout;
      answer = AnswerOfSystem(MessageBoxExW(owner, _text.c_str(), _title.c_str(), type, language));
    }
    l_KYTInteractiveApplication::SetMessageBoxDisplayedOnWindows(false);
  }
  if (!light) ModalManagement(false);
  return answer;
}

void l_KYTDlgNotify::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  if (CheckUpdateStateFlag(Change::BuildWindow)) ShowNonBlocking();
  // The box is the system's and holds no window of ours. A widget under it that is not built yet stays so until it
  // moves under a window that can hold it, which builds it as if new; one that is built keeps its window parked.
  ClearUpdateStateFlag(Change::Text | Change::ButtonTitles | Change::Children);
  // A show that waits for a later update keeps its bit through the base's update.
  const std::uint64_t waiting = GetUpdateState() & Change::BuildWindow;
  l_KYTDlgWindow::update(forced & ~Change::Children);
  SetUpdateStateFlag(waiting);
}

void l_KYTDlgNotify::ShowNonBlocking() {
  if (_showRequested > 0) {
    // The box comes up at the update after the one that follows the request.
    --_showRequested;
    registerDifferUpdate();
    return;
  }
  ClearUpdateStateFlag(Change::BuildWindow);
  if (!IsShown()) return;
  const BlockingDisplay display(*this);
  if (!IsReplay()) {
    const int answer = ShowMessageBox(false);
    if (KYTNotification* notification = NotificationOf(answer); notification && !GetKeepQuiet()) {
      _answerIndex = IndexOf(answer);
      Advise(notification);
    }
  } else if (IsRecordTraced(1)) {
    ShowMessageBox(false);
    Print("/REPLAY KYTDlgNotify::update\n%s",
          Description("  The following object is displayed by the application but is not physically visible.")
              .ConvertToChar());
  }
}
