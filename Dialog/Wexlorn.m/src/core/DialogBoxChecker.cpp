/*
 * Starts external dialog tools by creating a named object from a named module and passing the
 * dialog to it. A direct start takes its module from a switch, while a replayed notification
 * selects the tool by its type.
 */
#include "core/DialogBoxChecker.h"

#include "core/Switches.h"
#include "platform/objects/KYTFillDictionary.h"
#include "wexlorn/core/l_KYTDlgStatic.h"

void StartDialogBoxChecker(KYTDialog* dialog, int automatic) {
  const char* module = wexlorn::IsSwitchSet<"KYTDlgNewDialogBoxChecker">() ? "DialogBoxChecker2" : "DialogBoxChecker";
  KYTCreateExternalObject(automatic != 0 ? "KYTDialogBoxCheckerStarterAuto" : "KYTDialogBoxCheckerStarter", nullptr,
                          module, dialog);
}

bool StartReplayedTool(const KYTNotification* notification, KYTDialog* object) {
  // The replay path does not consult the switch.
  if (wexlorn::IsOneOf<KYTDialogBoxCheckerNotification>(notification)) {
    KYTCreateExternalObject("KYTDialogBoxCheckerStarter", nullptr, "DialogBoxChecker", object);
    return true;
  }
  if (wexlorn::IsOneOf<KYTDialogBoxCatcherCommandNotification>(notification)) {
    KYTCreateExternalObject("KYTDialogCatcher", nullptr, "DialogCatcherExternalCommand", object);
    return true;
  }
  return false;
}
