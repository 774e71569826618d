#pragma once

#include "platform/Api.h"

class KYTBaseUnknown;

/// Disposes of objects that are made for one event.
class WEXLORN_PLATFORM_API KYTCleaner {
 public:
  /// Takes over the creator's reference, and releases it when the outermost delivery, time-out or work procedure in
  /// progress has ended. When there is none, a notification lasts until it has been sent; whatever is not sent goes at
  /// idle time.
  static void DeleteOnTransactionEnd(KYTBaseUnknown* object);
};
