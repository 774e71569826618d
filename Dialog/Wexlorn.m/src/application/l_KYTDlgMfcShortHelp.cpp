/*
 * Drives the help bubble for the object under the cursor from the messages that reach TrapMessage.
 * A message first meets the cases that take help down or end the matter; mouse moves and ticks of
 * the short-help timer then go on to find the object, renew its status text and decide when to
 * show the bubble. The state between messages is kept in unlocked variables for the whole process,
 * so one object has help at a time. The bubble sizes itself when its text is set, which therefore
 * comes before it is placed, and it deletes itself once its window is destroyed.
 */
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"

#include <cstdlib>
#include <utility>

#include "core/LoadTime.h"
#include "core/Switches.h"
#include "platform/introspection/KYTVidAutomationHelperBuilderAbstract.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/UniqueHandle.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace {

using Application = l_KYTInteractiveApplication;

// Delays are in milliseconds. The first applies to a fresh hover, the second to ticks after the
// pointer has rested and to a quick return, the third to the long help that follows a bubble.
constexpr UINT kFirstDelay = 600;
constexpr UINT kNextDelay = 200;
constexpr UINT kLongHelpDelay = 1800;
/// Within this much of a bubble going, the next one comes at once.
constexpr DWORD kQuickReturn = 500;
constexpr int kVerticalPadding = 2;

// What the trap knows, for the whole process.
HWND currentWindow = nullptr;
// In screen coordinates, like the cursor position it is tested against. CheckPowerInput empties
// it, and an empty rectangle means that there is nothing left to take back.
CRect currentRect;
// The plain short help, without the accelerator that TextOf adds, since it is compared with
// GetShortHelp to notice a changed text.
KYTUnicodeString currentText;
CPoint lastPoint;
// Set from the first tick until the timers are stopped. While it is set, mouse moves only record
// their position and leave the decision to the ticks.
bool tickPending = false;
// Help has been given for the current hover. It is also set when no bubble came up, so that later
// ticks do not try again.
bool shown = false;
DWORD lastTakeDown = 0;
l_KYTDlgMfcShortHelp* bubble = nullptr;
// Compared with the hovered object but not dereferenced, so it may outlive what it points to.
const l_KYTDialog* lastReported = nullptr;

bool ShowsIconNames() {
  return wexlorn::AtLoad().displayIconName;
}

bool IsReportedToAutomation() {
  // The switches are read at the first call, and the answer then holds for the life of the
  // process.
  static const bool on = wexlorn::IsSwitchSet<"VQDDebugAutomationHelperInfo">() ||
                         wexlorn::IsSwitchSet<"VQDDebugAutomationHelperInfoFullPath">();
  return on;
}

bool IsAutomaticLongHelp() {
  return Application::LongHelpIsDisplayedAutomatically;
}

bool IsHoverMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == l_KYTDlgMfcShortHelp::sFakeMouseMove;
}

bool TakesHelpDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP: return true;
    default: return message >= WM_KEYFIRST && message <= WM_KEYLAST;
  }
}

/// The visible child of `window` at a screen point, the window itself where it has none, or null outside it.
CWnd* WindowAt(CWnd& window, CPoint point) {
  ScreenToClient(window.GetSafeHwnd(), &point);
  // Looks at direct children only. Disabled ones are still found, because just the invisible ones
  // are skipped, and TrapHover depends on that to give them help.
  return CWnd::FromHandle(ChildWindowFromPointEx(window.GetSafeHwnd(), point, CWP_SKIPINVISIBLE));
}

l_KYTDialog* ChildShowing(const l_KYTDialog& object, const CWnd* window) {
  for (l_KYTDialog* child : object.GetChildren()) {
    if (child->GetCWnd() == window) return child;
  }
  return nullptr;
}

// The names of other modules' dialog boxes, whose objects the automation tooling is not to hear of.
constexpr const char* kUnreportedWindows[] = {"ConnectionManagementDialog", "LogonProfileEditor", "RestorePanel"};

void ReportToAutomation(l_KYTDialog& object) {
  // Noted before the exits below, so an object that is not reported is not examined again at every
  // move over it.
  lastReported = &object;
  const l_KYTDlgWindow* main = object.GetMainWindow();
  if (!main) return;
  for (const char* name : kUnreportedWindows) {
    if (main->GetName() == name) return;
  }
  if (auto* builder = KYTVidAutomationHelperBuilderAbstract::GetBuilder())
    builder->DescribeObject(object.GetAPIObject());
}

