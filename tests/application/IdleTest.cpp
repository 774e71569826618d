/*
 * Tests what the application does between messages: bringing native windows up to date, removing
 * deleted objects, dispatching selected messages and managing the busy cursor. Setters only record
 * a change, and Idle or UpdateDisplay carries it out, so the tests compare the library's state
 * with the native window's before and after. Several tests call UpdateDisplay from inside a
 * callback, where objects still in use must survive. Settings shared by the whole process, such as
 * the pump or the message box flag, are put back before a test ends.
 */
#include <algorithm>
#include <memory>

#include "tests/support/ApplicationTest.h"
#include "tests/support/Probes.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/KYTDlgTimer.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

class IdleTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    window = new ProbeWindow(*application, "Window");
    widget = new ProbeWidget(window, "Widget");
    Show(*window);
  }

  // Counts in the messages that the probe's native window has recorded since it was made, so tests
  // that need a difference take a count beforehand.
  auto Received(UINT message) const { return std::ranges::count(NativeWindowOf(*widget).messages, message); }

  l_KYTInteractiveApplication& Letter() const { return *application->GetLetterObject(); }
  void OnHelp(KYTDialog* sender, Callback callback) {
    application->AddCallback(sender, KYTDlgHelpNotification::ClassName(), std::move(callback));
  }

  ProbeWindow* window = nullptr;
  ProbeWidget* widget = nullptr;
};

TEST_F(IdleTest, ThousandSettersMakeOneNativeChange) {
  const auto before = Received(WM_ENABLE);
  // Odd counts enable and even ones disable, so the thousandth call leaves the widget disabled.
  // The native window still has its old state until Idle, which then sends one WM_ENABLE for all
  // the calls.
  for (int count = 1; count <= 1000; ++count) widget->SetSensitivity(count % 2 ? KYTDlgEnable : KYTDlgDisable);
  EXPECT_EQ(widget->GetSensitivity(), KYTDlgDisable);
  EXPECT_TRUE(IsWindowEnabled(HandleOf(*widget)));
  Idle();
  EXPECT_EQ(Received(WM_ENABLE), before + 1);
  EXPECT_FALSE(IsWindowEnabled(HandleOf(*widget)));
}

TEST_F(IdleTest, CallbackDeletesItsAncestorAndUpdatesTheDisplay) {
  auto* inner = new ProbeWidget(widget, "Widget");
  Idle();
  const WeakRef<KYTDialog> innerAlive(inner);
  const HWND native = HandleOf(*inner);
  // The sender is a child of the deleted widget and is still in the middle of its notification.
  // The update inside the callback must therefore leave it alive; it goes at the Idle that
  // follows.
  OnHelp(inner, [&] {
    delete widget;
    application->UpdateDisplay();
    EXPECT_TRUE(innerAlive);
  });
  inner->GetLetterObject()->Advise<KYTDlgHelpNotification>();
  Idle();
  EXPECT_FALSE(innerAlive);
  EXPECT_FALSE(IsWindow(native));
}

TEST_F(IdleTest, UpdatePassSurvivesACallbackThatDeletesALaterWindow) {
  auto* second = new ProbeWindow(*application, "Second");
  auto* third = new ProbeWindow(*application, "Third");
  const WeakRef<KYTDialog> childOfThird(new ProbeWidget(third, "Child"));
  // Runs while the update pass is at the second window and deletes the third, which the pass has
  // yet to reach. The nested update then removes it for good, so the outer pass must not go on
  // with a pointer it took earlier.
  application->AddCallback(new ProbeWidget(second, "Child"), KYTDlgCreateNotification::ClassName(), [&] {
    delete third;
    application->UpdateDisplay();
  });
  third->SetVisibility(KYTDlgShow);
  Show(*second);
  EXPECT_FALSE(childOfThird);
}

TEST_F(IdleTest, ZombieWalkStopsAtTheFirstBusyLetter) {
  auto* busy = new ProbeWidget(window, "Busy");
  auto* last = new ProbeWidget(window, "Last");
  Idle();
  OnHelp(busy, [&] {
    // The order counts: the walk removes `widget`, meets `busy`, which is sending its
    // notification, and stops. `last` keeps its window although nothing holds it, simply because
    // it comes later.
    for (ProbeWidget* each : {widget, busy, last}) Letter().AddObjectToBeZombified(each->GetLetterObject());
    application->UpdateDisplay();
  });
  busy->GetLetterObject()->Advise<KYTDlgHelpNotification>();
  Idle();
  EXPECT_FALSE(HandleOf(*widget));
  EXPECT_TRUE(HandleOf(*busy));
  EXPECT_TRUE(HandleOf(*last));
}

