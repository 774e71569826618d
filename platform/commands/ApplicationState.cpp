#include "platform/commands/ApplicationState.h"

#include <atomic>

#include "platform/system/Process.h"

namespace {

constinit std::atomic<int> startMode{0};
constinit std::atomic<bool> isLocked{false};
constinit std::atomic<bool> disconnectsIdleSessions{false};
constinit std::atomic<int> inactivityDuration{0};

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

KYTDisconnectionSettings KYTGetDisconnectionSettings() {
  return {.active = disconnectsIdleSessions, .inactivityDuration = inactivityDuration};
}

void KYTSetDisconnectionSettings(const KYTDisconnectionSettings& settings) {
  inactivityDuration = settings.inactivityDuration;
  disconnectsIdleSessions = settings.active;
}

void KYTTerminate(int exitCode) {
  KYTExit(exitCode);
}
