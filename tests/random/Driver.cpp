#include "tests/random/Driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <typeinfo>

#include <commctrl.h>

#include "platform/wnd/CMFCTabCtrl.h"
#include "platform/wnd/CWnd.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "tests/support/SystemFaults.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/introspection/StyleBits.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgSplitter.h"

namespace wexlorn::test::random {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

/// A batch that takes longer than this has hung.
constexpr auto kBatchLimit = 60s;
/// An operation that takes longer than this is taken to sit in a modal loop, which Escape then ends.
constexpr ULONGLONG kModalPatienceMs = 500;
constexpr UINT kEscapeIntervalMs = 100;
/// An operation stalled this long sits in a loop that the timer does not reach.
constexpr ULONGLONG kSilentLoopPatienceMs = 3000;
/// Reactions inside callbacks may set off further callbacks, up to this depth.
constexpr int kMaxReactionDepth = 2;
/// The share of the widgets made that are shown at once, with their fathers.
constexpr double kShownAtOnce = 0.5;
/// A class whose fathers are all missing gets them made, from the top down, up to this many.
constexpr int kMaxFatherSteps = 4;
/// How long a gesture waits for what it opens: a bubble after the hover time, an editor after the double-click time.
constexpr std::chrono::milliseconds kGesturePatience = 2s;

// The log of the last operations lives outside the heap, so that a crashing process can still print it.
constexpr std::size_t kLogLines = 24;
constexpr std::size_t kLogLineLength = 200;
std::array<std::array<char, kLogLineLength>, kLogLines> logLines{};
std::size_t logNext = 0;
std::uint64_t logSeed = 0;
long long logOperation = 0;

// What the system refused, for the same report. The names are the hooks' own, and outlive the process's end.
std::atomic<long> refusedCalls{0};
std::atomic<const char*> lastRefused{nullptr};

void NoteRefusal(const char* function) {
  ++refusedCalls;
  lastRefused = function;
}

std::atomic<ULONGLONG> operationStartedAt{0};
/// How long an operation runs before it is taken to sit in a modal loop.
std::atomic<ULONGLONG> modalPatienceMs{kModalPatienceMs};
int reactionDepth = 0;

/// A gesture that waits for what it opens sits in no modal loop: the Escape that ends one would take down what it waits
/// for. A loop that opens meanwhile still ends, later.
class GestureWait {
 public:
  GestureWait() {
    operationStartedAt = GetTickCount64();
    modalPatienceMs = kModalPatienceMs + static_cast<ULONGLONG>(kGesturePatience.count());
  }
  ~GestureWait() { modalPatienceMs = kModalPatienceMs; }
  GestureWait(const GestureWait&) = delete;
  GestureWait& operator=(const GestureWait&) = delete;
};

void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void SendMouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    constexpr LONG kAbsoluteRange = 0x10000;
    const auto absolute = [](LONG pixel, int size) { return (pixel * kAbsoluteRange + size - 1) / size; };
    input.mi.dx = absolute(at.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = absolute(at.y, GetSystemMetrics(SM_CYSCREEN));
  }
  SendInput(1, &input, sizeof input);
}

// A loop may have missed a release, or the key state may not show the press yet: a release too many of the left or
// middle button does no harm. One of the right button does: it is a right click on the window under the cursor, which
// may open the very menu that Escape is to end, so it is released only while it is down.
void ReleaseButtons() {
  for (const DWORD up : {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_MIDDLEUP}) SendMouse(up);
  if (GetAsyncKeyState(VK_RBUTTON) < 0) SendMouse(MOUSEEVENTF_RIGHTUP);
}

// A press on a caption or a border starts the system's own move loop, which waits for the rest of the gesture; so
// the whole drag is queued before anything is handled.
void QueueDrag(POINT from, POINT to) {
  constexpr int kHops = 4;
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  for (int hop = 1; hop <= kHops; ++hop) {
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
              {from.x + (to.x - from.x) * hop / kHops, from.y + (to.y - from.y) * hop / kHops});
  }
  SendMouse(MOUSEEVENTF_LEFTUP);
}

/// Whether the user can reach a point of the screen.
bool IsReachable(POINT point) {
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return PtInRect(&screen, point);
}

/// Whether a top-level window of class T is shown.
template <class T>
bool IsUp() {
  bool up = false;
  const auto each = [](HWND window, LPARAM found) {
    if (IsWindowVisible(window) && CWnd::FromHandleAs<T>(window)) *reinterpret_cast<bool*>(found) = true;
    return TRUE;
  };
  EnumThreadWindows(GetCurrentThreadId(), each, reinterpret_cast<LPARAM>(&up));
  return up;
}

/// Chooses the first entry of a menu once it is open: the menu's loop runs the timer, and takes the keys.
void CALLBACK ChooseFirstEntry(HWND, UINT, UINT_PTR timer, DWORD) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetCurrentThreadId(), &thread) || !(thread.flags & GUI_INMENUMODE)) return;
  KillTimer(nullptr, timer);
  for (const WORD key : {VK_DOWN, VK_RETURN}) {
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
  }
}

