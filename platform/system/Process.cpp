#include "platform/system/Process.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/Win32.h"
#include "platform/system/Environment.h"
#include "platform/system/Interned.h"

namespace {

constinit std::atomic<const char*> applicationName = nullptr;
constinit std::atomic<DWORD> userInterfaceThread = 0;

int NumberInEnvironment(const wchar_t* variable) {
  int number = 0;
  if (const auto value = wexlorn::ReadEnvironment(variable)) value->ConvertToNum(&number);
  return number;
}

}  // namespace

const char* KYTGetAppName() {
  return applicationName;
}

void KYTSetAppName(const char* name) {
  applicationName = name ? wexlorn::Interned(name) : nullptr;
}

int KYTSysGetBatchMode() {
  return NumberInEnvironment(L"KYTBatchMode");
}

int KYTDevelopmentStage(int /*reserved*/) {
  const auto value = wexlorn::ReadEnvironment(L"KYTDevelopmentStage");
  return value && !value->IsEmpty() && *value != L"0" ? 1 : 0;
}

int QZY_PRJ_LA_ISACTIVE_Q7Signature() {
  constexpr int kForcedOn = 2;
  const int value = NumberInEnvironment(L"KYTProductSignature");
  return value >= 0 && value <= kForcedOn ? value : 0;
}

void KYTThrInit(void* /*window*/) {
  userInterfaceThread = GetCurrentThreadId();
}

void KYTSleep(unsigned milliseconds) {
  Sleep(milliseconds);
}

void KYTExit(int code) {
  std::fflush(nullptr);
  std::exit(code);
}

namespace wexlorn {

bool IsUserInterfaceThread() {
  return userInterfaceThread == GetCurrentThreadId();
}

}  // namespace wexlorn
