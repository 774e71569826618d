// A multi-line editor that grows a line at a time, as a log or a console does.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/harness/Application.h"
#include "bench/harness/Bench.h"
#include "platform/wnd/CWinApp.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {
namespace {

/// Appends the lines one by one, reading each back as it comes, and shows the result once.
void AppendAndReadLines(Application& application, Stopwatch& watch, int lines) {
  auto* dialog = new KYTDlgDialog(&application, "Log", KYTDlgWndNoButton);
  auto* editor = new KYTDlgEditor(dialog, "Log", KYTDlgEdtMultiline);
  dialog->SetVisibility(KYTDlgShow);
  application.UpdateDisplay();

  watch.Restart();
  KYTUnicodeString read;
  std::size_t characters = 0;
  for (int line = 0; line < lines; ++line) {
    editor->SetLine(KYTUnicodeString("Step " + std::to_string(line) + " done"), -1);
    editor->GetLine(read, line);
    characters += static_cast<std::size_t>(read.GetLengthInChar());
  }
  watch.Stop();
  if (characters == 0 || editor->GetLineCount() != lines) {
    std::fprintf(stderr, "editor-growth: the lines did not come back\n");
    std::abort();
  }
  delete dialog;
  application.UpdateDisplay();
}

double GrowEditor() {
  Application application;
  return Growth([&](Stopwatch& watch, int lines) { AppendAndReadLines(application, watch, lines); }, 20'000);
}

const Workload kEditorGrowth("editor-growth", 5, GrowEditor);

}  // namespace
}  // namespace wexlorn::bench
