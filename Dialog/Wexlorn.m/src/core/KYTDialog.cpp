/*
 * Implements the public widget as a shell around a letter object that does the work: calls check
 * _letter and forward to it, and without a letter the getters answer with zero, null or an empty
 * value. Many setters then announce the property by name, once the letter has taken the new value.
 * Visibility and geometry changes, and the cursor announcement, can run host callbacks that delete
 * the widget, so these go through Survives, and no member may be touched after it returns false.
 * The destructor cuts the tie to the letter before destroying it.
 */
#include "wexlorn/core/KYTDialog.h"

#include <concepts>

#include "platform/introspection/KYTSYPIntrospectableAdapter.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// Records older than this level find a renamed object under its first name.
constexpr int kRenamingRecordLevel = 33;

/// Runs an action that can reach the host; false when the host deleted the widget meanwhile.
bool Survives(KYTDialog& widget, std::invocable auto action) {
  // The weak reference has to exist before the action runs, because afterwards the widget itself
  // may be gone and could not be asked.
  const WeakRef<KYTDialog> alive(&widget);
  action();
  return alive.Get() != nullptr;
}

/// Shows or hides a widget; false when a callback of the visibility notification deleted it.
bool SurvivesVisibility(KYTDialog& widget, unsigned long visibility) {
  l_KYTDialog* letter = widget.GetLetterObject();
  // A widget without a letter counts as surviving, so Activate, Desactivate and Cancel still reach
  // the command base class. The lambda copies the letter pointer and the visibility, and does not
  // read them through the widget.
  return !letter || Survives(widget, [=] { letter->SetVisibility(visibility); });
}

}  // namespace

WEXLORN_DEFINE_CLASS(KYTDialog, KYTCommand)

KYTDialog::KYTDialog(KYTDialog* father, const KYTString& name, KYTULONG64) : KYTCommand(father, name) {}

KYTDialog::~KYTDialog() {
  // Weak references expire first, so a Survives call further up the stack sees null and leaves the
  // widget alone.
  ExpireWeakReferences();
  // Destroying the letter may run the callbacks of other widgets, and none of them may reach what is left of this one.
  EndSubscriptions();
  // The member is cleared before the letter is destroyed, so a call that comes back into this
  // widget during Destroy finds no letter and does nothing with it. Clearing the API object cuts
  // the link in the other direction.
  if (l_KYTDialog* letter = std::exchange(_letter, nullptr)) {
    letter->SetAPIObject(nullptr);
    letter->Destroy(true);
  }
}

void KYTDialog::AnnounceProperty(const char* name) {
  wexlorn::AnnounceProperty(*this, name, "KYTDialog", __LINE__);
}

const KYTString& KYTDialog::GetName() const {
  return _letter ? _letter->GetName() : Empty<KYTString>();
}

// The command is renamed in any case, but the letter keeps its first name while a record below
// level 33 is replayed. At level 32, GetName therefore still returns the old name, which is the
// one the record looks for; at level 33 it returns the new one.
void KYTDialog::SetName(const KYTString& name) {
  KYTCommand::SetName(name);
  if (!_letter) return;
  if (!l_KYTDialog::IsReplay() || l_KYTDialog::GetIADRecordLevel() >= kRenamingRecordLevel) _letter->SetName(name);
  AnnounceProperty("Name");
}

void* KYTDialog::GetUserData() const {
  return _letter ? _letter->GetUserData() : nullptr;
}

void KYTDialog::SetUserData(void* data) {
  if (_letter) _letter->SetUserData(data);
}

int KYTDialog::GetChildCount() const {
  return _letter ? _letter->GetChildCount() : 0;
}

int KYTDialog::GetChildNumberFromChild(KYTDialog* child) const {
  return _letter ? _letter->GetChildNumberFromChild(child) : 0;
}

KYTDialog* KYTDialog::GetChildFromChildNumber(int index) const {
  return _letter ? _letter->GetChildFromChildNumber(index) : nullptr;
}

// The cast is not checked at run time: it relies on the API object of a window letter being a
// KYTDlgWindow. A window letter whose API object has been cleared gives null.
KYTDlgWindow* KYTDialog::GetFatherWindow() const {
  const l_KYTDlgWindow* window = _letter ? _letter->GetWindowFather() : nullptr;
  return window ? static_cast<KYTDlgWindow*>(window->GetAPIObject()) : nullptr;
}

// A null father, or one that has no letter, is passed on as a null letter, and the letter decides
// what that means. The result is reduced to 0 or 1.
int KYTDialog::Reparent(KYTDialog* newFather) {
  return _letter && _letter->Reparent(LetterOf(newFather));
}

