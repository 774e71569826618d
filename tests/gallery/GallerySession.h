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

 private:
  RunningApplication _application;
  KYTDlgDocument* _main = nullptr;
  std::vector<KYTDlgDialog*> _open;
};

}  // namespace wexlorn::test
