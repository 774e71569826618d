/*
 * Keeps the replay's display and screenshot settings for the whole process, behind plain get and
 * set functions. These functions only store values and act on nothing themselves; nothing here
 * locks the shared object.
 */
#include "platform/record/ReplaySettings.h"

#include "platform/system/Environment.h"

namespace {

struct ReplaySettings {
  bool bubblesVisible = false;
  bool textsVisible = false;
  KYTUnicodeString bubblesText;
  // Read once, when any of these functions is first called, so later changes to the variable have
  // no effect. Any text that is not empty turns screenshots on, even "0".
  bool takingScreenshots = !KYTUnicodeString(KYTGetEnv("KYTReplayScreenshot")).IsEmpty();
  KYTUnicodeString screenshotsFolder;
  bool ignoreMotionEvents = false;
};

ReplaySettings& Settings() {
  // Never deleted, so the settings can still be used during exit.
  static auto* const settings = new ReplaySettings;
  return *settings;
}

}  // namespace

int KYTSysGetBubblesVisibility() {
  return Settings().bubblesVisible;
}

void KYTSysSetBubblesVisibility(int visible) {
  // Any value but 0 is stored as true, so 5 reads back as 1.
  Settings().bubblesVisible = visible != 0;
}

int KYTSysGetTextsVisibility() {
  return Settings().textsVisible;
}

void KYTSysSetTextsVisibility(int visible) {
  Settings().textsVisible = visible != 0;
}

KYTUnicodeString KYTSysGetBubblesText() {
  return Settings().bubblesText;
}

void KYTSysSetBubblesText(const KYTUnicodeString& text) {
  Settings().bubblesText = text;
}

int KYTSysGetTakingScreenshots() {
  return Settings().takingScreenshots;
}

void KYTSysSetTakingScreenshots(int taking) {
  Settings().takingScreenshots = taking != 0;
}

KYTUnicodeString KYTSysGetScreenshotsFolder() {
  return Settings().screenshotsFolder;
}

void KYTSysSetScreenshotsFolder(const KYTUnicodeString& folder) {
  Settings().screenshotsFolder = folder;
}

int KYTSysGetIgnoreMotionEventsForScreenshots() {
  return Settings().ignoreMotionEvents;
}

void KYTSysSetIgnoreMotionEventsForScreenshots(int ignore) {
  Settings().ignoreMotionEvents = ignore != 0;
}
