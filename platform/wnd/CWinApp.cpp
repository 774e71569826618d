#include "platform/wnd/CWinApp.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <utility>

namespace {

constexpr int kNoApplication = -1;

std::atomic<CWinApp*> theApplication = nullptr;

std::filesystem::path ExecutablePath() {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

}  // namespace

CWinApp::CWinApp() : _exeName(ExecutablePath().stem().native()) {
  SetAutoDelete(false);
  AdoptCallingThread();
  theApplication = this;
}

CWinApp::~CWinApp() {
  CWinApp* self = this;
  theApplication.compare_exchange_strong(self, nullptr);
}

void CWinApp::DoWaitCursor(int code) {
  const bool wasWaiting = _waitCursorCount > 0;
  _waitCursorCount = std::max(_waitCursorCount + code, 0);
  if (_waitCursorCount > 0) {
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    if (!wasWaiting) _cursorBeforeWait = previous;
  } else if (wasWaiting) {
    ::SetCursor(std::exchange(_cursorBeforeWait, nullptr));
  }
}

CWinApp* AfxGetApp() {
  return theApplication;
}

int AfxWinMain(HINSTANCE, HINSTANCE, const wchar_t* commandLine, int) {
  CWinApp* application = AfxGetApp();
  if (!application) return kNoApplication;
  application->AdoptCallingThread();
  application->_commandLine = commandLine ? commandLine : L"";
  return application->RunInstance();
}
