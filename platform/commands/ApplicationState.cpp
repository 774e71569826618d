#include "platform/commands/ApplicationState.h"

#include <atomic>

#include "platform/system/Process.h"

namespace {

constinit std::atomic<int> startMode{0};
constinit std::atomic<bool> isLocked{false};

}  // namespace

int KYTApplicationStartMode() {
  return startMode;
}

void KYTSetApplicationStartMode(int mode) {
  startMode = mode;
}

int KYTApplicationIsLocked() {
  return isLocked ? 1 : 0;
}

void KYTSetApplicationLocked(int locked) {
  isLocked = locked != 0;
}

void KYTTerminate(int exitCode) {
  KYTExit(exitCode);
}
