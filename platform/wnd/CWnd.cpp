#include "platform/wnd/CWnd.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/wnd/CWinThread.h"
#include "platform/wnd/CurrentMessage.h"
#include "platform/wnd/HandleMap.h"

using wexlorn::HandleMap;

namespace {

constexpr int kModalLoopAborted = -1;

BOOL ModifyStyleBits(HWND handle, int index, DWORD remove, DWORD add, UINT positionFlags) {
  const DWORD before = ::GetWindowLongW(handle, index);
  const DWORD after = (before & ~remove) | add;
  if (!handle || after == before) return FALSE;
  ::SetWindowLongW(handle, index, static_cast<LONG>(after));
  if (positionFlags) {
    ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | positionFlags);
  }
  return TRUE;
}

// Mapping both corners in one call keeps left below right in a mirrored window.
CRect MapRect(HWND from, HWND to, CRect rect) {
  constexpr UINT kCorners = 2;
  ::MapWindowPoints(from, to, reinterpret_cast<POINT*>(static_cast<RECT*>(&rect)), kCorners);
  return rect;
}

}  // namespace

CWnd::Watch::Watch(CWnd* window) : _window(window) {
  if (_window) _next = std::exchange(_window->_watches, this);
}

CWnd::Watch::~Watch() {
  if (!_window) return;
  Watch** link = &_window->_watches;
  while (*link != this) link = &(*link)->_next;
  *link = _next;
}

CWnd* CWnd::FromHandlePermanent(HWND handle) {
  const HandleMap::Entry entry = HandleMap::Instance().Find(handle);
  return entry.thread == ::GetCurrentThreadId() ? entry.window : nullptr;
}

CWnd* CWnd::FromHandle(HWND handle) {
  if (!handle) return nullptr;
  if (CWnd* permanent = FromHandlePermanent(handle)) return permanent;
  std::unique_ptr<CWnd>& standIn = HandleMap::Instance().ThreadStandIns()[handle];
  if (!standIn) {
    standIn = std::make_unique<CWnd>();
    standIn->_handle = handle;
  }
  return standIn.get();
}

void CWnd::DeleteTempMap() {
  if (wexlorn::CurrentMessage::Get()) return;
  std::erase_if(HandleMap::Instance().ThreadStandIns(), [](const auto& standIn) { return !::IsWindow(standIn.first); });
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND last, MSG* message) {
  const auto swallows = [message](HWND handle) {
    CWnd* window = FromHandlePermanent(handle);
    return window && window->PreTranslateMessage(message);
  };
  for (HWND handle = message->hwnd; handle && handle != last; handle = ::GetParent(handle)) {
    if (swallows(handle)) return TRUE;
  }
  return swallows(last);
}

int CWnd::RunModalLoop() {
  const Watch alive(this);
  const auto isRunning = [&] { return alive && _handle && !_modalResult; };
  _modalResult.reset();
  while (isRunning()) {
    MSG next{};
    const bool queued = ::PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE);
    // Peeking delivers sent messages, and one of those may have ended the loop.
    if (!isRunning() || (queued && next.message == WM_QUIT)) break;
    if (queued) {
      AfxPumpMessage();
    } else {
      ::WaitMessage();
    }
  }
  return alive ? std::exchange(_modalResult, std::nullopt).value_or(kModalLoopAborted) : kModalLoopAborted;
}

void CWnd::EndModalLoop(int result) {
  _modalResult = result;
}

CWnd* CWnd::GetParentOwner() const {
  return FromHandle(::GetAncestor(_handle, GA_ROOT));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags) {
  return ModifyStyleBits(_handle, GWL_STYLE, remove, add, positionFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags) {
  return ModifyStyleBits(_handle, GWL_EXSTYLE, remove, add, positionFlags);
}

std::wstring CWnd::GetWindowText() const {
  std::wstring text(::GetWindowTextLengthW(_handle), L'\0');
  text.resize(::GetWindowTextW(_handle, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

CRect CWnd::GetClientRect() const {
  CRect rect;
  ::GetClientRect(_handle, &rect);
  return rect;
}

CRect CWnd::GetWindowRect() const {
  CRect rect;
  ::GetWindowRect(_handle, &rect);
  return rect;
}

CPoint CWnd::ClientToScreen(CPoint point) const {
  ::ClientToScreen(_handle, &point);
  return point;
}

CRect CWnd::ClientToScreen(CRect rect) const {
  return MapRect(_handle, HWND_DESKTOP, rect);
}

CPoint CWnd::ScreenToClient(CPoint point) const {
  ::ScreenToClient(_handle, &point);
  return point;
}

CRect CWnd::ScreenToClient(CRect rect) const {
  return MapRect(HWND_DESKTOP, _handle, rect);
}
