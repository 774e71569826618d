/*
 * Carries native events up to the father and sends notifications and named callbacks out through
 * _object. Around each such call a Hold is put on the stack, and the holds form a linked list from
 * the innermost call outwards. IsBusy walks that list to tell whether a running call still needs
 * an object or something inside it.
 */
#include "platform/objects/KYTCallbackManager.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// The holds of the running calls, innermost first. Each lives on the UI thread's stack.
const l_KYTDialog::Hold* innermostHold = nullptr;

}  // namespace

// Each hold remembers the one before it and the destructor puts that one back. Holds must
// therefore end in the reverse order of their creation, as locals do.
l_KYTDialog::Hold::Hold(const l_KYTDialog* letter) : _letter(letter), _outer(std::exchange(innermostHold, this)) {}

l_KYTDialog::Hold::~Hold() {
  innermostHold = _outer;
}

bool l_KYTDialog::Hold::Any() {
  return innermostHold != nullptr;
}

// A destroyed letter still points to its father, who is not freed before it, so former descendants are found too.
bool l_KYTDialog::IsBusy() const {
  for (const Hold* hold = innermostHold; hold; hold = hold->_outer) {
    // A hold may carry no letter, as in OnEvent on an object without a father. A hold on a button
    // also makes the box around it busy, but not the button's neighbours.
    if (hold->_letter && hold->_letter->IsWithin(*this)) return true;
  }
  return false;
}

bool l_KYTDialog::OnEvent(int id, int code, HWND window) {
  const Hold hold(_father);
  // The event climbs from father to father until one handles it. Without a father the answer is
  // false, meaning not handled.
  return _father && _father->OnEvent(id, code, window);
}

bool l_KYTDialog::OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
  const Hold hold(_father);
  return _father && _father->OnNotify(wParam, header, result);
}

bool l_KYTDialog::TakesBusyCursor(const KYTNotification* notification) const {
  if (IsOneOf<KYTDlgVisibilityNotification>(notification)) {
    return !(IsAKindOf(Kind::ContextualMenu) && l_KYTInteractiveApplication::NoBusyCursorOnContextualMenu());
  }
  if (IsOneOf<KYTDlgEscapeNotification>(notification)) return !l_KYTInteractiveApplication::NoBusyCursorOnEscape();
  // These come in streams, which a wait cursor would only disturb.
  return !IsOneOf<KYTDlgSelectionChangeNotification, KYTDlgSpinnerModifyNotification, KYTDlgResizeNotification,
                  KYTDlgCursorDefinitionChangedNotification, KYTDlgWindMoveNotification>(notification);
}

bool l_KYTDialog::IsBlockedByModalWindow(const KYTNotification* notification) const {
  // Keyboard notifications of the early kind are the only ones a modal window can hold back here.
  if (!IsOneOf<KYTDlgKeyboardEarlyNotification>(notification) || !KYTDlgAModalWindowIsDisplayed()) return false;
  if (IsCapture() || IsReplay()) return false;
  const l_KYTDlgDocument* document = GetDocumentWindow();
  const bool asksForHelp = document && document->GetCurrentKeyboardCombination().Compare("F1") > 0;
  return !asksForHelp;
}

void l_KYTDialog::Advise(KYTNotification* notification) {
  l_KYTInteractiveApplication* application = GetApplication();
  if (_keepQuiet || !notification || !application || IsBlockedByModalWindow(notification)) return;

  // The receivers may ask for this object's destruction, so the hold marks it as in use until they
  // return.
  const Hold hold(this);
  // The cursor changes before the notification goes out, so that it shows while the receivers
  // work.
  if (l_KYTInteractiveApplication::m_BusyCursor == 1 && TakesBusyCursor(notification)) application->SetBusyCursor();
  if (_object) _object->SendNotification(_object, notification);
}

void l_KYTDialog::DispatchCallbacks(const char* eventName) {
  KYTCallbackManager* manager = _object ? _object->GetCallbackManager() : nullptr;
  if (!manager) return;
  const Hold hold(this);
  manager->DispatchCallbacks(eventName, nullptr, _object);
}
