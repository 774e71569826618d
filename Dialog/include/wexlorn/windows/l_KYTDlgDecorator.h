#pragma once

#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"

class l_KYTDlgDialog;

/// The letter of a decorator, which groups widgets without being a level of the tree: its children become children of
/// its own father, and it keeps a record of them. Hiding it hides them and the dialog boxes below them; showing it
/// again shows exactly the dialog boxes that were shown before. It has no native window.
class WEXLORN_API l_KYTDlgDecorator : public l_KYTDialog {
 public:
  l_KYTDlgDecorator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgDecorator() override;

  /// Only marks the letter built.
  void Build() override { SetBuilt(true); }
  void Destroy(bool deleteIt) override;
  /// Only `KYTDlgShow` and `KYTDlgHide` act; the same value twice does nothing.
  void SetVisibility(unsigned long visibility) override;
  unsigned long GetVisibility() const override { return _visibility; }
  void addChild(l_KYTDialog* child) override;
  void removeChild(l_KYTDialog* child) override;

 private:
  /// A child, as the decorator saw it when it last hid it, with the dialog boxes that it hid on the child's account.
  struct _decoItem {
    wexlorn::WeakLetter<> child;
    unsigned long visibility = KYTDlgHide;
    std::vector<wexlorn::WeakLetter<>> dialogs;
    std::vector<unsigned long> visibilities;
  };

  static bool IsCountedDialog(const l_KYTDialog& letter);
  /// The children, read before a pass that can reach the host.
  std::vector<wexlorn::WeakLetter<>> Children() const;
  /// The item of a child that is still among the decorator's; else null.
  _decoItem* ItemOf(const l_KYTDialog* child);
  /// The dialog box of the only shown item that is one, which holds the power-input field for them all; else null.
  l_KYTDlgDialog* SoleShownDialog() const;
  void Hide();
  void Show();

  std::vector<_decoItem> _items;
  unsigned long _visibility = KYTDlgShow;
};
