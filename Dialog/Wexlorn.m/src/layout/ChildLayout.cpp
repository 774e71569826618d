/*
 * Forwards child-placement calls from a widget to its letter, an l_KYTDialog, turning the children
 * given as public widgets into letters on the way. The letter is fetched again on each call;
 * without one, setters do nothing and getters return a fixed default. The setters for the default
 * orientation and for resizable rows and columns also announce the property once the letter has
 * changed. Attach can besides record the attachment on the attached widgets through
 * KYTIDialogAttachInfo.
 */
#include "wexlorn/layout/ChildLayout.h"

#include "core/LoadTime.h"
#include "platform/introspection/KYTSYPIntrospectableAdapter.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/KYTIDialogAttachInfo.h"

namespace wexlorn {
namespace {

// A widget that does not offer the interface, or a value outside TopOrLeft to CenterRelative,
// leaves no note. KYTEDialogAttachInfo appends what it is given, so attaching a widget twice in
// one direction leaves two entries.
void NoteAttachment(KYTDialog& widget, Orientation orientation, KYTDlgAttachment attachment) {
  const KYTIDialogAttachInfo_var info(&widget);
  if (!info || attachment < TopOrLeft || attachment > CenterRelative) return;
  if (orientation == Horizontal) {
    info->AddHorizontalAttachment(attachment);
  } else {
    info->AddVerticalAttachment(attachment);
  }
}

/// 0 when there is no layout or no child to look for, as for a child on the first tab; -1 for a child on no such tab.
int TabIndexOf(l_KYTDialog* owner, Orientation orientation, KYTDialog* child, KYTDlgAttachment attachment) {
  return owner && child ? owner->GetTabIndex(orientation, LetterOf(child), attachment) : 0;
}

}  // namespace

l_KYTDialog* ChildLayout::OwnerLetter() const {
  return _owner.GetLetterObject();
}

void ChildLayout::Announce(const char* property) {
  if (_announces) _owner.AnnounceProperty(property);
}

void ChildLayout::Attach(Orientation orientation, unsigned short tab, KYTDlgAttachment attachment,
                         std::initializer_list<KYTDialog*> widgets) {
  l_KYTDialog* owner = OwnerLetter();
  if (!owner) return;
  // Notes are taken when the load-time xmlDump setting is on and the owner is a frame; otherwise
  // attaching leaves no trace on the widgets.
  const bool keepsNotes = AtLoad().xmlDump && owner->IsAKindOf(Kind::Frame);
  l_KYTDlgList letters;
  for (KYTDialog* widget : widgets) {
    // The first null ends the list: with {a, null, b}, a is attached while b is neither attached
    // nor noted.
    if (!widget) break;
    letters.insertTail(widget->GetLetterObject());
    // The owner may stand in its own list. It goes to the letter like the others but gets no note.
    if (keepsNotes && widget != &_owner) NoteAttachment(*widget, orientation, attachment);
  }
  owner->SetAttachment(orientation, tab, attachment, letters);
}

void ChildLayout::Attach4Sides(KYTDialog* child) {
  if (l_KYTDialog* owner = OwnerLetter()) owner->Attach4Sides(LetterOf(child));
}

void ChildLayout::ResetAttachment(KYTDialog* child) {
  if (l_KYTDialog* owner = OwnerLetter()) owner->ResetAttachment(LetterOf(child));
}

void ChildLayout::ReplaceKeepAttachments(KYTDialog* replacement, KYTDialog* replaced) {
  if (l_KYTDialog* owner = OwnerLetter()) owner->ReplaceKeepAttachments(LetterOf(replacement), LetterOf(replaced));
}

void ChildLayout::InsertAlongHorizontalTab(unsigned short tab, KYTDialog* child, KYTDialog* reference,
                                           InsertionMode mode) {
  if (l_KYTDialog* owner = OwnerLetter())
    owner->InsertAlongTab(Horizontal, tab, LetterOf(child), LetterOf(reference), mode);
}

void ChildLayout::InsertAlongVerticalTab(unsigned short tab, KYTDialog* child, KYTDialog* reference,
                                         InsertionMode mode) {
  if (l_KYTDialog* owner = OwnerLetter())
    owner->InsertAlongTab(Vertical, tab, LetterOf(child), LetterOf(reference), mode);
}

void ChildLayout::RemoveAlongHorizontalTab(unsigned short tab, KYTDialog* child) {
  if (l_KYTDialog* owner = OwnerLetter()) owner->RemoveAlongTab(Horizontal, tab, LetterOf(child));
}

void ChildLayout::RemoveAlongVerticalTab(unsigned short tab, KYTDialog* child) {
  if (l_KYTDialog* owner = OwnerLetter()) owner->RemoveAlongTab(Vertical, tab, LetterOf(child));
}

int ChildLayout::GetHorizontalTabIndex(KYTDialog* child, KYTDlgAttachment attachment) const {
  return TabIndexOf(OwnerLetter(), Horizontal, child, attachment);
}

int ChildLayout::GetVerticalTabIndex(KYTDialog* child, KYTDlgAttachment attachment) const {
  return TabIndexOf(OwnerLetter(), Vertical, child, attachment);
}

Orientation ChildLayout::GetDefaultOrientation() const {
  // Vertical is the answer while there is no letter to ask.
  return OwnerLetter() ? OwnerLetter()->GetDefaultOrientation() : Vertical;
}

void ChildLayout::SetDefaultOrientation(Orientation orientation) {
  l_KYTDialog* owner = OwnerLetter();
  if (!owner) return;
  owner->SetDefaultOrientation(orientation);
  // Announced after the letter has changed, so that whoever reacts to it can read the new
  // orientation.
  Announce("DefaultOrientation");
}

void ChildLayout::SetGridColumnResizable(short column, int resizable) {
  l_KYTDialog* owner = OwnerLetter();
  if (!owner) return;
  // Any nonzero value counts as true, so 2 and -1 both make the column resizable.
  owner->SetGridColumnResizable(column, resizable != 0);
  Announce("GridColumnResizable");
}

void ChildLayout::SetGridRowResizable(short row, int resizable) {
  l_KYTDialog* owner = OwnerLetter();
  if (!owner) return;
  owner->SetGridRowResizable(row, resizable != 0);
  Announce("GridRowResizable");
}

int ChildLayout::IsGridColumnResizable(short column) const {
  // Without a letter the answer is 0, the same as for a column that cannot be resized.
  return OwnerLetter() ? OwnerLetter()->IsGridColumnResizable(column) : 0;
}

int ChildLayout::IsGridRowResizable(short row) const {
  return OwnerLetter() ? OwnerLetter()->IsGridRowResizable(row) : 0;
}

}  // namespace wexlorn
