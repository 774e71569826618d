#pragma once

#include "platform/wnd/COleDropTarget.h"
#include "wexlorn/Api.h"

class l_KYTDialog;

/// Turns the OLE drags over a widget's native window into its drag notifications. The letter owns it, and deletes it
/// before the window. A disabled window takes no drag and sends nothing.
class WEXLORN_API l_KYTDlgDropTarget : public COleDropTarget {
 public:
  /// Registers on `window`, when there is one.
  l_KYTDlgDropTarget(CWnd* window, l_KYTDialog* letter);

  l_KYTDialog* GetLetter() const { return _letter; }

  DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
  void OnDragLeave(CWnd* window) override;
  BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

 private:
  bool Takes(CWnd* window) const;

  l_KYTDialog* _letter;
};