KYTULONG64 KYTDialog::GetStyle() const {
  return _letter ? _letter->GetStyle() : 0;
}

void KYTDialog::SetStyle(const Style& style) {
  if (!_letter) return;
  _letter->SetStyle(style.GetValue());
  // The announcement follows the change, so a listener that reads the property back gets the new
  // value. The other setters that announce after forwarding rely on the same order.
  AnnounceProperty("Style");
}

unsigned long KYTDialog::GetVisibility() const {
  return _letter ? _letter->GetVisibility() : 0;
}

void KYTDialog::SetVisibility(unsigned long visibility) {
  // The short circuit matters: AnnounceProperty uses this widget, so it must not run after a
  // callback has deleted it.
  if (_letter && SurvivesVisibility(*this, visibility)) AnnounceProperty("Visibility");
}

unsigned long KYTDialog::GetSensitivity() const {
  return _letter ? _letter->GetSensitivity() : 0;
}

void KYTDialog::SetSensitivity(unsigned long sensitivity) {
  if (!_letter) return;
  _letter->SetSensitivity(sensitivity);
  AnnounceProperty("Sensitivity");
}

// Yields KYTDlgEnable instead of 1, so compare the result with that constant or with zero.
short KYTDialog::IsSetSensitivity() const {
  return _letter && _letter->IsSetSensitivity() ? KYTDlgEnable : 0;
}

void KYTDialog::SetPowerInputLink(int link) {
  if (_letter) _letter->SetPowerInputLink(link);
}

