#include <wexlorn/Wexlorn.h>

class Hello : public KYTInteractiveApplication {
 public:
  Hello() : KYTInteractiveApplication(nullptr, "Hello") {}

  void BeginApplication() override {
    auto* dialog = new KYTDlgDialog(this, "Hello", KYTDlgWndNoButton);
    auto* greet = new KYTDlgPushButton(dialog, "Greet");
    greet->SetTitle("Say hello to the world");

    AddCallback(greet, greet->GetPushBActivateNotification(), [=] { greet->SetTitle("Hello, world!"); });
    AddCallback(dialog, dialog->GetWindCloseNotification(), [this] { Destroy(); });
    dialog->SetVisibility(KYTDlgShow);

    // Given --close, it ends once the dialog box is up: a script can tell by the exit code that it runs, and that
    // the library found its own texts in the resources folder beside its DLLs.
    if (GetArgs().Size() == 2 && GetArgs()[2] == L"--close") {
      UpdateDisplay();
      if (!KYTMsgCatalog().LoadMsgCatalog("Dialog")) _exitCode = kNoResources;
      Destroy();
    }
  }

  int EndApplication() override { return _exitCode; }

 private:
  static constexpr int kNoResources = 2;
  int _exitCode = 0;
};

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return wexlorn::Run<Hello>();
}
