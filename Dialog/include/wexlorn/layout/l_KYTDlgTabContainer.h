#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgMfcTabContainer;
class l_KYTDlgMfcTabPage;
class l_KYTDlgTabPage;

/// The letter of a tab container. It decides which page is selected; its window and tab strip follow in the update
/// and report the user's choices back.
class WEXLORN_API l_KYTDlgTabContainer : public l_KYTDlgBox {
 public:
  struct Change : l_KYTDlgBox::Change {
    static constexpr std::uint64_t Selection = 0x2000;
  };
  static constexpr int kNoPage = -1;

  l_KYTDlgTabContainer(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgTabContainer() override;

  static auto* GetTabSelectNotification() { return wexlorn::Pooled<KYTDlgTabSelectNotification>(); }

  void Build() override;
  void DeleteCWnd() override;
  /// Shown again, the container lays its pages out anew, and so asks again for a strip of tabs that the system refused.
  void SetVisibility(unsigned long visibility) override;
  void GetMinRectDimensions(int* height, int* width) override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  void BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) override;
  l_KYTDialog* GetFirstEditable() override;
  CWnd* GetTabstopCWnd() const override;
  const l_KYTDialog* GetSelectedPageLetter() const override;
  void FindDlgUnderCursor(CPoint screenPoint, l_KYTDlgList& found) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  virtual void addPage(l_KYTDlgTabPage* page);
  virtual void removePage(l_KYTDlgTabPage* page);

  int GetPageCount() const { return static_cast<int>(_pages.size()); }
  l_KYTDlgTabPage* GetPagePtr(int index) const;
  int GetSelectedPage() const { return _selected; }
  l_KYTDlgTabPage* GetSelectedPagePtr() const { return GetPagePtr(_selected); }
  int GetPageIndex(const l_KYTDialog* page) const;
  void SetSelectedPage(int index, int notify);
  void SetSelectedPage(l_KYTDialog* page, int notify);
  /// The user chose the page at `index`.
  void OnTabPageActivate(int index);
  void RemoveAllPages();
  void SwitchPages(const int* order, int count);
  l_KYTDlgMfcTabContainer* GetContainerWindow() const;

 protected:
  void update(std::uint64_t forced) override;

 private:
  void BuildPages();
  void SizePages();
  void ShowSelection();
  bool IsOpen() const;

  int _selected = kNoPage;
  std::vector<l_KYTDlgTabPage*> _pages;
};

/// The letter of a tab page.
class WEXLORN_API l_KYTDlgTabPage : public l_KYTDlgBox {
 public:
  /// The room that a page keeps around its children.
  static constexpr int kMargin = 3;

  l_KYTDlgTabPage(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgTabPage() override;

  void Build() override;
  void Destroy(bool deleteIt) override;
  bool Reparent(l_KYTDialog* newFather) override;
  void DeleteCWnd() override;
  l_KYTDlgMfcTabPage* GetPageWindow() const;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgTabContainer* Container() const;
  void LeaveContainer();
  void ApplyIcon();
};