// The result is a non-const reference, so the case without a letter needs an object that outlives
// the call and cannot return a temporary.
KYTUnicodeString& KYTDialog::GetTitle() const {
  return _letter ? _letter->GetTitle() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetTitle(const KYTUnicodeString& title) {
  if (!_letter) return;
  _letter->SetTitle(title);
  AnnounceProperty("Title");
}

KYTUnicodeString& KYTDialog::GetHelp() const {
  return _letter ? _letter->GetHelp() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetHelp(const KYTUnicodeString& help) {
  if (!_letter) return;
  _letter->SetHelp(help);
  AnnounceProperty("Help");
}

KYTUnicodeString& KYTDialog::GetShortHelp() const {
  return _letter ? _letter->GetShortHelp() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetShortHelp(const KYTUnicodeString& help) {
  if (!_letter) return;
  _letter->SetShortHelp(help);
  AnnounceProperty("ShortHelp");
}

KYTUnicodeString& KYTDialog::GetLongHelp() const {
  return _letter ? _letter->GetLongHelp() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetLongHelp(const KYTUnicodeString& help) {
  if (!_letter) return;
  _letter->SetLongHelp(help);
  AnnounceProperty("LongHelp");
}

KYTUnicodeString& KYTDialog::GetPowerInputHelp() const {
  return _letter ? _letter->GetPowerInputHelp() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetPowerInputHelp(const KYTUnicodeString& help) {
  if (!_letter) return;
  _letter->SetPowerInputHelp(help);
  AnnounceProperty("PowerInputHelp");
}

KYTString& KYTDialog::GetLongHelpIconName() const {
  return _letter ? _letter->GetLongHelpIconName() : Empty<KYTString>();
}

void KYTDialog::SetLongHelpIconName(const KYTString& name) {
  if (!_letter) return;
  _letter->SetLongHelpIconName(name);
  AnnounceProperty("LongHelpIconName");
}

void KYTDialog::SetLongHelpId(const KYTUnicodeString& id) {
  if (_letter) _letter->SetLongHelpId(id);
}

KYTUnicodeChar KYTDialog::GetMnemonic() const {
  return _letter ? _letter->GetMnemonic() : KYTUnicodeChar();
}

void KYTDialog::SetMnemonic(KYTUnicodeChar mnemonic) {
  if (_letter) _letter->SetMnemonic(mnemonic);
}

void KYTDialog::SetStatusBarText(const KYTUnicodeString& text) {
  if (!_letter) return;
  _letter->SetStatusBarText(text);
  AnnounceProperty("StatusBarText");
}

void KYTDialog::SetStatusBarTemporaryText(const KYTUnicodeString& text) {
  if (!_letter) return;
  _letter->SetStatusBarTemporaryText(text);
  AnnounceProperty("StatusBarTemporaryText");
}

void KYTDialog::GetIconName(KYTString& normal, KYTString& selected, KYTString& focused) const {
  // The letter reports four names while this signature has room for three, so the disabled one is
  // received here and dropped. Without a letter the caller's strings keep their contents.
  KYTString disabled;
  if (_letter) _letter->GetIconName(normal, selected, focused, disabled);
}

void KYTDialog::SetIconName(const KYTString& normal, const KYTString& selected, const KYTString& focused,
                            const KYTString& disabled, short forceSmall) {
  if (_letter) _letter->SetIconName(normal, selected, focused, disabled, forceSmall != 0);
}

void KYTDialog::SetIconType(KYTDlgIconType type) {
  if (_letter) _letter->SetIconType(type);
}

unsigned long KYTDialog::GetAccelerator() const {
  return _letter ? _letter->GetAccelerator() : 0;
}

void KYTDialog::SetAccelerator(unsigned long code) {
  if (_letter) _letter->SetAccelerator(code);
}

KYTUnicodeString& KYTDialog::GetAcceleratorString() const {
  return _letter ? _letter->GetAcceleratorString() : Empty<KYTUnicodeString>();
}

void KYTDialog::SetAcceleratorString(const KYTUnicodeString& text) {
  if (!_letter) return;
  _letter->SetAcceleratorString(text);
  AnnounceProperty("AcceleratorString");
}

void KYTDialog::RemoveAccelerator() {
  if (_letter) _letter->RemoveAccelerator();
}

void KYTDialog::AddResourcePath(const KYTMsgCatalog& catalog, const KYTString& prefix) {
  if (_letter) _letter->AddResourcePath(catalog, prefix);
}

void KYTDialog::AddResourcePath(const KYTRscCatalog& catalog, const KYTString& prefix) {
  if (_letter) _letter->AddResourcePath(catalog, prefix);
}

void KYTDialog::AddResourcePath(const KYTString& catalogName, const KYTString& prefix) {
  if (_letter) _letter->AddResourcePath(catalogName, prefix);
}

// Ignores its index and answers null for any value, so callers must be ready for a missing file
// name.
const char* KYTDialog::GetResourceFilename(int) const {
  return nullptr;
}

KYTString& KYTDialog::GetResourceID() const {
  return _letter ? _letter->GetResourceID() : Empty<KYTString>();
}

void KYTDialog::SetResourceID(const KYTString& id) {
  if (_letter) _letter->SetResourceID(id);
}

// Reduces the letter's answer to 0 or 1, whereas GetResourceFromKey passes on the number it gets.
// Without a letter both return 0 and leave the value as it was.
int KYTDialog::GetResourceValueFromKey(const KYTString& key, KYTUnicodeString& value, KYTUnicodeString* parameters) {
  return _letter && _letter->getResourceValue(key, value, parameters);
}

int KYTDialog::GetResourceFromKey(const KYTString& key, KYTString& value, KYTString* parameters, int count) {
  return _letter ? _letter->getResource(key, value, parameters, count) : 0;
}

unsigned long KYTDialog::GetCursor() const {
  return _letter ? _letter->GetCursor() : 0;
}

// Looks the cursor up by name without going through the letter, so it also works on a widget that
// has none.
unsigned long KYTDialog::GetCursor(const KYTUnicodeString& name) {
  return l_KYTDlgCursor::GetCursor(name);
}

// The picture comes last here but first in the call below, and it has to match the given width and
// height.
unsigned long KYTDialog::DefineCursor(int width, int height, int hotX, int hotY, const char* picture) {
  return l_KYTDlgCursor::GetCursorFromSDSBuffer(picture, width, height, hotX, hotY);
}

unsigned long KYTDialog::SetCursor(unsigned long id) {
  // Unlike the other setters, this one announces before it changes anything, and a listener may
  // delete the widget. In that case 0 is returned without touching a member.
  if (!_letter || !Survives(*this, [this] { AnnounceProperty("Cursor"); })) return 0;
  // The letter is tested again because a callback may have taken it away while the widget itself
  // survived.
  return _letter ? _letter->SetCursor(id) : 0;
}

void KYTDialog::ResetCursor() {
  if (_letter) _letter->ResetCursor();
}

const KYTDlgGridConstraints& KYTDialog::GetGridConstraints() const {
  return _letter ? _letter->GetGridConstraints() : Empty<KYTDlgGridConstraints>();
}

void* KYTDialog::GetWindowHandle() const {
  return _letter ? _letter->GetWindowHandle() : nullptr;
}

void KYTDialog::Refresh(int unused) {
  if (_letter) _letter->Refresh(unused);
}

KYTDlgCreateNotification* KYTDialog::GetCreateNotification() const {
  return Notification<KYTDlgCreateNotification>();
}

KYTDlgVisibilityNotification* KYTDialog::GetVisibilityNotification() const {
  return Notification<KYTDlgVisibilityNotification>();
}

KYTDlgResizeNotification* KYTDialog::GetResizeNotification() const {
  return Notification<KYTDlgResizeNotification>();
}

KYTDlgHelpNotification* KYTDialog::GetHelpNotification() const {
  return Notification<KYTDlgHelpNotification>();
}

KYTDlgDragEnterNotification* KYTDialog::GetDragEnterNotification() const {
  return Notification<KYTDlgDragEnterNotification>();
}

KYTDlgDragOverNotification* KYTDialog::GetDragOverNotification() const {
  return Notification<KYTDlgDragOverNotification>();
}

KYTDlgDragLeaveNotification* KYTDialog::GetDragLeaveNotification() const {
  return Notification<KYTDlgDragLeaveNotification>();
}

KYTDlgDropNotification* KYTDialog::GetDropNotification() const {
  return Notification<KYTDlgDropNotification>();
}

KYTDlgEndDropNotification* KYTDialog::GetEndDropNotification() const {
  return Notification<KYTDlgEndDropNotification>();
}

KYTDlgStartDragNotification* KYTDialog::GetStartDragNotification() const {
  return Notification<KYTDlgStartDragNotification>();
}

KYTDlgCancelDragNotification* KYTDialog::GetCancelDragNotification() const {
  return Notification<KYTDlgCancelDragNotification>();
}

KYTDlgDragButtonNotification* KYTDialog::GetDragButtonNotification() const {
  return Notification<KYTDlgDragButtonNotification>();
}

// The widget is shown before the command is activated. If a visibility callback deletes it, the
// base class must not be called any more, and the transition is reported as completed.
KYTStatusChangeRC KYTDialog::Activate(KYTCommand* from, KYTNotification* notification) {
  return SurvivesVisibility(*this, KYTDlgShow) ? KYTCommand::Activate(from, notification) : KYTStatusChangeRCCompleted;
}

// Hides first and then forwards, with the same early exit as Activate when the widget is deleted
// on the way.
KYTStatusChangeRC KYTDialog::Desactivate(KYTCommand* from, KYTNotification* notification) {
  return SurvivesVisibility(*this, KYTDlgHide) ? KYTCommand::Desactivate(from, notification)
                                               : KYTStatusChangeRCCompleted;
}

// Cancelling hides the widget just as deactivating does; the two differ in the base class method
// that follows.
KYTStatusChangeRC KYTDialog::Cancel(KYTCommand* from, KYTNotification* notification) {
  return SurvivesVisibility(*this, KYTDlgHide) ? KYTCommand::Cancel(from, notification) : KYTStatusChangeRCCompleted;
}

// Both halves get the request, the letter first. A widget that has lost its letter still passes
// the request to the command.
void KYTDialog::RequestDelayedDestruction() {
  if (_letter) _letter->RequestDelayedDestruction();
  KYTCommand::RequestDelayedDestruction();
}

int KYTDialog::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  return _letter ? _letter->SaveState(notification, stream) : 0;
}

int KYTDialog::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!_letter) return 0;
  // Comes before the letter reads anything from the stream.
  l_KYTDialog::OnRestoreState();
  // The hold is a local object, so it covers the whole restore and ends after the result has been
  // computed.
  const l_KYTDialog::Hold hold(_letter);
  return _letter->RestoreState(notification, stream);
}

KYTDlgSYPIconName* KYTDialog::GetSYPIconName() const {
  return _letter ? _letter->GetSYPIconName() : nullptr;
}

void KYTDialog::SetSYPIconName(KYTDlgSYPIconName* names) {
  if (!_letter) return;
  _letter->SetSYPIconName(names);
  AnnounceProperty("SYPIconName");
}

KYTDlgSYPRectDimensions* KYTDialog::GetSYPRectDimensions() const {
  return _letter ? _letter->GetSYPRectDimensions() : nullptr;
}

void KYTDialog::SetSYPRectDimensions(KYTDlgSYPRectDimensions* rect) {
  // Setting the rectangle can reach the host, so the announcement depends on the widget still
  // being there, as in SetVisibility.
  if (_letter && Survives(*this, [&] { _letter->SetSYPRectDimensions(rect); })) AnnounceProperty("SYPRectDimensions");
}

KYTDlgSYPPoint* KYTDialog::GetSYPRectPosition() const {
  return _letter ? _letter->GetSYPRectPosition() : nullptr;
}

void KYTDialog::SetSYPRectPosition(KYTDlgSYPPoint* position) {
  if (_letter && Survives(*this, [&] { _letter->SetSYPRectPosition(position); })) AnnounceProperty("SYPRectPosition");
}
