#include "platform/wnd/COleDropSource.h"

#include <ole2.h>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/ComObject.h"
#include "platform/wnd/Ole.h"

/// OLE's side of the source. It is an object of its own because OLE may hold it after the source is gone.
class COleDropSource::Sender final : public wexlorn::ComObject<IDropSource> {
 public:
  explicit Sender(COleDropSource& source) : _source(&source) {}

  void Disconnect() { _source = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) override {
    return _source ? _source->QueryContinueDrag(escapePressed, keys) : DRAGDROP_S_CANCEL;
  }

  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
    return _source ? _source->GiveFeedback(effect) : DRAGDROP_S_USEDEFAULTCURSORS;
  }

 private:
  COleDropSource* _source;
};

COleDropSource::COleDropSource() : _sender(wexlorn::ComPtr<Sender>::Adopt(new Sender(*this))) {}

COleDropSource::~COleDropSource() {
  _sender->Disconnect();
}

IDropSource* COleDropSource::GetInterface() const {
  return _sender.Get();
}

HRESULT COleDropSource::DoDragDrop(IDataObject* data, DWORD allowedEffects, DWORD* effect) {
  *effect = DROPEFFECT_NONE;
  if (!AfxOleInit()) return CO_E_NOTINITIALIZED;
  // OLE takes no reference of its own, and a handler may delete this source.
  const wexlorn::ComPtr<Sender> sender = _sender;
  return ::DoDragDrop(data, sender.Get(), allowedEffects, effect);
}

HRESULT COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
  if (escapePressed) return DRAGDROP_S_CANCEL;
  return keys & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON) ? S_OK : DRAGDROP_S_DROP;
}

HRESULT COleDropSource::GiveFeedback(DWORD) {
  return DRAGDROP_S_USEDEFAULTCURSORS;
}

BOOL COleDropSource::OnBeginDrag(CWnd* window) {
  CPoint cursor;
  return window && ::GetCursorPos(&cursor) && ::DragDetect(window->GetSafeHwnd(), cursor);
}
