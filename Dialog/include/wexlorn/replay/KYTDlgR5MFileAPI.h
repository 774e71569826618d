#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "platform/text/Lists.h"
#include "wexlorn/Api.h"

/// Hands files to the watcher module, which alone gives the texts a meaning. Does nothing without it.
class WEXLORN_API KYTDlgR5MFileAPI {
 public:
  static void PushR5MFile(const KYTUnicodeString& name, const KYTUnicodeString& file);
  static void PushR5MFiles(const KYTUnicodeString& name, const KYTListValKYTUnicodeString& files);
};
