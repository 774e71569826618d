#include "platform/commands/KYTCleaner.h"

#include "platform/commands/KYTNotifier.h"
#include "platform/objects/Transaction.h"

void KYTCleaner::DeleteOnTransactionEnd(KYTBaseUnknown* object) {
  wexlorn::Transaction::ReleaseAtEnd(object);
  if (!wexlorn::Transaction::Innermost()) KYTNotifier::RequestIdle();
}
