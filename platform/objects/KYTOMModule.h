#pragma once

#include "platform/Api.h"

class KYTOMModule;

/// A module's registration table, from its first slot to its last, both included. A slot may be null.
struct KYTOMModuleInfo {
  /// Fills the dictionary, and answers the module that it was given.
  using Entry = KYTOMModule* (*)(KYTOMModule* module);

  const Entry* first = nullptr;
  const Entry* last = nullptr;
};

/// A module keeps one as a static object: constructing it runs the entries of its table in order.
class WEXLORN_PLATFORM_API KYTOMModule {
 public:
  explicit KYTOMModule(const KYTOMModuleInfo& info);
};
