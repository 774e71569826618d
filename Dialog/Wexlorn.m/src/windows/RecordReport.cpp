#include "windows/RecordReport.h"

#include <string>

#include "core/Trace.h"
#include "platform/commands/KYTNotifier.h"
#include "platform/record/RecordFailure.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/Process.h"
#include "platform/wnd/CWinThread.h"

namespace wexlorn {

void ReportReplayFailure(const char* message, const char* detail, int code, bool withAdvice, bool exit) {
  KYTString text = "RECORD ERROR RC = " + std::to_string(code) + " " + message + " " + detail;
  if (withAdvice && KYTDevelopmentStage()) {
    KYTString advice;
    KYTRscCatalog::BuildResource("Dialog2", "RecordFailureDetected", advice);
    text += "\r\n" + advice + "\r\n";
  }
  if (!exit) return KYTSysRecordFailureDetected(text.c_str());
  Print("%s \n", text.c_str());
  KYTExit(code);
}

int PumpForReplayedAnswer(const std::function<bool()>& waiting) {
  constexpr int kMostPasses = 1000;
  CWinThread* thread = AfxGetThread();
  int passes = 0;
  while (passes < kMostPasses && waiting()) {
    ++passes;
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    for (LONG count = 0; thread && thread->OnIdle(count); ++count) {
    }
    if (KYTNotifier::KYTAppInt) KYTNotifier::KYTAppInt->ExecWorkProcCB();
  }
  return passes;
}

}  // namespace wexlorn
