#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/windows/KYTDlgWindow.h"

class l_KYTDlgFugitiveWindow;

/// A small borderless popup that shows directly above its father while the mouse is over the father or over one of its
/// sensitive objects, and hides at the first check, every 200 ms, that finds the cursor outside all of them and the
/// popup. Its first child is its content.
class WEXLORN_API KYTDlgFugitiveWindow : public KYTDlgWindow {
  WEXLORN_DECLARE_WIDGET(KYTDlgFugitiveWindow);

  KYTDlgFugitiveWindow(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  /// Hovering an object added before the popup is built shows it; any object keeps it up.
  void AddSensitiveObject(KYTDialog* object);
  void RemoveSensitiveObject(KYTDialog* object);
};
