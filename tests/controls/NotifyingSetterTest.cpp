// A setter that notifies runs the host's callbacks before it returns, and they may delete the widget.

#include <functional>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"

namespace wexlorn::test {
namespace {

// One row per kind of widget: how to build it under a father, which notification its setter sends,
// and the setter call itself. The functions take and return the base type, so that widgets of
// unrelated classes fit in one table.
struct Case {
  const char* name;
  std::function<KYTDialog*(KYTDialog* father)> make;
  std::function<const KYTNotification*(KYTDialog&)> notification;
  std::function<void(KYTDialog&)> set;
};

// The cast is unchecked, so a row may only name the class that its own make function built.
template <class T>
T& As(KYTDialog& widget) {
  return static_cast<T&>(widget);
}

// Each setter call has to send the row's notification before it returns, or the row fails.
const Case kCases[] = {
    {"editor text", [](KYTDialog* father) { return new KYTDlgEditor(father, "Editor"); },
     [](KYTDialog& w) { return As<KYTDlgEditor>(w).GetEditModifyNotification(); },
     [](KYTDialog& w) { As<KYTDlgEditor>(w).SetText("gone", 1); }},
    {"editor value", [](KYTDialog* father) { return new KYTDlgEditor(father, "Editor", KYTDlgEdtDouble); },
     [](KYTDialog& w) { return As<KYTDlgEditor>(w).GetEditModifyNotification(); },
     [](KYTDialog& w) { As<KYTDlgEditor>(w).SetValue(2.5, 1); }},
    {"check button", [](KYTDialog* father) { return new KYTDlgCheckButton(father, "Check"); },
     [](KYTDialog& w) { return As<KYTDlgCheckButton>(w).GetChkBModifyNotification(); },
     [](KYTDialog& w) { As<KYTDlgCheckButton>(w).SetState(KYTDlgCheck, 1); }},
    {"radio button", [](KYTDialog* father) { return new KYTDlgRadioButton(father, "Radio"); },
     [](KYTDialog& w) { return As<KYTDlgRadioButton>(w).GetRadBModifyNotification(); },
     [](KYTDialog& w) { As<KYTDlgRadioButton>(w).SetState(KYTDlgCheck, 1); }},
    {"check item",
     [](KYTDialog* father) {
       // Only the item is returned, so the callback deletes the item and not the menus around it.
       return new KYTDlgCheckItem(new KYTDlgSubMenu(new KYTDlgBarMenu(father, "Bar"), "Menu"), "Item");
     },
     [](KYTDialog& w) { return As<KYTDlgCheckItem>(w).GetChkIModifyNotification(); },
     [](KYTDialog& w) { As<KYTDlgCheckItem>(w).SetState(KYTDlgCheck, 1); }},
};

using NotifyingSetterTest = ApplicationTest;

TEST_F(NotifyingSetterTest, TheCallbackMayDeleteTheWidgetWhoseSetterSentIt) {
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  Show(*dialog);
  KYTEventSubscriber host;
  for (const Case& test : kCases) {
    KYTDialog* widget = test.make(dialog);
    Idle();
    bool deleted = false;
    // The host is a subscriber apart from the widget and outlives it. The callback refers to
    // locals of this turn of the loop.
    host.AddCallback(widget, test.notification(*widget), [&] {
      delete widget;
      deleted = true;
    });
    // The widget is gone once this returns, so nothing below may use the pointer. The idle pass
    // that follows lets work left over from the widget run within the same row.
    test.set(*widget);
    EXPECT_TRUE(deleted) << test.name;
    Idle();
  }
}

}  // namespace
}  // namespace wexlorn::test
