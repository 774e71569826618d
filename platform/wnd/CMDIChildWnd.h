#pragma once

#include "platform/Api.h"
#include "platform/wnd/CFrameWnd.h"

/// A child window of the system's MDI client, which moves, sizes, maximizes and activates it as a frame inside the
/// frame.
class WEXLORN_PLATFORM_API CMDIChildWnd : public CFrameWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CMDIChildWnd, CFrameWnd)

  /// Creates the child in the MDI client window `client`. `exStyle` gains WS_EX_MDICHILD.
  BOOL CreateChild(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, const CRect& rect,
                   HWND client);

  /// The MDI client that holds the child, or null.
  HWND GetMDIClient() const { return GetSafeHwnd() ? ::GetParent(GetSafeHwnd()) : nullptr; }
  /// Asks the client to destroy the child, as a child must be destroyed. Returns what the client answers.
  LRESULT MDIDestroy() const { return SendToClient(WM_MDIDESTROY); }
  void MDIActivate() const { SendToClient(WM_MDIACTIVATE); }
  void MDIMaximize() const { SendToClient(WM_MDIMAXIMIZE); }
  void MDIRestore() const { SendToClient(WM_MDIRESTORE); }

 protected:
  /// The MDI child procedure, which also keeps the client's Window menu, maximized state and activation.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT SendToClient(UINT message) const {
    const HWND client = GetMDIClient();
    return client ? ::SendMessageW(client, message, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0) : 0;
  }
};
