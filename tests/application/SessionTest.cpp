/*
 * Checks how a session turns the end-of-session and power broadcasts of Windows into events that a
 * host answers. A query blocks its sender in the session's window until the host calls Complete(),
 * and the answer becomes the result of SendMessageW, so the tests send from a second thread. The
 * fixture gives the session a bare main window that counts its messages, while SessionHost runs a
 * whole application and hears of the query through a notification. A session takes the main window
 * when it is made, so that window must be set first.
 */
#include <functional>
#include <future>
#include <memory>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTDlgSession.h"
#include "wexlorn/windows/KYTDlgDocument.h"

namespace wexlorn::test {
namespace {

using Session = KYTDlgSession;

// These are globals because a window procedure has no object to reach them through. Windows runs
// it on the thread that made the window, which is the test's own, so the count needs no lock.
UINT sessionMessage = 0;
int heard = 0;

/// Counts the session's messages, as the main window of a host hears them.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Before the first session has given its message number, sessionMessage is 0, which is also
  // WM_NULL and must not be counted.
  if (message == sessionMessage && message != 0) ++heard;
  return DefWindowProcW(window, message, wParam, lParam);
}

/// A session whose messages go to a main window of the test's own.
class SessionTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    mainWindow = CreateWindowExW(0, L"STATIC", L"Main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The new procedure replaces the one of STATIC, so the window only counts and leaves the rest
    // to the default handling.
    SetWindowLongPtrW(mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MainWindowProc));
    // The session takes the main window's handle when it is made; the temporary object would not last.
    AfxGetApp()->SetMainWnd(CWnd::FromHandle(mainWindow));
    session = std::make_unique<Session>();
    AfxGetApp()->SetMainWnd(nullptr);
    sessionMessage = session->GetLetter()->GetSessionMessage();
    // The session's window comes up on another thread, so the test has to wait for it.
    ASSERT_TRUE(WaitUntil([&] { return (sessionWindow = FindWindowW(nullptr, L"ZELKASessionWnd")) != nullptr; }));
  }

  void TearDown() override {
    // The session goes first, while the main window that it sends its messages to still exists.
    session.reset();
    DestroyWindow(mainWindow);
    ApplicationTest::TearDown();
  }

  /// Sends a broadcast from another thread, as Windows does, and answers it once the main window hears of it.
  LRESULT Broadcast(UINT message, WPARAM wParam, LPARAM lParam, Session::KYTDlgCompletionStatus answer) {
    // The count is read before the send starts; read later, it could already include this
    // broadcast, and the wait would fail. Nothing sets heard back between tests, so only the
    // difference tells.
    const int before = heard;
    // SendMessageW returns only once the window has answered, and the answer comes from Complete()
    // below. Sent from this thread, the query would leave nobody to give it.
    auto result =
        std::async(std::launch::async, [=, this] { return SendMessageW(sessionWindow, message, wParam, lParam); });
    EXPECT_TRUE(WaitUntil([&] { return heard > before; }));
    session->Complete(answer);
    return result.get();
  }

  std::unique_ptr<Session> session;
  HWND mainWindow = nullptr;
  HWND sessionWindow = nullptr;
};

TEST_F(SessionTest, TheHostsAnswerDecidesWhetherTheSessionMayEnd) {
  EXPECT_EQ(Broadcast(WM_QUERYENDSESSION, 0, 0, Session::KYTDlgRefuse), 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQueryEndSession);
  // A refusal ends with its own query: the next one waits again and takes the acceptance.
  EXPECT_EQ(Broadcast(WM_QUERYENDSESSION, 0, 0, Session::KYTDlgAccept), 1);
  EXPECT_TRUE(session->CanPromptUser());
}

TEST_F(SessionTest, ASuspendQuerySaysWhetherTheUserMayBeAskedAndCanBeDenied) {
  // The lParam says whether the user may be asked, 0 for no and 1 for yes, and CanPromptUser()
  // follows it.
  EXPECT_EQ(Broadcast(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0, Session::KYTDlgRefuse), BROADCAST_QUERY_DENY);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQuerySuspend);
  EXPECT_FALSE(session->CanPromptUser());
  EXPECT_EQ(Broadcast(WM_POWERBROADCAST, PBT_APMQUERYSTANDBY, 1, Session::KYTDlgAccept), 1);
  EXPECT_TRUE(session->CanPromptUser());
}

TEST_F(SessionTest, OnlyKnownBroadcastsBecomeSessionEvents) {
  // With no event waiting, the answer is dropped and the status stays as it was.
  session->Complete(Session::KYTDlgRefuse);
  EXPECT_EQ(session->GetStatus(), Session::KYTDlgNoAnswer);
  // A broadcast that the session does not take returns at once, so this thread can send it without
  // a Complete().
  SendMessageW(sessionWindow, WM_POWERBROADCAST, PBT_APMSTANDBY, 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgNoSessionEvent);
  Broadcast(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0, Session::KYTDlgAccept);
  EXPECT_EQ(session->GetState(), Session::KYTDlgResumeSuspend);
}

