/*
 * Carries OLE drag and drop for the application, both for drags it starts itself and for drags
 * that come in from elsewhere. StartDrag just records a request; the idle pass later turns it into
 * a blocking DoDragDrop call. While a drag moves, the enter, over, leave and drop handlers write
 * the target, point and effect into the shared `_drag` record, send a notification built from it,
 * and answer with the effect that the widget's handler left there through SetDropEffect.
 * QueryContinueDrag and GiveFeedback answer for the source side. Order matters throughout, because
 * notification handlers can call back in or destroy the widget they are sent to.
 */
#include <ole2.h>

#include "platform/introspection/WatcherMode.h"
#include "platform/objects/KYTCallbackManager.h"
#include "platform/objects/Ref.h"
#include "platform/wnd/CMDIFrameWnd.h"
#include "platform/wnd/COleDataObject.h"
#include "platform/wnd/COleDataSource.h"
#include "wexlorn/application/l_KYTDlgDropSource.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/Scoped.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/lists/l_KYTDlgSelectorList.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr unsigned long kAllEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

KYTDialog* ObjectOf(const l_KYTDialog* letter) {
  return letter ? letter->GetAPIObject() : nullptr;
}

// GetKeyState sets the high bit of its SHORT result for a pressed key, so a negative value means
// the button is down.
bool IsMouseButtonDown() {
  return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
}

/// Proxies of another process's object are compared by the identity of the object.
ComPtr<IUnknown> IdentityOf(IUnknown* object) {
  ComPtr<IUnknown> identity;
  // COM gives the same pointer for every IUnknown query on one object, which it does not promise
  // for other interfaces. A null object leaves the identity null.
  if (object) object->QueryInterface(IID_IUnknown, identity.PutVoid());
  return identity;
}

}  // namespace

// True from OnDragEnter until OnDragLeave or OnDrop; PublishDragLeave holds back its event
// meanwhile.
bool l_KYTInteractiveApplication::sInDragLoop = false;
bool l_KYTInteractiveApplication::sInDoDragDrop = false;
bool l_KYTInteractiveApplication::sDnDTouchMode = false;

void l_KYTInteractiveApplication::CreateDropSource() {
  _dropSource = std::make_unique<l_KYTDlgDropSource>(this);
}

void l_KYTInteractiveApplication::DeleteDropSource() {
  _dropSource.reset();
  _drag.data.Reset();
  _drag.announced.Reset();
}

// Stays set from one drag to the next: StartDrag copies it into `currentSource`. With null here,
// StartDrag looks for an active MDI child instead.
void l_KYTInteractiveApplication::SetDnDDragSource(l_KYTDialog* source) {
  _drag.source = source;
}

void l_KYTInteractiveApplication::SetDlgDragSource(l_KYTDialog* source) {
  _drag.currentSource = source;
}

void l_KYTInteractiveApplication::SetDlgDragTarget(l_KYTDialog* target) {
  _drag.target = target;
}

// Records the request for the idle pass and returns at once. A call made while another drag is
// requested or running is ignored, so the first request keeps its data and effects. Null data is
// allowed, as RunRequestedDrag supplies an empty object.
void l_KYTInteractiveApplication::StartDrag(IDataObject* data, unsigned long allowedEffects) {
  if (_drag.state != DragState::None || !_drag.availability) return;
  _drag.state = DragState::Requested;
  _drag.target = nullptr;
  _drag.data = ComPtr(data);
  _drag.dropEffect = 0;
  _drag.point = {};
  _drag.keyState = 0;
  _drag.allowedEffects = allowedEffects;
  registerDifferUpdate();

  _drag.currentSource = _drag.source;
  if (_drag.currentSource || _windows.empty() || !_windows.front()->IsAKindOf(Kind::Document)) return;
  // A drag that no widget offered comes from the active child of a main window in MDI mode.
  const auto* document = static_cast<const l_KYTDlgDocument*>(_windows.front());
  const auto* frame = dynamic_cast<const CMDIFrameWnd*>(GetMainCWnd());
  l_KYTDialog* child = document->IsMDI() && frame ? LetterLink::LetterOf(frame->MDIGetActive()) : nullptr;
  if (child && child->IsAKindOf(Kind::Dialog)) _drag.currentSource = child;
}

