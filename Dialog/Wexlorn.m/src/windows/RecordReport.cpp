#include "windows/RecordReport.h"

#include <string>

#include "core/Trace.h"
#include "platform/record/RecordFailure.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/Process.h"

namespace wexlorn {

void ReportReplayFailure(const char* message, const char* detail, int code, bool withAdvice, bool exit) {
  KYTString text = "RECORD ERROR RC = " + std::to_string(code) + " " + message + " " + detail;
  if (withAdvice && KYTDevelopmentStage()) {
    KYTString advice;
    KYTRscCatalog::BuildResource("Dialog2", "RecordFailureDetected", advice);
    text += "\r\n" + advice;
  }
  if (!exit) return KYTSysRecordFailureDetected(text.c_str());
  Print("%s \n", text.c_str());
  KYTExit(code);
}

}  // namespace wexlorn
