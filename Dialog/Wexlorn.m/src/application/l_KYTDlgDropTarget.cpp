#include "wexlorn/application/l_KYTDlgDropTarget.h"

#include "platform/wnd/CWnd.h"

l_KYTDlgDropTarget::l_KYTDlgDropTarget(CWnd* window, l_KYTDialog* letter) : _letter(letter) {
  if (CWnd::HandleOf(window)) Register(window);
}