KYTUnicodeString TextOf(l_KYTDialog& object) {
  if (ShowsIconNames()) {
    KYTString normal, selected, focused, disabled;
    object.GetIconName(normal, selected, focused, disabled);
    // Icon mode always yields some text, so the hover is not dropped for lack of a short help.
    return normal.IsEmpty() || normal == "none" ? KYTUnicodeString("No Icon name defined") : KYTUnicodeString(normal);
  }
  KYTUnicodeString text = object.GetShortHelp();
  // A short help "Save" with the accelerator "Ctrl+S" gives "Save (Ctrl+S)". An accelerator alone
  // gives no text, so it does not raise a bubble by itself.
  if (const KYTUnicodeString& accelerator = object.GetAcceleratorString(); !text.IsEmpty() && !accelerator.IsEmpty())
    text += KYTUnicodeString(" (") + accelerator + ")";
  return text;
}

void StartTimer(CWnd& window, UINT_PTR id, UINT delay) {
  SetTimer(window.GetSafeHwnd(), id, delay, nullptr);
}

int BlankWidth(HDC dc) {
  SIZE blank{};
  GetTextExtentPoint32W(dc, L" ", 1, &blank);
  return blank.cx;
}

}  // namespace

wexlorn::WeakLetter<> l_KYTDlgMfcShortHelp::m_currentDialog;
UINT l_KYTDlgMfcShortHelp::sFakeMouseMove = wexlorn::AtLoad().fakeMouseMoveMessage;

/// What the cursor is over, once the trap found an object that has help to give there.
struct l_KYTDlgMfcShortHelp::Hover {
  // The window and the object are held by reference, so a Hover must not be kept beyond the
  // message it was made for.
  CWnd& window;
  l_KYTDialog& current;
  KYTUnicodeString text;
  /// Where the cursor is; once the bubble shows, where it went.
  CPoint point;
  const CRect* item;
  bool showBubble;
  bool isNewObject;
  /// The object has no short help, and its long help shows in the bubble's place.
  bool longHelpInstead;
};

void l_KYTDlgMfcShortHelp::TrapMessage(UINT message, CWnd* window, l_KYTDialog* object, WPARAM wParam, LPARAM lParam,
                                       const CRect* item, bool showBubble) {
  // A null object ends here too, since TrapOtherMessage answers true for it. That is why the
  // object can be dereferenced further down.
  if (!window || TrapOtherMessage(message, *window, object, wParam)) return;
  const bool isTick = message == WM_TIMER && wParam == kShortHelpTimer;
  if (!IsHoverMessage(message) && !isTick) return;
  TrapHover(message, *window, *object, wParam, lParam, item, showBubble, isTick);
}

bool l_KYTDlgMfcShortHelp::TrapOtherMessage(UINT message, CWnd& window, l_KYTDialog* object, WPARAM wParam) {
  if (!object) {
    if (message != WM_MOUSEMOVE) return true;
    // The cursor is over a window without an object, so the help of the object it left goes away,
    // and the long help too once the cursor has left that.
    DestroyShortHelp(true);
    if (CPoint cursor; IsAutomaticLongHelp() && GetCursorPos(&cursor))
      l_KYTDlgMfcLongHelp::HideLongHelpWhenLeft(cursor);
    return true;
  }
  if (IsReportedToAutomation() && message == WM_MOUSEMOVE && !(wParam & MK_CONTROL) && object != lastReported)
    ReportToAutomation(*object);
  if (object->GetName() == "pPossibleComponentsList") {
    // For the object of this name, a fake move opens the way to help again even though the object
    // under the cursor is the same.
    if (message == sFakeMouseMove) shown = false;
    if (message == WM_LBUTTONUP) {
      shown = false;
      DestroyShortHelp(true);
      return true;
    }
  }
  if (message == WM_DESTROY) {
    // Forgetting the handle keeps later calls from stopping timers on a window that is gone, or
    // from placing a bubble by it.
    if (window.GetSafeHwnd() == currentWindow) currentWindow = nullptr;
    return true;
  }
  if (TakesHelpDown(message)) {
    DestroyShortHelp(true);
    return true;
  }
  if (IsAutomaticLongHelp() && message == WM_TIMER && wParam == kLongHelpTimer) {
    // The bubble and both timers go before the long help opens, so the repeating long-help timer
    // does not open it again.
    DestroyShortHelp(true);
    object->KYTDlgHelp(0, 0, 0);
    return true;
  }
  return false;
}

