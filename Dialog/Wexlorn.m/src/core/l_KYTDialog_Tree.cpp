/*
 * Keeps the widget tree and answers questions about it: each letter points up through _father and
 * lists its children in _children. Questions about ancestors go through FindUpwards, which begins
 * with the letter itself unless the caller passes _father. Reparent is the way to move a widget:
 * it checks CanMoveUnder, detaches through LeaveFather, checks again, then attaches through
 * addChild. Changes to the tree are only marked here as Change bits, and the later update applies
 * them to the native windows. Loops that call out to other code work on a copy of the child list
 * or on pointers found beforehand.
 */
#include <algorithm>
#include <ranges>
#include <vector>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

/// The nearest of `letter` and its fathers that passes the test.
l_KYTDialog* FindUpwards(const l_KYTDialog* letter, std::predicate<const l_KYTDialog&> auto test) {
  while (letter && !test(*letter)) letter = letter->GetParent();
  return const_cast<l_KYTDialog*>(letter);
}

/// The first checked member of a radio group, from the 0-based `index` on in the direction of `step`.
l_KYTDialog* FindCheckedRadio(std::span<l_KYTDialog* const> children, int index, int step) {
  // An index outside the list, such as -1 for a group that starts at the first child, skips the
  // loop and gives null. A separator ends the group, so a radio button beyond it is not found.
  for (; index >= 0 && index < std::ssize(children); index += step) {
    if (children[index]->IsCheckedRadio()) return children[index];
    if (children[index]->IsAnyOf(Kind::Separator, Kind::SeparatorItem)) break;
  }
  return nullptr;
}

/// Keeps the application from freeing any letter, for the length of a scope.
class FreeingPause {
 public:
  FreeingPause() {
    if (auto* application = l_KYTDialog::GetApplication()) application->IncrementNbOfGlobalUpdateRunning();
  }
  ~FreeingPause() {
    if (auto* application = l_KYTDialog::GetApplication()) application->DecrementNbOfGlobalUpdateRunning();
  }
  // A copy would decrement the application's count a second time for a single increment.
  FreeingPause(const FreeingPause&) = delete;
  FreeingPause& operator=(const FreeingPause&) = delete;
};

}  // namespace

void l_KYTDialog::ForEachChild(const std::function<void(l_KYTDialog&)>& visit) {
  if (_children.Count() == 0) return;
  // The copy below holds plain pointers, so a child deleted by a visit must stay in memory until
  // the loop is done with it.
  const FreeingPause pause;
  const auto view = GetChildren();
  const std::vector children(view.begin(), view.end());
  for (size_t index = 0; index < children.size(); ++index) {
    FetchAhead(children, index);
    // An earlier visit may have removed this child. Children added during the loop are not in the
    // copy and are not visited.
    if (_children.Contains(children[index])) visit(*children[index]);
  }
}

void l_KYTDialog::Prefetch() const {
  constexpr size_t kLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(this);
  // One hint for each 64-byte step: an object of 200 bytes gets four, at offsets 0, 64, 128 and
  // 192. A prefetch does not fault, so it is no access to the object in the sense of the language.
  for (size_t offset = 0; offset < sizeof(l_KYTDialog); offset += kLine) __builtin_prefetch(bytes + offset);
}

int l_KYTDialog::GetChildCount() const {
  return _children.Count();
}

int l_KYTDialog::GetChildNumberFromChild(KYTDialog* child) const {
  return _children.IndexOf(child ? child->GetLetterObject() : nullptr);
}

KYTDialog* l_KYTDialog::GetChildFromChildNumber(int index) const {
  return index >= 0 && index < _children.Count() ? GetChildren()[index]->_object : nullptr;
}

int l_KYTDialog::GetNumChild() const {
  // The father's list hands out the number, so a widget without father has none and answers 0.
  return _father ? _father->_children.NumberOf(this) : 0;
}

void l_KYTDialog::SetNumChild(int number) {
  if (_father) _father->_children.SetNumber(*this, number);
}

void l_KYTDialog::addChild(l_KYTDialog* child) {
  if (!child) return;
  // The child is not taken out of a former father's list here; Reparent has LeaveFather do that
  // first.
  child->_father = this;
  _children.Append(*child);
  RequestChange(Change::Children);
  NoteContentChange(*child);
}

void l_KYTDialog::removeChild(l_KYTDialog* child) {
  if (!child) return;
  // The child's own _father stays set; LeaveFather clears it after its last use.
  _children.Remove(*child);
  // A contextual menu is not marked for its children, but the update is still registered below.
  if (!IsAKindOf(Kind::ContextualMenu)) _changes |= Change::Children;
  if (IsAKindOf(Kind::Menu)) _changes |= Change::MenuContents;
  NoteContentChange(*child);
  registerDifferUpdate();
}

void l_KYTDialog::NoteContentChange(const l_KYTDialog& child) {
  // Called on the father of the child that came or went; the mark goes one level higher, to the
  // father's own father.
  if (!_father || !child.IsAnyOf(Kind::Control, Kind::Box)) return;
  // A dialog inside another dialog keeps its content changes to itself.
  const bool isSeparateDialog = IsAKindOf(Kind::Dialog) && _father->IsAKindOf(Kind::Dialog);
  if (!isSeparateDialog) _father->_contentChanged = true;
}

