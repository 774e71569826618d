// A main window of MDI form, with three documents inside and a Window menu that arranges them.

#include "Pages.h"
#include "Screenshot.h"

namespace gallery {
namespace {

/// The size of the main window, in 96-DPI units, which leaves room for the three children side by side.
constexpr int kWidth = 860;
constexpr int kHeight = 560;
/// The client size of each child, enough for its fields, in 96-DPI units.
constexpr int kChildWidth = 320;
constexpr int kChildHeight = 150;

struct Document {
  const char* name;
  const char* kind;
  const char* material;
};

constexpr std::array kDocuments = {
    Document{"Bracket.part", "Part", "Aluminium"},
    Document{"Gearbox.assembly", "Assembly", "Steel"},
    Document{"Housing.drawing", "Drawing", "Cast iron"},
};

KYTDlgLabel* AddLabel(KYTDialog& father, short row, const char* title) {
  auto* label = new KYTDlgLabel(&father, "Label");
  label->SetTitle(title);
  label->SetGridConstraints(row, 0, 1, 1, KYTDlgGridLeft);
  return label;
}

/// Where the client area of the `index`th child goes, in pixels: one caption lower and further right than the one
/// before, as the system cascades them.
DPOS CascadedPlace(int index) {
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
  const int left = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXEDGE);
  const int top = step + GetSystemMetrics(SM_CYEDGE);
  return DPOS{left + index * step, top + index * step};
}

/// A child whose caption buttons the main window answers: an MDI child only asks.
void OpenChild(KYTDlgDocument& main, const Document& document, int index) {
  auto* child = new KYTDlgDialog(&main, document.name, KYTDlgWndChildMDI | KYTDlgGridLayout);
  child->SetTitle(document.name);
  child->SetRectDimensions(DRECT{0, 0, kChildWidth, kChildHeight});
  child->SetRectPositionEx(CascadedPlace(index), true);
  AddLabel(*child, 0, "Kind");
  AddLabel(*child, 1, "Material");
  auto* kind = new KYTDlgLabel(child, "Kind");
  kind->SetTitle(document.kind);
  kind->SetGridConstraints(0, 1, 1, 1, KYTDlgGridLeft);
  auto* material = new KYTDlgEditor(child, "Material");
  material->SetText(document.material);
  material->SetGridConstraints(1, 1, 1, 1, KYTDlgGridLeft | KYTDlgGridRight);
  auto* shown = new KYTDlgCheckButton(child, "Shown");
  shown->SetTitle("Shown in the views");
  shown->SetState(KYTDlgCheck);
  shown->SetGridConstraints(2, 0, 2, 1, KYTDlgGridLeft);
  child->SetGridColumnResizable(1, 1);

  main.AddCallback(child, child->GetMDIMinimizeNotification(), [&main, child] { main.MDIMinimize(child); });
  main.AddCallback(child, child->GetMDIMaximizeNotification(), [&main, child] { main.MDIMaximize(child); });
  main.AddCallback(child, child->GetMDIRestoreNotification(), [&main, child] { main.MDIRestore(child); });
  main.AddCallback(child, child->GetMDINextNotification(), [&main] { main.MDINext(); });
  main.AddCallback(child, child->GetMDIPreviousNotification(), [&main] { main.MDIPrevious(); });
  main.AddCallback(child, child->GetMDICloseNotification(), [child] { child->RequestDelayedDestruction(); });
  child->SetVisibility(KYTDlgShow);
}

void AddWindowMenu(KYTDlgDocument& main) {
  auto* bar = new KYTDlgBarMenu(&main, "Bar");
  auto* window = new KYTDlgSubMenu(bar, "Window");
  window->SetTitle("Window");
  const auto add = [&main, window](const char* title, auto action) {
    auto* item = new KYTDlgPushItem(window, title);
    item->SetTitle(title);
    main.AddCallback(item, item->GetMenuIActivateNotification(), action);
    return item;
  };
  add("Cascade", [&main] { main.MDICascade(0); });
  add("Tile side by side", [&main] { main.MDITile(0); });
  add("Tile one above the other", [&main] { main.MDITile(1); });
  add("Arrange icons", [&main] { main.MDIIconArrange(); });
  new KYTDlgSeparatorItem(window, "Line");
  add("Next", [&main] { main.MDINext(); });
}

}  // namespace

KYTDlgToolBar* AddDocumentsBar(KYTDlgDocument& main) {
  auto* bar = new KYTDlgToolBar(&main, "Documents");
  for (const char* title : {"New", "Open", "Save", "Close"}) {
    auto* button = new KYTDlgPushButton(bar, title, KYTDlgPusNoShadow);
    button->SetTitle(title);
  }
  return bar;
}

KYTDlgDocument* OpenMDIWindow(KYTInteractiveApplication& application) {
  auto* main = new KYTDlgDocument(&application, "MDI", KYTDlgWndFrameMDI);
  main->SetTitle("Wexlorn gallery: documents");
  main->SetRectDimensions(DRECT{0, 0, kWidth, kHeight});
  AddWindowMenu(*main);
  AddDocumentsBar(*main);
  new KYTDlgStatusBar(main, "Status");
  main->SetStatusBarText("Three documents; the Window menu arranges them");
  main->AddCallback(main, main->GetWindCloseNotification(), [main] { main->RequestDelayedDestruction(); });
  main->SetVisibility(KYTDlgShow);
  for (int index = 0; const Document& document : kDocuments) OpenChild(*main, document, index++);
  return main;
}

bool ShootMDIWindow(KYTInteractiveApplication& application, const KYTUnicodeString& folder) {
  // Showing a window ends an update pass, and its children follow in the next.
  constexpr int kPassesUntilPainted = 4;
  KYTDlgDocument* main = OpenMDIWindow(application);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool cascaded = SaveScreenshot(*main, folder + "\\MDI.png");
  main->MDITile(0);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool tiled = SaveScreenshot(*main, folder + "\\MDI, tiled.png");
  // As a user who drags it there: the client keeps its size, and moves up.
  KYTDlgToolBar* bar = nullptr;
  for (int index = 0; index < main->GetChildCount() && !bar; ++index)
    bar = dynamic_cast<KYTDlgToolBar*>(main->GetChildFromChildNumber(index));
  if (bar) bar->SetDockState(KYTDlgTlbDockOnBottom);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool below = bar && SaveScreenshot(*main, folder + "\\MDI, tool bar below.png");
  main->MDIMaximize(main->MDIGetActive());
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool maximized = SaveScreenshot(*main, folder + "\\MDI, maximized.png");
  delete main;
  return cascaded && tiled && below && maximized;
}

}  // namespace gallery