void l_KYTDlgMfcShortHelp::TrapHover(UINT message, CWnd& window, l_KYTDialog& object, WPARAM wParam, LPARAM lParam,
                                     const CRect* item, bool showBubble, bool isTick) {
  CPoint point;
  // The position is read afresh in screen coordinates, because a timer message carries none and
  // lParam is relative to a window.
  GetCursorPos(&point);
  CWnd* under = WindowAt(window, point);
  if (!isTick) {
    if (IsAutomaticLongHelp()) l_KYTDlgMfcLongHelp::HideLongHelpWhenLeft(point);
    // A disabled control leaves its mouse messages to its father, and still has its own help.
    if (under && under != &window) {
      // The same message is handed on with the child as its window, and so works down one level at
      // a time until the cursor is over no deeper child that has an object. The item rectangle
      // belonged to the father and is dropped.
      if (l_KYTDialog* child = ChildShowing(object, under))
        return TrapMessage(message, under, child, wParam, lParam, nullptr, true);
    }
  }

  bool statusTextSet = false;
  bool isNewObject = false;
  // The current object is held weakly and tested again, since the status bar and bubble calls made
  // meanwhile may have let it go.
  if (!ChangeCurrentDialogOrString(&object, &window, item, statusTextSet, isNewObject) || !m_currentDialog) return;
  l_KYTDialog& current = *m_currentDialog;

  KYTUnicodeString text = TextOf(current);
  // Without automatic long help, an object with no short help ends here. With it, the object goes
  // on if it has a long help to show in the bubble's place.
  if (text.IsEmpty() && !IsAutomaticLongHelp()) return;
  bool longHelpInstead = false;
  if (IsAutomaticLongHelp() && text.IsEmpty()) {
    DestroyShortHelp(true);
    if (current.GetLongHelp().IsEmpty()) return;
    longHelpInstead = true;
  }
  const CRect rect = item ? *item : window.GetWindowRect();

  if (current.IsAKindOf(wexlorn::Kind::TabPage)) {
    const CWnd* below = WindowAt(window, point);
    // A tab page gives way to a direct child under the cursor that has a short help of its own.
    for (l_KYTDialog* child : object.GetChildren()) {
      if (child->GetCWnd() != below) continue;
      text = child->GetShortHelp();
      if (!text.IsEmpty()) return;
    }
  }

  const bool keepsOwnWindow = current.IsAnyOf(wexlorn::Kind::IconBox, wexlorn::Kind::Spinner, wexlorn::Kind::TabPage);
  // Help holds only while the cursor is inside the rectangle and over a window that the object
  // built. Icon boxes, spinners and tab pages are excused from the second test.
  if (!rect.PtInRect(point) || (!current.HasBuilt(under) && !keepsOwnWindow)) {
    // A status text set during this same message is left standing; an older one is cleared.
    if (!statusTextSet) current.SetStatusBarTemporaryText("");
    DestroyShortHelp(true);
    lastPoint = point;
    return;
  }
  Hover hover{window, current, std::move(text), point, item, showBubble, isNewObject, longHelpInstead};
  TimeHelp(hover, message, isTick);
}

// Moves before the first tick restart the 600 ms wait, so it counts from the last of them. Once a
// tick has come, the ticks alone decide: help is given when the cursor is where it was last
// recorded.
void l_KYTDlgMfcShortHelp::TimeHelp(Hover& hover, UINT message, bool isTick) {
  if (isTick) {
    tickPending = true;
    if (hover.point != lastPoint) {
      lastPoint = hover.point;
      // The timer is left running and repeats by itself, so the position is compared again after
      // the same delay.
      return;
    }
    KillTimer(hover.window.GetSafeHwnd(), kShortHelpTimer);
    StartTimer(hover.window, kShortHelpTimer, kNextDelay);
    if (!shown) GiveHelp(hover, MayShowLongHelp(true), false);
    lastPoint = hover.point;
    return;
  }

  // Windows can send a mouse move without the cursor having moved, and such a message must not
  // restart the wait. The fake move is let through on purpose at an unchanged position.
  if (tickPending || (hover.point == lastPoint && message != sFakeMouseMove)) {
    lastPoint = hover.point;
    return;
  }
  DestroyShortHelp(true);
  // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000064
  // it gives 356, which is below 500 and counts as a quick return.
  if (GetTickCount() - lastTakeDown < kQuickReturn) {
    tickPending = true;
    StartTimer(hover.window, kShortHelpTimer, kNextDelay);
    if (!shown) GiveHelp(hover, MayShowLongHelp(hover.showBubble), true);
  } else {
    StartTimer(hover.window, kShortHelpTimer, kFirstDelay);
  }
  lastPoint = hover.point;
}

