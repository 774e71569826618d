/*
 * Stores a rectangle, a state and a value for an editor that is a KYTCommand. The style given at
 * construction is reduced to state flags, and Display only records the rectangle. The edit
 * notifications come from l_KYTDlgEditor, without needing an instance of it.
 */
#include "wexlorn/controls/KYTDlgVirtualEditor.h"

#include "wexlorn/controls/l_KYTDlgEditor.h"

WEXLORN_DEFINE_CLASS(KYTDlgVirtualEditor, KYTCommand)

KYTDlgVirtualEditor::KYTDlgVirtualEditor(KYTCommand* father, const KYTString& name, int style)
    : KYTCommand(father, name), _state(StateOf(style)) {}

// Makes a new command under the same father and with the same name, unlike assignment, which keeps
// the target's father.
KYTDlgVirtualEditor::KYTDlgVirtualEditor(const KYTDlgVirtualEditor& other)
    : KYTCommand(other.GetFather(), other.GetName()),
      _rectangle(other._rectangle),
      _state(other._state),
      _value(other._value) {}

// A command keeps its place in the tree, which no copy can share: the father stays, and the name is copied.
KYTDlgVirtualEditor& KYTDlgVirtualEditor::operator=(const KYTDlgVirtualEditor& other) {
  if (this == &other) return *this;
  SetName(other.GetName());
  _rectangle = other._rectangle;
  _state = other._state;
  _value = other._value;
  return *this;
}

KYTDlgVirtualEditor::~KYTDlgVirtualEditor() = default;

// Show wins over enable; disable adds itself to either.
unsigned KYTDlgVirtualEditor::StateOf(int style) {
  // Going through unsigned first keeps a negative style from spreading its sign into the upper
  // half: -1 becomes 0xFFFFFFFF, not 64 set bits.
  const auto bits = static_cast<KYTULONG64>(static_cast<unsigned>(style));
  unsigned state = 0;
  if (bits & KYTDlgShow) {
    // KYTDlgHide counts only beside KYTDlgShow; hide with disable gives just KYTDlgDisable.
    state = (bits & KYTDlgHide) ? KYTDlgShow | KYTDlgHide : KYTDlgShow;
  } else if (bits & KYTDlgEnable) {
    state = KYTDlgEnable;
  }
  if (bits & KYTDlgDisable) state |= KYTDlgDisable;
  return state;
}

void KYTDlgVirtualEditor::Display(const DRECT& rectangle) {
  _rectangle = rectangle;
}

KYTDlgEditModifyNotification* KYTDlgVirtualEditor::GetEditModifyNotification() const {
  return l_KYTDlgEditor::GetEditModifyNotification();
}

KYTDlgEditModifyExtNotification* KYTDlgVirtualEditor::GetEditModifyExtNotification() const {
  return l_KYTDlgEditor::GetEditModifyExtNotification();
}

KYTDlgEditFocusInNotification* KYTDlgVirtualEditor::GetEditFocusInNotification() const {
  return l_KYTDlgEditor::GetEditFocusInNotification();
}

KYTDlgEditFocusOutNotification* KYTDlgVirtualEditor::GetEditFocusOutNotification() const {
  return l_KYTDlgEditor::GetEditFocusOutNotification();
}