// Menus, drags and tracking loops block the operation that opened them; a user would press Escape. The timer runs in
// whatever loop is pumping.
BOOL CALLBACK CancelBox(HWND window, LPARAM) {
  std::array<wchar_t, 16> name{};
  GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  if (IsWindowVisible(window) && std::wstring_view(name.data()) == L"#32770") {
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}

void CALLBACK EndModalLoops(HWND, UINT, UINT_PTR, DWORD) {
  const ULONGLONG started = operationStartedAt;
  if (!started || GetTickCount64() - started < modalPatienceMs) return;
  operationStartedAt = GetTickCount64();
  EndMenu();
  // Keys go to the foreground thread, which may not be ours once the active window has gone in the middle of a drag;
  // the system's move and size loops take an Escape that is posted to them.
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMOVESIZE) && thread.hwndMoveSize) {
    PostMessageW(thread.hwndMoveSize, WM_KEYDOWN, VK_ESCAPE, 0);
  }
  // The system's boxes, such as the file box, may not have the focus that Escape goes to.
  EnumThreadWindows(GetCurrentThreadId(), CancelBox, 0);
  ReleaseButtons();
  SendKey(VK_ESCAPE, 0);
  SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
}

/// Some of the system's loops dispatch no timer, such as its wait for a drag to begin on a minimized window's icon; a
/// thread of the driver then gives the input that ends them, and cancels what holds the mouse or moves a window.
class Watchdog {
 public:
  explicit Watchdog(DWORD uiThread) : _uiThread(uiThread), _thread([this] { Watch(); }) {}
  ~Watchdog() {
    _running = false;
    _thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void Watch() {
    while (_running) {
      Sleep(kEscapeIntervalMs);
      const ULONGLONG started = operationStartedAt;
      if (!started || GetTickCount64() - started < kSilentLoopPatienceMs) continue;
      GUITHREADINFO thread{};
      thread.cbSize = sizeof thread;
      if (GetGUIThreadInfo(_uiThread, &thread)) {
        if (thread.hwndMoveSize) PostMessageW(thread.hwndMoveSize, WM_KEYDOWN, VK_ESCAPE, 0);
        if (thread.hwndCapture) PostMessageW(thread.hwndCapture, WM_CANCELMODE, 0, 0);
      }
      ReleaseButtons();
      SendKey(VK_ESCAPE, 0);
      SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
      Sleep(kSilentLoopPatienceMs);
    }
  }

  DWORD _uiThread;
  std::atomic<bool> _running{true};
  std::thread _thread;
};

std::string LogText() {
  std::ostringstream text;
  text << "random driver: seed " << logSeed << ", operation " << logOperation
       << " (replay with WEXLORN_RANDOM_SEED=" << logSeed << " WEXLORN_RANDOM_OPERATIONS=" << logOperation
       << "); the last operations:\n";
  for (std::size_t line = 0; line < kLogLines; ++line) {
    const auto& entry = logLines[(logNext + line) % kLogLines];
    if (entry[0]) text << "  " << entry.data() << '\n';
  }
  if (const char* last = lastRefused.load()) {
    text << "with WEXLORN_FAIL_SYSTEM_CALLS=" << faults::AskedRate() << ", the system refused " << refusedCalls.load()
         << " calls, the last one " << last << '\n';
  }
  return text.str();
}

}  // namespace

/// Roles whose widgets are native windows of their own once shown.
bool HasNativeWindow(Role role) {
  using enum Role;
  const auto among = [role](std::initializer_list<Role> roles) { return std::ranges::count(roles, role) > 0; };
  return among({Box, TabContainer, IconBox, Button, Control, ToolBar, StatusBar, TabPage});
}

bool Takes(const KYTDialog& father, Role role, Role child) {
  if (!Accepts(role, child)) return false;
  // A container shows one child, and a split frame two.
  constexpr int kPanes = 2;
  if (dynamic_cast<const KYTDlgContainer*>(&father)) return father.GetChildCount() == 0;
  if (dynamic_cast<const KYTDlgSplitter*>(&father)) return father.GetChildCount() < kPanes;
  return true;
}

bool IsTopLevel(Role role) {
  return role == Role::Window || role == Role::MessageBox || role == Role::Document || role == Role::MDIDocument;
}

bool Accepts(Role father, Role child) {
  using enum Role;
  const auto among = [child](std::initializer_list<Role> roles) { return std::ranges::count(roles, child) > 0; };
  switch (father) {
    case Application: return among({Window, MessageBox, Document, MDIDocument});
    case MessageBox: return false;
    case Window: return among({Box, TabContainer, IconBox, Button, Control, MenuBar, Menu, ToolBar});
    case Document: return among({Box, TabContainer, IconBox, Button, Control, MenuBar, Menu, ToolBar, StatusBar});
    case MDIDocument: return among({MenuBar, Menu, ToolBar, StatusBar, MDIChild});
    case MDIChild:
    case Box:
    case TabPage: return among({Box, TabContainer, IconBox, Button, Control, Menu});
    case TabContainer: return child == TabPage;
    case IconBox: return child == Button;
    case ToolBar: return among({Button, Control, IconBox});
    case StatusBar: return among({Button, Control});
    case MenuBar: return child == Menu;
    case Menu: return among({Menu, MenuItem});
    case Button:
    case Control: return child == Menu;
    case MenuItem: return false;
  }
  return false;
}

std::span<const Class> Classes() {
  static const std::vector<Class> classes = [] {
    std::vector<Class> all;
    AddWindowClasses(all);
    AddLayoutClasses(all);
    AddControlClasses(all);
    AddListClasses(all);
    AddBarClasses(all);
    return all;
  }();
  return classes;
}

const Class& ClassNamed(std::string_view name) {
  const auto found = std::ranges::find(Classes(), name, &Class::name);
  if (found == Classes().end()) std::abort();
  return *found;
}

