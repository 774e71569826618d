#pragma once

#include "wexlorn/Api.h"

/// A guard for the stack of any function that creates GDI+ objects: it starts GDI+ when that is not running, and leaves
/// it running.
class WEXLORN_API l_KYTDlgGdiplus {
 public:
  l_KYTDlgGdiplus();
  virtual ~l_KYTDlgGdiplus();

  /// For the application's start-up and exit. No GDI+ object may outlive `Shutdown`.
  static void Initialize();
  static void Shutdown();
};
