/*
 * Forwards dialog, cursor, drag, file and link requests to functions exported by the watcher
 * module, which are found by name at run time. Each method asks for its entry and calls it if
 * there is one; otherwise it does nothing or returns a neutral value. Methods that take a letter
 * pass on its API object, since the module works with the public dialog class.
 */
#include "core/Switches.h"
#include "platform/introspection/WatcherMode.h"
#include "platform/system/Modules.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/replay/KYTDlgR5MFileAPI.h"
#include "wexlorn/replay/KYTDlgR5MLinkAPI.h"
#include "wexlorn/replay/KYTDlgR5MStdFileObject.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"

namespace {

constexpr char kWatcherModule[] = "DLGR5MWatcher";
constexpr int kNoSelection = -1;

/// An entry of the module, looked for once; null outside the watcher mode.
template <wexlorn::SwitchName kName, class Function>
Function* Entry() {
  static Function* const entry =
      isR5M() ? KYTGetFunctionAddress(kWatcherModule, kName.text).template As<Function>() : nullptr;
  return entry;
}

}  // namespace

// The end of the object's life is what tells the module that the update is over, so its scope must
// enclose the whole update.
KYTDlgR5MWatcherObject::~KYTDlgR5MWatcherObject() {
  auto* entry = Entry<"EndUpdate", void(KYTDialog*)>();
  if (entry && _letter) entry(_letter->GetAPIObject());
}

void KYTDlgR5MWatcherObject::DestroyElement(const l_KYTDialog* letter) {
  auto* entry = Entry<"DestroyElement", void(KYTDialog*)>();
  if (entry && letter) entry(letter->GetAPIObject());
}

// Gives kNotHandled when there is no entry or no letter, so that the caller can tell this from a
// choice returned by the module.
int KYTDlgR5MWatcherObject::DisplayBlocked(const l_KYTDialog* letter) {
  auto* entry = Entry<"WaitForUserChoice", int(KYTDialog*)>();
  return entry && letter ? entry(letter->GetAPIObject()) : kNotHandled;
}

void KYTDlgR5MWatcherObject::DisplayNonBlocking(const l_KYTDialog* letter, const KYTUnicodeString& message) {
  auto* entry = Entry<"DisplayNonBlocking", void(KYTDialog*, KYTUnicodeString)>();
  if (entry && letter) entry(letter->GetAPIObject(), message);
}

void KYTDlgR5MWatcherObject::UpdateDisplay() {
  if (auto* entry = Entry<"UpdateDisplay", void()>()) entry();
}

void KYTDlgR5MWatcherObject::SetBusyCursor() {
  if (auto* entry = Entry<"SetBusyCursor", void()>()) entry();
}

void KYTDlgR5MWatcherObject::SetCursor(unsigned int cursorId) {
  if (auto* entry = Entry<"SetR5MCursor", void(unsigned int)>()) entry(cursorId);
}

COleDataObject* KYTDlgR5MWatcherObject::GetR5MDragObject() {
  auto* entry = Entry<"GetR5MDragObject", COleDataObject*()>();
  return entry ? entry() : nullptr;
}

KYTUnicodeString KYTDlgR5MWatcherObject::GetDragString() {
  auto* entry = Entry<"GetDragString", KYTUnicodeString()>();
  return entry ? entry() : KYTUnicodeString();
}

// Needs no entry of the module: the flag is kept by the application object, which may not exist
// yet or any more.
void KYTDlgR5MWatcherObject::SetIsInR5MDrag(bool dragging) {
  static const bool isActive = isR5M() != 0;
  if (isActive && The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetIsInR5MDrag(dragging);
}

KYTBaseUnknown* KYTDlgR5MWatcherObject::GetRegisteredObject(const std::string& name) {
  auto* entry = Entry<"GetRegisteredObject", KYTBaseUnknown*(std::string)>();
  return entry ? entry(name) : nullptr;
}

void KYTDlgR5MFileAPI::PushR5MFile(const KYTUnicodeString& name, const KYTUnicodeString& file) {
  if (auto* entry = Entry<"PushR5MFile", void(KYTUnicodeString, KYTUnicodeString)>()) entry(name, file);
}

void KYTDlgR5MFileAPI::PushR5MFiles(const KYTUnicodeString& name, const KYTListValKYTUnicodeString& files) {
  if (auto* entry = Entry<"PushR5MFiles", void(KYTUnicodeString, KYTListValKYTUnicodeString)>()) entry(name, files);
}

void KYTDlgR5MLinkAPI::ShowExternalLink(const KYTUnicodeString& link, const KYTUnicodeString& title) {
  if (auto* entry = Entry<"ShowExternalLink", void(KYTUnicodeString, KYTUnicodeString)>()) entry(link, title);
}

int KYTDlgR5MStdFileObject::GetSelection(KYTDlgStdFile* box, KYTUnicodeString* file, int index) {
  auto* entry = Entry<"GetSelection", int(KYTDlgStdFile*, KYTUnicodeString*, int)>();
  return entry ? entry(box, file, index) : kNoSelection;
}

// Without the module the count is -1 and not 0, so callers must test for a negative value before
// using it as a size.
int KYTDlgR5MStdFileObject::GetSelectionCount(KYTDlgStdFile* box) {
  auto* entry = Entry<"GetSelectionCount", int(KYTDlgStdFile*)>();
  return entry ? entry(box) : kNoSelection;
}
