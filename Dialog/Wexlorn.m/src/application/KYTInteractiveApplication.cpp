#include "wexlorn/application/KYTInteractiveApplication.h"

#include "core/Switches.h"
#include "platform/system/Process.h"
#include "wexlorn/application/KYTDlgTimer.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"

using namespace wexlorn;

namespace {

bool AsksForStubMode() {
  return KYTSysGetBatchMode() == KYTBatchWithoutUserInterface || SwitchMatches<"KYTDLGBOUCHON">("yes") ||
         SwitchMatches<"KYTDLGBOUCHON">("oui");
}

l_KYTInteractiveApplication* LetterOf(const KYTInteractiveApplication* application) {
  return application ? application->GetLetterObject() : nullptr;
}

}  // namespace

const char* const KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt =
    "KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt";

int wexlorn::RunApplication() {
  return AfxWinMain(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), SW_SHOW);
}

WEXLORN_DEFINE_CLASS(KYTInteractiveApplication, KYTApplication)

KYTInteractiveApplication::KYTInteractiveApplication(KYTCommand* father, const KYTString& name)
    : KYTApplication(father, name) {
  if (AsksForStubMode()) KYTDlgBouchon = 1;
  _letter = new l_KYTInteractiveApplication(father, name, this);
}

KYTInteractiveApplication::~KYTInteractiveApplication() {
  std::exchange(_letter, nullptr)->Release();
}

l_KYTInteractiveApplication* KYTInteractiveApplication::Letter() const {
  return KYTDlgBouchon ? nullptr : _letter;
}

KYTCallbackManager* KYTInteractiveApplication::GetCallbackManager() {
  return _letter ? _letter->GetCallbackManager() : nullptr;
}

HRESULT KYTInteractiveApplication::GetVBAApplicationObject(IDispatch** object, KYTUnicodeString&, KYTUnicodeString&) {
  if (object) *object = nullptr;
  return E_NOTIMPL;
}

void KYTInteractiveApplication::Destroy() {
  if (KYTDlgBouchon) PostQuitMessage(0);
  if (Letter()) Letter()->Destroy();
}

const KYTListValKYTUnicodeString& KYTInteractiveApplication::GetArgs() {
  return _letter ? _letter->GetArgs() : Empty<KYTListValKYTUnicodeString>();
}

void KYTInteractiveApplication::GetArgs(int* count, char*** arguments) {
  if (count) *count = 0;
  if (Letter()) Letter()->GetArgs(count, arguments);
}

void KYTInteractiveApplication::UpdateDisplay() {
  if (Letter()) Letter()->UpdateDisplay();
}

void KYTInteractiveApplication::SetBusyCursor() {
  if (Letter()) Letter()->SetBusyCursor();
}

int KYTInteractiveApplication::GetUIClass() const {
  return Letter() ? Letter()->GetUIClass() : 0;
}

KYTDlgControl::KYTDlgUnit KYTInteractiveApplication::GetMagnitudeCurrentUnit(
    KYTDlgControl::KYTDlgMagnitude magnitude) const {
  return Letter() ? Letter()->GetMagnitudeCurrentUnit(magnitude) : KYTDlgControl::KYTDlgUnit();
}

void KYTInteractiveApplication::SetMagnitudeCurrentUnit(KYTDlgControl::KYTDlgMagnitude magnitude,
                                                        KYTDlgControl::KYTDlgUnit unit) {
  if (Letter()) Letter()->SetMagnitudeCurrentUnit(magnitude, unit);
}

KYTUnicodeString& KYTInteractiveApplication::GetDoubleValueString(double value,
                                                                  KYTDlgControl::KYTDlgMagnitude magnitude) {
  static KYTUnicodeString nothing;
  if (!Letter()) return nothing = KYTUnicodeString();
  return Letter()->GetDoubleValueString(value, magnitude);
}

void KYTInteractiveApplication::SetApplicationBackground(const KYTString& name) {
  if (Letter()) Letter()->SetApplicationBackground(name);
}

void KYTInteractiveApplication::SetApplicationLogo(const KYTString& name) {
  if (Letter()) Letter()->SetApplicationLogo(name);
}

void KYTInteractiveApplication::SetDialogBoxBottom(const KYTString& name) {
  if (Letter()) Letter()->SetDialogBoxBottom(name);
}

void KYTInteractiveApplication::SetSplashScreen(const KYTString& name) {
  if (Letter()) Letter()->SetSplashScreen(name);
}

void KYTInteractiveApplication::SetDialogBitmapName(int kind, const KYTString& name) {
  if (Letter()) Letter()->SetDialogBitmapName(kind, name);
}

void KYTInteractiveApplication::SetAutomaticContextualHelp() {
  if (Letter()) Letter()->SetAutomaticContextualHelp();
}

void KYTInteractiveApplication::UnsetAutomaticContextualHelp() {
  if (Letter()) Letter()->UnsetAutomaticContextualHelp();
}

KYTDlgSession* KYTInteractiveApplication::GetSession() const {
  return Letter() ? Letter()->GetSession() : nullptr;
}

KYTUnicodeString KYTInteractiveApplication::GetCurrentLongHelpId() const {
  return Letter() ? Letter()->GetCurrentLongHelpId() : KYTUnicodeString();
}

void KYTInteractiveApplication::SetCurrentLongHelpId(const KYTUnicodeString& id) {
  if (Letter()) Letter()->SetCurrentLongHelpId(id);
}

const char* KYTInteractiveApplication::ACTIVATION() {
  return DeclareEvent("KYTInteractiveApplicationACTIVATIONEvt");
}

const char* KYTInteractiveApplication::DEACTIVATION() {
  return DeclareEvent("KYTInteractiveApplicationDEACTIVATIONEvt");
}

