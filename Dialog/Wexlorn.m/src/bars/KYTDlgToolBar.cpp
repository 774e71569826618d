/*
 * Public tool bar widget that passes docking, floating position and layout requests to its letter,
 * an l_KYTDlgToolBar, and announces changes of some properties. Without a letter, requests are
 * ignored and getters return zero or null. The lock on tool bars belongs to the letter class, and
 * the functions at the end reach the letter from a bar pointer.
 */
#include "wexlorn/bars/KYTDlgToolBar.h"

#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/introspection/KYTDlgSYPPoint.h"

using namespace wexlorn;

WEXLORN_DEFINE_WIDGET(KYTDlgToolBar, KYTDlgBar)

KYTDlgToolBar::KYTDlgToolBar(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBar(father, name, style) {
  MakeLetter<l_KYTDlgToolBar>(father, name, style);
}

KYTDlgToolBar::KYTDlgToolBar() : KYTDlgBar(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgToolBar>();
}

unsigned long KYTDlgToolBar::SetDockState(unsigned long state) {
  if (!_letter) return 0;
  // Announced before the change, unlike in SetStyle, so that nothing here touches the bar once the
  // letter has been called.
  AnnounceProperty("DockState");
  return Letter()->SetDockState(state);
}

unsigned long KYTDlgToolBar::GetDockState() const {
  return _letter ? Letter()->GetDockState() : 0;
}

void KYTDlgToolBar::Dock(short dock) {
  if (_letter) Letter()->Dock(dock != 0);
}

// The mode is cut to eight bits: 256 reaches the letter as 0, and -1 as 255.
void KYTDlgToolBar::SetDockMode(short mode) {
  if (_letter) Letter()->SetDockMode(static_cast<unsigned char>(mode));
}

// Any mode of the letter other than zero reads as 1, so the exact value cannot be read back here.
short KYTDlgToolBar::GetDockMode() const {
  return _letter && Letter()->GetDockMode() ? 1 : 0;
}

void KYTDlgToolBar::SetFloatingPosition(int x, int y) {
  if (_letter) Letter()->SetFloatingPosition(x, y);
}

// Without a letter x and y keep the caller's values, so set them before the call.
void KYTDlgToolBar::GetFloatingPosition(int& x, int& y) const {
  if (_letter) Letter()->GetFloatingPosition(x, y);
}

void KYTDlgToolBar::SetNumIconPerRow(int count) {
  if (!_letter) return;
  // Rows make the bar float, and the dock notification's callbacks may delete it.
  ChangeAndAnnounce("NumIconPerRow", [&] { Letter()->SetNumIconPerRow(count); });
}

int KYTDlgToolBar::GetNumIconPerRow() const {
  return _letter ? Letter()->GetNumIconPerRow() : 0;
}

void KYTDlgToolBar::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

void KYTDlgToolBar::CleanSettings() {
  if (_letter) Letter()->CleanSettings();
}

void KYTDlgToolBar::Highlight() {
  if (_letter) Letter()->Highlight();
}

// Static state of the letter class, not of one bar, so there is no _letter to check.
void KYTDlgToolBar::LockToolBars(short locked) {
  l_KYTDlgToolBar::LockToolBars(locked);
}

short KYTDlgToolBar::ToolBarsAreLocked() {
  return l_KYTDlgToolBar::ToolBarsAreLocked();
}

KYTDlgWindDockNotification* KYTDlgToolBar::GetWindDockNotification() const {
  return Notification<KYTDlgWindDockNotification>();
}

KYTDlgToolBarMButtonNotification* KYTDlgToolBar::GetToolBarMButtonNotification() const {
  return Notification<KYTDlgToolBarMButtonNotification>();
}

KYTDlgWindCloseNotification* KYTDlgToolBar::GetWindCloseNotification() const {
  return Notification<KYTDlgWindCloseNotification>();
}

KYTDlgSYPPoint* KYTDlgToolBar::GetSYPFloatingPosition() const {
  return _letter ? Letter()->GetSYPFloatingPosition() : nullptr;
}

// A null point leaves the letter as it was, but the property is announced all the same.
void KYTDlgToolBar::SetSYPFloatingPosition(KYTDlgSYPPoint* point) {
  if (point && _letter) Letter()->SetSYPFloatingPosition(point);
  if (_letter) AnnounceProperty("SYPFloatingPosition");
}

namespace {

l_KYTDlgToolBar* ToolBarLetterOf(const KYTDlgToolBar* bar) {
  return LetterOfKind<l_KYTDlgToolBar>(bar, Kind::ToolBar);
}

}  // namespace

void KYTDlgToolBarProtected::ForceVisibility(KYTDlgToolBar* bar) {
  if (l_KYTDlgToolBar* letter = ToolBarLetterOf(bar)) letter->ForceVisibility();
}

// False means either that the letter reports the bar as not visible or that bar has no tool bar
// letter.
bool KYTDlgToolBarProtected::IsActuallyVisible(KYTDlgToolBar* bar) {
  const l_KYTDlgToolBar* letter = ToolBarLetterOf(bar);
  return letter && letter->IsActuallyVisible();
}

void ForceToolBarVerticalState(KYTDlgToolBar* bar) {
  // The orientation belongs to the dock context, so a tool bar without one is left alone.
  const l_KYTDlgToolBar* letter = ToolBarLetterOf(bar);
  if (letter && letter->GetDockContext())
    letter->GetDockContext()->SetFloatingOrientation(l_KYTDlgDockContext::kFloatingVertical);
}
