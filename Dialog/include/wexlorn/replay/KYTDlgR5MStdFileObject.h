#pragma once

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

class KYTDlgStdFile;

/// What was chosen in a file box that the watcher module answered. Each operation gives -1 without that module.
class WEXLORN_API KYTDlgR5MStdFileObject {
 public:
  static int GetSelection(KYTDlgStdFile* box, KYTUnicodeString* file, int index);
  static int GetSelectionCount(KYTDlgStdFile* box);
};