KYTUnicodeString Values::Text() {
  constexpr int kLong = 5000;
  switch (Between(0, 9)) {
    case 0: return {};
    case 1: return KYTUnicodeString(std::wstring(static_cast<std::size_t>(Between(1, kLong)), L'W'));
    case 2: return L"two\nlines\r\nand a tab\t";
    case 3: return L"\u00c9t\u00e9 \u65e5\u672c \u0645\u0631\u062d\u0628\u0627 \U0001F600";
    case 4: return L"&Mnemonic && ampersand";
    case 5: return L"%s %d %n";
    case 6: return std::to_wstring(Between(INT_MIN, INT_MAX));
    default: return Pick(std::array{L"OK", L"Cancel", L"Part", L"A", L"Length", L"3.5", L"-1", L"  "});
  }
}

int Values::Index(int count) {
  switch (Between(0, 9)) {
    case 0: return -1;
    case 1: return Pick(std::array{INT_MIN, -2, -1000, INT_MAX});
    case 2: return count;
    case 3: return count + Between(1, 100);
    default: return count > 0 ? Between(0, count - 1) : 0;
  }
}

int Values::Size() {
  switch (Between(0, 9)) {
    case 0: return 0;
    case 1: return -Between(1, 100);
    case 2: return Pick(std::array{INT_MAX, 1 << 20, 32767, 65536});
    default: return Between(1, 400);
  }
}

double Values::Number() {
  switch (Between(0, 9)) {
    case 0: return 0;
    case 1: return Pick(std::array{-1e300, 1e300, 1e-300, -0.0, 1e9, -1e9});
    case 2: return -Between(0, 1000) / 7.0;
    default: return Between(0, 1000) / 10.0;
  }
}

KYTULONG64 Values::Style(std::span<const KYTULONG64> bits) {
  KYTULONG64 style = 0;
  if (bits.empty()) return style;
  for (int count = Between(0, 2); count > 0; --count) style |= Pick(bits);
  return style;
}

unsigned long Values::Sensitivity() {
  return Pick(std::array<unsigned long, 4>{KYTDlgEnable, KYTDlgDisable, KYTDlgUndefined, 0});
}

Driver::Driver(KYTInteractiveApplication& application, std::uint64_t seed, Limits limits)
    : _application(application), _values(seed), _limits(limits), _seed(seed) {
  PrepareWays();
  logSeed = seed;
  logOperation = 0;
  logNext = 0;
  for (auto& line : logLines) line[0] = 0;
}

Driver::~Driver() {
  operationStartedAt = 0;
  // What the run leaves goes outermost first, so that nothing is deleted twice.
  for (bool left = true; left;) {
    Prune();
    left = false;
    std::vector<WeakRef<KYTDialog>> outermost;
    for (const Tracked& tracked : _tracked) {
      l_KYTDialog* letter = tracked.widget->GetLetterObject();
      l_KYTDialog* father = letter ? letter->GetParent() : nullptr;
      if (!father || !Find(father->GetAPIObject())) outermost.push_back(tracked.widget);
    }
    for (const WeakRef<KYTDialog>& widget : outermost) {
      if (KYTDialog* alive = widget.Get()) {
        delete alive;
        left = true;
      }
    }
    Settle();
  }
}

void Driver::Note(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  auto& line = logLines[logNext];
  const int prefix = std::snprintf(line.data(), line.size(), "%lld ", _operation);
  std::vsnprintf(line.data() + prefix, line.size() - static_cast<std::size_t>(prefix), format, arguments);
  va_end(arguments);
  logNext = (logNext + 1) % kLogLines;
}

void Driver::ReportNote() {
  supervisor::Report("\n");
  char header[kLogLineLength];
  std::snprintf(header, sizeof header,
                "random driver: seed %llu, operation %lld (replay with WEXLORN_RANDOM_SEED=%llu "
                "WEXLORN_RANDOM_OPERATIONS=%lld); the last operations:\n",
                static_cast<unsigned long long>(logSeed), logOperation, static_cast<unsigned long long>(logSeed),
                logOperation);
  supervisor::Report(header);
  for (std::size_t line = 0; line < kLogLines; ++line) {
    const auto& entry = logLines[(logNext + line) % kLogLines];
    if (!entry[0]) continue;
    supervisor::Report("  ");
    supervisor::Report(entry.data());
    supervisor::Report("\n");
  }
  if (const char* last = lastRefused.load()) {
    std::snprintf(header, sizeof header,
                  "with WEXLORN_FAIL_SYSTEM_CALLS=%u, the system refused %ld calls, the last one %s\n",
                  faults::AskedRate(), refusedCalls.load(), last);
    supervisor::Report(header);
  }
}

void Driver::Run(long long count) {
  supervisor::SetFaultNote(&Driver::ReportNote);
  const bool refusals = faults::AskedRate() > 0;
  const faults::Refusing refusing(faults::AskedRate(), _seed);
  refusedCalls = 0;
  lastRefused = nullptr;
  faults::SetObserver(&NoteRefusal);
  const UINT_PTR escape = SetTimer(nullptr, 0, kEscapeIntervalMs, EndModalLoops);
  const Watchdog watchdog(GetCurrentThreadId());
  while (_operation < count && !_failed) {
    SetTimeLimit(kBatchLimit);
    for (int step = 0; step < _limits.operationsPerBatch && _operation < count && !_checkNow; ++step) {
      logOperation = ++_operation;
      operationStartedAt = GetTickCount64();
      RunOne();
    }
    _checkNow = false;
    operationStartedAt = GetTickCount64();
    Settle();
    operationStartedAt = 0;
    const faults::Pause checking;
    // A window that the system refused is missing until it is shown again, which Recover does at the end.
    if (!CheckTree(!refusals) || testing::Test::HasFailure()) {
      _failed = true;
      ADD_FAILURE() << LogText();
    }
  }
  if (refusals && !_failed) Recover();
  KillTimer(nullptr, escape);
  faults::SetObserver(nullptr);
  supervisor::SetFaultNote(nullptr);
  std::printf("%s", Coverage().c_str());
  if (refusals) std::printf("refused: %s\n", faults::Summary().c_str());
}