// Takes effect at OLE's next QueryContinueDrag, which answers with a cancel. A drag that is merely
// requested is left as it is.
void l_KYTInteractiveApplication::CancelDrag() {
  if (_drag.state == DragState::Running) _drag.state = DragState::Cancelled;
}

void l_KYTInteractiveApplication::SetDropEffect(unsigned long effect) {
  _drag.dropEffect = effect;
  if (_drag.inDrop) _drag.effectSetDuringDrop = true;
}

// The output arguments are written only when both `source` and `target` are given; a caller that
// wants just the state must not read `point` or `keyState` afterwards.
int l_KYTInteractiveApplication::GetDragState(KYTDialog** source, KYTDialog** target, POINTL& point,
                                              unsigned long& keyState) const {
  if (source && target) {
    *source = ObjectOf(_drag.currentSource);
    *target = ObjectOf(_drag.target);
    point = _drag.point;
    keyState = _drag.keyState;
  }
  return static_cast<int>(_drag.state);
}

void l_KYTInteractiveApplication::SetCurrentDropDialog(KYTDialog* target) {
  if (target) _drag.target = target->GetLetterObject();
}

// While the flag is set, EndDrag sends no cancel notification and the idle pass leaves the state
// and the data alone.
void l_KYTInteractiveApplication::SetIsInR5MDrag(bool dragging) {
  static const bool isWatched = isR5M();
  if (isWatched) _drag.inWatcherDrag = dragging;
}

// The idle pass: the drag starts once a button is down, and OLE's loop runs it to its end.
void l_KYTInteractiveApplication::RunRequestedDrag() {
  // Set before the start notification, so that its handler can already call CancelDrag, which acts
  // on a running drag alone.
  _drag.state = DragState::Running;
  COleDataSource nothing;
  // A local reference, because FollowDrag overwrites `_drag.data` while the loop runs. `nothing`
  // is a local too and so outlives the loop.
  const ComPtr<IDataObject> data = _drag.data ? _drag.data : ComPtr(nothing.GetInterface());
  // The application's own drag, with data or without, is no drag that comes in: entering its widgets announces
  // nothing, and the effects that the host allowed it hold to the end.
  _drag.announced = IdentityOf(data.Get());

  if (l_KYTDialog* source = _drag.currentSource) {
    _drag.target = source;
    _drag.dropEffect = 0;
    SendDragNotification(Pooled<KYTDlgStartDragNotification>(), source);
  }
  _mfcApplication.DoWaitCursor(-1);
  _drag.effectSetDuringDrop = false;

  DWORD effect = DROPEFFECT_NONE;
  // Stays the result when there is no drop source, and EndDrag then takes the drag for a cancelled
  // one.
  HRESULT result = E_INVALIDARG;
  {
    const ScopedValue running(sInDoDragDrop, true);
    result = _dropSource ? _dropSource->DoDragDrop(data.Get(), _drag.allowedEffects, &effect) : result;
  }
  // An effect set by the drop handler wins: if it chose DROPEFFECT_MOVE (2) and DoDragDrop reports
  // DROPEFFECT_COPY (1), 2 stays.
  if (!_drag.effectSetDuringDrop) _drag.dropEffect = effect;
  _drag.announced.Reset();
  EndDrag(result);
}

// Any result but DRAGDROP_S_DROP counts as a cancel, errors included. Without a current source
// neither a notification nor the DRAGEND event goes out.
void l_KYTInteractiveApplication::EndDrag(HRESULT result) {
  l_KYTDialog* source = _drag.currentSource;
  if (!source) return;
  KYTNotification* notification = nullptr;
  if (result == DRAGDROP_S_DROP) {
    notification = Pooled<KYTDlgEndDropNotification>();
  } else if (!_drag.inWatcherDrag) {
    notification = Pooled<KYTDlgCancelDragNotification>();
  }
  if (notification) {
    // Reset before the delivery, so handlers that ask GetDragState already see no drag.
    _drag.state = DragState::None;
    const l_KYTDialog::Hold hold(source);
    SendDragNotification(notification, source);
    ::DispatchCallbacks(_object, notification);
  }
  PublishDragEvent(KYTInteractiveApplication::DRAGEND());
}

