#pragma once

#include <atomic>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CObject.h"
#include "platform/wnd/CPoint.h"

class CWnd;

/// A thread with a message loop: InitInstance, then Run, which ends with ExitInstance.
class WEXLORN_PLATFORM_API CWinThread : public CObject {
 public:
  WEXLORN_RUNTIME_CLASS(CWinThread, CObject)

  CWinThread() = default;
  ~CWinThread() override;

  /// Starts a thread for this object; messages can be posted to it as soon as this returns. The object must come
  /// from `new` and deletes itself when the thread ends, unless SetAutoDelete(false) came first.
  /// `thread`, when given, receives a handle to wait on, which the caller closes.
  BOOL CreateThread(HANDLE* thread = nullptr);
  void SetAutoDelete(bool autoDelete) { _autoDelete = autoDelete; }
  DWORD GetThreadId() const { return _threadId; }
  BOOL PostThreadMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  /// Destroying the main window clears it and posts WM_QUIT. The thread does not own it.
  CWnd* GetMainWnd() const { return _mainWindow; }
  void SetMainWnd(CWnd* window) { _mainWindow = window; }

  /// Zero skips the message loop.
  virtual BOOL InitInstance();
  /// Pumps messages until WM_QUIT, and returns what ExitInstance returns.
  virtual int Run();
  /// Waits for one message, then pre-translates and dispatches it. False for WM_QUIT.
  virtual BOOL PumpMessage();
  /// Gives a message without window to OnThreadMessage, and any other to CWnd::WalkPreTranslateTree.
  virtual BOOL PreTranslateMessage(MSG* message);
  /// Called with 0, 1, 2 ... while the queue is empty, until it returns false.
  virtual BOOL OnIdle(LONG count);
  /// Whether a new idle period follows the message: not after paints, caret blinks and mouse moves that go nowhere.
  virtual BOOL IsIdleMessage(MSG* message);
  /// Returns the exit code; the base returns that of WM_QUIT.
  virtual int ExitInstance();

 protected:
  /// A message posted to the thread itself. True when it was handled.
  virtual BOOL OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void AdoptCallingThread() { _threadId = ::GetCurrentThreadId(); }
  /// The whole life of the thread; returns the exit code.
  int RunInstance();

 private:
  static unsigned __stdcall ThreadMain(void* start);

  std::atomic<DWORD> _threadId = 0;
  bool _autoDelete = true;
  CWnd* _mainWindow = nullptr;
  MSG _lastMessage{};
  UINT _lastMouseMove = WM_NULL;
  CPoint _lastMousePosition;
  int _quitCode = 0;
};

/// The calling thread's object, or null.
WEXLORN_PLATFORM_API CWinThread* AfxGetThread();
/// The calling thread's main window, or null.
WEXLORN_PLATFORM_API CWnd* AfxGetMainWnd();
/// One step of a nested message loop: the thread's PumpMessage, or its like on a thread without an object.
WEXLORN_PLATFORM_API BOOL AfxPumpMessage();
/// Ends the calling thread's message loops, modal ones included. It returns, so that the stack unwinds in order.
WEXLORN_PLATFORM_API void AfxEndThread(UINT exitCode);
