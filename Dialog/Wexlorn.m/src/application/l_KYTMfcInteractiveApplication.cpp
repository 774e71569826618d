#include "wexlorn/application/l_KYTMfcInteractiveApplication.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "application/DesktopDiagnostics.h"
#include "application/KYTDlgMessageTracer.h"
#include "application/StartUp.h"
#include "core/Switches.h"
#include "core/Trace.h"
#include "graphics/NativeCursor.h"
#include "platform/system/ErrorLog.h"
#include "platform/system/Process.h"
#include "platform/wnd/COleMessageFilter.h"
#include "platform/wnd/Ole.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTDlgSession.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/KYTDlgSVGRenderer.h"
#include "wexlorn/graphics/StandardTexts.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/graphics/l_KYTDlgMfcAdvancedAPI.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr UINT kRegularTimerPeriod = 250;
constexpr DWORD kMessagePendingDelay = 300'000;

/// A long call into another process is normal for a design application, and no reason to ask the user.
void QuietenMessageFilter() {
  COleMessageFilter* filter = AfxOleGetMessageFilter();
  if (!filter) return;
  filter->EnableBusyDialog(FALSE);
  filter->EnableNotRespondingDialog(FALSE);
  filter->SetMessagePendingDelay(kMessagePendingDelay);
}

/// The double click that goes with a press, or WM_NULL for any other message.
UINT DoubleClickOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return WM_LBUTTONDBLCLK;
    case WM_RBUTTONDOWN: return WM_RBUTTONDBLCLK;
    case WM_MBUTTONDOWN: return WM_MBUTTONDBLCLK;
    default: return WM_NULL;
  }
}

bool IsVisibleAt(HWND window, CPoint point) {
  CRect rect;
  return IsWindowVisible(window) && GetWindowRect(window, &rect) && rect.PtInRect(point);
}

HWND DeepestWindowAt(HWND window, CPoint point) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsVisibleAt(child, point)) return DeepestWindowAt(child, point);
  }
  return window;
}

/// Has the window under the mouse set its cursor; false once a top-level window has been found there.
BOOL CALLBACK RestoreCursorIn(HWND topLevel, LPARAM position) {
  const CPoint point(position);
  if (!IsVisibleAt(topLevel, point)) return TRUE;
  const HWND window = DeepestWindowAt(topLevel, point);
  const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, position);
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
  return FALSE;
}

