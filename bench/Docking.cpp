// A main window whose tool bars fill its four sides, shown and then resized.

#include <string>

#include "bench/harness/Application.h"
#include "bench/harness/Bench.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {
namespace {

// Times how a document window full of tool bars is first shown and then resized, with the
// application settled after each step. Making the bars and deleting the document stay outside the
// timed part. `GrowDocking` lets `Growth` choose the number of bars for each call, and one
// application serves them all.
constexpr int kButtons = 4;
constexpr int kResizes = 10;
constexpr unsigned long kSides[] = {KYTDlgTlbDockOnTop, KYTDlgTlbDockOnLeft, KYTDlgTlbDockOnRight, KYTDlgTlbDockOnTop};

void ShowAndResize(Application& application, Stopwatch& watch, int toolBars) {
  auto* document = new KYTDlgDocument(&application, "Main");
  KYTDlgDocumentProtected::SetFreeResize(document);
  document->SetRectDimensions(0, 0, 600, 800);
  for (int index = 0; index < toolBars; ++index) {
    const std::string name = "Bar" + std::to_string(index);
    auto* bar = new KYTDlgToolBar(document, name.c_str(), kSides[index % 4]);
    for (int button = 0; button < kButtons; ++button) {
      auto* push = new KYTDlgPushButton(bar, "Button");
      push->SetTitle(std::to_wstring(button).c_str());
    }
  }

  watch.Restart();
  document->SetVisibility(KYTDlgShow);
  application.Settle();
  // The handle is fetched only after the window has been shown and settled, as a window is not
  // built before it is asked to show.
  const HWND frame = static_cast<HWND>(document->GetWindowHandle());
  for (int step = 1; step <= kResizes; ++step) {
    // Narrower and wider in turn, so that rows are cut and restored.
    const int width = step % 2 ? 500 : 900;
    // The height changes at each step too: 500 by 601, then 900 by 602, up to 900 by 610.
    SetWindowPos(frame, nullptr, 0, 0, width, 600 + step, SWP_NOMOVE | SWP_NOZORDER);
    application.Settle();
  }
  watch.Stop();
  delete document;
  application.Settle();
}

double GrowDocking() {
  Application application;
  return Growth([&](Stopwatch& watch, int toolBars) { ShowAndResize(application, watch, toolBars); }, 80);
}

const Workload kDockGrowth("dock-growth", 5, GrowDocking);

}  // namespace
}  // namespace wexlorn::bench