void Driver::Recover() {
  const faults::Pause nothingRefused;
  Note("show again, with nothing refused, the windows that are shown");
  std::vector<WeakRef<KYTDialog>> shown;
  for (const Tracked& tracked : _tracked) {
    const l_KYTDialog* letter = tracked.widget ? tracked.widget->GetLetterObject() : nullptr;
    if (letter && IsTopLevel(tracked.kind->role) && letter->IsShown() && !letter->IsDestroyed()) {
      shown.push_back(tracked.widget);
    }
  }
  // A message box shown again blocks as it did the first time, until the Escape of a stalled operation ends it.
  operationStartedAt = GetTickCount64();
  for (const auto visibility : {KYTDlgHide, KYTDlgShow}) {
    for (const WeakRef<KYTDialog>& window : shown) {
      if (window) window->SetVisibility(visibility);
    }
    Settle();
  }
  operationStartedAt = 0;
  if (!CheckTree(true) || testing::Test::HasFailure()) {
    _failed = true;
    ADD_FAILURE() << LogText();
  }
}

void Driver::Settle() {
  Idle();
}

void Driver::RunOne() {
  Prune();
  const int roll = _values.Between(0, 99);
  if (_tracked.empty() || roll < 16) {
    MakeOne();
  } else if (roll < 28) {
    Input();
  } else if (roll < 31) {
    Note("pump");
    PumpMessages();
  } else if (roll < 37) {
    KYTDialog* widget = AnyWidget();
    const bool delayed = _values.Chance(0.5);
    Note("%s %s", delayed ? "RequestDelayedDestruction" : "delete", Find(widget)->kind->name);
    if (delayed) {
      widget->RequestDelayedDestruction();
    } else {
      delete widget;
    }
  } else if (roll < 42) {
    KYTDialog* widget = AnyWidget();
    KYTDialog* father = _values.Chance(0.1) ? nullptr : AnyWidget();
    Note("Reparent %s under %s", Find(widget)->kind->name, father ? Find(father)->kind->name : "nothing");
    widget->Reparent(father);
  } else if (roll < 50) {
    KYTDialog* widget = AnyWidget();
    const bool show = _values.Chance(0.6);
    Note("SetVisibility %s %s", Find(widget)->kind->name, show ? "show" : "hide");
    widget->SetVisibility(show ? KYTDlgShow : KYTDlgHide);
  } else {
    KYTDialog* widget = AnyWidget();
    const Class& kind = *Find(widget)->kind;
    const bool common = kind.operations.empty() || _values.Chance(0.3);
    const Operation& operation = common ? _values.Pick(CommonOperations()) : _values.Pick(std::span(kind.operations));
    Note("%s %s", kind.name, operation.name);
    ++_counts[&kind].operated;
    operation.run(*this, *widget);
  }
}

KYTDialog* Driver::AnyWidget(std::initializer_list<Role> roles) {
  return AnyWidget([&roles](Role role) { return roles.size() == 0 || std::ranges::count(roles, role) > 0; });
}

KYTDialog* Driver::AnyWidget(const std::function<bool(Role)>& role) {
  std::vector<KYTDialog*> candidates;
  for (const Tracked& tracked : _tracked) {
    if (KYTDialog* widget = tracked.widget.Get(); widget && role(tracked.kind->role)) candidates.push_back(widget);
  }
  return candidates.empty() ? nullptr : _values.Pick(std::span<KYTDialog* const>(candidates));
}

KYTDialog* Driver::MakeOne() {
  if (static_cast<int>(_tracked.size()) >= _limits.widgets) return nullptr;
  const Class& kind = _values.Pick(Classes());
  // The plain way, and each way to another native class of the class, are taken as often.
  std::vector<const Way*> ways = {nullptr};
  for (const Way& way : Ways()) {
    if (way.kind == std::string_view(kind.name)) ways.push_back(&way);
  }
  const Way* way = _values.Pick(std::span<const Way* const>(ways));
  const WeakRef<KYTDialog> made = MakeWithFather(kind, kMaxFatherSteps, way ? *way : Way{});
  // Much of what is made lands under a window that is hidden, and waits there for the run to show it; half of it is
  // shown at once with its fathers, as a host shows what it has made, so that every native class gets on the screen.
  if (made && _values.Chance(kShownAtOnce)) ShowWithFathers(*made.Get());
  if (made && way && way->raise) {
    Note("raise the %s of the %s", way->native, kind.name);
    way->raise(*this, *made.Get());
    CheckNow();
  }
  return made.Get();
}

void Driver::ShowWithFathers(KYTDialog& widget) {
  Note("show the %s and its fathers", Find(&widget)->kind->name);
  std::vector<WeakRef<KYTDialog>> chain;
  for (KYTDialog* step = &widget; Find(step);) {
    chain.emplace_back(step);
    const l_KYTDialog* father = step->GetLetterObject() ? step->GetLetterObject()->GetParent() : nullptr;
    step = father ? father->GetAPIObject() : nullptr;
  }
  // The window first, so that each widget is built as it is shown. Callbacks may end any of them on the way.
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    if (KYTDialog* alive = step->Get()) alive->SetVisibility(KYTDlgShow);
  }
}

