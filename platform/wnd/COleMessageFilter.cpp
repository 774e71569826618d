#include "platform/wnd/COleMessageFilter.h"

#include <ole2.h>
#include <oledlg.h>

#include <utility>

#include "platform/wnd/ComObject.h"

namespace {

constexpr DWORD kDefaultDelayMs = 8000;
/// OLE retries at once, spinning, for anything shorter.
constexpr DWORD kRetryAfterMs = 100;
constexpr DWORD kCancelCall = static_cast<DWORD>(-1);

bool IsInputWaiting() {
  return HIWORD(::GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) != 0;
}

void DropMessages(UINT first, UINT last) {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, first, last, PM_REMOVE)) {
    // WM_QUIT passes every filter.
    if (message.message == WM_QUIT) return ::PostQuitMessage(static_cast<int>(message.wParam));
  }
}

}  // namespace

class COleMessageFilter::Filter final : public wexlorn::ComObject<IMessageFilter> {
 public:
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, INTERFACEINFO*) override {
    return SERVERCALL_ISHANDLED;
  }

  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK server, DWORD elapsed, DWORD rejection) override {
    if (rejection == SERVERCALL_REJECTED) return kCancelCall;
    if (busyDialog && elapsed > delay && AskUser(server, 0) == OLEUI_CANCEL) return kCancelCall;
    return kRetryAfterMs;
  }

  DWORD STDMETHODCALLTYPE MessagePending(HTASK server, DWORD elapsed, DWORD) override {
    if (notRespondingDialog && elapsed > delay && IsInputWaiting()) {
      DropMessages(WM_KEYFIRST, WM_KEYLAST);
      DropMessages(WM_MOUSEFIRST, WM_MOUSELAST);
      AskUser(server, BZ_NOTRESPONDINGDIALOG);
    }
    return PENDINGMSG_WAITDEFPROCESS;
  }

  bool busyDialog = true;
  bool notRespondingDialog = true;
  DWORD delay = kDefaultDelayMs;

 private:
  UINT AskUser(HTASK server, DWORD flags) {
    if (std::exchange(_asking, true)) return OLEUI_BZ_RETRYSELECTED;
    OLEUIBUSYW dialog{};
    dialog.cbStruct = sizeof(dialog);
    dialog.dwFlags = flags;
    dialog.hWndOwner = ::GetActiveWindow();
    dialog.hTask = server;
    const UINT answer = ::OleUIBusyW(&dialog);
    _asking = false;
    return answer;
  }

  bool _asking = false;
};

COleMessageFilter::COleMessageFilter() : _filter(wexlorn::ComPtr<Filter>::Adopt(new Filter)) {}

COleMessageFilter::~COleMessageFilter() {
  Revoke();
}

BOOL COleMessageFilter::Register() {
  if (!_registered) _registered = ::CoRegisterMessageFilter(_filter.Get(), _previous.Put()) == S_OK;
  return _registered;
}

void COleMessageFilter::Revoke() {
  if (!std::exchange(_registered, false)) return;
  wexlorn::ComPtr<IMessageFilter> replaced;
  ::CoRegisterMessageFilter(_previous.Get(), replaced.Put());
  _previous.Reset();
}

void COleMessageFilter::EnableBusyDialog(BOOL enable) {
  _filter->busyDialog = enable != FALSE;
}

void COleMessageFilter::EnableNotRespondingDialog(BOOL enable) {
  _filter->notRespondingDialog = enable != FALSE;
}

void COleMessageFilter::SetMessagePendingDelay(DWORD milliseconds) {
  _filter->delay = milliseconds;
}

IMessageFilter* COleMessageFilter::GetInterface() const {
  return _filter.Get();
}
