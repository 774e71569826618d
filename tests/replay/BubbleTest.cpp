#include <chrono>

#include "platform/record/KYTMarshal.h"
#include "platform/record/KYTRecord.h"
#include "platform/wnd/CWinThread.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/Files.h"
#include "tests/support/Rig.h"
#include "wexlorn/replay/KYTBubbleDebug.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/KYTDlgFile.h"
#include "wexlorn/windows/KYTDlgNotify.h"

namespace wexlorn::test {
namespace {

using BubbleTest = ApplicationTest;

HWND Popup() {
  return FindWindowW(L"std", L"myWindow");
}

CPoint PopupOrigin() {
  CRect rect;
  GetWindowRect(Popup(), &rect);
  return rect.TopLeft();
}

TEST_F(BubbleTest, PointsAtTheWidgetOrWhereTheLastOneDidAndOutlivesItsPopup) {
  RUN_WITH_VARIABLES({"KYTRecordVisualDebug", "1"}, {"KYTRECORDREPLAYTIMER", "1"});
  auto* dialog = new KYTDlgDialog(application.get(), "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Button");
  Show(*dialog);
  const CPoint tip = Place(*button, POINT{11, 11}).OnScreen();
  KYTBubbleDebug& bubble = *KYTBubbleDebug::GetInstance();
  EXPECT_EQ(GetWindowLongPtrW(Popup(), GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&bubble));

  // A text this long has no room above and to the left.
  const KYTUnicodeString text(L'W', 200);
  bubble.DrawBubbleDebug(HandleOf(*button), text);
  EXPECT_EQ(PopupOrigin(), tip);
  EXPECT_FALSE(IsWindowVisible(Popup()));

  DestroyWindow(Popup());
  bubble.DrawBubbleDebug(GetDesktopWindow(), text, true);
  EXPECT_EQ(PopupOrigin(), tip);
}

/// Replays what the widget saved for the notification, as a replay would, and answers how long that took.
std::chrono::steady_clock::duration Replay(KYTDialog& widget, KYTNotification* notification) {
  KYTMarshal written;
  EXPECT_EQ(widget.SaveState(notification, written), KYTRecord::kSaved);
  KYTMarshal read(written.GetItems(), "step");
  const auto start = std::chrono::steady_clock::now();
  widget.RestoreState(notification, read);
  return std::chrono::steady_clock::now() - start;
}

// Neither box has a window during a replay: the message box's bubble stays longer, for its question, and the file
// box's points at the main window.
TEST_F(BubbleTest, ReplayedBoxesShowTheirBubblesTheirOwnWay) {
  RUN_WITH_VARIABLES({"KYTRECORDCAPTURE", (TempFolder() / "record").string()}, {"KYTRecordVisualDebug", "1"});
  KYTRecord::GetMain()->SetSoftwareRecordLevel("IADRecordLevel", 38);
  auto* document = new KYTDlgDocument(application.get(), "Main");
  auto* dialog = new KYTDlgDialog(document, "Dialog", KYTDlgWndNoButton);
  auto* button = new KYTDlgPushButton(dialog, "Button");
  Show(*document);
  Show(*dialog);
  KYTBubbleDebug::GetInstance()->DrawBubbleDebug(HandleOf(*button), "Before", false, 0);

  auto* question = new KYTDlgNotify(dialog, "Sure", KYTDlgNfyQuestion | KYTDlgNfyYesNo);
  EXPECT_GE(Replay(*question, question->GetNfyYesNotification()), std::chrono::milliseconds(2500));

  auto* target = new KYTDlgFile(dialog, "Target");
  Replay(*target, target->GetDiaCANCELNotification());
  CPoint mainWindow(11, 11);
  ClientToScreen(CWnd::HandleOf(AfxGetMainWnd()), &mainWindow);
  EXPECT_EQ(PopupOrigin(), mainWindow);
}

}  // namespace
}  // namespace wexlorn::test