KYTDialog* Driver::MakeWithFather(const Class& kind, int steps, const Way& way) {
  if (IsTopLevel(kind.role)) {
    return CountTopWindows() < _limits.topWindows ? MakeUnder(kind, nullptr, way.style) : nullptr;
  }
  const Class* needed = way.father ? &ClassNamed(way.father) : nullptr;
  if (KYTDialog* father = AnyFatherOf(kind.role, needed)) return MakeUnder(kind, father, way.style);
  if (steps == 0) return nullptr;
  // No widget takes one of the class yet: a father of a class that does comes first, with its own fathers.
  std::vector<const Class*> kinds;
  for (const Class& candidate : Classes()) {
    if ((!needed || needed == &candidate) && Accepts(candidate.role, kind.role)) kinds.push_back(&candidate);
  }
  if (kinds.empty()) return nullptr;
  KYTDialog* father = MakeWithFather(*_values.Pick(std::span<const Class* const>(kinds)), steps - 1);
  const Tracked* made = Find(father);
  return made && Takes(*father, made->kind->role, kind.role) ? MakeUnder(kind, father, way.style) : nullptr;
}

KYTDialog* Driver::AnyFatherOf(Role child, const Class* kind) {
  std::vector<KYTDialog*> fathers;
  for (const Tracked& tracked : _tracked) {
    if (KYTDialog* father = tracked.widget.Get();
        father && (!kind || tracked.kind == kind) && Takes(*father, tracked.kind->role, child)) {
      fathers.push_back(father);
    }
  }
  return fathers.empty() ? nullptr : _values.Pick(std::span<KYTDialog* const>(fathers));
}

KYTDialog* Driver::MakeUnder(const Class& kind, KYTDialog* father, KYTULONG64 needed) {
  Note("new %s under %s", kind.name, father ? Find(father)->kind->name : "the application");
  const WeakRef<KYTDialog> made = kind.make(*this, father, needed);
  if (!made) return nullptr;
  _tracked.push_back({made, &kind, made->GetLetterObject()});
  ++_counts[&kind].made;
  if (kind.subscribe) kind.subscribe(*this, *made.Get());
  // Every class tells of its showing and its size, so that every class reacts from inside its callbacks.
  for (const KYTNotification* common : {static_cast<const KYTNotification*>(made->GetVisibilityNotification()),
                                        static_cast<const KYTNotification*>(made->GetResizeNotification())}) {
    if (made) On(*made.Get(), common, [](Driver& inner, KYTDialog& sender) { inner.React(sender); });
  }
  return made.Get();
}

void Driver::On(KYTDialog& sender, const KYTNotification* notification,
                std::function<void(Driver&, KYTDialog&)> reaction) {
  if (!notification) return;
  const WeakRef<KYTDialog> weak(&sender);
  _subscriber.AddCallback(&sender, notification, [this, weak, reaction = std::move(reaction)] {
    if (KYTDialog* alive = weak.Get(); alive && reactionDepth < kMaxReactionDepth) {
      ++reactionDepth;
      reaction(*this, *alive);
      --reactionDepth;
    }
  });
}

void Driver::React(KYTDialog& sender) {
  const Tracked* tracked = Find(&sender);
  if (!tracked) return;
  const Class& kind = *tracked->kind;
  ++_counts[&kind].reacted;
  l_KYTDialog* letter = sender.GetLetterObject();
  KYTDialog* father = letter && letter->GetParent() ? letter->GetParent()->GetAPIObject() : nullptr;
  if (!Find(father)) father = nullptr;
  switch (_values.Between(0, 11)) {
    case 0:
      Note("  in a callback: delete the %s itself", kind.name);
      delete &sender;
      break;
    case 1:
      Note("  in a callback: RequestDelayedDestruction of the %s itself", kind.name);
      sender.RequestDelayedDestruction();
      break;
    case 2:
      if (!father) break;
      Note("  in a callback: delete the father of the %s", kind.name);
      delete father;
      break;
    case 3:
      if (KYTDlgWindow* window = sender.GetFatherWindow(); window && Find(window)) {
        Note("  in a callback: delete the window of the %s", kind.name);
        delete window;
      }
      break;
    case 4:
      if (KYTDialog* target = AnyWidget()) {
        Note("  in a callback: reparent the %s under a %s", kind.name, Find(target)->kind->name);
        sender.Reparent(target);
      }
      break;
    case 5:
      if (const Class& brother = _values.Pick(Classes());
          father && Takes(*father, Find(father)->kind->role, brother.role)) {
        Note("  in a callback: a brother for the %s", kind.name);
        MakeUnder(brother, father);
      }
      break;
    case 6:
    case 7:
      if (!kind.operations.empty()) {
        const Operation& again = _values.Pick(std::span(kind.operations));
        Note("  in a callback: %s %s", kind.name, again.name);
        again.run(*this, sender);
      }
      break;
    default: break;
  }
}

