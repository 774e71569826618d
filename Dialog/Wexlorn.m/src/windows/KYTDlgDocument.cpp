#include "wexlorn/windows/KYTDlgDocument.h"

#include "core/Scaling.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/DocumentLetter.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgDocument, KYTDlgWindow)

KYTDlgDocument::KYTDlgDocument(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(nullptr, application, name, style) {
  l_KYTInteractiveApplication* letter = application && !KYTDlgBouchon ? application->GetLetterObject() : nullptr;
  if (letter) _letter = new l_KYTDlgDocument(letter, name, this, style);
}

KYTDlgDocument::KYTDlgDocument() : KYTDlgWindow(nullptr, KYTString(), 0) {
  l_KYTInteractiveApplication* letter = The_l_KYTInteractiveApplication;
  if (letter && !KYTDlgBouchon) _letter = new l_KYTDlgDocument(letter, KYTString(), this, 0);
}

KYTDlgDocument::~KYTDlgDocument() = default;

void KYTDlgDocument::AcceptFileDrop(bool accept) {
  if (_letter) Letter()->AcceptFileDrop(accept);
}

int KYTDlgDocument::IsMDI() const {
  return _letter && Letter()->IsMDI();
}

int KYTDlgDocument::IsOleInPlace() const {
  return _letter && Letter()->IsOleInPlace();
}

int KYTDlgDocument::IsOleModeSet() const {
  return _letter && Letter()->IsOleModeSet();
}

void KYTDlgDocument::SetOleStyle(KYTULONG64 style) {
  if (_letter) Letter()->SetOleStyle(style);
}

void KYTDlgDocument::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDlgQZLogoNotification* KYTDlgDocument::GetQZLogoNotification() const {
  return Notification<KYTDlgQZLogoNotification>();
}

KYTDlgDroppedFileNotification* KYTDlgDocument::GetDroppedFileNotification() const {
  return Notification<KYTDlgDroppedFileNotification>();
}

KYTDlgEscapeNotification* KYTDlgDocument::GetEscapeNotification() const {
  return Notification<KYTDlgEscapeNotification>();
}

KYTDlgSessionNotification* KYTDlgDocument::GetSessionNotification() const {
  return Notification<KYTDlgSessionNotification>();
}

KYTDlgDocToolbarConfigChangedNotification* KYTDlgDocument::GetDocToolbarConfigChangedNotification() const {
  return Notification<KYTDlgDocToolbarConfigChangedNotification>();
}

KYTDlgKeyboardEarlyNotification* KYTDlgDocument::GetKeyboardEarlyNotification() const {
  return Notification<KYTDlgKeyboardEarlyNotification>();
}

KYTDlgCursorDefinitionChangedNotification* KYTDlgDocument::GetCreateNewTabGroupCapabilityChangedNotification() const {
  return Notification<KYTDlgCursorDefinitionChangedNotification>();
}

KYTDlgDocClientAreaSizeNotification* KYTDlgDocument::GetDocClientAreaSizeNotification() const {
  return Notification<KYTDlgDocClientAreaSizeNotification>();
}

const char* KYTDlgDocument::WindowCreated() {
  return DeclareEvent("KYTDlgDocumentWindowCreatedEvt");
}

// The privileged operations

void KYTDlgDocumentProtected::ActivateKeyboardAccelerators(KYTDlgDocument* document, bool active) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->ActivateKeyboardAccelerators(active);
}

bool KYTDlgDocumentProtected::GetKeyboardAcceleratorsActivation(KYTDlgDocument* document) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  return letter && letter->GetKeyboardAcceleratorsActivation();
}

void KYTDlgDocumentProtected::SetAccelActive(KYTDlgDocument* document, const KYTUnicodeString& accelerator,
                                             bool active) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetAccelActive(accelerator, active);
}

void KYTDlgDocumentProtected::SetDelAccelActive(KYTDlgDocument* document, bool active) {
  if (DocumentLetterOf(document)) l_KYTDlgDocument::SetDelAccelActive(active);
}

bool KYTDlgDocumentProtected::IsDelAccelActive(KYTDlgDocument*) {
  return l_KYTDlgDocument::IsDelAccelActive();
}

void KYTDlgDocumentProtected::SetMonoCharAccelActive(KYTDlgDocument* document, bool active) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetMonoCharAccelActive(active);
}

void KYTDlgDocumentProtected::SetKeyboardEventConsumedStatus(KYTDlgDocument* document, bool consumed) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetKeyboardEventConsumedStatus(consumed);
}

KYTUnicodeString KYTDlgDocumentProtected::GetCurrentKeyboardCombination(KYTDlgDocument* document) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  return letter ? letter->GetCurrentKeyboardCombination() : KYTUnicodeString();
}

KYTDlgKeyboardEarlyNotification* KYTDlgDocumentProtected::GetKeyboardEarlyNotification(KYTDlgDocument* document) {
  return DocumentLetterOf(document) ? l_KYTDlgDocument::GetKeyboardEarlyNotification() : nullptr;
}

