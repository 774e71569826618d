#include <vector>

#include "platform/wnd/CMDIFrameWnd.h"
#include "tests/support/Rig.h"

namespace {

using namespace testing;
using namespace wexlorn::test;

constexpr WORD kSaveCommand = 40;

/// Lets each queued message be pre-translated, as the message loop of an application does.
void PumpWithPreTranslation() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (CWnd::WalkPreTranslateTree(nullptr, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class Frame : public CMDIFrameWnd {
 public:
  std::vector<WORD> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

TEST(Frame, HoldsAnMDIClientAndTurnsItsAcceleratorsIntoCommands) {
  const Pump former = SetPump(PumpWithPreTranslation);
  Frame frame;
  ASSERT_TRUE(frame.Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  EXPECT_GT(frame.GetWindowRect().Width(), 0) << "the system chose the size";
  ASSERT_TRUE(IsWindow(frame.GetMDIClient()));
  EXPECT_EQ(GetParent(frame.GetMDIClient()), frame.GetSafeHwnd());
  EXPECT_EQ(frame.MDIGetActive(), nullptr);

  ACCEL save{FCONTROL | FVIRTKEY, 'S', kSaveCommand};
  frame.SetAcceleratorTable(CreateAcceleratorTableW(&save, 1));
  SetForegroundWindow(frame.GetSafeHwnd());
  frame.SetFocus();
  keyboard.Press({VK_CONTROL, 'S'});
  keyboard.Press('S');
  EXPECT_THAT(frame.commands, ElementsAre(kSaveCommand));

  frame.SetAcceleratorTable(nullptr);
  keyboard.Press({VK_CONTROL, 'S'});
  EXPECT_THAT(frame.commands, ElementsAre(kSaveCommand));
  SetPump(former);
}

}  // namespace
