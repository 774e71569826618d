#include <future>
#include <memory>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/l_KYTDlgSession.h"

namespace wexlorn::test {
namespace {

using Session = KYTDlgSession;

/// A session whose messages go to a shown dialog box, as they go to the main window of a host.
class SessionTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    auto* window = new KYTDlgDialog(application.get(), "Main", KYTDlgWndNoButton);
    Show(*window);
    AfxGetApp()->SetMainWnd(CWnd::FromHandle(HandleOf(*window)));
    session = std::make_unique<Session>();
    ASSERT_TRUE(WaitUntil([&] { return (sessionWindow = FindWindowW(nullptr, L"ZELKASessionWnd")) != nullptr; }));
  }

  void TearDown() override {
    session.reset();
    AfxGetApp()->SetMainWnd(nullptr);
    ApplicationTest::TearDown();
  }

  /// Sends a broadcast from another thread, as Windows does, and answers it once the host hears of it.
  LRESULT Broadcast(UINT message, WPARAM wParam, LPARAM lParam, Session::KYTDlgCompletionStatus answer) {
    auto result =
        std::async(std::launch::async, [=, this] { return SendMessageW(sessionWindow, message, wParam, lParam); });
    EXPECT_TRUE(WaitUntil([&] { return session->GetState() != Session::KYTDlgNoSessionEvent; }));
    session->Complete(answer);
    return result.get();
  }

  std::unique_ptr<Session> session;
  HWND sessionWindow = nullptr;
};

TEST_F(SessionTest, TheHostsAnswerDecidesWhetherTheSessionMayEnd) {
  EXPECT_EQ(Broadcast(WM_QUERYENDSESSION, 0, 0, Session::KYTDlgRefuse), 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQueryEndSession);
  EXPECT_EQ(Broadcast(WM_QUERYENDSESSION, 0, 0, Session::KYTDlgAccept), 1);
  EXPECT_TRUE(session->CanPromptUser());
}

TEST_F(SessionTest, ASuspendQuerySaysWhetherTheUserMayBeAskedAndCanBeDenied) {
  EXPECT_EQ(Broadcast(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0, Session::KYTDlgRefuse), BROADCAST_QUERY_DENY);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQuerySuspend);
  EXPECT_FALSE(session->CanPromptUser());
  EXPECT_EQ(Broadcast(WM_POWERBROADCAST, PBT_APMQUERYSTANDBY, 1, Session::KYTDlgAccept), 1);
  EXPECT_TRUE(session->CanPromptUser());
}

TEST_F(SessionTest, OnlyKnownBroadcastsBecomeSessionEvents) {
  session->Complete(Session::KYTDlgRefuse);
  EXPECT_EQ(session->GetStatus(), Session::KYTDlgNoAnswer);
  SendMessageW(sessionWindow, WM_POWERBROADCAST, PBT_APMSTANDBY, 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgNoSessionEvent);
  Broadcast(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0, Session::KYTDlgAccept);
  EXPECT_EQ(session->GetState(), Session::KYTDlgResumeSuspend);
}

TEST_F(SessionTest, DeletingTheSessionReleasesAWaitingBroadcastAndEndsItsThread) {
  auto result =
      std::async(std::launch::async, [this] { return SendMessageW(sessionWindow, WM_QUERYENDSESSION, 0, 0); });
  ASSERT_TRUE(WaitUntil([&] { return session->GetState() == Session::KYTDlgQueryEndSession; }));
  session.reset();
  EXPECT_EQ(result.get(), 1);
  EXPECT_FALSE(IsWindow(sessionWindow));
}

TEST_F(SessionTest, AnotherRunningApplicationCannotReachTheWaitOfThisOne) {
  EXPECT_EQ(OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, L"ZELKASyncEvent"), nullptr);
}

TEST_F(SessionTest, WithoutAMainWindowABroadcastIsAnsweredAtOnce) {
  session.reset();
  AfxGetApp()->SetMainWnd(nullptr);
  session = std::make_unique<Session>();
  ASSERT_TRUE(WaitUntil([&] { return (sessionWindow = FindWindowW(nullptr, L"ZELKASessionWnd")) != nullptr; }));
  EXPECT_EQ(SendMessageW(sessionWindow, WM_QUERYENDSESSION, 0, 0), 0);
  EXPECT_EQ(session->GetState(), Session::KYTDlgQueryEndSession);
}

TEST(SessionDelay, ADelayBelowOneLeavesTheWaitCursorToTheUserInterfaceThread) {
  RUN_WITH_VARIABLES({"KYTDlgBusyCursorDelay", "0"});
  const l_KYTDlgSession session;
  EXPECT_FALSE(session.ShowsBusyCursor());
  EXPECT_EQ(l_KYTDlgSession().GetBusyCursorDelay(), 0);
}

}  // namespace
}  // namespace wexlorn::test
