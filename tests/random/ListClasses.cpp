// Lists of every kind, combos of every kind, trees and icon boxes.

#include <memory>

#include "tests/random/Tables.h"

namespace wexlorn::test::random {
namespace {

// Builds the table entries for the classes that hold lines, items or icons. Small helpers draw
// hostile arguments, and templates build the operations that several classes have in common;
// Joined appends those to a class's own. Each operation asks the widget for its current line,
// column or child count just before drawing an index, so the draw follows the widget as it
// changes. Nothing is kept between operations except one constant pixel buffer. AddListClasses
// calls each function once and appends the results.
unsigned long AnyMode(Driver& d) {
  return d.random().Pick(std::array<unsigned long, 3>{KYTDlgDataAdd, KYTDlgDataModify, 0});
}

/// A few lines to select, some of them out of range.
std::vector<int> AnyLines(Driver& d, int count) {
  // Up to four entries, each drawn on its own, so duplicates occur and the result may be empty.
  // Callers pass data() together with size(), and for an empty vector that pointer may be null.
  std::vector<int> lines(static_cast<std::size_t>(d.random().Between(0, 4)));
  for (int& line : lines) line = d.random().Index(count);
  return lines;
}

/// Removes lines one at a time, several at once, or all: the lists and combos share these.
template <class T>
std::vector<Operation> LineRemovals() {
  // T needs GetLineCount and a ClearLine that can be called with an index, with a pointer and a
  // count, and with nothing.
  return {
      Do<T>("ClearLine", [](Driver& d, T& w) { w.ClearLine(d.random().Index(w.GetLineCount())); }),
      Do<T>("ClearLines",
            [](Driver& d, T& w) {
              std::vector<int> lines = AnyLines(d, w.GetLineCount());
              w.ClearLine(lines.data(), static_cast<int>(lines.size()));
            }),
      Do<T>("ClearAll", [](Driver&, T& w) { w.ClearLine(); }),
  };
}

/// Selects some lines, by index, in a list of either kind.
template <class T>
Operation SelectLines() {
  // The call is the last use of the widget here. A select callback can run Driver::React, which
  // may destroy the widget, so code added after the call could not rely on `w`.
  return Do<T>("SetSelect", [](Driver& d, T& w) {
    std::vector<int> lines = AnyLines(d, w.GetLineCount());
    w.SetSelect(lines.data(), static_cast<int>(lines.size()), Notify(d));
  });
}

/// Sets several texts at once, in a selector list or a combo.
template <class T>
Operation SetTexts() {
  return Do<T>("SetLines", [](Driver& d, T& w) {
    // The upper bound of the count drawn below is the size of this array, and the two must change
    // together. A count of 2 passes the random text and "b"; the empty text is reached only with
    // 3.
    const std::array<KYTUnicodeString, 3> texts = {d.random().Text(), L"b", {}};
    w.SetLine(texts.data(), d.random().Between(0, 3), d.random().Index(w.GetLineCount()), AnyMode(d));
  });
}

/// The operations of a class, followed by those it shares with others.
std::vector<Operation> Joined(std::vector<Operation> own, std::initializer_list<std::vector<Operation>> shared) {
  // `own` is taken by value, so it can grow here and be returned. Elements of an initializer list
  // are const, so the shared operations are copied. For the selector list, 8 of its own, 3
  // removals and 2 single operations give 13.
  for (const std::vector<Operation>& more : shared) own.insert(own.end(), more.begin(), more.end());
  return own;
}

// SetTexts is not joined here: texts enter this list through the column operations, which name a
// column as well as a line.
Class MultiList() {
  using T = KYTDlgMultiList;
  return {
      "KYTDlgMultiList", Role::Control, Maker<T>({KYTDlgLstMultisel, KYTDlgLstAutoSort, KYTDlgLstPerformance}),
      Joined(
          {
              Do<T>("SetColumnItem",
                    [](Driver& d, T& w) {
                      // The added 1 makes the column just past the last an ordinary draw. With two
                      // columns Index gets 3, so 2 counts as valid; with none it gets 1, so 0
                      // does.
                      w.SetColumnItem(d.random().Index(w.GetColumnCount() + 1), d.random().Text(),
                                      d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetColumnItems",
                    [](Driver& d, T& w) {
                      // "2" and "10" sort differently by method: as text "10" comes first, as
                      // numbers "2" does. At most four texts are passed, which is the size of the
                      // array.
                      const std::array<KYTUnicodeString, 4> texts = {d.random().Text(), L"2", L"10", {}};
                      w.SetColumnItems(d.random().Index(w.GetColumnCount() + 1), texts.data(), d.random().Between(0, 4),
                                       d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetColumnTitles",
                    [](Driver& d, T& w) {
                      // The count may be lower than the array but not higher: 2 passes only the
                      // random title and "Name", and 0 passes none.
                      std::array<KYTUnicodeString, 4> titles = {d.random().Text(), L"Name", L"Size", d.random().Text()};
                      w.SetColumnTitles(d.random().Between(0, 4), titles.data());
                    }),
              Do<T>("ClearSelect", [](Driver&, T& w) { w.ClearSelect(); }),
              Do<T>("GetSelect",
                    [](Driver& d, T& w) {
                      // The count drawn below stays within these four elements, so a larger upper
                      // bound there needs a larger vector here.
                      std::vector<int> lines(4);
                      w.GetSelect(lines.data(), d.random().Between(0, 4));
                    }),
              Do<T>("SetTitlesVisibility",
                    [](Driver& d, T& w) { w.SetTitlesVisibility(d.random().Chance(0.5) ? KYTDlgShow : KYTDlgHide); }),
              Do<T>("SetColumnVisibility",
                    [](Driver& d, T& w) {
                      w.SetColumnVisibility(d.random().Index(w.GetColumnCount()),
                                            d.random().Chance(0.5) ? KYTDlgShow : KYTDlgHide);
                    }),
              Do<T>("SetColumnTextWidth",
                    [](Driver& d, T& w) {
                      w.SetColumnTextWidth(d.random().Index(w.GetColumnCount()), d.random().Size());
                    }),
              Do<T>("SetColumnPixelWidth",
                    [](Driver& d, T& w) {
                      w.SetColumnPixelWidth(d.random().Index(w.GetColumnCount()), d.random().Size());
                    }),
              Do<T>("SetColumnEditable",
                    [](Driver& d, T& w) { w.SetColumnEditable(d.random().Index(w.GetColumnCount()), 1); }),
              Do<T>("SetRowEditable", [](Driver& d, T& w) { w.SetRowEditable(d.random().Index(w.GetLineCount()), 1); }),
              Do<T>("ReorderColumns",
                    [](Driver& d, T& w) {
                      // AnyLines serves for columns too. The result need not be a permutation:
                      // with three columns, {2, 2} repeats one and leaves out the others. Index(2)
                      // gives mostly 0 or 1 for the last argument, but also values outside them.
                      std::vector<int> order = AnyLines(d, w.GetColumnCount());
                      w.ReorderColumns(order.data(), static_cast<int>(order.size()), d.random().Index(2));
                    }),
              Do<T>("SetColumnSortMethod",
                    [](Driver& d, T& w) {
                      // The order is drawn as an integer and cast, so the list can receive a value
                      // that names no enumerator.
                      w.SetColumnSortMethod(d.random().Index(w.GetColumnCount()),
                                            static_cast<KYTDlgLstSortOrder>(d.random().Between(-1, 3)));
                    }),
              Do<T>("SortColumn", [](Driver& d, T& w) { w.SortColumn(d.random().Index(w.GetColumnCount())); }),
              Do<T>("EditCell",
                    [](Driver& d, T& w) {
                      w.EditCell(d.random().Index(w.GetLineCount()), d.random().Index(w.GetColumnCount()));
                    }),
              Do<T>("SetReadOnlyMode", [](Driver& d, T& w) { w.SetReadOnlyMode(d.random().Between(0, 1)); }),
              Do<T>("SetFirstLine", [](Driver& d, T& w) { w.SetFirstLine(d.random().Index(w.GetLineCount())); }),
              Do<T>("SetVisibleLineCount", [](Driver& d, T& w) { w.SetVisibleLineCount(d.random().Size()); }),
              Do<T>("SetVisibleTextWidth", [](Driver& d, T& w) { w.SetVisibleTextWidth(d.random().Size()); }),
              Do<T>("SetVisibleColumnCount", [](Driver& d, T& w) { w.SetVisibleColumnCount(d.random().Size()); }),
              Do<T>("SetSelectedColumn",
                    [](Driver& d, T& w) {
                      KYTDlgMultiListProtected::SetSelectedColumn(&w, d.random().Index(w.GetColumnCount()));
                    }),
              Do<T>("Synchronize",
                    [](Driver& d, T& w) {
                      // AnyWidget returns any living control or null, and the cast turns both null
                      // and a control of another class into null, in which case the operation does
                      // nothing. The widget found may also be `w` itself.
                      if (auto* other = dynamic_cast<KYTDlgMultiList*>(d.AnyWidget({Role::Control}))) {
                        w.Synchronize(other);
                      }
                    }),
          },
          {LineRemovals<T>(), {SelectLines<T>()}}),
      Reacting<T>(&T::GetListSelectNotification, &T::GetListActivateNotification, &T::GetListCellModifyNotification,
                  &T::GetListColumnActivateNotification)};
}

Class SelectorList() {
  using T = KYTDlgSelectorList;
  return {"KYTDlgSelectorList", Role::Control, Maker<T>({KYTDlgLstMultisel, KYTDlgLstAutoSort}),
          Joined(
              {
                  Do<T>("SetLine",
                        [](Driver& d, T& w) {
                          w.SetLine(d.random().Text(), d.random().Index(w.GetLineCount()), AnyMode(d));
                        }),
                  Do<T>("SetSelectText",
                        [](Driver& d, T& w) {
                          // The text needs a variable because this form of SetSelect takes a
                          // pointer and a count, here one text. A random text may match no line.
                          KYTUnicodeString text = d.random().Text();
                          w.SetSelect(&text, 1, Notify(d));
                        }),
                  Do<T>("ClearSelect", [](Driver&, T& w) { w.ClearSelect(); }),
                  Do<T>("SetFirstLine", [](Driver& d, T& w) { w.SetFirstLine(d.random().Index(w.GetLineCount())); }),
                  Do<T>("SetFirstColumn", [](Driver& d, T& w) { w.SetFirstColumn(d.random().Index(10)); }),
                  Do<T>("SetVisibleTextHeight", [](Driver& d, T& w) { w.SetVisibleTextHeight(d.random().Size()); }),
                  Do<T>("SetVisibleTextWidth", [](Driver& d, T& w) { w.SetVisibleTextWidth(d.random().Size()); }),
                  Do<T>("GetItemRect",
                        [](Driver& d, T& w) {
                          // Zeroed first, so that it has a defined value even if the call leaves
                          // it unwritten for an index out of range. The result is not looked at.
                          DRECT rect{};
                          w.GetItemRect(d.random().Index(w.GetLineCount()), rect);
                        }),
              },
              {LineRemovals<T>(), {SelectLines<T>(), SetTexts<T>()}}),
          Reacting<T>(&T::GetListSelectNotification, &T::GetListActivateNotification)};
}

// The operations do not look at the style bits the combo was made with, so a colour, icon or pixel
// line can also go to a combo that was made without the matching style.
Class Combo() {
  using T = KYTDlgCombo;
  return {
      "KYTDlgCombo", Role::Control,
      Maker<T>({KYTDlgCmbEntry, KYTDlgCmbDropDown, KYTDlgCmbDouble, KYTDlgCmbColor, KYTDlgCmbLineType, KYTDlgCmbBitmap,
                KYTDlgCmbUpSort, KYTDlgCmbOptionStyle}),
      Joined(
          {
              Do<T>("SetLine",
                    [](Driver& d, T& w) {
                      w.SetLine(d.random().Text(), d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetValueLine",
                    [](Driver& d, T& w) {
                      w.SetLine(d.random().Number(), d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetColourLine",
                    [](Driver& d, T& w) {
                      // The casts give the three colour components the type unsigned char, which
                      // keeps them apart from the int index that follows when the SetLine overload
                      // is chosen.
                      w.SetLine(d.random().Text(), static_cast<unsigned char>(10), static_cast<unsigned char>(200),
                                static_cast<unsigned char>(30), d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetIconLine",
                    [](Driver& d, T& w) {
                      w.SetLine(d.random().Text(), KYTString(d.random().Chance(0.5) ? "I_LookCheckItem" : "Nothing"),
                                d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("SetPixelLine",
                    [](Driver& d, T& w) {
                      // 16 * 16 * 3 is 768 bytes, enough for the largest image drawn below at
                      // three bytes a pixel; raising either bound of 16 needs a larger buffer.
                      // Being static, it is built once and its pointer stays valid after the call.
                      // The sizes also include 0 and -1.
                      static const std::string pixels(16 * 16 * 3, '\x40');
                      w.SetLine(d.random().Text(), pixels.data(), d.random().Between(-1, 16),
                                d.random().Between(-1, 16), d.random().Index(w.GetLineCount()), AnyMode(d));
                    }),
              Do<T>("GetLine",
                    [](Driver& d, T& w) {
                      // Exercises both forms, the one that fills a variable and the one that
                      // returns the text. Each draws its own index, so they usually ask for
                      // different lines.
                      KYTUnicodeString text;
                      w.GetLine(text, d.random().Index(w.GetLineCount()));
                      std::ignore = w.GetLine(d.random().Index(w.GetLineCount()));
                    }),
              Do<T>("SetSelect", [](Driver& d, T& w) { w.SetSelect(d.random().Index(w.GetLineCount()), Notify(d)); }),
              Do<T>("SetSelectText", [](Driver& d, T& w) { w.SetSelect(d.random().Text(), Notify(d)); }),
              Do<T>("SetSelectValue", [](Driver& d, T& w) { w.SetSelect(d.random().Number(), Notify(d)); }),
              Do<T>("ClearSelect", [](Driver&, T& w) { w.ClearSelect(); }),
              Do<T>("SetField", [](Driver& d, T& w) { w.SetField(d.random().Text()); }),
              Do<T>("SetFieldValue", [](Driver& d, T& w) { w.SetField(d.random().Number()); }),
              Do<T>("ClearField", [](Driver&, T& w) { w.ClearField(); }),
              Do<T>("Locate", [](Driver& d, T& w) { std::ignore = w.Locate(d.random().Text()); }),
              Do<T>("SetVisibleTextWidth", [](Driver& d, T& w) { w.SetVisibleTextWidth(d.random().Size()); }),
              Do<T>("SetVisibleTextHeight", [](Driver& d, T& w) { w.SetVisibleTextHeight(d.random().Size()); }),
              Do<T>("SetDropDownTextWidth", [](Driver& d, T& w) { w.SetDropDownTextWidth(d.random().Size()); }),
              Do<T>("ShowDropDown",
                    [](Driver& d, T& w) {
                      KYTDlgComboProtected::ShowDropDown(&w, static_cast<unsigned char>(d.random().Between(0, 1)));
                    }),
          },
          {LineRemovals<T>(), {SetTexts<T>()}}),
      Reacting<T>(&T::GetComboSelectNotification, &T::GetComboModifyNotification, &T::GetComboDropNotification,
                  &T::GetComboCloseUpNotification)};
}

/// An item that the tree has, or null for the top.
KYTDlgTreeItem* AnyItem(Driver& d, KYTDlgTree& tree) {
  // The caller owns the collection that GetSelectedItem returns, hence the unique_ptr. Only
  // selected items are ever given, so while nothing is selected InsertItem gets a null parent and
  // adds at the top.
  const std::unique_ptr<KYTRawCollPV> selected(tree.GetSelectedItem());
  // The tests run from left to right: a null collection is not asked whether it is empty, and the
  // chance is drawn only when there is something selected. Even then, three times in ten the
  // answer is the top.
  if (!selected || selected->IsEmpty() || d.random().Chance(0.3)) return nullptr;
  // The collection counts from 1, so with three items the draw is 1 to 3. The test above ensures a
  // size of at least 1, which Between needs for its range. The item is used after the collection
  // is freed, so the collection must not own it.
  return static_cast<KYTDlgTreeItem*>((*selected)[d.random().Between(1, selected->Size())]);
}

Class Tree() {
  using T = KYTDlgTree;
  return {"KYTDlgTree",
          Role::Control,
          Maker<T>({KYTDlgLstMultisel}),
          {
              Do<T>("InsertItem",
                    [](Driver& d, T& w) {
                      // The text and the parent are drawn in statements of their own, which fixes
                      // their order; the arguments of a single call may be evaluated in any order.
                      KYTUnicodeString text = d.random().Text();
                      KYTDlgTreeItem* parent = AnyItem(d, w);
                      // Three times in ten the last argument is the integer 2 in the form of a
                      // pointer. It is not the address of an item and must not be dereferenced.
                      w.InsertItem(text, parent,
                                   d.random().Chance(0.3) ? reinterpret_cast<KYTDlgTreeItem*>(2) : nullptr);
                    }),
              Do<T>("SelectItem",
                    [](Driver& d, T& w) {
                      // A null item is skipped here, while GetParentItem below is also called with
                      // null.
                      if (KYTDlgTreeItem* item = AnyItem(d, w))
                        w.SelectItem(item, static_cast<unsigned char>(d.random().Between(0, 1)));
                    }),
              Do<T>("GetParentItem", [](Driver& d, T& w) { std::ignore = w.GetParentItem(AnyItem(d, w)); }),
              Do<T>("Invalidate", [](Driver&, T& w) { w.Invalidate(); }),
          },
          Reacting<T>(&T::GetSelectItemNotification, &T::GetUnselectItemNotification, &T::GetUnselectAllNotification)};
}

// An icon box has no lines: its selection index is drawn against the number of child widgets, so
// it shifts as the driver adds, destroys or reparents them.
Class IconBox() {
  using T = KYTDlgIconBox;
  return {"KYTDlgIconBox",
          Role::IconBox,
          Maker<T>({KYTDlgIboxFullPopup, KYTDlgIboxNoHandler}),
          {
              Do<T>("SetSelect", [](Driver& d, T& w) { w.SetSelect(d.random().Index(w.GetChildCount()), Notify(d)); }),
              Do<T>("SetSelectName",
                    [](Driver& d, T& w) { w.SetSelect(KYTString(d.random().Chance(0.5) ? "W1" : ""), Notify(d)); }),
              Do<T>("SetNumIconPerRow", [](Driver& d, T& w) { w.SetNumIconPerRow(d.random().Size()); }),
          },
          Reacting<T>(&T::GetIBoxSelectNotification, &T::GetIBoxModifyNotification)};
}

}  // namespace

void AddListClasses(std::vector<Class>& classes) {
  // Each entry is a pointer to a function above, which runs once per call of AddListClasses. The
  // order here is the order in which the classes are appended.
  for (Class (*make)() : {MultiList, SelectorList, Combo, Tree, IconBox}) classes.push_back(make());
}

}  // namespace wexlorn::test::random
