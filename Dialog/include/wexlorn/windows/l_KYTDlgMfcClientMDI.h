#pragma once

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/WeakLetter.h"

class CDC;
class KYTString;
class l_KYTDlgDocument;

/// The system's MDI client window of the main window, with the library's look: the background picture centred on the
/// tab background colour, and a border in the status bar's background colour. It owns itself once it has subclassed
/// the client, and goes with the window.
class WEXLORN_API l_KYTDlgMfcClientMDI : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcClientMDI, CWnd)

  explicit l_KYTDlgMfcClientMDI(l_KYTDlgDocument* document);

  /// Draws the background of an MDI client, `window`, into `dc`; with `fillTabStrip` the strip of the MDI tabs at the
  /// top takes the tab background colour. True when the background needs nothing more.
  static bool DrawBackground(CWnd* window, CDC* dc, bool fillTabStrip);
  /// The name of the background picture, decided once for the process; empty for none.
  static KYTString GetBackgroundBitmap();
  /// Paints the border at once.
  void PaintBorder();
  /// The main window's letter lets go of the client before it goes.
  void ForgetDocument();

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  void PostNcDestroy() override { delete this; }
  /// Holds the main window's letter while it handles a message, as the main window's own windows do.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  void OnNcPaint() override { PaintBorder(); }
  void OnSize(UINT type, int width, int height) override;

 private:
  wexlorn::WeakLetter<l_KYTDlgDocument> _document;
};
