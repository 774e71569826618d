// Frames, containers, split frames, tab containers and black boxes.

#include "tests/random/Tables.h"

namespace wexlorn::test::random {
namespace {

// Builds the table entries through which the random driver reaches the layout classes. Each
// function returns a Class that ties a role, which decides where the widget may be nested, to a
// maker with its style bits and to the operations that the class adds. An operation draws its
// arguments from the driver's Values when it runs, so a seed determines them and out-of-range
// values come up regularly. AddLayoutClasses calls each function once and appends the results in
// the order of its list.
Class Frame() {
  using T = KYTDlgFrame;
  return {"KYTDlgFrame",
          Role::Box,
          Maker<T>({KYTDlgGridLayout, KYTDlgGridLayout, KYTDlgFraNoTitle, KYTDlgFraNoFrame, KYTDlgFraNoMargin}),
          {
              Do<T>("OpenContextualMenu",
                    [](Driver& d, T& w) {
                      w.OpenContextualMenu(static_cast<float>(d.random().Size()),
                                           static_cast<float>(d.random().Size()));
                    }),
              Do<T>("SetKeyboardFocusOn", [](Driver&, T& w) { KYTDlgFrameProtected::SetKeyboardFocusOn(&w); }),
              Do<T>("SetGridColumnResizable",
                    [](Driver& d, T& w) {
                      // The draw assumes four columns whatever the grid really has, so an index of
                      // 3 may name a column that was never laid out.
                      w.SetGridColumnResizable(static_cast<short>(d.random().Index(4)), d.random().Between(0, 1));
                    }),
              Do<T>("SetGridRowResizable",
                    [](Driver& d, T& w) {
                      w.SetGridRowResizable(static_cast<short>(d.random().Index(4)), d.random().Between(0, 1));
                    }),
          }};
}

// There are no operations of its own, and the last field is left out, so `subscribe` keeps its
// null default.
Class Container() {
  using T = KYTDlgContainer;
  return {"KYTDlgContainer", Role::Box, Maker<T>({KYTDlgGridLayout}), {}};
}

Class Splitter() {
  using T = KYTDlgSplitter;
  return {"KYTDlgSplitter",
          Role::Box,
          Maker<T>({KYTDlgCtrHorizontal, KYTDlgCtrVertical, KYTDlgSplResizeFirstPane}),
          {
              Do<T>("SetSashPosition",
                    [](Driver& d, T& w) {
                      // Covers both ends, values beyond them and a huge one. Pick returns a
                      // reference into the temporary array, which lives only until the end of this
                      // statement.
                      w.SetSashPosition(d.random().Pick(std::array{0.5, 0.0, 1.0, -1.0, 2.0, 1e300, 0.25}));
                    }),
              Do<T>("SwitchChildren", [](Driver&, T& w) { w.SwitchChildren(); }),
          }};
}

Class TabContainer() {
  using T = KYTDlgTabContainer;
  return {"KYTDlgTabContainer",
          Role::TabContainer,
          Maker<T>({KYTDlgGridLayout}),
          {
              Do<T>("SetSelectedPage",
                    [](Driver& d, T& w) { w.SetSelectedPage(d.random().Index(w.GetPageCount()), Notify(d)); }),
              Do<T>("SetSelectedPagePtr",
                    [](Driver& d, T& w) {
                      // An index that is out of range is not filtered: whatever GetPagePtr returns
                      // for it goes straight on to SetSelectedPage.
                      w.SetSelectedPage(w.GetPagePtr(d.random().Index(w.GetPageCount())), Notify(d));
                    }),
              Do<T>("SwitchPages",
                    [](Driver& d, T& w) {
                      // The order is not a permutation. With two pages, a draw of three entries
                      // can give {1, 1, 0}: longer than the page count and with a duplicate. A
                      // draw of zero passes a count of 0, and data() may then be null.
                      std::vector<int> order(static_cast<std::size_t>(d.random().Between(0, 4)));
                      for (int& page : order) page = d.random().Index(w.GetPageCount());
                      w.SwitchPages(order.data(), static_cast<int>(order.size()));
                    }),
              Do<T>("RemoveAllPages", [](Driver&, T& w) { w.RemoveAllPages(); }),
          },
          Reacting<T>(&T::GetTabSelectNotification)};
}

Class BlackBox() {
  return {"KYTDlgBlackBox", Role::Control, Maker<KYTDlgBlackBox>({}), {}};
}

Class TabPage() {
  return {"KYTDlgTabPage", Role::TabPage, Maker<KYTDlgTabPage, KYTDlgTabContainer>({KYTDlgGridLayout}), {}};
}

}  // namespace

void AddLayoutClasses(std::vector<Class>& classes) {
  // The functions above have internal linkage, so a new class is reached only once its function
  // stands in this list.
  for (Class (*make)() : {Frame, Container, Splitter, TabContainer, TabPage, BlackBox}) classes.push_back(make());
}

}  // namespace wexlorn::test::random
