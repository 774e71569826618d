#include "wexlorn/application/l_KYTDlgSession.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "application/l_KYTDlgMfcSessionThread.h"
#include "core/Switches.h"
#include "platform/wnd/CWinThread.h"
#include "platform/wnd/CWnd.h"

namespace {

using Session = KYTDlgSession;

constexpr int kDefaultBusyCursorDelay = 500;

struct Broadcast {
  Session::KYTDlgSessionState state;
  bool canPromptUser;
};

/// What an end-of-session or power broadcast means; nothing for any other message.
std::optional<Broadcast> BroadcastOf(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) return Broadcast{Session::KYTDlgQueryEndSession, true};
  if (message == WM_ENDSESSION) return Broadcast{Session::KYTDlgEndSession, true};
  if (message != WM_POWERBROADCAST) return std::nullopt;
  switch (wParam) {
    case PBT_APMQUERYSUSPEND:
    case PBT_APMQUERYSTANDBY: return Broadcast{Session::KYTDlgQuerySuspend, (lParam & 1) != 0};
    case PBT_APMQUERYSUSPENDFAILED:
    case PBT_APMQUERYSTANDBYFAILED: return Broadcast{Session::KYTDlgQuerySuspendFailed, true};
    case PBT_APMSUSPEND: return Broadcast{Session::KYTDlgSuspend, true};
    case PBT_APMRESUMECRITICAL: return Broadcast{Session::KYTDlgResumeCritical, true};
    case PBT_APMRESUMESUSPEND: return Broadcast{Session::KYTDlgResumeSuspend, true};
    default: return std::nullopt;
  }
}

int ReadBusyCursorDelay() {
  const auto& value = wexlorn::SwitchValue<"KYTDlgBusyCursorDelay">();
  return value ? std::atoi(value->ConvertToChar()) : kDefaultBusyCursorDelay;
}

}  // namespace

l_KYTDlgSession::l_KYTDlgSession()
    : _sessionMessage(RegisterWindowMessageW(L"ZELKASessionMsg")),
      _threadEndMessage(RegisterWindowMessageW(L"ZELKAThreadEnd")),
      _busyCursorDelay(ReadBusyCursorDelay()) {
  if (_busyCursorDelay > 0) _busyCursorMessage = RegisterWindowMessageW(L"KYTDlgSetBusyCursor");
  _mainWindow = CWnd::HandleOf(AfxGetMainWnd());
  // Unnamed, or every running application would share it, and one's answer would release the others' waits.
  _syncEvent.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  auto* thread = new l_KYTDlgMfcSessionThread(this, _threadEndMessage, _busyCursorMessage, _busyCursorDelay);
  // The thread deletes its object when it ends, which may come at once: it is reached by its id from now on.
  if (HANDLE handle = nullptr; thread->CreateThread(&handle)) {
    _threadHandle.Reset(handle);
    _threadId = ::GetThreadId(handle);
  } else {
    delete thread;
  }
}

// The thread reads this letter, its event and its lock, so it is released, ended and joined before they go.
l_KYTDlgSession::~l_KYTDlgSession() {
  {
    const std::scoped_lock lock(_lock);
    _ending = true;
    if (_syncEvent) SetEvent(_syncEvent.Get());
  }
  if (_threadId) PostThreadMessageW(_threadId, _threadEndMessage, 0, 0);
  if (_threadHandle) WaitForSingleObject(_threadHandle.Get(), INFINITE);
}

l_KYTDlgSession::State l_KYTDlgSession::GetState() const {
  const std::scoped_lock lock(_lock);
  return _state;
}

l_KYTDlgSession::Status l_KYTDlgSession::GetStatus() const {
  const std::scoped_lock lock(_lock);
  return _status;
}

void l_KYTDlgSession::Complete(Status status) {
  if (GetState() == KYTDlgSession::KYTDlgNoSessionEvent) return;
  {
    const std::scoped_lock lock(_lock);
    _status = status;
  }
  if (_syncEvent) SetEvent(_syncEvent.Get());
}

bool l_KYTDlgSession::CanPromptUser() const {
  const std::scoped_lock lock(_lock);
  return _canPromptUser;
}

void l_KYTDlgSession::PostBusyCursor() const {
  if (_threadId && _busyCursorMessage) PostThreadMessageW(_threadId, _busyCursorMessage, 0, 0);
}

bool l_KYTDlgSession::HandleBroadcast(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const std::optional<Broadcast> broadcast = BroadcastOf(message, wParam, lParam);
  if (!broadcast) return false;
  {
    const std::scoped_lock lock(_lock);
    if (_ending) return true;
    _state = broadcast->state;
    _canPromptUser = broadcast->canPromptUser;
    // A Complete that came while no broadcast was waiting must not answer this one unasked.
    if (_syncEvent) ResetEvent(_syncEvent.Get());
  }
  // Without a main window the message would come back to this thread, and the wait would never end.
  if (!_mainWindow || !PostMessageW(_mainWindow, _sessionMessage, 0, 0)) return true;
  if (_syncEvent) {
    WaitForSingleObject(_syncEvent.Get(), INFINITE);
    ResetEvent(_syncEvent.Get());
  }
  const bool refused = GetStatus() == KYTDlgSession::KYTDlgRefuse;
  if (result && broadcast->state == KYTDlgSession::KYTDlgQueryEndSession) *result = refused ? 0 : 1;
  if (result && broadcast->state == KYTDlgSession::KYTDlgQuerySuspend) *result = refused ? BROADCAST_QUERY_DENY : 1;
  return true;
}