// During a replay no OLE loop is started, and a waiting request is simply cleared. Otherwise the
// state and the data are reset once the loop has returned, unless a watcher drag is in progress.
void l_KYTInteractiveApplication::OnIdleDrag() {
  PublishDragLeave();
  if (!l_KYTDialog::IsReplay() && _drag.state == DragState::Requested) {
    // The request stays in place, and the next idle pass tries again.
    if (!IsMouseButtonDown()) return;
    RunRequestedDrag();
  }
  if (_drag.inWatcherDrag) return;
  _drag.state = DragState::None;
  _drag.data.Reset();
}

// A drag that left the application is over once the user is back in it. Where the user never left, an idle time can
// come between two widgets of the drag's way, so the drag stays announced until a drop or another drag.
void l_KYTInteractiveApplication::PublishDragLeave() {
  if (!_drag.leavePending || sInDragLoop || !GetFocus()) return;
  // Cleared before the event, so a handler that leads to another idle pass does not publish it
  // twice.
  _drag.leavePending = false;
  PublishDragEvent(KYTInteractiveApplication::DRAGLEAVE());
}

void l_KYTInteractiveApplication::PublishDragEvent(const char* event) {
  _callbacks.DispatchCallbacks(event, nullptr, _object);
}

// The cheap pointer comparison comes first. If the next widget is offered another proxy of the
// same object, the pointers differ but the identities match, and the drag is not announced again.
bool l_KYTInteractiveApplication::IsNewDrag(IDataObject* data) const {
  return data != _drag.data.Get() && IdentityOf(data).Get() != _drag.announced.Get();
}

// Returns false with `_drag` untouched when the target or the data is missing.
bool l_KYTInteractiveApplication::FollowDrag(l_KYTDialog* target, COleDataObject* data, CPoint point) {
  IDataObject* offered = data ? data->GetInterface() : nullptr;
  if (!target || !offered) return false;
  _drag.target = target;
  _drag.point = {point.x, point.y};
  _drag.data = ComPtr(offered);
  return true;
}

unsigned long l_KYTInteractiveApplication::OnDragEnter(l_KYTDialog* target, COleDataObject* data,
                                                       unsigned long keyState, CPoint point) {
  sInDragLoop = true;
  IDataObject* offered = data ? data->GetInterface() : nullptr;
  // Has to be asked before FollowDrag, which stores `offered` in `_drag.data` and would make every
  // drag look known.
  const bool isNew = offered && IsNewDrag(offered);
  if (!FollowDrag(target, data, point)) return DROPEFFECT_NONE;
  _drag.keyState = keyState;
  // The handlers of the event and of the start notification may destroy the widget.
  // SendDragNotification ignores a sender that is null.
  const WeakLetter<> entered(target);
  if (isNew) {
    _drag.leavePending = true;
    _drag.allowedEffects = kAllEffects;
    _drag.announced = IdentityOf(offered);
    // The source of a drag from another application is the first widget it enters.
    if (!IsDragging()) _drag.currentSource = nullptr;
    PublishDragEvent(KYTInteractiveApplication::DRAGENTER());
  }
  if (!_drag.currentSource && entered) {
    _drag.currentSource = entered.Get();
    _drag.dropEffect = 0;
    SendDragNotification(Pooled<KYTDlgStartDragNotification>(), entered);
  }
  // Cleared before the notification, so a widget whose handler sets nothing refuses the drag with
  // DROPEFFECT_NONE (0).
  _drag.dropEffect = 0;
  SendDragNotification(Pooled<KYTDlgDragEnterNotification>(), entered);
  return _drag.dropEffect;
}