void KYTDlgDocumentProtected::SetFocusTheftActive(KYTDlgDocument*, bool active) {
  l_KYTDlgDocument::SetFocusTheftActive(active);
}

void KYTDlgDocumentProtected::SetFreeResize(KYTDlgDocument* document) {
  l_KYTDlgDocument* letter = DocumentLetterOf(document);
  if (letter && !letter->IsMDI()) letter->SetFreeResize();
}

bool KYTDlgDocumentProtected::IsTabbedMDI(KYTDlgDocument*) {
  return l_KYTInteractiveApplication::IsTabbedMDI();
}

KYTDialog* KYTDlgDocumentProtected::GetCurrentContextualMenuOwner(KYTDlgDocument* document) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  const l_KYTDialog* owner = letter ? letter->GetCurrentContextualMenuOwner() : nullptr;
  return owner ? owner->GetAPIObject() : nullptr;
}

KYTDlgWindow* KYTDlgDocumentProtected::GetHybridActiveWindow(KYTDlgDocument* document) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  const l_KYTDlgWindow* window = letter ? letter->GetHybridActiveWindow() : nullptr;
  return window ? static_cast<KYTDlgWindow*>(window->GetAPIObject()) : nullptr;
}

const char* KYTDlgDocumentProtected::MenuSelected() {
  return DeclareEvent("KYTDlgDocumentProtectedMenuSelectedEvt");
}

const char* KYTDlgDocumentProtected::ActiveMDIChildWindowChanged() {
  return DeclareEvent("KYTDlgDocumentProtectedActiveMDIChildWindowChangedEvt");
}

const char* KYTDlgDocumentProtected::BackgroundColorChanged() {
  return DeclareEvent("KYTDlgDocumentProtectedBackgroundColorChangedEvt");
}

const char* KYTDlgDocumentProtected::HybridActiveWindowChanged() {
  return DeclareEvent("KYTDlgDocumentProtectedHybridActiveWindowChangedEvt");
}

const char* KYTDlgDocumentProtected::ToolbarConfigurationChanged() {
  return DeclareEvent("KYTDlgDocumentProtectedToolbarConfigurationChangedEvt");
}

void KYTDlgDocumentProtected::ChangeToolBarContext(KYTDlgDocument* document, const KYTString& name) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->ChangeToolBarContext(name);
}

void KYTDlgDocumentProtected::ResetIconBoxToolBars(KYTDlgDocument* document) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->ResetIconBoxToolBars();
}

KYTDlgDocToolbarConfigChangedNotification* KYTDlgDocumentProtected::GetDocToolbarConfigChangedNotification(
    KYTDlgDocument* document) {
  return document ? document->GetDocToolbarConfigChangedNotification() : nullptr;
}

namespace {

/// A length in pixels of the display, from one that is `scaled` already or else given at 100 %.
int Scaled(int value, bool scaled) {
  return scaled ? value : ToPixels(value);
}

}  // namespace

void KYTDlgDocumentProtected::SetActionBarHeight(KYTDlgDocument* document, int height) {
  SetActionBarHeightEx(document, height, IsPublicGeometryInPixels());
}

void KYTDlgDocumentProtected::SetVindrelBarHeight(KYTDlgDocument* document, int height) {
  SetVindrelBarHeightEx(document, height, IsPublicGeometryInPixels());
}

void KYTDlgDocumentProtected::SetVindrelBarWidth(KYTDlgDocument* document, int width) {
  SetVindrelBarWidthEx(document, width, IsPublicGeometryInPixels());
}

void KYTDlgDocumentProtected::SetActionBarHeightEx(KYTDlgDocument* document, int height, bool scaled) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetActionBarHeight(Scaled(height, scaled));
}

void KYTDlgDocumentProtected::SetVindrelBarHeightEx(KYTDlgDocument* document, int height, bool scaled) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetVindrelBarHeight(Scaled(height, scaled));
}

void KYTDlgDocumentProtected::SetVindrelBarWidthEx(KYTDlgDocument* document, int width, bool scaled) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->SetVindrelBarWidth(Scaled(width, scaled));
}

void KYTDlgDocumentHideToolBars(KYTDlgDocument* document, bool hide) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->HideToolBars(hide);
}

KYTDlgStatusBar* KYTDlgDocument::GetStatusBar() const {
  const l_KYTDlgStatusBar* statusBar = _letter ? Letter()->GetStatusBar() : nullptr;
  return statusBar ? static_cast<KYTDlgStatusBar*>(statusBar->GetAPIObject()) : nullptr;
}

bool KYTDlgDocumentProtected::GetSpecialBackgroundColor(KYTDlgDocument* document, unsigned char& red,
                                                        unsigned char& green, unsigned char& blue) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  return letter && letter->GetSpecialBackgroundColor(red, green, blue);
}

void KYTDlgDocumentProtected::AsynchronousMDIActivate(KYTDlgDocument* document, KYTDlgDialog* dialog) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->MDIActivate(dialog, false);
}