const char* KYTInteractiveApplication::DLGNOTIFYENTER() {
  return DeclareEvent("KYTInteractiveApplicationDLGNOTIFYENTEREvt");
}

const char* KYTInteractiveApplication::DRAGENTER() {
  return DeclareEvent("KYTInteractiveApplicationDRAGENTEREvt");
}

const char* KYTInteractiveApplication::DRAGLEAVE() {
  return DeclareEvent("KYTInteractiveApplicationDRAGLEAVEEvt");
}

const char* KYTInteractiveApplication::DRAGEND() {
  return DeclareEvent("KYTInteractiveApplicationDRAGENDEvt");
}

const char* KYTInteractiveApplicationProtected::DLGNOTIFYDISPLAYBLOCKEDENTER() {
  return DeclareEvent("KYTInteractiveApplicationProtectedDLGNOTIFYDISPLAYBLOCKEDENTEREvt");
}

KYTInteractiveApplication* KYTInteractiveApplicationProtected::GetApplication() {
  return l_KYTInteractiveApplication::GetApplication();
}

int KYTInteractiveApplicationProtected::InitInASecondaryThread(KYTInteractiveApplication* application) {
  l_KYTInteractiveApplication* letter = LetterOf(application);
  if (!letter) return 0;
  letter->SetInitInASecondaryThread();
  KYTDlgTimer::MoveToCallingThread();
  return wexlorn::RunApplication();
}

KYTDlgWindow* KYTInteractiveApplicationProtected::GetMainWindow(KYTInteractiveApplication* application) {
  return LetterOf(application) ? LetterOf(application)->GetMainWindow() : nullptr;
}

bool KYTInteractiveApplicationProtected::IsAContextualMenuDisplayed(KYTInteractiveApplication* application) {
  return LetterOf(application) && l_KYTInteractiveApplication::IsAContextualMenuDisplayed();
}

void KYTInteractiveApplicationProtected::ExplicitCleanUp(KYTInteractiveApplication* application) {
  if (auto* letter = LetterOf(application)) letter->ExplicitCleanUp();
}

void KYTInteractiveApplicationProtected::HideSplashScreen(KYTInteractiveApplication* application) {
  if (auto* letter = LetterOf(application)) letter->HideSplashScreen();
}

void KYTInteractiveApplicationProtected::SetEarlyRemoveBusyCursorMode(KYTInteractiveApplication* application,
                                                                      bool early) {
  if (auto* letter = LetterOf(application)) letter->SetEarlyRemoveBusyCursorMode(early);
}

void KYTInteractiveApplicationProtected::SetIconSize(KYTInteractiveApplication* application, KYTDlgIconSize size) {
  if (auto* letter = LetterOf(application)) letter->SetIconSize(size);
}

void KYTInteractiveApplicationProtected::SetToolBarHorizontalBackground(KYTInteractiveApplication* application,
                                                                        const KYTString& name) {
  if (auto* letter = LetterOf(application)) letter->SetToolBarHorizontalBackground(name);
}

void KYTInteractiveApplicationProtected::SetToolBarVerticalBackground(KYTInteractiveApplication* application,
                                                                      const KYTString& name) {
  if (auto* letter = LetterOf(application)) letter->SetToolBarVerticalBackground(name);
}

void KYTInteractiveApplicationProtected::SetToolBarRightBottomCorner(KYTInteractiveApplication* application,
                                                                     const KYTString& name) {
  if (auto* letter = LetterOf(application)) letter->SetToolBarRightBottomCorner(name);
}

void KYTInteractiveApplicationProtected::SetDnDTouchMode(bool touch) {
  l_KYTInteractiveApplication::SetDnDTouchMode(touch);
}

void KYTInteractiveApplicationProtected::SetWin32AcceleratorFilter(Win32AcceleratorFilter filter) {
  l_KYTInteractiveApplication::sWin32AcceleratorFilter = filter;
}

void KYTInteractiveApplicationProtected::SetAcceleratorFilter(AcceleratorFilter filter) {
  l_KYTInteractiveApplication::sAcceleratorFilter = filter;
}

bool KYTInteractiveApplicationProtected::KYTDlgIsDDEActivated() {
  return IsSwitchSet<"KYTDDEON">();
}

void KYTInteractiveApplication::StartDrag(IDataObject* data, unsigned long allowedEffects) {
  if (Letter()) Letter()->StartDrag(data, allowedEffects);
}

void KYTInteractiveApplication::CancelDrag() {
  if (Letter()) Letter()->CancelDrag();
}

int KYTInteractiveApplication::GetDragAvailability() const {
  return Letter() ? Letter()->GetDragAvailability() : 0;
}

void KYTInteractiveApplication::SetDragAvailability(int available) {
  if (Letter()) Letter()->SetDragAvailability(available);
}

IDataObject* KYTInteractiveApplication::GetDragDataObject() const {
  return Letter() ? Letter()->GetDragDataObject() : nullptr;
}

int KYTInteractiveApplication::GetDragState(KYTDialog** source, KYTDialog** target, POINTL& point,
                                            unsigned long& keyState) const {
  return Letter() ? Letter()->GetDragState(source, target, point, keyState) : 0;
}

unsigned long KYTInteractiveApplication::GetDropEffect() const {
  return Letter() ? Letter()->GetDropEffect() : 0;
}

void KYTInteractiveApplication::SetDropEffect(unsigned long effect) {
  if (Letter()) Letter()->SetDropEffect(effect);
}

void KYTInteractiveApplicationProtected::SetDnDDragSource(l_KYTDialog* source) {
  if (The_l_KYTInteractiveApplication) The_l_KYTInteractiveApplication->SetDnDDragSource(source);
}