void Driver::Input() {
  std::vector<HWND> shown;
  for (const Tracked& tracked : _tracked) {
    if (!IsTopLevel(tracked.kind->role) && tracked.kind->role != Role::MDIChild) continue;
    if (KYTDialog* window = tracked.widget.Get()) {
      const HWND native = HandleOf(*window);
      if (native && IsWindowVisible(native)) shown.push_back(native);
    }
  }
  if (shown.empty()) return;
  const HWND window = _values.Pick(std::span<const HWND>(shown));
  // Input goes where the user can reach: the part of the window that is on the screen.
  RECT frame{};
  GetWindowRect(window, &frame);
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!IntersectRect(&frame, &frame, &screen)) return;
  const auto anywhere = [&] {
    return Place(nullptr, POINT{_values.Between(frame.left, std::max(frame.left, frame.right - 1)),
                                _values.Between(frame.top, std::max(frame.top, frame.bottom - 1))});
  };
  const Place at = anywhere();
  const POINT point = at.OnScreen();
  constexpr std::array<int, 22> kKeys = {
      VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END,        VK_PRIOR,
      VK_NEXT, VK_DELETE, VK_BACK,   VK_F10,   VK_APPS, 'A',      'Z',   '1',     '0',     VK_OEM_PERIOD, VK_OEM_MINUS};
  switch (_values.Between(0, 12)) {
    case 0:
    case 1:
    case 2:
      Note("click at %ld, %ld", point.x, point.y);
      mouse.Click(at);
      break;
    case 3:
      Note("right click at %ld, %ld", point.x, point.y);
      mouse.Click(at, Button::Right);
      break;
    case 4:
      Note("double click at %ld, %ld", point.x, point.y);
      mouse.DoubleClick(at);
      break;
    case 5: {
      const Place to = anywhere();
      Note("drag from %ld, %ld to %ld, %ld", point.x, point.y, to.OnScreen().x, to.OnScreen().y);
      QueueDrag(point, to.OnScreen());
      PumpMessages();
      break;
    }
    case 6: {
      const int notches = _values.Between(-3, 3);
      Note("wheel %d at %ld, %ld", notches, point.x, point.y);
      mouse.Scroll(at, notches);
      break;
    }
    case 7: {
      const int key = _values.Pick(kKeys);
      const bool control = _values.Chance(0.2);
      Note("key %d%s", key, control ? " with Ctrl" : "");
      if (control) {
        keyboard.Press({VK_CONTROL, key});
      } else {
        keyboard.Press(key);
      }
      break;
    }
    case 10: RestOverAWidget(); break;
    case 11: EditACell(); break;
    case 12: RenameATab(); break;
    default: {
      const wchar_t* text = _values.Chance(0.5) ? L"12.5" : L"ab c";
      Note("type %ls", text);
      keyboard.Type(text);
      break;
    }
  }
}

std::vector<KYTDialog*> Driver::OnScreen(const std::function<bool(const Class&)>& wanted) const {
  std::vector<KYTDialog*> shown;
  for (const Tracked& tracked : _tracked) {
    KYTDialog* widget = tracked.widget.Get();
    const l_KYTDialog* letter = widget ? widget->GetLetterObject() : nullptr;
    if (!letter || !wanted(*tracked.kind) || !IsOnScreen(*letter)) continue;
    if (const HWND native = HandleOf(*widget); native && IsWindowVisible(native)) shown.push_back(widget);
  }
  return shown;
}

void Driver::RestOverAWidget() {
  const std::vector<KYTDialog*> shown =
      OnScreen([](const Class& kind) { return kind.role == Role::Button || kind.role == Role::Control; });
  if (shown.empty()) return;
  RECT frame{};
  GetWindowRect(HandleOf(*_values.Pick(std::span<KYTDialog* const>(shown))), &frame);
  const POINT middle = {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  const POINT outside = {frame.left - 1, frame.top - 1};
  if (!IsReachable(middle) || !IsReachable(outside)) return;
  // The help is that of the widget that the user sees there, which may be a child or a window that covers it.
  KYTDialog* widget = nullptr;
  for (HWND under = WindowFromPoint(middle); under && !widget; under = GetParent(under)) {
    const auto found = std::ranges::find_if(_tracked, [under](const Tracked& tracked) {
      return tracked.widget && HasNativeWindow(tracked.kind->role) && HandleOf(*tracked.widget.Get()) == under;
    });
    if (found != _tracked.end()) widget = found->widget.Get();
  }
  if (!widget) return;
  if (widget->GetShortHelp().IsEmpty()) widget->SetShortHelp(L"Short help");
  Note("rest the pointer over the %s", Find(widget)->kind->name);
  // From just outside, so that the pointer comes to the widget also when it was there already.
  mouse.MoveTo(Place(nullptr, outside));
  mouse.MoveTo(Place(nullptr, middle));
  const GestureWait waiting;
  if (WaitUntil([] { return IsUp<l_KYTDlgMfcShortHelp>(); }, kGesturePatience)) CheckNow();
}

void Driver::EditACell() {
  std::vector<KYTDialog*> lists;
  for (const Tracked& tracked : _tracked) {
    if (tracked.widget && tracked.kind->name == "KYTDlgMultiList"sv) lists.push_back(tracked.widget.Get());
  }
  if (lists.empty()) return;
  const WeakRef<KYTDialog> shown(_values.Pick(std::span<KYTDialog* const>(lists)));
  const auto onScreen = [&shown] { return shown && shown->GetLetterObject() && IsOnScreen(*shown->GetLetterObject()); };
  // The host shows the list, with lines to edit, and lets its first column be edited.
  if (!onScreen()) ShowWithFathers(*shown.Get());
  if (auto* list = static_cast<KYTDlgMultiList*>(shown.Get())) {
    const std::array<KYTUnicodeString, 2> lines = {L"a", L"b"};
    if (list->GetLineCount() == 0) list->SetColumnItems(0, lines.data(), 2, -1, KYTDlgDataAdd);
    list->SetColumnEditable(0, 1);
  }
  Settle();
  const HWND native = onScreen() ? HandleOf(*shown.Get()) : nullptr;
  // A line is selected from a neighbour.
  const int rows = native ? static_cast<int>(SendMessageW(native, LVM_GETITEMCOUNT, 0, 0)) : 0;
  if (rows < 2) return;
  const int row = _values.Between(0, rows - 1);
  const int neighbour = row == 0 ? 1 : row - 1;
  RECT client{};
  GetClientRect(native, &client);
  // The left of a line's label, where the list takes a click for the line.
  const auto label = [native, &client](int line) -> std::optional<Place> {
    constexpr LONG kIntoLabel = 6;
    RECT cell = {.left = LVIR_LABEL, .top = 0, .right = 0, .bottom = 0};
    const bool known =
        SendMessageW(native, LVM_GETSUBITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&cell));
    const POINT point = {cell.left + kIntoLabel, (cell.top + cell.bottom) / 2};
    return known && PtInRect(&client, point) ? std::optional(Place(native, point)) : std::nullopt;
  };
  const std::optional<Place> from = label(neighbour);
  const std::optional<Place> to = label(row);
  // The user clicks a list that takes the mouse, where no window covers it.
  const auto reached = [native](const std::optional<Place>& place) {
    return place && IsWindowEnabled(native) && WindowFromPoint(place->OnScreen()) == native;
  };
  const auto selected = [native](int line) {
    return [native, line] {
      return IsWindow(native) && GetFocus() == native && SendMessageW(native, LVM_GETITEMSTATE, line, LVIS_SELECTED);
    };
  };
  // The user brings the list's window to the front and selects the line from its neighbour, so that the click on it
  // is no double click; that click opens the editor.
  const auto byClicks = [&] {
    if (!reached(from) || !reached(to)) return false;
    SetForegroundWindow(GetAncestor(native, GA_ROOT));
    mouse.Click(*from);
    if (!WaitUntil(selected(neighbour), kGesturePatience)) return false;
    keyboard.Press(neighbour < row ? VK_DOWN : VK_UP);
    if (!WaitUntil(selected(row), kGesturePatience)) return false;
    mouse.Click(*to);
    return true;
  };
  const GestureWait waiting;
  Note("edit the first cell of line %d of a KYTDlgMultiList", row);
  const auto editing = [native] { return IsWindow(native) && SendMessageW(native, LVM_GETEDITCONTROL, 0, 0); };
  if (byClicks() && WaitUntil(editing, kGesturePatience)) return CheckNow();
  // Where the clicks did not reach it, the host opens the editor.
  if (!shown) return;
  Note("  the host opens it");
  static_cast<KYTDlgMultiList*>(shown.Get())->EditCell(row, 0);
  if (WaitUntil(editing, kGesturePatience)) CheckNow();
}

