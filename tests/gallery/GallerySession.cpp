/*
 * Drives the gallery through simulated mouse and keyboard input, opening pages by their buttons in
 * the main window. The callback set up in the constructor creates each dialog and adds it to
 * _open; the closing callbacks take it out again. Open and Close wait on that list and check the
 * outcome, while the OpenAndDelete pair destroys whatever came up and checks nothing.
 */
#include "tests/gallery/GallerySession.h"

#include <algorithm>
#include <utility>

#include "tests/support/Rig.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

namespace wexlorn::test {
namespace {

KYTDlgPushButton* ButtonOf(KYTDlgDocument& main, std::string_view name) {
  for (int index = 0; index < main.GetChildCount(); ++index) {
    auto* button = dynamic_cast<KYTDlgPushButton*>(main.GetChildFromChildNumber(index));
    if (button && button->GetName().View() == name) return button;
  }
  return nullptr;
}

}  // namespace

GallerySession::GallerySession() {
  _main = new KYTDlgDocument(&_application, "Gallery", KYTDlgGridLayout);
  _main->SetTitle("Wexlorn gallery");
  gallery::AddPageButtons(*_main, [this](const gallery::Page& page) {
    auto* dialog = new KYTDlgDialog(_main, page.name, page.style);
    page.fill(*dialog);
    for (KYTNotification* closing : std::initializer_list<KYTNotification*>{
             dialog->GetWindCloseNotification(), dialog->GetDiaOKNotification(), dialog->GetDiaCANCELNotification(),
             dialog->GetDiaCLOSENotification()}) {
      // Whichever of the four notifications fires, the dialog leaves _open before its destruction
      // is requested, so the list holds no pointer to a dying dialog. Destruction is delayed
      // because this callback runs from the dialog's own notification.
      _application.AddCallback(dialog, closing, [this, dialog] {
        std::erase(_open, dialog);
        dialog->RequestDelayedDestruction();
      });
    }
    _open.push_back(dialog);
    dialog->SetVisibility(KYTDlgShow);
  });
  gallery::AddStatusBar(*_main);
  gallery::AddToolBars(*_main);
  Show(*_main);
}

KYTDlgDialog& GallerySession::Open(const gallery::Page& page) {
  // The list must grow past this count before back() can be taken as the new page.
  const std::size_t before = _open.size();
  mouse.Click(Place(*ButtonOf(*_main, page.name)));
  EXPECT_TRUE(WaitUntil([&] { return _open.size() > before; })) << page.name << " does not open.";
  KYTDlgDialog& dialog = *_open.back();
  Show(dialog);
  return dialog;
}

void GallerySession::Close(KYTDlgDialog& page) {
  const auto& letter = static_cast<const l_KYTDlgDialog&>(*page.GetLetterObject());
  const l_KYTDlgMfcPushButton* button = letter.GetButtonWindow(KYTDlgWndCLOSE);
  if (!button) button = letter.GetButtonWindow(KYTDlgWndCANCEL);
  ASSERT_NE(button, nullptr) << page.GetName().View() << " has neither Close nor Cancel.";
  // Taken before the click, since the page may be gone afterwards; the wait then compares only its
  // address and this handle.
  const HWND window = HandleOf(page);
  mouse.Click(Place(CWnd::HandleOf(button)));
  EXPECT_TRUE(WaitUntil([&] { return std::ranges::find(_open, &page) == _open.end() && !IsWindow(window); }))
      << page.GetName().View() << " does not close.";
  Idle();
}

void GallerySession::OpenAndCloseMDIWindow() {
  KYTDlgDocument* window = gallery::OpenMDIWindow(_application);
  Show(*window);
  const HWND frame = GetAncestor(HandleOf(*window), GA_ROOT);
  keyboard.Press({VK_MENU, VK_F4});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(frame); })) << "The MDI window does not close.";
  Idle();
}

void GallerySession::OpenAndDelete(const gallery::Page& page) {
  mouse.Click(Place(*ButtonOf(*_main, page.name)));
  Idle();
  // Emptying _open here is necessary, because direct destruction does not go through the closing
  // notifications that would erase the entries. If no page opened, the loop does nothing.
  for (KYTDlgDialog* dialog : std::exchange(_open, {})) dialog->RequestDelayedDestruction();
  Idle();
}

void GallerySession::OpenAndDeleteMDIWindow() {
  KYTDlgDocument* window = gallery::OpenMDIWindow(_application);
  Idle();
  window->RequestDelayedDestruction();
  Idle();
}

}  // namespace wexlorn::test