// The gate governs long help, whether shown at once or started on its timer. The last flag asks
// for the bubble even if the object is not marked as new, but showBubble can still forbid it.
void l_KYTDlgMfcShortHelp::GiveHelp(Hover& hover, bool gate, bool always) {
  if (hover.longHelpInstead && gate) {
    hover.current.KYTDlgHelp(0, 0, 0);
    shown = true;
    return;
  }
  if (IsAutomaticLongHelp() && !hover.current.GetLongHelp().IsEmpty() && gate)
    StartTimer(hover.window, kLongHelpTimer, kLongHelpDelay);
  if ((always || hover.isNewObject) && hover.showBubble) ShowShortHelp(hover.text, hover.point, hover.item);
  shown = true;
}

namespace {

/// The status bar whose power-input label follows the object under the cursor, if it is in power-input mode: that of
/// the object's own main window, so that hovering a box of no main window leaves every label alone.
l_KYTDlgStatusBar* PowerInputBarOf(const l_KYTDialog& object) {
  const l_KYTDlgDocument* document = object.GetDocumentWindow();
  l_KYTDlgStatusBar* statusBar = document ? document->GetStatusBar() : nullptr;
  return statusBar && statusBar->GetPowerInputMode() != 0 ? statusBar : nullptr;
}

/// Shows the bar's own label again, and repaints where a longer help may have stood left of it.
void TakeBackPowerInputLabel(l_KYTDlgStatusBar& statusBar) {
  // The width of the old label must be taken before the label is replaced, as it tells how far the
  // text reached to the left.
  const int oldWidth = l_KYTDialog::SizeOfText(statusBar.GetPowerInputCurrentLabel(), l_KYTDialog::hFont).cx;
  statusBar.SetPowerInputCurrentLabel(statusBar.GetPowerInputLabel());
  CWnd* field = statusBar.GetPowerInputTextCWnd();
  CWnd* bar = statusBar.GetCWnd();
  if (oldWidth == 0 || !field || !field->GetSafeHwnd() || !bar || !bar->GetSafeHwnd()) return;
  const int space = l_KYTDialog::SizeOfText(KYTUnicodeString(" "), l_KYTDialog::hFont).cx;
  const CRect edit = bar->ScreenToClient(field->GetWindowRect());
  // With the edit field at 200, a blank of 4 and an old label of 60, the strip runs from 136 to
  // 200.
  const CRect strip(edit.left - space - oldWidth, edit.top, edit.left, edit.bottom);
  InvalidateRect(bar->GetSafeHwnd(), &strip, TRUE);
}

}  // namespace

// Makes the object current and renews its status text and power-input label. True means that the
// hover may go on, not that something changed. The flag isNewObject is also true for an unchanged
// object with unchanged text, so that its later ticks can show the bubble; it is false when only
// the text changed.
bool l_KYTDlgMfcShortHelp::ChangeCurrentDialogOrString(l_KYTDialog* object, CWnd* window, const CRect* item,
                                                       bool& statusTextSet, bool& isNewObject) {
  if (!object || !window) return false;
  isNewObject = true;
  if (object == m_currentDialog && object->GetShortHelp() == currentText) return true;
  isNewObject = object != m_currentDialog;
  m_currentDialog = object;
  currentText = object->GetShortHelp();
  currentWindow = window->GetSafeHwnd();
  currentRect = item ? *item : window->GetWindowRect();
  DestroyShortHelp(true);

  object->SetStatusBarTemporaryText("");
  if (object->IsShown()) object->SetStatusBarTemporaryText(object->GetHelp());
  statusTextSet = true;
  if (l_KYTDlgStatusBar* statusBar = PowerInputBarOf(*object)) {
    const KYTUnicodeString& help = object->GetPowerInputHelp();
    statusBar->SetPowerInputCurrentLabel(object->IsShown() && !help.IsEmpty() ? help : statusBar->GetPowerInputLabel());
  }
  shown = false;
  return true;
}

