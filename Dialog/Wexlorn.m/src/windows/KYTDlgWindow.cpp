#include "wexlorn/windows/KYTDlgWindow.h"

#include "core/Scaling.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgWindow, KYTDialog)

KYTDlgWindow::KYTDlgWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDialog(father, name, style), ChildLayout(static_cast<KYTDialog&>(*this), false) {}

KYTDlgWindow::KYTDlgWindow(KYTDialog* father, KYTCommand* commandFather, const KYTString& name, KYTULONG64 style)
    : KYTDlgWindow(father, name, style) {
  SetFather(commandFather);
}

void KYTDlgWindow::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgWindow::Maximize() {
  if (_letter) Letter()->Maximize();
}

void KYTDlgWindow::Minimize() {
  if (_letter) Letter()->Minimize();
}

void KYTDlgWindow::Restore() {
  if (_letter) Letter()->Restore();
}

int KYTDlgWindow::IsMaximized() const {
  return _letter && Letter()->IsMaximized();
}

int KYTDlgWindow::IsMinimized() const {
  return _letter && Letter()->IsMinimized();
}

void KYTDlgWindow::SetFullScreen(int fullScreen) {
  if (_letter) Letter()->SetFullScreen(fullScreen);
}

void KYTDlgWindow::GetMaximumSize(int* height, int* width) const {
  GetMaximumSizeEx(height, width, IsPublicGeometryInPixels());
}

void KYTDlgWindow::GetMaximumSizeEx(int* height, int* width, bool inPixels) const {
  if (!_letter || !height || !width) return;
  l_KYTDlgWindow::GetMaximumSize(height, width);
  if (inPixels) return;
  *height = ToUnits(*height);
  *width = ToUnits(*width);
}

void KYTDlgWindow::QueryHelpOnContext() {
  if (_letter) Letter()->QueryHelpOnContext();
}

KYTDlgWindSizeNotification* KYTDlgWindow::GetWindSizeNotification() const {
  return Notification<KYTDlgWindSizeNotification>();
}

KYTDlgWindCloseNotification* KYTDlgWindow::GetWindCloseNotification() const {
  return Notification<KYTDlgWindCloseNotification>();
}

KYTDlgWindMoveNotification* KYTDlgWindow::GetWindMoveNotification() const {
  return Notification<KYTDlgWindMoveNotification>();
}

KYTDlgWindMaximizeNotification* KYTDlgWindow::GetWindMaximizeNotification() const {
  return Notification<KYTDlgWindMaximizeNotification>();
}

KYTDlgWindMinimizeNotification* KYTDlgWindow::GetWindMinimizeNotification() const {
  return Notification<KYTDlgWindMinimizeNotification>();
}

KYTDlgWindRestoreNotification* KYTDlgWindow::GetWindRestoreNotification() const {
  return Notification<KYTDlgWindRestoreNotification>();
}

void KYTDlgWindowProtected::RequestTranslatedContextualMenu(KYTDlgWindow* window, int dx, int dy) {
  RequestTranslatedContextualMenuEx(window, dx, dy, IsPublicGeometryInPixels());
}

void KYTDlgWindowProtected::RequestTranslatedContextualMenuEx(KYTDlgWindow* window, int dx, int dy, bool inPixels) {
  l_KYTDialog* letter = LetterOf(window);
  if (letter) letter->RequestTranslatedContextualMenu(inPixels ? dx : ToPixels(dx), inPixels ? dy : ToPixels(dy));
}
