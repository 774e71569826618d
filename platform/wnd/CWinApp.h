#pragma once

#include <string>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CWinThread.h"

/// Runs the application object on the calling thread, which is the UI thread from then on, and returns its exit
/// code; -1 when there is no application object.
WEXLORN_PLATFORM_API int AfxWinMain(HINSTANCE instance, HINSTANCE previous, const wchar_t* commandLine, int show);

/// The application object. The one constructed last is the one that AfxGetApp and AfxWinMain find, and it stands
/// for the thread that constructed it until AfxWinMain runs it.
class WEXLORN_PLATFORM_API CWinApp : public CWinThread {
 public:
  WEXLORN_RUNTIME_CLASS(CWinApp, CWinThread)

  CWinApp();
  ~CWinApp() override;

  /// The executable's file name without folder and extension.
  const std::wstring& GetExeName() const { return _exeName; }
  /// The command line that AfxWinMain was given.
  const std::wstring& GetCmdLine() const { return _commandLine; }

  /// 1 raises the wait count, -1 lowers it (never below 0), 0 only shows the cursor again. The wait cursor shows
  /// while the count is positive.
  virtual void DoWaitCursor(int code);
  int GetWaitCursorCount() const { return _waitCursorCount; }

 protected:
  int _waitCursorCount = 0;

 private:
  friend WEXLORN_PLATFORM_API int AfxWinMain(HINSTANCE instance, HINSTANCE previous, const wchar_t* commandLine,
                                             int show);

  std::wstring _exeName;
  std::wstring _commandLine;
  HCURSOR _cursorBeforeWait = nullptr;
};

/// The application object, or null.
WEXLORN_PLATFORM_API CWinApp* AfxGetApp();