TEST_F(IdleTest, UpdateDisplayDispatchesOnlyWhatIsMeantForIt) {
  NotificationLog log(*application);
  log.WatchEvent(KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt);
  int ordinary = 0;
  int quiet = 0;
  const auto count = [](unsigned, void* counter) { ++*static_cast<int*>(counter); };
  // The two timers differ in their last argument alone: with 1 the timer stays silent during
  // UpdateDisplay and fires in the normal loop, with 0 it fires in both. Three ticks of the second
  // give the first ample time to go wrong.
  const unsigned timers[] = {KYTDlgTimer::Register(1, count, &quiet, 1, 1),
                             KYTDlgTimer::Register(1, count, &ordinary, 1, 0)};
  PostMessageW(HandleOf(*widget), WM_APP, 0, 0);
  PostMessageW(nullptr, WM_APP, 0, 0);

  while (ordinary < 3) application->UpdateDisplay();
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE));
  EXPECT_EQ(Received(WM_APP), 1);
  EXPECT_EQ(quiet, 0);
  EXPECT_GT(log.Count("KYTInteractiveApplication_UPDATEDISPLAY_AFTERMESSAGELOOP_Evt"), 0);
  EXPECT_TRUE(WaitUntil([&] { return quiet > 0; }));
  // The timers hold pointers to local counters, so they must be gone before the function returns.
  for (const unsigned timer : timers) KYTDlgTimer::Unregister(timer);
}

TEST_F(IdleTest, UpdateDisplayPaintsAWindowWhoseOtherMessagesItDrops) {
  const HWND native = HandleOf(*widget);
  SetPropW(native, L"NO_UPDATE_DISPLAY", reinterpret_cast<HANDLE>(1));
  PostMessageW(native, WM_APP, 0, 0);
  InvalidateRect(native, nullptr, TRUE);
  // Invalidating merely marks the area. The paint comes with a later message, so the count taken
  // here is still the one from before.
  const auto paints = Received(WM_PAINT);

  application->UpdateDisplay();
  EXPECT_GT(Received(WM_PAINT), paints);
  EXPECT_FALSE(GetUpdateRect(native, nullptr, FALSE));
  EXPECT_EQ(Received(WM_APP), 0);
  RemovePropW(native, L"NO_UPDATE_DISPLAY");
}

TEST_F(IdleTest, NativeMessageBoxPutsTheExplicitCleanUpOff) {
  widget->SetVisibility(KYTDlgHide);
  l_KYTInteractiveApplication::SetMessageBoxDisplayedOnWindows(true);
  KYTInteractiveApplicationProtected::ExplicitCleanUp(application.get());
  EXPECT_TRUE(IsWindowVisible(HandleOf(*widget)));
  // The flag is static and would otherwise put off the clean-up in later tests too. The hiding
  // that was asked for at the start takes effect only now.
  l_KYTInteractiveApplication::SetMessageBoxDisplayedOnWindows(false);
  KYTInteractiveApplicationProtected::ExplicitCleanUp(application.get());
  EXPECT_FALSE(IsWindowVisible(HandleOf(*widget)));
}

