/*
 * Sends each record failure to the standard output first and then to one replaceable observer,
 * which may be empty.
 */
#include "platform/record/RecordFailure.h"

#include <cstdio>
#include <utility>

#include "platform/text/KYTUnicodeString.h"

namespace {

wexlorn::RecordFailureObserver& Observer() {
  // Never deleted, so failures can still be reported while static objects are destroyed at exit.
  static auto* const observer = new wexlorn::RecordFailureObserver;
  return *observer;
}

}  // namespace

void KYTSysRecordFailureDetected(const char* text) {
  const std::string report = text ? text : "";
  std::printf("%s\n", report.c_str());
  // Flushed at once, so the report is out even if the observer ends the process.
  std::fflush(stdout);
  // A copy, because the observer may replace itself.
  if (const auto observer = Observer()) observer(report);
}

void KYTSysRecordFailureDetected(const KYTUnicodeString& text) {
  KYTSysRecordFailureDetected(text.ConvertToChar());
}

namespace wexlorn {

RecordFailureObserver SetRecordFailureObserver(RecordFailureObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

void ReportRecordError(std::string_view place, std::string_view problem) {
  std::string text = "RECORD ERROR ";
  // Place "a.rec:12" gives "RECORD ERROR a.rec:12: problem"; an empty place leaves out the colon
  // too.
  if (!place.empty()) text.append(place).append(": ");
  KYTSysRecordFailureDetected(text.append(problem).c_str());
}

}  // namespace wexlorn
