#pragma once

#include <memory>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"

class KBITMAP;
class l_KYTDlgMfcTabControl;
class l_KYTDlgTabContainer;

/// The native window of a tab page. It paints nothing of its own.
class WEXLORN_API l_KYTDlgMfcTabPage : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcTabPage, CWnd)

  explicit l_KYTDlgMfcTabPage(l_KYTDialog* letter) : l_KYTDlgMfcCommonClass(letter) {}

  BOOL Create(const CRect& rect, CWnd* parent, UINT id);

  /// The page's title, which its tab shows.
  KYTUnicodeString name;

 protected:
  void DefaultPaint() override;
};

/// The native window of a tab container: the strip of tabs above the page that it shows, in a frame of its own.
class WEXLORN_API l_KYTDlgMfcTabContainer : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcTabContainer, CWnd)

  explicit l_KYTDlgMfcTabContainer(l_KYTDlgTabContainer* letter);
  ~l_KYTDlgMfcTabContainer() override;

  BOOL Create(const KYTUnicodeString& name, CWnd* parent, UINT id);

  void AddPage(l_KYTDlgMfcTabPage* page);
  void RemovePage(l_KYTDlgMfcTabPage* page);
  /// Shows the page at `index` where the present one lay; `notify` tells the letter. The caller hides the other.
  bool ShowPage(int index, bool notify);
  /// Hides the present page and shows the one at `index`, without notification.
  void SelectPage(int index);
  bool HideCurrentPage();
  /// Shows the strip's current page when it may be shown, and tells the letter.
  bool ActivateCurrentPage();
  /// Sizes the strip and the window around the present page.
  void RecalcLayout();
  /// Puts the old page `order[k]` at place k.
  void ReorderPages(const std::vector<int>& order);
  void SetPageTitle(int index, const KYTUnicodeString& text);
  void SetPageSensitivity(l_KYTDlgMfcTabPage* page, bool enabled);
  void SetPageIcon(l_KYTDlgMfcTabPage* page, const KYTString& name);
  void SetPageImage(l_KYTDlgMfcTabPage* page, KBITMAP* image, KBITMAP* mask, int width, int height);
  l_KYTDlgMfcTabPage* GetPage(int index) const;
  int GetPageCount() const { return static_cast<int>(_pages.size()); }
  l_KYTDlgMfcTabControl* GetTabControl() const { return _strip.get(); }
  /// The colour of the light edges of the tabs and of the page's frame.
  COLORREF GetBackgroundColor() const;

 protected:
  void OnActivate(UINT state, HWND other, BOOL minimized) override;
  void OnSetFocus(HWND previous) override;
  void OnSize(UINT type, int width, int height) override;
  void DefaultPaint() override;
  bool PrintHook(HDC dc) override;

 private:
  l_KYTDlgTabContainer* Container() const;
  int IndexOf(const l_KYTDlgMfcTabPage* page) const;
  CRect PageRect(int index) const;
  void PlaceBelowStrip(l_KYTDlgMfcTabPage& page);
  bool CreateStrip();

  int _marginX = 2;
  int _marginY = 2;
  int _current = -1;
  std::vector<l_KYTDlgMfcTabPage*> _pages;
  std::unique_ptr<l_KYTDlgMfcTabControl> _strip;
};