bool l_KYTDialog::CanMoveUnder(const l_KYTDialog& newFather) const {
  // IsWithin is also true for the widget itself, so this refuses both a move under itself and one
  // under its own descendants, which would close the tree into a ring.
  if (&newFather == _father || newFather._destroyed || newFather.IsWithin(*this)) return false;

  const bool isMovable = IsAnyOf(Kind::Box, Kind::Control, Kind::ForeignHost) ||
                         (IsAKindOf(Kind::Dialog) && HasStyle(kEmbeddedDialogStyle));
  if (!isMovable || !newFather.IsAnyOf(Kind::Box, Kind::Window, Kind::ToolBar)) return false;

  if (newFather.IsAKindOf(Kind::TabContainer)) return IsAKindOf(Kind::TabPage);
  if (newFather.IsAKindOf(Kind::TabPage)) return !IsAKindOf(Kind::TabPage);
  // A container takes a single child, so it must be empty. A splitter with one pane still accepts
  // a second, and with two it refuses.
  if (newFather.IsAKindOf(Kind::Container)) return newFather._children.Count() == 0;
  constexpr int kSplitterPanes = 2;
  if (newFather.IsAKindOf(Kind::Splitter)) return newFather._children.Count() < kSplitterPanes;
  return true;
}

void l_KYTDialog::LeaveFather() {
  if (_father) {
    // This comes first, while _father still leads to the layout that is to be left.
    LeaveFathersLayout();
    const bool isLent = _originalFather && _originalFather->IsAnyOf(Kind::Decorator, Kind::IconBox);
    if (isLent) _originalFather->removeChild(this);
    // If the original father is also the current one, the removal above has already taken the
    // widget out, and this test prevents a second removal.
    if (_father->_children.Contains(this)) _father->removeChild(this);
    ClearWindow(GetCWnd(), true);
    _father = nullptr;
  }
  if (_built && GetHwnd()) {
    // The native window is parked under the application's reparenting window, so that it does not
    // go down with the old father's window. ApplyNativeParent brings it to the new one later.
    SetParent(GetHwnd(), CWnd::HandleOf(GetApplication() ? GetApplication()->GetReparentCWnd() : nullptr));
  }
}

bool l_KYTDialog::Reparent(l_KYTDialog* newFather) {
  if (_destroyed || (newFather && !CanMoveUnder(*newFather))) return false;
  // Both holds last to the end of the method, so the flags tested after LeaveFather can still be
  // read even if a callback deleted one of the objects.
  const Hold hold(this);
  const Hold holdNewFather(newFather);
  const bool hadFather = _father != nullptr;
  LeaveFather();
  // Parking the window can move the focus, and the callbacks of that may delete either object or move this one.
  if (_destroyed || _father) return false;
  // The new father may have been destroyed or filled, or may have come under this widget, since
  // the first check. The widget has already left its old father, so on refusal it stays without
  // one.
  if (newFather && !CanMoveUnder(*newFather)) {
    _originalFather = nullptr;
    return false;
  }

  if (!newFather) {
    // An icon box stays on record, so GetWindowOriginalFather can still climb through it.
    if (_originalFather && !_originalFather->IsAKindOf(Kind::IconBox)) _originalFather = nullptr;
    if (IsAKindOf(Kind::Window)) static_cast<l_KYTDlgWindow*>(this)->BecomeTopLevel();
    AncestorsChanged();
    // Without a new father, success means that there was one to leave.
    return hadFather;
  }
  _father = newFather;
  _originalFather = newFather;
  newFather->addChild(this);
  RequestChange(Change::NativeParent);
  AncestorsChanged();
  return true;
}

void l_KYTDialog::AncestorsChanged() {
  // The copy keeps the loop valid if a child's reaction changes _children.
  const std::vector<l_KYTDialog*> children(_children.View().begin(), _children.View().end());
  for (l_KYTDialog* child : children) {
    if (child) child->AncestorsChanged();
  }
}

l_KYTDialog* l_KYTDialog::FindAncestor(Kind kind) const {
  // The search includes this letter, so a window is its own window father.
  return FindUpwards(this, [kind](const l_KYTDialog& letter) { return letter.IsAKindOf(kind); });
}

bool l_KYTDialog::IsWithin(const l_KYTDialog& ancestor) const {
  return FindUpwards(this, [&](const l_KYTDialog& letter) { return &letter == &ancestor; });
}

l_KYTDlgWindow* l_KYTDialog::GetMainWindow() const {
  // The cast relies on _isMainWindow being set on windows only.
  return static_cast<l_KYTDlgWindow*>(
      FindUpwards(this, [](const l_KYTDialog& letter) { return letter._isMainWindow; }));
}

l_KYTDlgWindow* l_KYTDialog::GetWindowFather() const {
  return static_cast<l_KYTDlgWindow*>(FindAncestor(Kind::Window));
}

