#pragma once

#include "platform/wnd/CWinApp.h"
#include "wexlorn/Wexlorn.h"

namespace wexlorn::bench {

/// The application that the workloads of one process share.
class Application : public KYTInteractiveApplication {
 public:
  Application() : KYTInteractiveApplication(nullptr, "Bench") { AfxGetApp()->InitInstance(); }
  ~Application() override {
    Destroy();
    UpdateDisplay();
    AfxGetApp()->ExitInstance();
  }

  /// Until all is painted: showing a window ends an update pass, and a resize asks for another.
  void Settle() {
    for (int pass = 0; pass < 3; ++pass) UpdateDisplay();
  }
};

}  // namespace wexlorn::bench
