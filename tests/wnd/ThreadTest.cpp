#include <span>
#include <thread>
#include <vector>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWinThread.h"
#include "platform/wnd/UniqueHandle.h"
#include "tests/support/Rig.h"
#include "tests/wnd/ScriptedWindow.h"

namespace {

using namespace testing;

class Application : public CWinApp {
 public:
  BOOL InitInstance() override {
    SetMainWnd(&window);
    window.onPreTranslate = [](const MSG& message) { return message.message == WM_APP; };
    return window.CreateEx(0, nullptr, L"Main", WS_POPUP, CRect(), nullptr) && starts;
  }

  BOOL OnIdle(LONG count) override {
    idleCounts.push_back(count);
    if (idleCounts.size() == 2) window.PostMessage(WM_APP);
    if (idleCounts.size() == 4) window.PostMessage(WM_CLOSE);
    return count < 1;
  }

  int ExitInstance() override { return CWinApp::ExitInstance() + 5; }

  bool starts = true;
  ScriptedWindow window;
  std::vector<LONG> idleCounts;
};

TEST(Application, IdlesBetweenMessagesAndEndsWithItsMainWindow) {
  Application application;
  // The thread that runs it need not be the one that made it.
  std::jthread([] { EXPECT_EQ(AfxWinMain(nullptr, nullptr, L"-open", SW_SHOW), 5); }).join();
  ASSERT_GE(application.idleCounts.size(), 4U);
  EXPECT_THAT(std::span(application.idleCounts).first(4), ElementsAre(0, 1, 0, 1));
  EXPECT_THAT(application.window.messages, Not(Contains(WM_APP)));
  EXPECT_EQ(application.GetMainWnd(), nullptr);
  EXPECT_EQ(application.GetCmdLine(), L"-open");
  EXPECT_EQ(application.GetExeName(), L"wndTests");
}

TEST(Application, AFailedStartSkipsTheLoopAndDestroysTheMainWindow) {
  EXPECT_EQ(AfxWinMain(nullptr, nullptr, L"", SW_SHOW), -1);
  Application application;
  application.starts = false;
  EXPECT_EQ(AfxWinMain(nullptr, nullptr, L"", SW_SHOW), 5);
  EXPECT_THAT(application.idleCounts, IsEmpty());
  EXPECT_EQ(application.window.windowsEnded, 1);
}

TEST(Application, PaintsAndAStillMouseStartNoIdlePeriod) {
  CWinApp application;
  const auto startsIdle = [&](UINT message, int x) {
    MSG queued{nullptr, message, 0, 0, 0, CPoint(x, 0)};
    return application.IsIdleMessage(&queued);
  };
  EXPECT_FALSE(startsIdle(WM_PAINT, 1));
  EXPECT_TRUE(startsIdle(WM_MOUSEMOVE, 1));
  EXPECT_FALSE(startsIdle(WM_MOUSEMOVE, 1));
  EXPECT_TRUE(startsIdle(WM_MOUSEMOVE, 2));
  EXPECT_TRUE(startsIdle(WM_TIMER, 2));
}

TEST(Application, WaitCursorNestsAndNeverCountsBelowZero) {
  CWinApp application;
  HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
  SetCursor(cross);
  for (const int code : {-1, 1, 1, -1}) application.DoWaitCursor(code);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
  application.DoWaitCursor(-1);
  EXPECT_EQ(GetCursor(), cross);
}

class ModalThread : public CWinThread {
 public:
  explicit ModalThread(bool& deleted) : _deleted(deleted) {}
  ~ModalThread() override { _deleted = true; }

  BOOL InitInstance() override {
    CWnd window;
    EXPECT_TRUE(window.CreateEx(0, nullptr, L"Hidden", 0, CRect(), nullptr));
    EXPECT_EQ(AfxGetThread(), this);
    window.RunModalLoop();
    return TRUE;
  }

 protected:
  BOOL OnThreadMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_APP) AfxEndThread(wParam);
    return message == WM_APP;
  }

 private:
  bool& _deleted;
};

TEST(Thread, EndsFromInsideAModalLoopAndDeletesItself) {
  bool deleted = false;
  auto* thread = new ModalThread(deleted);
  wexlorn::UniqueKernelHandle handle;
  ASSERT_TRUE(thread->CreateThread(handle.Put()));
  ASSERT_TRUE(thread->PostThreadMessage(WM_APP, 3));
  WaitForSingleObject(handle, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeThread(handle, &exitCode);
  EXPECT_EQ(exitCode, 3U);
  EXPECT_TRUE(deleted);
}

}  // namespace
