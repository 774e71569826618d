#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/random/Driver.h"

// The pieces from which each area's table of classes is written.

namespace wexlorn::test::random {

/// An operation on widgets of class T.
template <class T, class Run>
Operation Do(const char* name, Run run) {
  return {name, [run](Driver& driver, KYTDialog& widget) { run(driver, static_cast<T&>(widget)); }};
}

inline KYTString NameOfNext(const char* kind) {
  static int made = 0;
  return KYTString(std::string(kind) + std::to_string(++made));
}

/// Makes a T under its father, with some of the style bits and those that the way to make it needs.
template <class T, class Father = KYTDialog>
auto Maker(std::vector<KYTULONG64> styles) {
  return [styles = std::move(styles)](Driver& driver, KYTDialog* father, KYTULONG64 needed) -> KYTDialog* {
    return new T(static_cast<Father*>(father), NameOfNext("W"), driver.random().Style(styles) | needed);
  };
}

/// Makes a T at the top, under the application.
template <class T>
auto TopMaker(std::vector<KYTULONG64> styles, KYTULONG64 always = 0) {
  return [styles = std::move(styles), always](Driver& driver, KYTDialog*, KYTULONG64 needed) -> KYTDialog* {
    return new T(&driver.Application(), NameOfNext("Top"), driver.random().Style(styles) | always | needed);
  };
}

/// Reacts at random inside each of these notifications of a T.
template <class T, class... Getters>
auto Reacting(Getters... getters) {
  return [getters...](Driver& driver, KYTDialog& widget) {
    auto& typed = static_cast<T&>(widget);
    (driver.On(widget, (typed.*getters)(), [](Driver& inner, KYTDialog& sender) { inner.React(sender); }), ...);
  };
}

/// A notify argument: mostly silent, sometimes sending.
inline int Notify(Driver& driver) {
  return driver.random().Chance(0.4) ? 1 : 0;
}

}  // namespace wexlorn::test::random
