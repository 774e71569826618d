#include "wexlorn/windows/KYTDlgDialog.h"

#include "core/Scaling.h"
#include "core/Trace.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgMenu.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

bool specificLetterRequested = false;

l_KYTDlgDialog* DialogLetterOf(const KYTDlgDialog* dialog) {
  return LetterOfKind<l_KYTDlgDialog>(dialog, Kind::Dialog);
}

}  // namespace

KYTULONG64 RequestSpecificLetter(KYTULONG64 style) {
  if (std::exchange(specificLetterRequested, true)) Print("Warning: RequestSpecificLetter has already been called\n");
  return style;
}

WEXLORN_DEFINE_WIDGET(KYTDlgDialog, KYTDlgWindow)

KYTDlgDialog::KYTDlgDialog(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  if (LetterOf(father) && !std::exchange(specificLetterRequested, false))
    MakeLetter<l_KYTDlgDialog>(father, name, style);
}

KYTDlgDialog::KYTDlgDialog(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, commandFather, name, style) {
  MakeLetter<l_KYTDlgDialog>(father, name, style);
}

KYTDlgDialog::KYTDlgDialog(KYTInteractiveApplication* application, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(nullptr, application, name, style) {
  l_KYTInteractiveApplication* letter = application && !KYTDlgBouchon ? application->GetLetterObject() : nullptr;
  if (letter) _letter = new l_KYTDlgDialog(letter, name, this, style);
}

KYTDlgDialog::KYTDlgDialog() : KYTDlgWindow(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgDialog>();
}

void KYTDlgDialog::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

#define WEXLORN_DEFINE_BUTTON(NAME, role)                                                              \
  void KYTDlgDialog::Set##NAME##Title(const KYTUnicodeString& title) {                                 \
    if (!_letter) return;                                                                              \
    Letter()->SetButtonTitle(l_KYTDlgDialog::Role::role, title);                                       \
    AnnounceProperty(#NAME "Title");                                                                   \
  }                                                                                                    \
  KYTUnicodeString& KYTDlgDialog::Get##NAME##Title() {                                                 \
    return _letter ? Letter()->GetButtonTitle(l_KYTDlgDialog::Role::role) : Empty<KYTUnicodeString>(); \
  }                                                                                                    \
  void KYTDlgDialog::Set##NAME##Sensitivity(unsigned long sensitivity) {                               \
    if (!_letter) return;                                                                              \
    Letter()->SetButtonSensitivity(l_KYTDlgDialog::Role::role, sensitivity);                           \
    AnnounceProperty(#NAME "Sensitivity");                                                             \
  }                                                                                                    \
  unsigned long KYTDlgDialog::Get##NAME##Sensitivity() const {                                         \
    return _letter ? Letter()->GetButtonSensitivity(l_KYTDlgDialog::Role::role) : 0;                   \
  }                                                                                                    \
  KYTDlgDia##NAME##Notification* KYTDlgDialog::GetDia##NAME##Notification() const {                    \
    return Notification<KYTDlgDia##NAME##Notification>();                                              \
  }

WEXLORN_DEFINE_BUTTON(OK, OK)
WEXLORN_DEFINE_BUTTON(CANCEL, Cancel)
WEXLORN_DEFINE_BUTTON(APPLY, Apply)
WEXLORN_DEFINE_BUTTON(PREVIEW, Preview)
WEXLORN_DEFINE_BUTTON(CLOSE, Close)
WEXLORN_DEFINE_BUTTON(HELP, Help)
WEXLORN_DEFINE_BUTTON(PREVIOUS, Previous)
WEXLORN_DEFINE_BUTTON(NEXT, Next)
WEXLORN_DEFINE_BUTTON(FINISH, Finish)

#undef WEXLORN_DEFINE_BUTTON

void KYTDlgDialog::SetDefaultButton(int button) {
  if (!_letter) return;
  Letter()->SetDefaultButton(button);
  AnnounceProperty("DefaultButton");
}

int KYTDlgDialog::GetDefaultButton() const {
  return _letter ? Letter()->GetDefaultButton() : 0;
}

void KYTDlgDialog::SetRatioSize(float ratio) {
  if (!_letter) return;
  Letter()->SetRatioSize(ratio);
  AnnounceProperty("RatioSize");
}

float KYTDlgDialog::GetRatioSize() const {
  return _letter ? Letter()->GetRatioSize() : 0;
}

void KYTDlgDialog::KeepRatio(int keep) {
  if (_letter) Letter()->KeepRatio(keep);
}

void KYTDlgDialog::SetFocusOn(KYTDialog* widget) {
  if (_letter && widget) Letter()->SetFocusOn(LetterOf(widget));
}

KYTDlgBarMenu* KYTDlgDialog::GetMenuBar() const {
  const l_KYTDlgBarMenu* bar = _letter ? Letter()->GetMenuBar() : nullptr;
  return bar ? static_cast<KYTDlgBarMenu*>(bar->GetAPIObject()) : nullptr;
}

KYTDialog* KYTDlgDialog::GetFocus() {
  const l_KYTDialog* focused = _letter ? Letter()->GetFocus() : nullptr;
  return focused ? focused->GetAPIObject() : nullptr;
}

KYTDlgMDIRestoreNotification* KYTDlgDialog::GetMDIRestoreNotification() const {
  return Notification<KYTDlgMDIRestoreNotification>();
}

KYTDlgMDIMinimizeNotification* KYTDlgDialog::GetMDIMinimizeNotification() const {
  return Notification<KYTDlgMDIMinimizeNotification>();
}

