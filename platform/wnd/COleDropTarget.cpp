/*
 * Connects a window to OLE's drag protocol and turns its calls into virtual handlers. Register
 * gives OLE a Receiver for the window; DragEnter, DragOver and Drop then go through Ask, which
 * checks the link, wraps the data and converts the point. Revoke cuts the link, and a Receiver
 * that OLE still holds then answers with no effect.
 */
#include "platform/wnd/COleDropTarget.h"

#include <ole2.h>

#include <utility>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComObject.h"
#include "platform/wnd/HandleMap.h"
#include "platform/wnd/Ole.h"

using wexlorn::ComPtr;
using wexlorn::HandleMap;

/// OLE's side of the target. It is an object of its own because OLE may hold it after the target is gone.
class COleDropTarget::Receiver final : public wexlorn::ComObject<IDropTarget> {
 public:
  Receiver(COleDropTarget& target, HWND window) : _target(&target), _window(window) {}

  HWND Window() const { return _window; }

  void Disconnect() {
    // Cleared before revoking, so that a late call finds no target.
    _target = nullptr;
    ::RevokeDragDrop(_window);
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    // Kept for the whole drag, because DragOver is passed no data object.
    _data = ComPtr(data);
    *effect &= Ask(&COleDropTarget::OnDragEnter, keys, point);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    *effect &= Ask(&COleDropTarget::OnDragOver, keys, point);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE DragLeave() override {
    _data.Reset();
    if (IsConnected()) _target->OnDragLeave(CWnd::FromHandle(_window));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    if (!effect) return E_INVALIDARG;
    // A handler may delete the target and with it the other references, yet members are still used
    // after the handlers return.
    const ComPtr keepAlive(this);
    _data = ComPtr(data);
    *effect &= Ask(&COleDropTarget::OnDragOver, keys, point);
    // The effect arrives as the mask of what the source allows: with copy and link (1 | 4), an
    // answer of move (2) leaves 0, and the drop ends as a leave.
    if (*effect == DROPEFFECT_NONE) return DragLeave();
    if (!Ask(&COleDropTarget::OnDrop, *effect, point)) *effect = DROPEFFECT_NONE;
    _data.Reset();
    return S_OK;
  }

 private:
  template <typename Result>
  using Handler = Result (COleDropTarget::*)(CWnd*, COleDataObject*, DWORD, CPoint);

  bool IsConnected() const { return _target && ::IsWindow(_window); }

  template <typename Result>
  Result Ask(Handler<Result> handler, DWORD keysOrEffect, POINTL screenPoint) {
    // An empty Result is DROPEFFECT_NONE or FALSE, so a cut link reads as a refusal.
    if (!IsConnected()) return Result();
    CWnd* window = CWnd::FromHandle(_window);
    // This wrapper lives on the stack; a handler must not keep its address.
    COleDataObject data(_data.Get());
    return (_target->*handler)(window, &data, keysOrEffect,
                               window->ScreenToClient(CPoint(screenPoint.x, screenPoint.y)));
  }

  COleDropTarget* _target;
  HWND _window;
  ComPtr<IDataObject> _data;
};

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget() {
  COleDropTarget::Revoke();
}

BOOL COleDropTarget::Register(CWnd* window) {
  HWND handle = CWnd::HandleOf(window);
  if (_receiver || !handle || !AfxOleInit()) return FALSE;
  auto receiver = ComPtr<Receiver>::Adopt(new Receiver(*this, handle));
  if (FAILED(::RegisterDragDrop(handle, receiver.Get()))) return FALSE;
  // Set only after OLE has accepted, so a failed Register leaves the target free to try again.
  _receiver = std::move(receiver);
  // OLE keeps a reference to the target until it is revoked, which it refuses once the window is gone.
  HandleMap::Instance().SetDropTarget(handle, this);
  return TRUE;
}

void COleDropTarget::Revoke() {
  // Moving the pointer out first makes a nested or second Revoke return at once, and the local
  // reference keeps the receiver alive through Disconnect.
  const ComPtr<Receiver> receiver = std::move(_receiver);
  if (!receiver) return;
  HandleMap::Instance().ForgetDropTarget(receiver->Window(), this);
  receiver->Disconnect();
}

IDropTarget* COleDropTarget::GetInterface() const {
  return _receiver.Get();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
  return FALSE;
}