// Gives the status bar its own texts back once the cursor has left the current rectangle, or when
// its position can't be read. It then forgets object and rectangle, so further calls do nothing
// until another object becomes current.
void l_KYTDlgMfcShortHelp::CheckPowerInput() {
  CPoint cursor;
  if (currentRect.IsRectEmpty() || (GetCursorPos(&cursor) && currentRect.PtInRect(cursor))) return;
  if (m_currentDialog) {
    if (l_KYTDlgStatusBar* statusBar = PowerInputBarOf(*m_currentDialog)) TakeBackPowerInputLabel(*statusBar);
    m_currentDialog->SetStatusBarTemporaryText("");
  }
  m_currentDialog = nullptr;
  currentRect = CRect();
}

void l_KYTDlgMfcShortHelp::ForgetCurrentWindow() {
  currentWindow = nullptr;
}

void l_KYTDlgMfcShortHelp::ShowShortHelp(const KYTUnicodeString& text, CPoint& point, const CRect* item) {
  if (IsAutomaticLongHelp()) l_KYTDlgMfcLongHelp::HideLongHelpWindow();
  if (!m_currentDialog || m_currentDialog->GetVisibility() == KYTDlgHide) return;
  if (bubble) {
    lastTakeDown = GetTickCount();
    // The shared pointer is cleared first, so PostNcDestroy finds no bubble to clear and nothing
    // can reach the object while it is being destroyed.
    std::exchange(bubble, nullptr)->DestroyWindow();
  }
  CWnd* window = CreateShortHelp();
  // The object and its window are tested again because creating a window runs message handlers,
  // which can change this state.
  if (!m_currentDialog || !window || !window->GetSafeHwnd() || !currentWindow) return;
  if (l_KYTInteractiveApplication* application = The_l_KYTInteractiveApplication)
    application->SetCurrentLongHelpId(m_currentDialog->GetLongHelpId());
  if (ShowsIconNames()) m_currentDialog->DumpInfoAboutIcon();

  // Setting the text makes OnSetText resize the window, so the rectangle read next has the final
  // size.
  window->SetWindowText(text.c_str());
  const CRect size = window->GetWindowRect();
  CRect anchor = item ? *item : CWnd::FromHandle(currentWindow)->GetWindowRect();
  if (IsAutomaticLongHelp() && !item && m_currentDialog->GetCWnd())
    anchor = m_currentDialog->GetCWnd()->GetWindowRect();

  CRect place;
  if (IsAutomaticLongHelp()) {
    l_KYTDialog::MakeHelpVisible(point, size, anchor, place);
  } else {
    constexpr int kNoCentre = -32768;
    // The bubble is centred under its anchor: an anchor from 100 to 180 has its centre at 140, and
    // a bubble 60 wide then starts at 110. Two thirds of a cursor height of 32 put it 21 pixels
    // lower.
    if (const int centre = anchor.left + anchor.Width() / 2; centre != kNoCentre) point.x = centre - size.Width() / 2;
    point.y += 2 * GetSystemMetrics(SM_CYCURSOR) / 3;
    l_KYTDialog::MakeRectVisible(CRect(point, size.Size()), place, false, false);
  }
  // The size is left as OnSetText made it, and the window is shown without being activated, so the
  // user's window keeps the focus.
  window->SetWindowPos(nullptr, place.left, place.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::UpdateWindow(window->GetSafeHwnd());
}

CWnd* l_KYTDlgMfcShortHelp::CreateShortHelp() {
  const CWnd* objectWindow = m_currentDialog ? m_currentDialog->GetCWnd() : nullptr;
  if (!objectWindow) return nullptr;
  auto* created = new l_KYTDlgMfcShortHelp;
  const wchar_t* className = AfxRegisterWndClass(CS_SAVEBITS | CS_HREDRAW, LoadCursorW(nullptr, IDC_ARROW));
  // The owner is found from the object's window, which makes the bubble float above it and end
  // with it.
  const CWnd* owner = objectWindow->GetParentOwner();
  // A window that fails to be created deletes itself.
  if (!className ||
      !created->CreateEx(0, className, L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, CWnd::HandleOf(owner), nullptr))
    return nullptr;
  // Recorded only after the creation succeeded, so the shared pointer does not refer to a window
  // that deleted itself.
  bubble = created;
  return bubble;
}

void l_KYTDlgMfcShortHelp::DestroyShortHelp(bool stopTimers) {
  if (stopTimers) {
    if (currentWindow) {
      KillTimer(currentWindow, kShortHelpTimer);
      KillTimer(currentWindow, kLongHelpTimer);
    }
    tickPending = false;
  }
  if (!bubble) return;
  // The time is taken only when a bubble really goes, so a hover that showed none does not make
  // the next one quick.
  lastTakeDown = GetTickCount();
  std::exchange(bubble, nullptr)->DestroyWindow();
}

// The long help waits while the user types in an edit field within the hovered object: an editor's, a spinner's or a
// tab title's, all edit windows of ours.
bool l_KYTDlgMfcShortHelp::MayShowLongHelp(bool gate) {
  const CWnd* own = m_currentDialog ? m_currentDialog->GetCWnd() : nullptr;
  bool inEditField = false;
  // Walks from the focus up through its parents. The edit test comes before the comparison with
  // the object's window, so an object that is itself the edit field also holds its long help back.
  for (HWND window = GetFocus(); window && gate; window = ::GetParent(window)) {
    if (CWnd::FromHandleAs<CEdit>(window)) inEditField = true;
    if (own && window == own->GetSafeHwnd() && inEditField) gate = false;
  }
  return gate;
}

// The bubble's window also ends with the window that owns it, and the bubble with it.
void l_KYTDlgMfcShortHelp::PostNcDestroy() {
  // Still equal only when the window ended by another way than our own calls, which clear the
  // pointer beforehand.
  if (bubble == this) bubble = nullptr;
  delete this;
}

BOOL l_KYTDlgMfcShortHelp::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcShortHelp", nullptr);
}

