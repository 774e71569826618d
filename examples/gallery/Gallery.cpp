// Every widget, page by page, opened from the main window. With `--shots FOLDER` it saves a picture of the main window
// and of each page there, and ends.

#include <string>

#include "Pages.h"
#include "Screenshot.h"
#include "ShotTabbedMDI.h"

namespace gallery {
namespace {

class Gallery : public KYTInteractiveApplication {
 public:
  Gallery() : KYTInteractiveApplication(nullptr, "Gallery") {}

  void BeginApplication() override {
    // The list counts from 1: of three arguments, the second is the switch and the third its
    // value.
    if (const KYTListValKYTUnicodeString& arguments = GetArgs();
        arguments.Size() == 3 && arguments[2] == KYTUnicodeString(kTabbedMDIShot)) {
      // This mode ends before the main window is made, so _main stays null.
      _failed = !ShowTabbedMDI(*this, arguments[3]);
      return Destroy();
    }
    _main = new KYTDlgDocument(this, "Gallery", KYTDlgGridLayout);
    _main->SetTitle("Wexlorn gallery");
    AddPageButtons(*_main, [this](const Page& page) { Open(page); });
    // Takes the cell after the last page, counting row by row from 0: with 10 pages and 4 in a
    // row, that would be row 2, column 2.
    KYTDlgPushButton* documents = AddButton(*_main, kPages.size() / kPagesInARow, kPages.size() % kPagesInARow, "MDI");
    AddCallback(documents, documents->GetPushBActivateNotification(), [this] { OpenMDIWindow(*this); });
    AddStatusBar(*_main);
    AddToolBars(*_main);
    AddCallback(_main, _main->GetWindCloseNotification(), [this] { Destroy(); });
    _main->SetVisibility(KYTDlgShow);

    const KYTListValKYTUnicodeString& arguments = GetArgs();
    if (arguments.Size() == 3 && arguments[2] == L"--shots") TakeShots(arguments[3]);
  }

  int EndApplication() override { return _failed ? 1 : 0; }

 private:
  KYTDlgDialog* Open(const Page& page) {
    auto* dialog = new KYTDlgDialog(_main, page.name, page.style);
    page.fill(*dialog);
    // All four ways to close a page end the dialog. They run inside its own notification, so
    // destruction is requested for later instead of deleting the object under its caller.
    for (const KYTNotification* closing : std::initializer_list<KYTNotification*>{
             dialog->GetWindCloseNotification(), dialog->GetDiaOKNotification(), dialog->GetDiaCANCELNotification(),
             dialog->GetDiaCLOSENotification()}) {
      AddCallback(dialog, closing, [dialog] { dialog->RequestDelayedDestruction(); });
    }
    dialog->SetVisibility(KYTDlgShow);
    return dialog;
  }

  // Runs inside BeginApplication, so it drives the update passes itself before each picture.
  void TakeShots(const KYTUnicodeString& folder) {
    // Showing a window ends an update pass, and its children follow in the next.
    constexpr int kPassesUntilPainted = 4;
    for (int pass = 0; pass < kPassesUntilPainted; ++pass) UpdateDisplay();
    // The call stands to the right of |=, so an earlier failure is remembered and the remaining
    // pictures are still taken.
    _failed |= !SaveScreenshot(*_main, folder + "\\Gallery.png");
    for (const Page& page : kPages) {
      KYTDlgDialog* dialog = Open(page);
      for (int pass = 0; pass < kPassesUntilPainted; ++pass) UpdateDisplay();
      _failed |= !SaveScreenshot(*dialog, folder + "\\" + page.name + ".png");
      // No notification of the dialog is running here, so it can be deleted at once, before the
      // next page opens.
      delete dialog;
    }
    _failed |= !ShootOpenBoxes(*_main, folder);
    _failed |= !ShootMDIWindow(*this, folder);
    _failed |= !ShootToolBars(*this, folder);
    _failed |= !ShootTabbedMDI(folder);
    Destroy();
  }

  KYTDlgDocument* _main = nullptr;
  bool _failed = false;
};

}  // namespace
}  // namespace gallery

int main() {
  return wexlorn::Run<gallery::Gallery>();
}
