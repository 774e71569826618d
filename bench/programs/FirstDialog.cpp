// What the start-up benchmark times: an application as far as its first painted dialog box.

#include "wexlorn/Wexlorn.h"

namespace {

class FirstDialog : public KYTInteractiveApplication {
 public:
  FirstDialog() : KYTInteractiveApplication(nullptr, "FirstDialog") {}

  void BeginApplication() override {
    auto* dialog = new KYTDlgDialog(this, "First", KYTDlgWndNoButton);
    const auto* button = new KYTDlgPushButton(dialog, "Button");
    dialog->SetVisibility(KYTDlgShow);
    while (!IsWindowVisible(static_cast<HWND>(button->GetWindowHandle()))) UpdateDisplay();
    TerminateProcess(GetCurrentProcess(), 1);
  }
};

}  // namespace

int main() {
  return wexlorn::Run<FirstDialog>();
}