BOOL l_KYTDlgMfcShortHelp::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_SETTEXT) return CWnd::OnWndMsg(message, wParam, lParam, result);
  *result = OnSetText(lParam);
  return TRUE;
}

// Lines break only where the text breaks them.
LRESULT l_KYTDlgMfcShortHelp::OnSetText(LPARAM text) {
  // The default handling stores the text, which OnPaint later reads back from the window.
  Default();
  const wexlorn::UniqueScreenDC screen(GetDC(nullptr));
  const wexlorn::SavedDC saved(screen.Get());
  SelectObject(screen.Get(), l_KYTDialog::hFontToolTip);
  RECT measured{};
  const auto* characters = reinterpret_cast<const wchar_t*>(text);
  ::DrawTextW(screen.Get(), characters ? characters : L"", -1, &measured, DT_CALCRECT | DT_NOPREFIX);
  // Measured after the tooltip font is selected, as OnPaint does, so that size and drawing agree.
  const int blank = BlankWidth(screen.Get());
  // Both sides grow: a text of 80 by 13 with a blank of 3 gives a window of 86 by 17.
  InflateRect(&measured, blank, kVerticalPadding);
  SetWindowPos(nullptr, 0, 0, measured.right - measured.left, measured.bottom - measured.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 1;
}

void l_KYTDlgMfcShortHelp::OnPaint() {
  const CPaintDC dc(this);
  const HDC handle = dc.GetSafeHdc();
  CRect client = GetClientRect();
  const wexlorn::UniqueBrush background(CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
  FillRect(handle, &client, background.Get());
  // Restores the device context at the end, so the shared font is no longer selected when the
  // context is released.
  const wexlorn::SavedDC saved(handle);
  SetBkMode(handle, TRANSPARENT);
  SetTextColor(handle, GetSysColor(COLOR_INFOTEXT));
  SelectObject(handle, l_KYTDialog::hFontToolTip);
  client.OffsetRect(BlankWidth(handle), 1);
  const std::wstring text = GetWindowText();
  ::DrawTextW(handle, text.c_str(), static_cast<int>(text.size()), &client, DT_NOCLIP | DT_NOPREFIX);
}

void TrapMessageForShortHelp(unsigned int message, CWnd* window, KYTDialog* object, int wParam, int lParam) {
  // The int goes through a signed type of pointer size, so -1 keeps all its upper bits on 64-bit
  // Windows. A null object is passed on, as a move over it takes help down.
  l_KYTDlgMfcShortHelp::TrapMessage(message, window, object ? object->GetLetterObject() : nullptr,
                                    static_cast<WPARAM>(static_cast<INT_PTR>(wParam)), static_cast<LPARAM>(lParam),
                                    nullptr, true);
}