l_KYTDlgWindow* l_KYTDialog::GetWindowOriginalFather() const {
  if (IsAKindOf(Kind::Window)) return GetWindowFather();
  return _originalFather ? _originalFather->GetWindowOriginalFather() : nullptr;
}

l_KYTDlgDocument* l_KYTDialog::GetDocumentWindow() const {
  return static_cast<l_KYTDlgDocument*>(FindAncestor(Kind::Document));
}

l_KYTDlgToolBar* l_KYTDialog::GetToolBarFather() const {
  return static_cast<l_KYTDlgToolBar*>(FindAncestor(Kind::ToolBar));
}

bool l_KYTDialog::IsInToolBar() const {
  // Starting at the father keeps a tool bar from counting as being inside itself.
  return _father && _father->GetToolBarFather();
}

bool l_KYTDialog::IsInTaskBar() const {
  return FindUpwards(_father, [](const l_KYTDialog& letter) {
    return letter.IsAKindOf(Kind::ToolBar) && letter.HasStyle(kTaskBarStyle);
  });
}

bool l_KYTDialog::IsWndModal() const {
  return FindUpwards(this, [](const l_KYTDialog& letter) { return letter.HasStyle(KYTDlgWndModal); });
}

bool l_KYTDialog::IsGloballySensitive() const {
  // The nearest disabled letter or contextual menu decides. An item in an enabled contextual menu
  // stays sensitive under a disabled window, because the search stops at the menu; a disabled menu
  // still disables its items.
  const l_KYTDialog* decisive = FindUpwards(this, [](const l_KYTDialog& letter) {
    return letter.HasStyle(KYTDlgDisable) || letter.IsAKindOf(Kind::ContextualMenu);
  });
  return !decisive || !decisive->HasStyle(KYTDlgDisable);
}

bool l_KYTDialog::Contains(Kind kind) const {
  return IsAKindOf(kind) ||
         std::ranges::any_of(GetChildren(), [kind](const l_KYTDialog* child) { return child->Contains(kind); });
}

void l_KYTDialog::GetDescendantWindows(l_KYTDlgList& windows) const {
  for (l_KYTDialog* child : GetChildren()) {
    if (child->IsAKindOf(Kind::Window)) windows.insertTail(child);
    // The search goes on below a window that was found, so nested windows are listed after their
    // ancestors. The starting letter is not listed.
    child->GetDescendantWindows(windows);
  }
}

void l_KYTDialog::dumpTree(l_KYTDlgList* tree) {
  if (!tree) return;
  tree->insertTail(this);
  for (l_KYTDialog* child : GetChildren()) child->dumpTree(tree);
  // The null closes the widget's child list. A father A with children B and C gives A, B, null, C,
  // null, null.
  tree->insertTail(nullptr);
}

l_KYTDialog* l_KYTDialog::FindWindowExW(l_KYTDialog* father, l_KYTDialog* start, const KYTString& className,
                                        const KYTString& name, const KYTUnicodeString& title) {
  if (!father) return nullptr;
  // The search includes `start` itself, unlike the Win32 function of that name, and looks at
  // direct children only.
  const int first = start ? father->_children.IndexOf(start) : 0;
  if (first == ChildList::kAbsent) return nullptr;

  for (l_KYTDialog* child : father->GetChildren().subspan(first)) {
    const bool matches = child->_object && (className.IsEmpty() || child->_object->IsAKindOf(className.c_str())) &&
                         (name.IsEmpty() || child->_name == name) && (title.IsEmpty() || child->GetTitle() == title);
    if (matches) return child;
  }
  return nullptr;
}

l_KYTDialog* l_KYTDialog::GetBrother(l_KYTDialog* child, bool backwards) const {
  const int start = _children.IndexOf(child);
  if (start == ChildList::kAbsent) return nullptr;

  const int count = _children.Count();
  for (int distance = 1; distance < count; ++distance) {
    // Adding count before the subtraction keeps the dividend from going negative. With 4 children
    // and start 1, going backwards visits 0, 3 and 2. The distance stays below count, so the child
    // itself is never the answer.
    l_KYTDialog* brother = GetChildren()[(start + (backwards ? count - distance : distance)) % count];
    if (brother->IsAKindOf(Kind::RadioButton) && brother->IsShown() && brother->IsGloballySensitive()) return brother;
  }
  return nullptr;
}

l_KYTDialog* l_KYTDialog::GetSelectedBrother(int position) const {
  // The position is 1-based: position 3 looks at indexes 2, 1, 0 first and then at 3 and upwards.
  l_KYTDialog* upToPosition = FindCheckedRadio(GetChildren(), position - 1, -1);
  return upToPosition ? upToPosition : FindCheckedRadio(GetChildren(), position, 1);
}

void l_KYTDialog::DeselectAllBrothers(int position, bool notify) {
  // Both are found first, since the callback of one may change the children.
  const WeakLetter<> before = FindCheckedRadio(GetChildren(), position - 2, -1);
  // For position 3 the searches start at indexes 1 and 3, so the child at index 2 keeps its state.
  const WeakLetter<> after = FindCheckedRadio(GetChildren(), position, 1);
  if (before) before->UncheckRadio(notify);
  if (after) after->UncheckRadio(notify);
}
