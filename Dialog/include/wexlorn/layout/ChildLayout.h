#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>

#include "wexlorn/Api.h"
#include "wexlorn/layout/Attachment.h"

class KYTDialog;
class l_KYTDialog;

namespace wexlorn {

/// How a host arranges the children of a window or a frame: by attachment tabs or, when that has the style
/// `KYTDlgGridLayout`, by each child's `SetGridConstraints`. The operations of the other way do nothing, and a widget
/// that is not a child is passed over.
///
/// Tabs are numbered lines, which lie in the order of their numbers. Children without any attachment form one row or
/// column, as the default orientation says.
class WEXLORN_API ChildLayout {
 public:
  /// Attaches the widgets to a tab, along which they follow each other. A null ends the list.
  template <class... Widgets>
  void SetHorizontalAttachment(unsigned short tab, KYTDlgAttachment attachment, Widgets... widgets) {
    Attach(Horizontal, tab, attachment, {AsWidget(widgets)...});
  }
  template <class... Widgets>
  void SetVerticalAttachment(unsigned short tab, KYTDlgAttachment attachment, Widgets... widgets) {
    Attach(Vertical, tab, attachment, {AsWidget(widgets)...});
  }

  /// Adds a child as one more cell of a row or a column that fills the box.
  void Attach4Sides(KYTDialog* child);
  /// Takes a child off all its tabs, or out of the grid.
  void ResetAttachment(KYTDialog* child);
  void ReplaceKeepAttachments(KYTDialog* replacement, KYTDialog* replaced);
  void InsertAlongHorizontalTab(unsigned short tab, KYTDialog* child, KYTDialog* reference,
                                InsertionMode mode = InsertAfter);
  void InsertAlongVerticalTab(unsigned short tab, KYTDialog* child, KYTDialog* reference,
                              InsertionMode mode = InsertAfter);
  void RemoveAlongHorizontalTab(unsigned short tab, KYTDialog* child);
  void RemoveAlongVerticalTab(unsigned short tab, KYTDialog* child);
  /// The tab that holds that line of the child, or -1.
  int GetHorizontalTabIndex(KYTDialog* child, KYTDlgAttachment attachment) const;
  int GetVerticalTabIndex(KYTDialog* child, KYTDlgAttachment attachment) const;

  /// `Horizontal`, for a row, until it is set.
  Orientation GetDefaultOrientation() const;
  void SetDefaultOrientation(Orientation orientation);

  /// Resizable columns and rows share a change of size equally. Set them before the box is first shown.
  void SetGridColumnResizable(short column, int resizable);
  void SetGridRowResizable(short row, int resizable);
  int IsGridColumnResizable(short column) const;
  int IsGridRowResizable(short row) const;

 protected:
  /// `announces`: whether the setters report their property to the introspection layer. Frames and tab pages do;
  /// windows do not.
  explicit ChildLayout(KYTDialog& owner, bool announces = true) : _owner(owner), _announces(announces) {}
  ~ChildLayout() = default;

 private:
  static KYTDialog* AsWidget(KYTDialog* widget) { return widget; }
  /// NULL has become an integer by the time it gets here.
  static KYTDialog* AsWidget(std::integral auto) { return nullptr; }

  void Attach(Orientation orientation, unsigned short tab, KYTDlgAttachment attachment,
              std::initializer_list<KYTDialog*> widgets);
  l_KYTDialog* OwnerLetter() const;
  void Announce(const char* property);

  KYTDialog& _owner;
  bool _announces;
};

}  // namespace wexlorn
