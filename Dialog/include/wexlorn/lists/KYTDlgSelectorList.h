#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/core/Geometry.h"

class l_KYTDlgSelectorList;

/// A one-column list of texts from which the user picks one line, or several with `KYTDlgLstMultisel`. Lines are
/// numbered from 0 in the order shown. Typing the start of a line selects it; a drag from a line and a right press
/// name that line as the contextual one. `KYTDlgLstAutoSort` and `KYTDlgLstPerformance` are accepted and change
/// nothing.
class WEXLORN_API KYTDlgSelectorList : public KYTDlgControl {
  WEXLORN_DECLARE_WIDGET(KYTDlgSelectorList);
  using Style = KYTDlgSelectorListStyle;

  KYTDlgSelectorList(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Appends when `line` is not a line, and then returns the new line count; otherwise inserts before `line`, or with
  /// `KYTDlgDataModify` replaces from `line` on (appending what is left), and returns `line`. New and replaced lines
  /// are unselected. 0, and nothing changed, for a null array or a negative count.
  int SetLine(const KYTUnicodeString& text, int line = -1, unsigned long mode = KYTDlgDataAdd);
  int SetLine(const KYTUnicodeString* texts, int count, int line = -1, unsigned long mode = KYTDlgDataAdd);
  /// An index outside the lines gives the last line; an empty list an empty text.
  void GetLine(KYTUnicodeString& text, int line) const;
  int GetLineCount() const;
  /// Each index names a line of the list as it was before the call; the others are skipped.
  void ClearLine(int line);
  void ClearLine(int* lines, int count);
  void ClearLine();

  /// Selects the lines (by index, or every line whose text is one of `texts`), and returns the selected count. A
  /// multiple-selection list adds them to its selection; a single-selection one takes exactly one and returns 0,
  /// changing nothing, for any other count. A non-zero `notify` sends the select notification.
  int SetSelect(int* lines, int count, int notify = 0);
  int SetSelect(KYTUnicodeString* texts, int count, int notify = 0);
  void ClearSelect();
  /// Writes at most `max` selected lines in order, and returns how many are selected; 0 for a null array.
  int GetSelect(int* lines, int max) const;
  int GetSelect(KYTUnicodeString* texts, int max) const;
  int GetSelectCount() const;
  /// 0 outside the lines, and for a text that no line has: the flag of the first line of that text otherwise.
  short IsSelect(int line) const;
  short IsSelect(const KYTUnicodeString& text) const;

  /// The line shown at the top. Negative values are ignored; each returns the line in force.
  int SetFirstLine(int line);
  int GetFirstLine() const;
  /// Kept for the host; the list shows no column.
  int SetFirstColumn(int column);
  int GetFirstColumn() const;
  /// In lines and in characters, at least 1. One visible line has no horizontal scroll bar.
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const;
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const;

  /// The line of the last right press or drag start, or -1.
  int GetContextualLine() const;
  /// The line's place in the list's client area, shifted by the list's border: 1 when it is shown, else 0 and the
  /// rectangle is left alone.
  int GetItemRect(int line, DRECT& rect) const;

  /// Adds the style's bits to the list's.
  void SetStyle(const Style& style);

  /// The user changed the selection, or typed the start of a line.
  KYTDlgListSelectNotification* GetListSelectNotification() const;
  /// Sent on a left press, before the list changes its selection.
  KYTDlgListSingleClickNotification* GetListSingleClickNotification() const;
  /// A double click.
  KYTDlgListActivateNotification* GetListActivateNotification() const;

 private:
  KYTDlgSelectorList();
};