TEST_F(SessionTest, DeletingTheSessionReleasesAWaitingBroadcastAndEndsItsThread) {
  auto result =
      std::async(std::launch::async, [this] { return SendMessageW(sessionWindow, WM_QUERYENDSESSION, 0, 0); });
  // The state shows that the query has arrived; deleting the session earlier would not test a
  // sender that waits.
  ASSERT_TRUE(WaitUntil([&] { return session->GetState() == Session::KYTDlgQueryEndSession; }));
  session.reset();
  // Nobody has answered, and the sender is still released, with the 1 that lets Windows go on.
  EXPECT_EQ(result.get(), 1);
  EXPECT_FALSE(IsWindow(sessionWindow));
}

TEST_F(SessionTest, AnAnswerGivenWhileNothingWaitsDoesNotAnswerTheNextQuery) {
  EXPECT_EQ(Broadcast(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 1, Session::KYTDlgAccept), 1);
  // If this answer were kept, the next query would return 1 before its refusal came. The 0 shows
  // that it waited for its own answer.
  session->Complete(Session::KYTDlgAccept);
  EXPECT_EQ(Broadcast(WM_QUERYENDSESSION, 0, 0, Session::KYTDlgRefuse), 0);
}

TEST_F(SessionTest, AnotherRunningApplicationCannotReachTheWaitOfThisOne) {
  // An event with a name can be opened from other processes, so one host could release the wait of
  // another. Opening it by this name must fail while the session lives.
  EXPECT_EQ(OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, L"ZELKASyncEvent"), nullptr);
}

TEST_F(SessionTest, WithoutAMainWindowABroadcastIsAnsweredAtOnce) {
  // The fixture's session already holds the main window, so another one is made without any.
  session.reset();
  AfxGetApp()->SetMainWnd(nullptr);
  session = std::make_unique<Session>();
  ASSERT_TRUE(WaitUntil([&] { return (sessionWindow = FindWindowW(nullptr, L"ZELKASessionWnd")) != nullptr; }));
  // With nobody to ask there is no wait, so even a send from this thread comes back, with 0. The
  // state still records the query.
  EXPECT_EQ(SendMessageW(sessionWindow, WM_QUERYENDSESSION, 0, 0), 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQueryEndSession);
}

/// Sends a query from another thread, as Windows does.
std::future<LRESULT> QueryEndOfSession() {
  // The window may not exist yet, so the thread looks for it again every millisecond. The host's
  // own thread stays free to make the session and answer.
  return std::async(std::launch::async, [] {
    HWND window = nullptr;
    while (!(window = FindWindowW(nullptr, L"ZELKASessionWnd"))) Sleep(1);
    return SendMessageW(window, WM_QUERYENDSESSION, 0, 0);
  });
}

/// A host whose main window is a document, so that its start makes the session.
class SessionHost : public KYTInteractiveApplication {
 public:
  SessionHost() : KYTInteractiveApplication(nullptr, "SessionHost") {
    // The callback reads onBegun when it runs, so a test can set it after making the host, but
    // must do so before RunApplication(): calling an empty function throws.
    AddCallback(this, KYTBeginNotification::ClassName(), [this] { onBegun(); });
  }

  void BeginApplication() override {
    auto* document = new KYTDlgDocument(this, "Main");
    // GetSession() is called when the notification comes, because there is no session yet at this
    // point.
    AddCallback(document, document->GetSessionNotification(), [this] { onSession(*GetSession()); });
    document->SetVisibility(KYTDlgShow);
  }

  int EndApplication() override { return 0; }

  std::function<void()> onBegun;
  std::function<void(KYTDlgSession&)> onSession;
};

TEST(SessionOfTheHost, TheHostHearsTheQueryAndItsAnswerDecidesUntilItEnds) {
  SessionHost host;
  std::future<LRESULT> answer;
  int queries = 0;
  // The session comes once the start is over.
  host.onBegun = [&] { host.AddTimeOut(0, [&](KYTCommand*, int, void*) { answer = QueryEndOfSession(); }); };
  host.onSession = [&](KYTDlgSession& session) {
    EXPECT_EQ(session.GetState(), Session::KYTDlgQueryEndSession);
    EXPECT_TRUE(session.CanPromptUser());
    // The first query is refused and its 0 collected before the next is sent, as answer holds one
    // result at a time. The second query arrives in a new call of this function.
    if (++queries == 1) {
      session.Complete(Session::KYTDlgRefuse);
      EXPECT_EQ(answer.get(), 0);
      answer = QueryEndOfSession();
      return;
    }
    // The answer and the end come together: the session's thread still has to wake, and the session goes under it.
    session.Complete(Session::KYTDlgNoAnswer);
    host.Destroy();
  };
  EXPECT_EQ(RunApplication(), 0);
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(answer.get(), 1);
  EXPECT_FALSE(FindWindowW(nullptr, L"ZELKASessionWnd"));
}

TEST(SessionDelay, ADelayBelowOneLeavesTheWaitCursorToTheUserInterfaceThread) {
  RUN_WITH_VARIABLES({"KYTDlgBusyCursorDelay", "0"});
  const l_KYTDlgSession session;
  // A delay of 0 is kept as given and turns the session's own busy cursor off.
  EXPECT_FALSE(session.ShowsBusyCursor());
  EXPECT_EQ(l_KYTDlgSession().GetBusyCursorDelay(), 0);
}

}  // namespace
}  // namespace wexlorn::test
