#include "core/DialogBoxChecker.h"

#include "core/Switches.h"
#include "platform/objects/KYTFillDictionary.h"

void StartDialogBoxChecker(KYTDialog* dialog, int automatic) {
  const char* module = wexlorn::IsSwitchSet<"KYTDlgNewDialogBoxChecker">() ? "DialogBoxChecker2" : "DialogBoxChecker";
  KYTCreateExternalObject(automatic != 0 ? "KYTDialogBoxCheckerStarterAuto" : "KYTDialogBoxCheckerStarter", nullptr,
                          module, dialog);
}
