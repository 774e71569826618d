#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/ChildLayout.h"
#include "wexlorn/layout/KYTDlgBox.h"

class KYTDlgTabPage;
class KYTNotification;
class l_KYTDlgTabContainer;
class l_KYTDlgTabPage;

/// Pages on top of each other under a strip of tabs, which carry the pages' titles and icons; one page shows at a time.
/// Make the pages as `KYTDlgTabPage` children. The first update selects the first page. A selection by the user, or
/// by the host when it asks for it, sends `KYTDlgTabSelectNotification`.
class WEXLORN_API KYTDlgTabContainer : public KYTDlgBox {
  WEXLORN_DECLARE_WIDGET(KYTDlgTabContainer);
  using Style = KYTDlgTabContainerStyle;

  KYTDlgTabContainer(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  void SetStyle(const Style& style);
  int GetPageCount() const;
  /// Null outside 0 to `GetPageCount() - 1`.
  KYTDlgTabPage* GetPagePtr(int index) const;
  /// -1 while no page is selected.
  int GetSelectedPage() const;
  KYTDlgTabPage* GetSelectedPagePtr() const;
  /// An index outside the pages, or a page of another container, changes nothing. `notify` sends the notification.
  void SetSelectedPage(int index, int notify);
  void SetSelectedPage(KYTDlgTabPage* page, int notify);
  /// Destroys every page.
  void RemoveAllPages();
  /// Puts the old page `order[k]` at place k. An order that is not a rearrangement of all pages changes nothing. The
  /// selected page stays selected.
  void SwitchPages(int* order, int count);
  KYTNotification* GetTabSelectNotification() const;

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgTabContainer();
};

/// One page of a tab container: a box whose title and icon its tab shows, and whose children it lays out.
class WEXLORN_API KYTDlgTabPage : public KYTDlgBox, public wexlorn::ChildLayout {
  WEXLORN_DECLARE_WIDGET(KYTDlgTabPage);

  KYTDlgTabPage(KYTDlgTabContainer* father, const KYTString& name, KYTULONG64 style = 0);

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgTabPage();
};
