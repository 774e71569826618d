#include "core/RecordLevels.h"

#include "platform/record/KYTRecord.h"

namespace wexlorn {

int RecordLevel(const char* name, int absent) {
  int level = absent;
  if (const KYTRecord* record = KYTRecord::GetMain()) record->GetSoftwareRecordLevel(name, &level);
  return level;
}

void StoreRecordLevel(const char* name, int value) {
  KYTRecord* record = KYTRecord::GetMain();
  if (record && record->IsCapture()) record->SetSoftwareRecordLevel(name, value);
}

}  // namespace wexlorn
