/*
 * Takes the application from its start to its final deletion, along with the splash screen.
 * BeginApplication lets the host start and then sends the begin notification. Destroy merely marks
 * the end and saves the settings; the idle cleanup then calls FinishApplication, repeatedly if
 * need be, until nothing is being delivered or updated and the objects can go.
 */
#include <algorithm>
#include <cstdlib>

#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/Process.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgCursor.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kReservedNameExitCode = 17;
constexpr const char* kReservedNames[] = {"BRUMO", "FROSTA", "GLIMMORA"};

bool splashScreenHandled = false;
/// Kept for hosts that ask; nothing reads it.
bool animatedSplashScreenRequested = false;

void FreeImageCaches() {
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return l_KYTDlgBmp::FreeIconCache();
  l_KYTDlgCursor::Cleanup();
  l_KYTDlgBitmapCollection::CleanCache();
}

}  // namespace

bool l_KYTInteractiveApplication::IsBeginApplicationFinished = false;
int l_KYTInteractiveApplication::sReturnCode = -1;

void l_KYTInteractiveApplication::RefuseCaptureUnderReservedName() {
  const KYTUnicodeString& name = GetArgs()[1];
  if (std::ranges::none_of(kReservedNames, [&](const char* reserved) { return name.Compare(reserved) > 0; })) return;
  Print(
      "\nRECORD ERROR RC = %d /KYTRecordCapture/ Executable name not authorized : %s. "
      "Replace %s by KALEIDOSPIRE in your QTR shell.\n",
      kReservedNameExitCode, name.ConvertToChar(), name.ConvertToChar());
  Print(
      "RECORD ERROR RC = %d /KYTRecordCapture/ For runtime consistency and debugging purpose, "
      "don't forget to copy KALEIDOSPIRE.exe into your first runtime view path.\n\n\n",
      kReservedNameExitCode);
  // Ends the process on the spot, before the host has begun; locals of the callers are not
  // destroyed.
  std::exit(kReservedNameExitCode);
}

void l_KYTInteractiveApplication::BeginApplication() {
  if (l_KYTDialog::IsCapture()) RefuseCaptureUnderReservedName();
  if (l_KYTDialog::IsReplay() && !IsSwitchSet<"KYTRecordNoEarlyCaptureFileCheck">()) KYTRecord::GetMain()->Init();

  // What the host sends while it starts, it sends again in the replay.
  const CapturePause pause;
  _object->BeginApplication();
  // The host may already have ended the application from its own BeginApplication, and then no
  // begin notification is due.
  if (_destroyHappened || !Static) return;
  // Keeps the pool through the delivery, as a widget's letter does.
  const l_KYTDialog::Hold hold(nullptr);
  _object->SendNotification(_object, Pooled<KYTBeginNotification>());
}

// Windows and objects stay alive here, since the caller may be one of their callbacks. Resetting
// the drag state drops a request that the next idle pass would otherwise start.
void l_KYTInteractiveApplication::Destroy() {
  _drag.state = DragState::None;
  if (l_KYTDialog::IsCapture()) KYTRecord::GetMain()->EndMode(KYTRecord::kCapture);
  if (l_KYTDialog::IsReplay()) KYTRecord::GetMain()->EndMode(KYTRecord::kReplay);
  _destroyHappened = true;
  _session.reset();
  SaveRepositories();
}

// Can run several times: each early return leaves `_destroyHappened` set, so the next cleanup
// comes back here. `sReturnCode` becomes 0 only in the run that gets to the end.
void l_KYTInteractiveApplication::FinishApplication() {
  for (l_KYTDlgWindow* window : SnapshotWindows()) {
    if (window) window->Destroy(true);
  }
  _windows.clear();
  // A callback that ends the application is still delivering one of the pool's notifications. The rest waits for
  // it, but a message loop that it runs has to end.
  if (l_KYTDialog::Hold::Any() || _globalUpdatesRunning > 0) return PostQuitMessage(0);

  DestroyObject();
  FreeImageCaches();
  // The pointer is cleared before the destructor runs, so code called from there finds null.
  delete std::exchange(Static, nullptr);
  SaveAndForgetRepositories();
  sReturnCode = 0;
  PostQuitMessage(0);
}

void l_KYTInteractiveApplication::SetSplashScreen(const KYTString& name) {
  const bool isTestHost = KYTUnicodeString(KYTGetAppName()).Compare("KALEIDOSPIRE") > 0;
  if (!isTestHost && SwitchMatches<"BRUMOSPLASHSCREEN">("no")) return;
  // The exchange comes first in the condition, so a test host uses up the single showing too. A
  // refusal by the switch above does not.
  if (std::exchange(splashScreenHandled, true) || isTestHost) return;
  ShowSplashScreenWindow(name);
}

void l_KYTInteractiveApplication::ManageSplashScreen() {
  KYTUnicodeString joined;
  // Joined without separators: "-a" and "b" are checked as "-ab".
  for (const KYTUnicodeString& argument : _arguments) joined += argument;
  if (IsSplashScreenAllowed(joined)) ShowApplicationSplashScreen();
}

void l_KYTInteractiveApplication::HideSplashScreen() {
  DestroySplashScreenWindow();
}

int RequestAnimatedSplashScreen() {
  animatedSplashScreenRequested = true;
  return 1;
}
