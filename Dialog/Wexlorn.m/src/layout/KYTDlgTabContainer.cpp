/*
 * Gives a tab container and its pages their public side: requests go to the letter, and page
 * letters that come back are turned into public pages by PublicPage. Without a letter, counts and
 * indexes are 0, pages are null and changes are ignored. A page takes a tab container as its
 * father and, through ChildLayout, places its own children as a frame does.
 */
#include "wexlorn/layout/KYTDlgTabContainer.h"

#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"

WEXLORN_DEFINE_WIDGET(KYTDlgTabContainer, KYTDlgBox)
WEXLORN_DEFINE_WIDGET(KYTDlgTabPage, KYTDlgBox)

namespace {

// The cast is unchecked, so the argument must be the letter of a KYTDlgTabPage. Null stays null,
// and a letter with no public object gives null too.
KYTDlgTabPage* PublicPage(const l_KYTDialog* page) {
  return page ? static_cast<KYTDlgTabPage*>(page->GetAPIObject()) : nullptr;
}

}  // namespace

KYTDlgTabContainer::KYTDlgTabContainer(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style) {
  MakeLetter<l_KYTDlgTabContainer>(father, name, style);
}

KYTDlgTabContainer::KYTDlgTabContainer() : KYTDlgBox(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgTabContainer>();
}

void KYTDlgTabContainer::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

int KYTDlgTabContainer::GetPageCount() const {
  return _letter ? Letter()->GetPageCount() : 0;
}

KYTDlgTabPage* KYTDlgTabContainer::GetPagePtr(int index) const {
  return _letter ? PublicPage(Letter()->GetPagePtr(index)) : nullptr;
}

int KYTDlgTabContainer::GetSelectedPage() const {
  // 0 is also the answer without a letter, so it does not by itself prove that a page exists;
  // GetSelectedPagePtr gives null in that case.
  return _letter ? Letter()->GetSelectedPage() : 0;
}

KYTDlgTabPage* KYTDlgTabContainer::GetSelectedPagePtr() const {
  return _letter ? PublicPage(Letter()->GetSelectedPagePtr()) : nullptr;
}

void KYTDlgTabContainer::SetSelectedPage(int index, int notify) {
  if (_letter) Letter()->SetSelectedPage(index, notify);
}

void KYTDlgTabContainer::SetSelectedPage(KYTDlgTabPage* page, int notify) {
  // A null page leaves the selection as it is.
  if (_letter && page) Letter()->SetSelectedPage(page->GetLetterObject(), notify);
}

void KYTDlgTabContainer::RemoveAllPages() {
  if (_letter) Letter()->RemoveAllPages();
}

void KYTDlgTabContainer::SwitchPages(int* order, int count) {
  if (_letter) Letter()->SwitchPages(order, count);
}

KYTNotification* KYTDlgTabContainer::GetTabSelectNotification() const {
  return Notification<KYTDlgTabSelectNotification>();
}

KYTDlgTabPage::KYTDlgTabPage(KYTDlgTabContainer* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style), ChildLayout(static_cast<KYTDialog&>(*this)) {
  MakeLetter<l_KYTDlgTabPage>(father, name, style);
}

KYTDlgTabPage::KYTDlgTabPage() : KYTDlgBox(nullptr, KYTString(), 0), ChildLayout(static_cast<KYTDialog&>(*this)) {
  MakeLetterUnderHiddenRoot<l_KYTDlgTabPage>();
}
