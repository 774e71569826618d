// A dialog-box checker of our own. Started on a dialog box, it tells the box which of its modules checked it and under
// which name the reference would be kept, through the notification with which the checker talks to its commands.
#include <array>

#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/KYTOMModule.h"
#include "platform/objects/Ref.h"
#include "wexlorn/Wexlorn.h"

namespace {

constexpr unsigned char kAsked = 0;
constexpr unsigned char kAutomatic = 1;

KYTBaseUnknown* Check(void* argument, unsigned char mode) {
  auto* dialog = static_cast<KYTDialog*>(argument);
  if (!dialog) return nullptr;
  const auto report = wexlorn::MakeRef<KYTCustomDialogBoxCheckerNotification>();
  report->SetCaptureFile(KYTUnicodeString(CHECKER_MODULE) + "/" + KYTUnicodeString(dialog->GetName()) + ".ref");
  report->SetUpdateMode(mode);
  dialog->SendNotification(dialog, report.Get());
  return nullptr;
}

KYTOMModule* RegisterStarters(KYTOMModule* module) {
  KYTFillDictionary::Register("KYTDialogBoxCheckerStarter", [](void* dialog) { return Check(dialog, kAsked); });
  KYTFillDictionary::Register("KYTDialogBoxCheckerStarterAuto", [](void* dialog) { return Check(dialog, kAutomatic); });
  return module;
}

constexpr std::array<KYTOMModuleInfo::Entry, 2> kTable{nullptr, RegisterStarters};
const KYTOMModule kModule({&kTable.front(), &kTable.back()});

}  // namespace