void Driver::RenameATab() {
  if (!l_KYTInteractiveApplication::IsTabbedMDI()) return;
  // The host shows an MDI child, whose main window then shows its tab.
  KYTDialog* child = AnyWidget({Role::MDIChild});
  if (!child) child = MakeWithFather(ClassNamed("KYTDlgDialog MDI child"), kMaxFatherSteps);
  if (child) ShowWithFathers(*child);
  Settle();
  std::vector<HWND> strips;
  const auto collect = [](HWND window, LPARAM found) {
    const auto* strip = CWnd::FromHandleAs<CMFCTabCtrl>(window);
    if (strip && IsWindowVisible(window) && strip->IsMDITabGroup() && strip->GetTabsNum() > 0) {
      reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    }
    return TRUE;
  };
  for (KYTDialog* main : OnScreen([](const Class& kind) { return kind.role == Role::MDIDocument; })) {
    EnumChildWindows(HandleOf(*main), collect, reinterpret_cast<LPARAM>(&strips));
  }
  if (strips.empty()) return;
  const HWND native = _values.Pick(std::span<const HWND>(strips));
  const auto* strip = CWnd::FromHandleAs<CMFCTabCtrl>(native);
  const int index = _values.Between(0, strip->GetTabsNum() - 1);
  CRect tab;
  if (!strip->GetTabRect(index, tab) || tab.IsRectEmpty()) return;
  POINT middle = tab.CenterPoint();
  ClientToScreen(native, &middle);
  if (!IsReachable(middle) || WindowFromPoint(middle) != native) return;
  Note("rename tab %d of a strip from its menu", index);
  const UINT_PTR choosing = SetTimer(nullptr, 0, kEscapeIntervalMs / 2, ChooseFirstEntry);
  mouse.Click(Place(nullptr, middle), Button::Right);
  KillTimer(nullptr, choosing);
  const GestureWait waiting;
  const auto editing = [native] {
    const auto* alive = CWnd::FromHandleAs<CMFCTabCtrl>(native);
    return alive && alive->GetInPlaceEdit();
  };
  if (WaitUntil(editing, kGesturePatience)) CheckNow();
}

void Driver::Prune() {
  std::erase_if(_tracked, [this](const Tracked& tracked) {
    if (tracked.widget) return false;
    if (tracked.window) _ended.push_back(tracked.window);
    if (tracked.letter) _endedLetters.push_back(tracked.letter);
    return true;
  });
}

const Driver::Tracked* Driver::Find(const KYTDialog* widget) const {
  if (!widget) return nullptr;
  const auto found =
      std::ranges::find_if(_tracked, [widget](const Tracked& tracked) { return tracked.widget.Get() == widget; });
  return found == _tracked.end() ? nullptr : &*found;
}

int Driver::CountTopWindows() const {
  return static_cast<int>(std::ranges::count_if(
      _tracked, [](const Tracked& tracked) { return tracked.widget && IsTopLevel(tracked.kind->role); }));
}

