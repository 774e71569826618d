#include "tests/support/ApplicationTest.h"

#include "platform/commands/KYTNotifier.h"
#include "platform/wnd/CWinApp.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"

namespace wexlorn::test {
namespace {

/// One turn of the application's message loop, without the wait.
void RunLoopOnce() {
  CWinApp& loop = *AfxGetApp();
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);) loop.PumpMessage();
  for (LONG count = 0; loop.OnIdle(count);) ++count;
}

bool IsAtRest() {
  MSG message;
  return !The_l_KYTInteractiveApplication->IsUpdateRegistered() && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

RunningApplication::RunningApplication()
    : KYTInteractiveApplication(nullptr, "Test"), _formerPump(SetPump(RunLoopOnce)) {
  AfxGetApp()->InitInstance();
}

RunningApplication::~RunningApplication() {
  Destroy();
  RunLoopOnce();
  AfxGetApp()->ExitInstance();
  SetPump(_formerPump);
}

void Idle() {
  RunLoopOnce();
  EXPECT_TRUE(WaitUntil([] { return The_l_KYTInteractiveApplication->HasDestroyHappened() || IsAtRest(); }));
}

void Show(KYTDialog& window) {
  window.SetVisibility(KYTDlgShow);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(HandleOf(window)); }));
  SetForegroundWindow(GetAncestor(HandleOf(window), GA_ROOT));
  Idle();
}

void ApplicationTest::SetUp() {
  application = std::make_unique<RunningApplication>();
}

void ApplicationTest::TearDown() {
  application.reset();
}

void DialogBoxTest::SetUp() {
  ApplicationTest::SetUp();
  dialog = new KYTDlgDialog(application.get(), "Dialog", _style);
}

}  // namespace wexlorn::test