unsigned long l_KYTInteractiveApplication::OnDragOver(l_KYTDialog* target, COleDataObject* data, unsigned long keyState,
                                                      CPoint point) {
  if (!FollowDrag(target, data, point)) return DROPEFFECT_NONE;
  _drag.keyState = keyState;
  _drag.dropEffect = 0;
  SendDragNotification(Pooled<KYTDlgDragOverNotification>(), target);
  return _drag.dropEffect;
}

// Ends the visit to this one widget. The application's DRAGLEAVE event is left to
// PublishDragLeave, since the mouse may be on its way to another widget.
void l_KYTInteractiveApplication::OnDragLeave(l_KYTDialog* target) {
  sInDragLoop = false;
  if (!target) return;
  _drag.target = target;
  _drag.dropEffect = 0;
  SendDragNotification(Pooled<KYTDlgDragLeaveNotification>(), target);
}

int l_KYTInteractiveApplication::OnDrop(l_KYTDialog* target, COleDataObject* data, unsigned long, CPoint point) {
  if (!FollowDrag(target, data, point)) return FALSE;
  _drag.state = DragState::None;
  {
    const ScopedValue dropping(_drag.inDrop, true);
    const WeakLetter<> dropped(target);
    SendDragNotification(Pooled<KYTDlgDropNotification>(), target);
    // The list does its own part after the handler, provided that the handler has not destroyed
    // it.
    if (dropped && dropped->IsAKindOf(Kind::SelectorList)) {
      static_cast<l_KYTDlgSelectorList*>(dropped.Get())->ManageDrop({point.x, point.y});
    }
  }
  sInDragLoop = false;
  // Without the focus the event stays pending, and the idle pass publishes it once the user is
  // back.
  if (_drag.leavePending && GetFocus()) {
    _drag.leavePending = false;
    PublishDragEvent(KYTInteractiveApplication::DRAGLEAVE());
  }
  _drag.announced.Reset();
  // The effect is not cleared before the drop: if the last OnDragOver left 1 and the drop handler
  // sets nothing, the drop counts as accepted.
  return _drag.dropEffect != 0;
}

// Copies `_drag` into the notification just before the delivery, so callers must update the record
// first. A notification without DragData is dropped silently.
void l_KYTInteractiveApplication::SendDragNotification(KYTNotification* notification, l_KYTDialog* sender) {
  auto* drag = dynamic_cast<DragData*>(notification);
  if (!drag || !sender) return;
  *drag = {.source = ObjectOf(_drag.currentSource),
           .target = ObjectOf(_drag.target),
           .x = _drag.point.x,
           .y = _drag.point.y,
           .allowedEffects = _drag.allowedEffects,
           .dropEffect = _drag.dropEffect,
           .keyState = _drag.keyState};
  sender->Advise(notification);
}

long l_KYTInteractiveApplication::QueryContinueDrag(int escapePressed, unsigned long keyState) {
  if (escapePressed || _drag.state == DragState::Cancelled) return DRAGDROP_S_CANCEL;
  // In touch mode the right button stands for the left: a key state of 2 (MK_RBUTTON) becomes 1
  // (MK_LBUTTON) and the drag goes on, where it would otherwise end in a drop on the next line.
  if (sDnDTouchMode && (keyState & MK_RBUTTON)) keyState = (keyState & ~MK_RBUTTON) | MK_LBUTTON;
  if (!(keyState & MK_LBUTTON)) return DRAGDROP_S_DROP;
  const auto notification = MakeRef<KYTDlgQueryContinueDragNotification>();
  notification->keyState = keyState;
  _callbacks.DispatchCallbacks(notification.Get(), _object);
  return S_OK;
}

long l_KYTInteractiveApplication::GiveFeedback(unsigned long effect) {
  const auto notification = MakeRef<KYTDlgDragGiveFeedbackNotification>();
  POINT cursor{};
  GetCursorPos(&cursor);
  notification->x = cursor.x;
  notification->y = cursor.y;
  notification->effect = effect;
  _callbacks.DispatchCallbacks(notification.Get(), _object);
  // The handlers decide through `result` what OLE is told about the cursor.
  return static_cast<long>(notification->result);
}