/// The message loop can end before an idle pass has carried `Destroy` out.
void FinishPendingEnd(l_KYTInteractiveApplication& letter) {
  if (!letter.HasDestroyHappened() || !Static) return;
  letter.OnIdleCleanup();
  // Left in the queue, it would close any box that the host shows while it ends.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace

BOOL l_KYTMfcInteractiveApplication::InitInstance() {
  if (IsSwitchSet<"KYTDlgMessageTracing">()) KYTDlgMessageTracer::Install();
  if (!IsSwitchSet<"KYTDLGNOFOCUSTRACKING">()) TrackFocusForTouchKeyboard();
  if (IsSwitchSet<"QZDISABLEWINDOWSGHOSTING">() && IsWindows7()) DisableProcessWindowsGhosting();
  SetProcessUILanguage();
  ActivateProcessDPIAwareness();
  l_KYTInteractiveApplication::LoadContextHelpCursor();
  _letter = The_l_KYTInteractiveApplication;
  StartGraphics();
  StartScripting();
  if (!_letter) return TRUE;

  StartToolkit();
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
  _letter->BeginApplication();
  _letter->UpdateDisplay();
  l_KYTInteractiveApplication::IsBeginApplicationFinished = true;

  _regularTimer = SetTimer(nullptr, 0, kRegularTimerPeriod, l_KYTInteractiveApplication::RegularTimerProc);
  SetMainWnd(_letter->GetMainCWnd());
  if (!GetMainWnd()) return kStartedWithoutMainWindow;
  StartSession();
  return TRUE;
}

void l_KYTMfcInteractiveApplication::StartScripting() {
  ComPtr<IDispatch> object;
  KYTUnicodeString name;
  KYTUnicodeString licence;
  if (KYTInteractiveApplication* application = l_KYTInteractiveApplication::GetApplication()) {
    application->GetVBAApplicationObject(object.Put(), name, licence);
  }
  // Out of process, the shared scripting application takes the object; without one, scripting starts here.
  KYTVBAApplication* shared = IsOutOfProcess() ? SharedInstance() : nullptr;
  if (!shared) {
    KYTVBAApplication::InitInstance(object.Get(), name, licence);
    return;
  }
  shared->InitInstance(object.Get(), name, licence);
  AfxOleSetUserCtrl(FALSE);
}

void l_KYTMfcInteractiveApplication::StartToolkit() {
  CreateLibraryFonts();
  if (l_KYTDialog::IsReplay() && IsSwitchSet<"KYTRecordResetMouse">()) SetCursorPos(0, 0);
  QuietenMessageFilter();
  _letter->CreateDropSource();

  int count = 0;
  char** arguments = nullptr;
  _letter->GetArgs(&count, &arguments);
  _letter->GetAPIObject()->BuildApplicationEnvironment(count, arguments, nullptr);

  if (!Static) Static = new l_KYTDlgStatic;
  _letter->InitLook();
  KYTThrInit();
  if (KYTUnicodeString commandLine = GetCommandLineA(); IsSplashScreenAllowed(commandLine))
    ShowApplicationSplashScreen();
  LoadStandardTexts();
}

int l_KYTMfcInteractiveApplication::ExitInstance() {
  if (_regularTimer) KillTimer(nullptr, std::exchange(_regularTimer, 0));
  if (_letter) FinishPendingEnd(*_letter);
  Print("## CURSORDISK ## %d\r\n", CursorFileCount());
  if (!_letter) return 1;

  const int exitCode = _letter->GetAPIObject()->EndApplication();
  if (l_KYTInteractiveApplication::sReturnCode == 0) KYTErrorNormalEnd(0);
  _letter->DeleteDropSource();
  l_KYTInteractiveApplication::SaveAndForgetRepositories();
  KYTVBAApplication::ExitInstance();
  l_KYTDialog::DeleteGraphicsForNullHDC();
  KYTDlgSVGRenderer::ReleaseSVGSupport();
  l_KYTDlgGdiplus::Shutdown();
  return exitCode;
}

BOOL l_KYTMfcInteractiveApplication::OnIdle(LONG count) {
  if (!_letter) return FALSE;
  CWnd::DeleteTempMap();
  DetectOverlaps();
  _letter->OnIdle(count);
  TraceFocusOnIdle();
  return count < 1;
}

bool l_KYTMfcInteractiveApplication::CompletesDoubleClick(const MSG& press) const {
  if (press.hwnd != _lastPress.hwnd || press.message != _lastPress.message || press.wParam != _lastPress.wParam) {
    return false;
  }
  const CSize slack(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  const CRect nearby(CPoint(_lastPress.lParam) - CSize(slack.cx / 2, slack.cy / 2), slack);
  return press.time - _lastPress.time <= GetDoubleClickTime() && (GetClassLongW(press.hwnd, GCL_STYLE) & CS_DBLCLKS) &&
         nearby.PtInRect(CPoint(press.lParam));
}

// Windows sometimes delivers a second press where a double click is due.
BOOL l_KYTMfcInteractiveApplication::PreTranslateMessage(MSG* message) {
  wexlorn::LetterLink::TrapForeignMove(*message);
  if (KYTVBAApplication::PreTranslateMessage(message)) return TRUE;
  const UINT doubleClick = DoubleClickOf(message->message);
  if (doubleClick == WM_NULL) return FALSE;
  if (!CompletesDoubleClick(*message)) {
    _lastPress = *message;
    return FALSE;
  }
  const MSG first = std::exchange(_lastPress, {});
  PostMessageW(first.hwnd, doubleClick, first.wParam, first.lParam);
  return TRUE;
}

// Only a main window that is a document turns the session's message into the session notification; without one,
// the broadcasts of Windows go to the windows of the UI thread.
void l_KYTMfcInteractiveApplication::StartSession() {
  const KYTDlgWindow* main = _letter->GetMainWindow();
  const l_KYTDialog* letter = main ? main->GetLetterObject() : nullptr;
  if (letter && letter->IsAKindOf(Kind::Document)) _letter->SetSession(std::make_unique<KYTDlgSession>());
}

void l_KYTMfcInteractiveApplication::DoWaitCursor(int code) {
  const KYTDlgSession* session = _letter ? _letter->GetSession() : nullptr;
  const l_KYTDlgSession* helper = session && session->GetLetter()->ShowsBusyCursor() ? session->GetLetter() : nullptr;
  std::unique_lock lock(_waitCountLock, std::defer_lock);
  if (helper) lock.lock();
  _waitCursorCount = std::max(_waitCursorCount + code, 0);
  if (_waitCursorCount > 0) {
    // The UI thread is busy from now on, and cannot show the cursor itself.
    if (helper) {
      helper->PostBusyCursor();
    } else {
      SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
  } else if (CPoint mouse; GetCursorPos(&mouse)) {
    const LPARAM position = MAKELPARAM(mouse.x, mouse.y);
    // The frame that lies in a foreign window is no top-level window of this thread.
    if (EnumThreadWindows(GetCurrentThreadId(), RestoreCursorIn, position)) {
      if (const HWND embedded = l_KYTDlgDocument::GetStaticHandleInCaseOfExternalWindowParenting())
        RestoreCursorIn(embedded, position);
    }
  }
}
