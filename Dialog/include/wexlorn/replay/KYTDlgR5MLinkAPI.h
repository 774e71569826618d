#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

/// Hands links to the watcher module, which alone gives the texts a meaning. Does nothing without it.
class WEXLORN_API KYTDlgR5MLinkAPI {
 public:
  static void ShowExternalLink(const KYTUnicodeString& link, const KYTUnicodeString& title);
};
