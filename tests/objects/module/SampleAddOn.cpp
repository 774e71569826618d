// A module that offers one class through the dictionary, one through an export, and a plain function.
#include <array>

#include "platform/commands/KYTCommand.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/KYTOMModule.h"

namespace {

KYTOMModule* RegisterTool(KYTOMModule* module) {
  KYTFillDictionary::Register("RegisteredTool", [] { return new KYTCommand(nullptr, "registered"); });
  return module;
}

constexpr std::array<KYTOMModuleInfo::Entry, 2> kTable{nullptr, RegisterTool};
const KYTOMModule kModule({&kTable.front(), &kTable.back()});

}  // namespace

extern "C" __declspec(dllexport) KYTBaseUnknown* fctCreateExportedTool(void* father) {
  return new KYTCommand(static_cast<KYTCommand*>(father), "exported");
}

extern "C" __declspec(dllexport) int Twice(int value) {
  return 2 * value;
}
