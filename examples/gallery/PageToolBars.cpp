// The main window's tool bars, and a page that moves them from side to side or floats them.

#include "Pages.h"
#include "Screenshot.h"

#include <utility>

namespace gallery {
namespace {

KYTDlgToolBar* drawing = nullptr;
KYTDlgDocument* mainWindow = nullptr;

KYTDlgToolBar* MakeBar(KYTDlgDocument& main, const char* name, KYTULONG64 style,
                       std::initializer_list<const char*> titles) {
  auto* bar = new KYTDlgToolBar(&main, name, style);
  for (const char* title : titles) {
    auto* button = new KYTDlgPushButton(bar, title, KYTDlgPusNoShadow);
    button->SetTitle(title);
    button->SetHelp(KYTUnicodeString(title) + " the drawing");
  }
  // The close button of its floating frame hides it; the page shows it again.
  main.AddCallback(bar, bar->GetWindCloseNotification(), [bar] { bar->SetVisibility(KYTDlgHide); });
  return bar;
}

}  // namespace

void AddToolBars(KYTDlgDocument& main) {
  mainWindow = &main;
  MakeBar(main, "Standard", 0, {"New", "Open", "Save", "Print"});
  auto* display = MakeBar(main, "Display", 0, {});
  for (const char* title : {"Grid", "Snap", "Rulers"}) {
    auto* check = new KYTDlgCheckButton(display, title, KYTDlgBtnNoIndicator);
    check->SetTitle(title);
  }
  drawing = MakeBar(main, "Drawing", KYTDlgTlbDockOnTop, {});
  for (const char* icon : {"I_LookCheckItem", "I_LookPowerInputButton", "I_LookEasyWarning", "CheckLock"}) {
    auto* button = new KYTDlgPushButton(drawing, icon, KYTDlgPusNoShadow);
    button->SetIconName(icon);
  }
  // An icon box whose palette the user can drag away by its grip, to keep it as a tool bar of its own.
  auto* order = new KYTDlgIconBox(drawing, "Order");
  order->SetTitle("Order");
  for (const auto& [title, icon] : {std::pair{"Bring forward", "I_LookOrderUp"},
                                    {"Send backward", "I_LookOrderDown"},
                                    {"Bring to front", "I_LookOrderUp"}}) {
    auto* button = new KYTDlgPushButton(order, title, KYTDlgPusNoShadow);
    button->SetIconName(icon);
    button->SetShortHelp(title);
  }
}

void FillToolBars(KYTDlgDialog& page) {
  auto* label = new KYTDlgLabel(&page, "Side");
  label->SetTitle("The drawing tools are");
  label->SetGridConstraints(0, 0, 4, 1, KYTDlgGridLeft);
  struct Side {
    const char* title;
    unsigned long state;
  };
  for (short column = 0;
       const Side side : {Side{"On top", KYTDlgTlbDockOnTop}, Side{"On the left", KYTDlgTlbDockOnLeft},
                          Side{"On the right", KYTDlgTlbDockOnRight}, Side{"Floating", KYTDlgTlbUnDock}}) {
    auto* radio = new KYTDlgRadioButton(&page, "Side", KYTDlgBtnNoIndicator);
    radio->SetTitle(side.title);
    radio->SetState(drawing && drawing->GetDockState() == side.state ? KYTDlgCheck : KYTDlgUncheck);
    radio->SetGridConstraints(1, column++, 1, 1, KYTDlgGridLeft);
    page.AddCallback(radio, radio->GetRadBModifyNotification(), [state = side.state] {
      if (!drawing) return;
      drawing->SetVisibility(KYTDlgShow);
      drawing->SetDockState(state);
    });
  }
  auto* lock = new KYTDlgCheckButton(&page, "Lock");
  lock->SetTitle("Lock the tool bars");
  lock->SetState(KYTDlgToolBar::ToolBarsAreLocked() ? KYTDlgCheck : KYTDlgUncheck);
  lock->SetGridConstraints(2, 0, 4, 1, KYTDlgGridLeft);
  page.AddCallback(lock, lock->GetChkBModifyNotification(),
                   [lock] { KYTDlgToolBar::LockToolBars(lock->GetState() == KYTDlgCheck ? 1 : 0); });
  auto* hide = new KYTDlgCheckButton(&page, "Hide");
  hide->SetTitle("Hide the tool bars");
  hide->SetGridConstraints(3, 0, 4, 1, KYTDlgGridLeft);
  page.AddCallback(hide, hide->GetChkBModifyNotification(), [hide] {
    if (mainWindow) KYTDlgDocumentHideToolBars(mainWindow, hide->GetState() == KYTDlgCheck);
  });
  auto* hint = new KYTDlgLabel(&page, "Hint");
  hint->SetTitle("Narrow the main window: its tool bars close up, then hide their last buttons.");
  hint->SetGridConstraints(4, 0, 4, 1, KYTDlgGridLeft);
  auto* dragging = new KYTDlgLabel(&page, "Dragging");
  dragging->SetTitle("Drag a tool bar by its grip to another side, or away to float it; Ctrl floats it anywhere.");
  dragging->SetGridConstraints(5, 0, 4, 1, KYTDlgGridLeft);
  auto* tearing = new KYTDlgLabel(&page, "Tearing");
  tearing->SetTitle("Drag the palette of Order by its grip to keep it as a tool bar; closing it puts it back.");
  tearing->SetGridConstraints(6, 0, 4, 1, KYTDlgGridLeft);
}

}  // namespace gallery

namespace gallery {

bool ShootToolBars(KYTInteractiveApplication& application, const KYTUnicodeString& folder) {
  // Showing a window ends an update pass, and its children follow in the next.
  constexpr int kPassesUntilPainted = 4;
  auto* main = new KYTDlgDocument(&application, "Docking");
  main->SetTitle("Wexlorn gallery: docking");
  main->SetRectDimensions(DRECT{0, 0, 620, 360});
  MakeBar(*main, "Standard", 0, {"New", "Open", "Save", "Print", "Export", "Close"});
  MakeBar(*main, "Views", 0, {"Front", "Top", "Side", "Iso"});
  MakeBar(*main, "Sketch", KYTDlgTlbDockOnLeft, {"Line", "Arc", "Circle"});
  MakeBar(*main, "Measures", KYTDlgTlbDockOnRight, {"Length", "Angle"});
  KYTDlgToolBar* floating = MakeBar(*main, "Palette", KYTDlgTlbUnDock, {"Red", "Green", "Blue"});
  floating->SetFloatingPosition(260, 160);
  main->AddCallback(main, main->GetWindCloseNotification(), [main] { main->RequestDelayedDestruction(); });
  main->SetVisibility(KYTDlgShow);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool docked = SaveScreenshot(*main, folder + "\\Tool bars, docked.png");
  // Narrower than its tool bars, the window closes their gaps and hides their last buttons behind a chevron.
  const auto window = static_cast<HWND>(main->GetWindowHandle());
  RECT outer{};
  GetWindowRect(window, &outer);
  SetWindowPos(window, nullptr, 0, 0, (outer.right - outer.left) * 3 / 5, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool narrow = SaveScreenshot(*main, folder + "\\Tool bars, narrow.png");
  delete main;
  return docked && narrow;
}

}  // namespace gallery
