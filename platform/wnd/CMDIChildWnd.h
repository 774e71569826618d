#pragma once

#include <string>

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

  // With tab groups, each child that takes part is a tab of its frame on the taskbar too.

  /// The text of the child's taskbar tab; while it is empty, the tab shows the child's title.
  void SetTaskbarTabText(const std::wstring& text);
  const std::wstring& GetTaskbarTabText() const { return _taskbarTabText; }
  /// Whether the child gets a taskbar tab.
  virtual bool CanShowOnTaskBarTabs() { return true; }
  /// The window whose picture the taskbar shows for the child; null stands for the child itself.
  virtual CWnd* GetTaskbarPreviewWnd() { return nullptr; }
  /// The close button of the tab's thumbnail was pressed: the child is asked to close.
  virtual void OnTaskbarTabThumbnailClose();
  /// The tab's thumbnail was chosen: the frame comes to the front with the child active, and is told of it
  /// (AFX_WM_AFTER_TASKBAR_ACTIVATE).
  virtual void OnTaskbarTabThumbnailActivate(UINT state, HWND other, BOOL minimized);
  /// The answer to WM_MOUSEACTIVATE on the tab's thumbnail.
  virtual int OnTaskbarTabThumbnailMouseActivate(HWND topLevel, UINT hitTest, UINT message);

 protected:
  /// The MDI child procedure, which also keeps the client's Window menu, maximized state and activation.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT SendToClient(UINT message) const {
    const HWND client = GetMDIClient();
    return client ? ::SendMessageW(client, message, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0) : 0;
  }

  std::wstring _taskbarTabText;
};
