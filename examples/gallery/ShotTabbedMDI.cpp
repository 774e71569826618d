// A picture of a tabbed-MDI main window. Tabbed MDI is chosen once per process, so the gallery takes it in a second
// run of itself.
#include <cwchar>
#include <string>
#include <vector>

#include "Pages.h"
#include "Screenshot.h"
#include "ShotTabbedMDI.h"

namespace gallery {
namespace {

/// Showing a window ends an update pass, and its children follow in the next.
constexpr int kPassesUntilPainted = 4;
constexpr int kWidth = 900;
constexpr int kHeight = 560;
/// How long the second run may take before the picture counts as failed.
constexpr DWORD kRunTimeout = 60000;

KYTDlgDialog* AddChild(KYTDlgDocument& main, const char* name, const char* title) {
  auto* child = new KYTDlgDialog(&main, name, KYTDlgWndChildMDI | KYTDlgGridLayout);
  child->SetTitle(title);
  AddButton(*child, 0, 0, "Rebuild");
  AddButton(*child, 0, 1, "Measure");
  auto* field = new KYTDlgEditor(child, "Field");
  field->SetText(title);
  field->SetGridConstraints(1, 0, 2, 1, KYTDlgGrid4Sides);
  child->SetGridColumnResizable(1, 1);
  child->SetGridRowResizable(2, 1);
  child->SetVisibility(KYTDlgShow);
  return child;
}

/// The path of this program, however long.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  // A path that fills the buffer may have been cut.
  while (GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())) >= path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(wcslen(path.c_str()));
  return path;
}

}  // namespace

bool ShootTabbedMDI(const KYTUnicodeString& folder) {
  const std::wstring program = ProgramPath();
  std::wstring command = L"\"" + program + L"\" " + kTabbedMDIShot + L" \"" + folder.c_str() + L"\"";
  // The second run inherits the choice of tabbed MDI; this one has read its own already.
  SetEnvironmentVariableW(L"KYTDlgTabbedMDI", L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &process) != 0;
  SetEnvironmentVariableW(L"KYTDlgTabbedMDI", nullptr);
  if (!started) return false;
  DWORD code = 1;
  if (WaitForSingleObject(process.hProcess, kRunTimeout) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code == 0;
}

bool ShowTabbedMDI(KYTInteractiveApplication& application, const KYTUnicodeString& folder) {
  auto* main = new KYTDlgDocument(&application, "TabbedGallery", KYTDlgWndFrameMDI);
  main->SetTitle("Wexlorn gallery, tabbed MDI");
  KYTDlgToolBar* bar = AddDocumentsBar(*main);
  main->SetVisibility(KYTDlgShow);
  application.UpdateDisplay();
  const auto frame = static_cast<HWND>(main->GetWindowHandle());
  const double scale = GetDPIScaleRatio();
  SetWindowPos(frame, nullptr, 0, 0, static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale),
               SWP_NOZORDER | SWP_NOACTIVATE);

  const std::vector<KYTDlgDialog*> children = {
      AddChild(*main, "Bracket", "Bracket, part"), AddChild(*main, "Hinge", "Hinge assembly"),
      AddChild(*main, "Cover", "A cover whose title is long enough to be shortened in its tab"),
      AddChild(*main, "Sketch", "Sketch")};
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  // The cover goes to a group of its own, beside the others.
  main->MDIActivate(children[2]);
  application.UpdateDisplay();
  KYTDlgDocumentProtected::MDITabNewGroup(main, true);
  main->MDIActivate(children[1]);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  const bool tabbed = SaveScreenshot(*main, folder + "\\Tabbed MDI.png");
  // As a user who drags it there: the tab groups keep their size, and move up.
  bar->SetDockState(KYTDlgTlbDockOnBottom);
  for (int pass = 0; pass < kPassesUntilPainted; ++pass) application.UpdateDisplay();
  return tabbed && SaveScreenshot(*main, folder + "\\Tabbed MDI, tool bar below.png");
}

}  // namespace gallery
