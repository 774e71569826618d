#pragma once

#include "platform/wnd/COleDropTarget.h"
#include "wexlorn/Api.h"

class l_KYTDialog;

/// Turns the OLE drags over a widget's native window into its drag notifications. The letter owns it, and deletes it
/// before the window.
class WEXLORN_API l_KYTDlgDropTarget : public COleDropTarget {
 public:
  /// Registers on `window`, when there is one.
  l_KYTDlgDropTarget(CWnd* window, l_KYTDialog* letter);

  l_KYTDialog* GetLetter() const { return _letter; }

  // TODO(desktop): OnDragEnter, OnDragOver, OnDragLeave and OnDrop.

 private:
  l_KYTDialog* _letter;
};