TEST_F(IdleTest, SecondPressBecomesADoubleClickOnlyWhereOneIsDue) {
  const auto isSwallowed = [&](UINT message, int x, DWORD time) {
    MSG press = {HandleOf(*widget), message, MK_LBUTTON, MAKELPARAM(x, 10), time, {}};
    return AfxGetApp()->PreTranslateMessage(&press) != FALSE;
  };
  // One millisecond beyond the limit: with a double-click time of 500 the second press comes at
  // 501 and counts as a first one. Each press is compared with the one before it, so every line
  // below changes one thing: the place, then the button, and then a near press 100 ms later is
  // swallowed and turned into a double click.
  const DWORD late = GetDoubleClickTime() + 1;
  EXPECT_FALSE(isSwallowed(WM_LBUTTONDOWN, 10, 0));
  EXPECT_FALSE(isSwallowed(WM_LBUTTONDOWN, 10, late)) << "too late";
  EXPECT_FALSE(isSwallowed(WM_LBUTTONDOWN, 40, late)) << "too far";
  EXPECT_FALSE(isSwallowed(WM_RBUTTONDOWN, 40, late)) << "another button";
  EXPECT_TRUE(isSwallowed(WM_RBUTTONDOWN, 41, late + 100));
  EXPECT_FALSE(isSwallowed(WM_RBUTTONDOWN, 41, late + 100)) << "a third press starts afresh";
  SetClassLongPtrW(HandleOf(*widget), GCL_STYLE, 0);
  EXPECT_FALSE(isSwallowed(WM_RBUTTONDOWN, 41, late + 100)) << "the class takes no double clicks";
  Idle();
  EXPECT_EQ(Received(WM_RBUTTONDBLCLK), 1);
}

TEST_F(IdleTest, RealClicksAreNotDoubledTwice) {
  mouse.Click(HandleOf(*widget));
  mouse.DoubleClick(HandleOf(*widget));
  // Three presses in all: one of them arrives as a double click and two as plain presses. A second
  // conversion on top of the system's would shift these numbers.
  EXPECT_EQ(Received(WM_LBUTTONDOWN), 2);
  EXPECT_EQ(Received(WM_LBUTTONDBLCLK), 1);
}

TEST_F(IdleTest, BusyCursorLastsUntilTheDisplayHasCaughtUp) {
  mouse.MoveTo(HandleOf(*window));
  ASSERT_TRUE(WaitUntil([&] { return !Letter().IsBusyCursorShown(); }));
  widget->GetLetterObject()->Advise<KYTDlgHelpNotification>();
  application->SetBusyCursor();
  EXPECT_EQ(AfxGetApp()->GetWaitCursorCount(), 1);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));

  widget->SetSensitivity(KYTDlgDisable);
  // The change made just before is still pending, so the removal is put off and the cursor stays
  // until the update is done.
  Letter().RemoveBusyCursor(false);
  EXPECT_TRUE(Letter().IsBusyCursorShown());
  EXPECT_TRUE(WaitUntil([&] { return !Letter().IsBusyCursorShown(); }));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));

  AfxGetApp()->SetMainWnd(Letter().GetMainCWnd());
  // While a window has the mouse captured, the busy cursor is not shown at all.
  SetCapture(HandleOf(*window));
  application->SetBusyCursor();
  EXPECT_FALSE(Letter().IsBusyCursorShown());
  ReleaseCapture();
}

TEST_F(IdleTest, WhileTheHostWorksTheSessionShowsTheWaitCursorWhichGoesAfterwards) {
  mouse.MoveTo(HandleOf(*widget));
  ASSERT_TRUE(WaitUntil([&] { return !Letter().IsBusyCursorShown(); }));
  Letter().SetSession(std::make_unique<KYTDlgSession>());
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  bool shown = false;
  // The host works without looking at its messages, so only the session's thread can show the cursor.
  OnHelp(widget, [&] {
    const ULONGLONG giveUp = GetTickCount64() + 20'000;
    while (!(shown = GetCursor() == wait) && GetTickCount64() < giveUp) Sleep(1);
  });
  widget->GetLetterObject()->Advise<KYTDlgHelpNotification>();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(WaitUntil([&] { return !Letter().IsBusyCursorShown(); }));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  Letter().SetSession(nullptr);
}

TEST_F(IdleTest, EarlyRemovalDoesNotWaitForTheUpdate) {
  KYTInteractiveApplicationProtected::SetEarlyRemoveBusyCursorMode(application.get(), true);
  widget->SetSensitivity(KYTDlgDisable);
  application->SetBusyCursor();
  // This pump dispatches messages without idle work, so the pending change stays pending and the
  // cursor has to go without it. The previous pump is kept in order to be restored.
  const Pump withIdle = SetPump(DispatchPendingMessages);
  EXPECT_TRUE(WaitUntil([&] { return !Letter().IsBusyCursorShown(); }));
  EXPECT_FALSE(window->GetLetterObject()->IsUpToDate());
  SetPump(withIdle);
}

}  // namespace
}  // namespace wexlorn::test