bool Driver::CheckTree(bool whole) {
  Prune();
  CountNativeWindows();
  bool sound = true;
  const auto fault = [&sound](const std::string& what) {
    ADD_FAILURE() << what;
    sound = false;
  };

  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  for (HANDLE heap : heaps) {
    if (!HeapValidate(heap, 0, nullptr)) fault("a heap is corrupt");
  }

  std::vector<HWND> living;
  for (Tracked& tracked : _tracked) {
    const char* name = tracked.kind->name;
    l_KYTDialog* letter = tracked.widget->GetLetterObject();
    if (!letter || letter->IsDestroyed()) continue;
    if (l_KYTDialog* father = letter->GetParent(); father && std::ranges::count(father->GetChildren(), letter) != 1) {
      fault(std::string("a ") + name + " is not listed once among its father's children");
    }
    for (l_KYTDialog* child : letter->GetChildren()) {
      if (!child || child->GetParent() != letter) fault(std::string("a child of a ") + name + " names another father");
    }
    tracked.window = letter->GetHwnd();
    if (tracked.window) {
      if (!IsWindow(tracked.window)) fault(std::string("a ") + name + " keeps a window that is gone");
      living.push_back(tracked.window);
    } else if (whole && HasNativeWindow(tracked.kind->role) && IsOnScreen(*letter)) {
      fault(std::string("a ") + name + (letter->IsBuilt() ? " built" : " unbuilt") +
            " that is shown has no window, under " + DescribeFathers(*letter));
    }
  }
  for (HWND window : _ended) {
    if (IsWindow(window) && std::ranges::count(living, window) == 0) {
      fault("the window of a destroyed widget is left");
    }
  }
  _ended.clear();
  for (const WeakLetter<>& letter : _endedLetters) {
    if (letter) fault(std::string("the letter of a deleted ") + letter->GetCharType() + " is left");
  }
  _endedLetters.clear();
  return sound;
}

void Driver::CountNativeWindows() {
  std::set<std::string> seen;
  const auto count = [](HWND window, LPARAM names) {
    if (const CWnd* known = CWnd::FromHandlePermanent(window)) {
      int status = 0;
      const std::unique_ptr<char, decltype(&std::free)> name(
          abi::__cxa_demangle(typeid(*known).name(), nullptr, nullptr, &status), &std::free);
      reinterpret_cast<std::set<std::string>*>(names)->insert(name ? name.get() : typeid(*known).name());
    }
    return TRUE;
  };
  const auto top = [](HWND window, LPARAM context) {
    const auto& [names, each] = *reinterpret_cast<std::pair<LPARAM, WNDENUMPROC>*>(context);
    each(window, names);
    EnumChildWindows(window, each, names);
    return TRUE;
  };
  std::pair<LPARAM, WNDENUMPROC> context{reinterpret_cast<LPARAM>(&seen), count};
  EnumThreadWindows(GetCurrentThreadId(), top, reinterpret_cast<LPARAM>(&context));
  for (const std::string& name : seen) ++_nativeWindows[name];
}

std::string Driver::Coverage() const {
  std::ostringstream text;
  text << "random driver, per class: made, operated on, reacted from its callbacks\n";
  for (const Class& kind : Classes()) {
    const auto found = _counts.find(&kind);
    const Counts counts = found == _counts.end() ? Counts{} : found->second;
    text << "  " << kind.name << ' ' << counts.made << ' ' << counts.operated << ' ' << counts.reacted << '\n';
  }
  text << "random driver, per class of native window: checks that saw one\n";
  for (const auto& [name, checks] : _nativeWindows) text << "  " << name << ' ' << checks << '\n';
  return text.str();
}

std::string Driver::DescribeFathers(const l_KYTDialog& letter) {
  std::string text;
  for (const l_KYTDialog* step = letter.GetParent(); step; step = step->GetParent()) {
    // The name of the widget's class among the usual ones, or else its own.
    const char* name = *step->GetCharType() ? step->GetCharType() : step->IsA();
    text += std::string(name ? name : "a letter without widget") + (step->IsBuilt() ? " built" : " unbuilt") +
            (step->GetHwnd() ? " with a window" : "") + (step->IsShown() ? "" : " hidden") + "; ";
  }
  return text;
}

bool Driver::WaitsForAnOwner(const l_KYTDialog& window) {
  for (const l_KYTDialog* owner = window.GetParent(); owner; owner = owner->GetParent()) {
    if (!owner->IsBuilt()) return true;
  }
  return false;
}

bool Driver::IsOnScreen(const l_KYTDialog& letter) {
  using Kind = l_KYTDialog::Kind;
  for (const l_KYTDialog* step = &letter; step; step = step->GetParent()) {
    // A widget whose destruction has begun stays silent and unbuilt until its public object goes, also when a move has
    // taken it out of the father that is going, under one that is shown.
    if (!step->IsShown() || step->IsDestroyed() || step->GetKeepQuiet()) return false;
    // A window under a widget that has no window yet waits for it, with all it holds.
    if (step->IsAKindOf(Kind::Window)) {
      return step->GetHwnd() && IsWindowVisible(step->GetHwnd()) && !WaitsForAnOwner(*step);
    }
    // A move may take a page out of its tab container, or a box under an MDI main window, which builds only its
    // bars, menus and windows: there, one that has no window yet gets none.
    const l_KYTDialog* father = step->GetParent();
    if (step->IsAKindOf(Kind::TabPage) && !(father && father->IsAKindOf(Kind::TabContainer))) return false;
    if (father && father->IsAKindOf(Kind::Document) && father->HasStyle(KYTDlgWndFrameMDI) &&
        !step->IsAnyOf(Kind::Bar, Kind::Menu)) {
      return false;
    }
  }
  return false;
}

}  // namespace wexlorn::test::random