KYTDlgMDIMaximizeNotification* KYTDlgDialog::GetMDIMaximizeNotification() const {
  return Notification<KYTDlgMDIMaximizeNotification>();
}

KYTDlgMDICloseNotification* KYTDlgDialog::GetMDICloseNotification() const {
  return Notification<KYTDlgMDICloseNotification>();
}

KYTDlgMDINextNotification* KYTDlgDialog::GetMDINextNotification() const {
  return Notification<KYTDlgMDINextNotification>();
}

KYTDlgMDIPreviousNotification* KYTDlgDialog::GetMDIPreviousNotification() const {
  return Notification<KYTDlgMDIPreviousNotification>();
}

KYTDlgMDIActivateNotification* KYTDlgDialog::GetMDIActivateNotification() const {
  return Notification<KYTDlgMDIActivateNotification>();
}

KYTISYPCollection_var KYTDlgDialog::GetItems() {
  return KYTISYPCollection_var(this);
}

KYTDlgDialog* KYTDlgDialogProtected::GetCurrentFocusOwner() {
  const l_KYTDlgDialog* owner = l_KYTDlgDialog::GetCurrentFocusOwner();
  return owner ? static_cast<KYTDlgDialog*>(owner->GetAPIObject()) : nullptr;
}

KYTDiaActivateNotification* KYTDlgDialogProtected::GetDiaActivateNotification(KYTDlgDialog* dialog) {
  return DialogLetterOf(dialog) ? Pooled<KYTDiaActivateNotification>() : nullptr;
}

KYTDiaDeactivateNotification* KYTDlgDialogProtected::GetDiaDeactivateNotification(KYTDlgDialog* dialog) {
  return DialogLetterOf(dialog) ? Pooled<KYTDiaDeactivateNotification>() : nullptr;
}

void KYTDlgDialogProtected::NoDefaultActivation(KYTDlgDialog* dialog) {
  if (auto* letter = DialogLetterOf(dialog)) letter->NoDefaultActivation();
}

void KYTDlgDialogProtected::SetIgnoreEscapeKey(KYTDlgDialog* dialog, unsigned char ignore) {
  if (auto* letter = DialogLetterOf(dialog)) letter->SetIgnoreEscapeKey(ignore != 0);
}

void KYTDlgDialogProtected::SetTopMost(KYTDlgDialog* dialog, unsigned char topMost) {
  if (auto* letter = DialogLetterOf(dialog)) letter->SetTopMost(topMost != 0);
}

void KYTDlgDialogProtected::SetMinSize(KYTDlgDialog* dialog, int width, int height) {
  SetMinSizeEx(dialog, width, height, IsPublicGeometryInPixels());
}

void KYTDlgDialogProtected::SetMinSizeEx(KYTDlgDialog* dialog, int width, int height, unsigned char inPixels) {
  if (auto* letter = DialogLetterOf(dialog)) {
    letter->SetMinSize(inPixels ? width : ToPixels(width), inPixels ? height : ToPixels(height));
  }
}

void KYTDlgDialogProtected::SetRectRelativePosition(KYTDlgDialog* dialog, int x, int y) {
  SetRectRelativePositionEx(dialog, x, y, IsPublicGeometryInPixels());
}

void KYTDlgDialogProtected::SetRectRelativePositionEx(KYTDlgDialog* dialog, int x, int y, unsigned char inPixels) {
  l_KYTDlgDialog* letter = DialogLetterOf(dialog);
  if (!letter) return;
  CPoint position = inPixels ? CPoint(x, y) : CPoint(ToPixels(x), ToPixels(y));
  const l_KYTDialog* father = letter->GetParent();
  if (father && father->GetHwnd()) position = father->GetCWnd()->ClientToScreen(position);
  // These are pixels already, which the plain public setter would scale a second time.
  dialog->SetRectPositionEx(position.x, position.y, true, 0);
}

void KYTDlgDialogProtected::SetViewer(KYTDlgDialog* dialog, KYTDialog* viewer) {
  if (auto* letter = DialogLetterOf(dialog)) letter->SetViewer(viewer);
}

void KYTDlgDialogProtected::SetViewerBackgroundColor(KYTDlgDialog* dialog, unsigned char red, unsigned char green,
                                                     unsigned char blue) {
  if (auto* letter = DialogLetterOf(dialog)) letter->SetViewerBackgroundColor(red, green, blue);
}

void KYTDlgDialogY2::ForceLookY2() {
  l_KYTInteractiveApplication::LookY2 = true;
}

KYTUnicodeString& KYTDlgDialog::BuildPowerInputLabel() {
  return _letter ? Letter()->BuildPowerInputLabel() : Empty<KYTUnicodeString>();
}

KYTUnicodeString& KYTDlgDialog::BuildPowerInputText() {
  return _letter ? Letter()->BuildPowerInputText() : Empty<KYTUnicodeString>();
}

int KYTDlgDialog::ParsePowerInputText(KYTUnicodeString* fields, int count) {
  return _letter ? Letter()->ParsePowerInputText(fields, count) : 0;
}

void KYTDlgDialog::TakePowerInputFocus() {
  if (_letter) Letter()->TakePowerInputFocus();
}

void KYTDlgDialog::ReleasePowerInputFocus() {
  if (_letter) Letter()->ReleasePowerInputFocus();
}

void KYTDlgDialog::UpdatePowerInput() {
  if (_letter) Letter()->UpdatePowerInput();
}
