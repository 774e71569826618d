/*
 * Takes a dialog object down in stages and repaints what its window leaves behind. Destroy drives
 * the work: it hides the native window where needed, destroys the children, leaves the father's
 * layout, and then, for a real deletion, hands the object to the application before unbuilding it.
 * DestroyChildren calls Destroy on the children, so a subtree goes down depth first. Two fields
 * steer re-entry: _guard postpones a deletion asked for while a blocking display runs, and
 * _destroyed stops work that a callback has already finished.
 */
#include "core/Switches.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTDlgDropTarget.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/application/l_KYTDlgMfcShortHelp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

bool ShowsItsParent(HWND window) {
  // Both bits must be present, so a hidden child does not count as showing its parent.
  constexpr LONG kVisibleChild = WS_CHILD | WS_VISIBLE;
  return (GetWindowLongW(window, GWL_STYLE) & kVisibleChild) == kVisibleChild &&
         !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) && IsWindowMarkedTransparent(window);
}

/// Invalidates the window's place in its ancestors, up to the one that paints the background there.
void InvalidateBehind(const CWnd& window) {
  const CRect place = window.GetWindowRect();
  for (HWND ancestor = ::GetParent(window.GetSafeHwnd()); ancestor; ancestor = ::GetParent(ancestor)) {
    const l_KYTDialog* letter = LetterLink::LetterOf(ancestor);
    const bool isToolBar = letter && letter->IsAKindOf(Kind::ToolBar);
    CPoint origin = place.TopLeft();
    // The place is kept in screen coordinates and converted afresh for each ancestor, whose client
    // origin differs.
    ScreenToClient(ancestor, &origin);
    const CRect area(origin, place.Size());
    InvalidateRect(ancestor, isToolBar && !IsWindows7() ? nullptr : &area, TRUE);
    if (!ShowsItsParent(ancestor) || (isToolBar && letter->HasStyle(l_KYTDialog::kTaskBarStyle))) return;
  }
}

}  // namespace

l_KYTDialog::BlockingDisplay::BlockingDisplay(l_KYTDialog& letter)
    : _letter(letter), _hold(&letter), _outermost(letter._guard == Guard::None) {
  // A nested display finds the guard already set and leaves it alone, so the outermost one alone
  // sets it and clears it again.
  if (_outermost) _letter._guard = Guard::Displaying;
}

l_KYTDialog::BlockingDisplay::~BlockingDisplay() {
  // The guard goes back to None before Destroy is called, because Destroy returns at once while it
  // still reads DestructionRequested.
  if (_outermost && std::exchange(_letter._guard, Guard::None) == Guard::DestructionRequested) _letter.Destroy(true);
}

bool l_KYTDialog::BlockingDisplay::IsDestructionRequested() const {
  return _letter._guard == Guard::DestructionRequested;
}

void l_KYTDialog::Destroy(bool deleteIt) {
  l_KYTInteractiveApplication* application = GetApplication();
  if (!application) return;
  if (l_KYTDlgMfcShortHelp::m_currentDialog == this) l_KYTDlgMfcShortHelp::m_currentDialog = nullptr;
  if (l_KYTDlgMfcLongHelp::sLongHelpObject == this) l_KYTDlgMfcLongHelp::sLongHelpObject = nullptr;
  // From here on Advise sends nothing for this object. The former value also tells a repeated call
  // that the father has already been asked to update its contents.
  const bool wasQuiet = std::exchange(_keepQuiet, true);
  if (_destroyed || _guard == Guard::DestructionRequested) return;

  const Hold hold(this);
  // An object that goes no longer hides the cursor.
  RestoreCursor();
  if (IsAKindOf(Kind::Window) || (_father && _father->IsAKindOf(Kind::ToolBar))) HideCWnd();
  DestroyChildren(deleteIt);
  // Hiding a window moves the focus, whose callbacks may have finished the work.
  if (_destroyed) return;

  LeaveFathersLayout();
  if (!wasQuiet && _father) _father->RequestUpdateContents();
  if (deleteIt && _originalFather) _originalFather->removeChild(this);
  // The display still has this object on its stack, so the deletion stops here. ~BlockingDisplay
  // calls Destroy again and gets past this point.
  if (deleteIt && _guard == Guard::Displaying) {
    _guard = Guard::DestructionRequested;
    return;
  }

  if (deleteIt) application->AddDestroyObject(this);
  UnBuild();
  if (l_KYTDlgWindow* window = GetWindowFather(); window && window->getFocusOn() == this) window->setFocusOn(nullptr);
  if (IsAnyOf(Kind::Editor, Kind::Spinner)) LeavePowerInputFields();
  if (deleteIt) LeaveTreeForGood();
}

