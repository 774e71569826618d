#pragma once

#include <string_view>
#include <vector>

#include "examples/gallery/Pages.h"
#include "tests/support/ApplicationTest.h"

namespace wexlorn::test {

/// The gallery's main window, with a button for each page, its status bar and its tool bars, in a running
/// application. Each page opens with a real click on its button, and closes with one on its own standard button.
class GallerySession {
 public:
  GallerySession();

  KYTDlgDocument& Main() { return *_main; }

  /// Opens the page and returns once it is shown and painted.
  KYTDlgDialog& Open(const gallery::Page& page);
  /// Presses the page's Close button, or else its Cancel button, and returns once the page is destroyed.
  void Close(KYTDlgDialog& page);

  /// Opens the gallery's main window of MDI form, with its documents, and closes it with Alt+F4.
  void OpenAndCloseMDIWindow();

  /// Opens the page and the MDI window and deletes them once the application rests, expecting nothing of their
  /// windows: for rounds in which the system refuses some of what they ask.
  void OpenAndDelete(const gallery::Page& page);
  void OpenAndDeleteMDIWindow();

 private:
  RunningApplication _application;
  KYTDlgDocument* _main = nullptr;
  std::vector<KYTDlgDialog*> _open;
};

}  // namespace wexlorn::test
