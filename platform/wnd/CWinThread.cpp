#include "platform/wnd/CWinThread.h"

#include <process.h>

#include <future>
#include <utility>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/Ole.h"
#include "platform/wnd/UniqueHandle.h"

namespace {

/// The system's own timer message, which blinks the caret.
constexpr UINT kSystemTimer = 0x0118;

thread_local CWinThread* startedThread = nullptr;

struct ThreadStart {
  CWinThread* thread;
  std::promise<void> hasQueue;
};

bool IsMessageWaiting() {
  MSG message{};
  return ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

void Deliver(const MSG& message) {
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

}  // namespace

CWinThread::~CWinThread() {
  if (startedThread == this) startedThread = nullptr;
}

BOOL CWinThread::CreateThread(HANDLE* thread) {
  if (_threadId) return FALSE;
  ThreadStart start{this, {}};
  const std::future<void> hasQueue = start.hasQueue.get_future();
  wexlorn::UniqueKernelHandle handle(
      reinterpret_cast<HANDLE>(::_beginthreadex(nullptr, 0, ThreadMain, &start, 0, nullptr)));
  if (!handle) return FALSE;
  hasQueue.wait();
  if (thread) *thread = handle.Release();
  return TRUE;
}

unsigned __stdcall CWinThread::ThreadMain(void* start) {
  // Moved out, because the creator's copy goes away as soon as the promise is kept.
  auto [thread, hasQueue] = std::move(*static_cast<ThreadStart*>(start));
  startedThread = thread;
  thread->AdoptCallingThread();
  // A thread gets its message queue when it first looks at it.
  IsMessageWaiting();
  hasQueue.set_value();

  const int exitCode = thread->RunInstance();
  startedThread = nullptr;
  thread->_threadId = 0;
  if (thread->_autoDelete) delete thread;
  return exitCode;
}

int CWinThread::RunInstance() {
  int exitCode = 0;
  if (InitInstance()) {
    exitCode = Run();
  } else {
    if (_mainWindow) _mainWindow->DestroyWindow();
    exitCode = ExitInstance();
  }
  AfxOleTerm();
  return exitCode;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  const DWORD id = _threadId;
  return id && ::PostThreadMessageW(id, message, wParam, lParam);
}

BOOL CWinThread::InitInstance() {
  return TRUE;
}

int CWinThread::Run() {
  bool wantsIdle = true;
  LONG idleCount = 0;
  for (;;) {
    while (wantsIdle && !IsMessageWaiting()) wantsIdle = OnIdle(idleCount++);
    if (!PumpMessage()) return ExitInstance();
    if (IsIdleMessage(&_lastMessage)) {
      wantsIdle = true;
      idleCount = 0;
    }
  }
}

BOOL CWinThread::PumpMessage() {
  MSG message{};
  if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
    _quitCode = static_cast<int>(message.wParam);
    return FALSE;
  }
  if (!PreTranslateMessage(&message)) Deliver(message);
  // Stored last, so that a loop nested in the handler does not hide this message from IsIdleMessage.
  _lastMessage = message;
  return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* message) {
  if (!message->hwnd) return OnThreadMessage(message->message, message->wParam, message->lParam);
  return CWnd::WalkPreTranslateTree(CWnd::HandleOf(_mainWindow), message);
}

BOOL CWinThread::OnIdle(LONG) {
  CWnd::DeleteTempMap();
  return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* message) {
  if (message->message != WM_MOUSEMOVE && message->message != WM_NCMOUSEMOVE) {
    return message->message != WM_PAINT && message->message != kSystemTimer;
  }
  const bool moved = message->message != _lastMouseMove || CPoint(message->pt) != _lastMousePosition;
  _lastMouseMove = message->message;
  _lastMousePosition = message->pt;
  return moved;
}

int CWinThread::ExitInstance() {
  return _quitCode;
}

BOOL CWinThread::OnThreadMessage(UINT, WPARAM, LPARAM) {
  return FALSE;
}

CWinThread* AfxGetThread() {
  CWinApp* application = AfxGetApp();
  return application && application->GetThreadId() == ::GetCurrentThreadId() ? application : startedThread;
}

CWnd* AfxGetMainWnd() {
  const CWinThread* thread = AfxGetThread();
  return thread ? thread->GetMainWnd() : nullptr;
}

BOOL AfxPumpMessage() {
  if (CWinThread* thread = AfxGetThread()) return thread->PumpMessage();
  MSG message{};
  if (::GetMessageW(&message, nullptr, 0, 0) <= 0) return FALSE;
  if (!CWnd::WalkPreTranslateTree(nullptr, &message)) Deliver(message);
  return TRUE;
}

void AfxEndThread(UINT exitCode) {
  ::PostQuitMessage(static_cast<int>(exitCode));
}