// The lists keep no pointer to a field that is gone, while the tree still leads to them.
void l_KYTDialog::LeavePowerInputFields() {
  if (l_KYTDlgStatusBar* statusBar = l_KYTDlgStatusBar::OfMainWindow(*this)) {
    statusBar->GetPowerInputControlsList() -= this;
  }
  if (auto* dialog = static_cast<l_KYTDlgDialog*>(FindAncestor(Kind::Dialog))) dialog->getCtrlList() -= this;
}

void l_KYTDialog::DestroyChildren(bool deleteIt) {
  // During capture or replay, message boxes are destroyed like the other children.
  const bool isRecording = IsCapture() || IsReplay();
  ForEachChild([=](l_KYTDialog& child) {
    // A message box that waits for its answer outlives its father.
    if (child.IsAKindOf(Kind::Notify) && child._displayBlocked && !isRecording) {
      child.Reparent(nullptr);
      child.SetVisibility(KYTDlgHide);
    } else {
      child.Destroy(deleteIt);
    }
  });
}

void l_KYTDialog::LeaveTreeForGood() {
  if (std::exchange(_destroyed, true)) return;
  if (_father) {
    ++_father->_lingeringChildren;
    // Destroy may already have taken the object out through _originalFather, hence the test.
    if (_father->_children.Contains(this)) _father->removeChild(this);
  }
  // Until now a callback could still give the object a child, which would be left with a freed father.
  DestroyChildren(true);
}

void l_KYTDialog::RequestDelayedDestruction() {
  // Destroy sets _keepQuiet, so an object already going down is not queued here.
  if (IsSwitchSet<"KYTDlgNoZombifying">() || IsAKindOf(Kind::File) || _keepQuiet || !GetApplication()) return;
  GetApplication()->AddObjectToBeZombified(this);
}

void l_KYTDialog::UnBuild() {
  // Clearing _built first makes a second call harmless. Children are unbuilt before this object's
  // id is given up.
  if (!std::exchange(_built, false)) return;
  ForEachChild(&l_KYTDialog::UnBuild);
  idRemove(_id);
}

void l_KYTDialog::HideCWnd() {
  const auto changing = ChangingNativeWindow();
  CWnd* window = GetCWnd();
  if (window && (window->GetStyle() & WS_VISIBLE)) window->ShowWindow(SW_HIDE);
  // The style is changed even without a native window, so the stored visibility agrees with what
  // was asked.
  ReplaceStyle(kVisibilityBits, KYTDlgHide);
}

void l_KYTDialog::DeleteCWnd() {
  ForgetContextWindow(_window.get());
  _dropTarget.reset();
  // _window is already empty while the link is cut. If no outer window takes the pointer, the CWnd
  // is deleted when this function returns.
  std::unique_ptr<CWnd> window = std::move(_window);
  if (auto* link = dynamic_cast<LetterLink*>(window.get())) link->ForgetLetter();
  // A window goes down by itself, with what lies in it.
  l_KYTDlgWindow* outer = _father && !IsAKindOf(Kind::Window) ? _father->GetWindowFather() : nullptr;
  if (window && outer) outer->KeepUntilGone(window);
}

void l_KYTDialog::ClearWindow(const CWnd* window, bool whole) {
  if (!window || !(window->GetStyle() & WS_VISIBLE)) return;
  const bool noFlickering = l_KYTDlgVersioning::IsNoFlickeringActivated();
  // With the newer look and flicker protection off, the area is repainted through the ancestors,
  // whatever whole says. With protection on, the window itself is invalidated in full. In the
  // remaining case that happens only if whole is set.
  if (!noFlickering && l_KYTInteractiveApplication::LookY2) {
    InvalidateBehind(*window);
  } else if (noFlickering || whole) {
    InvalidateRect(window->GetSafeHwnd(), nullptr, TRUE);
  }
}
