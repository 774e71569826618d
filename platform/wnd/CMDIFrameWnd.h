#pragma once

#include "platform/Api.h"
#include "platform/wnd/CFrameWnd.h"

/// A frame whose client area is the system's MDI client window, which holds the MDI children.
class WEXLORN_PLATFORM_API CMDIFrameWnd : public CFrameWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CMDIFrameWnd, CFrameWnd)

  /// The MDI client window, from the frame's creation on.
  HWND GetMDIClient() const { return _client; }
  /// The active child, or null. `maximized` tells whether it fills the client.
  HWND MDIGetActive(BOOL* maximized = nullptr) const;
  void MDIActivate(HWND child) const { SendToClient(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child)); }
  void MDIMaximize(HWND child) const { SendToClient(WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child)); }
  void MDIRestore(HWND child) const { SendToClient(WM_MDIRESTORE, reinterpret_cast<WPARAM>(child)); }
  void MDINext() const { SendToClient(WM_MDINEXT, 0, FALSE); }
  void MDIPrev() const { SendToClient(WM_MDINEXT, 0, TRUE); }
  void MDICascade(int how = 0) const { SendToClient(WM_MDICASCADE, static_cast<WPARAM>(how)); }
  void MDITile(int how = MDITILE_VERTICAL) const { SendToClient(WM_MDITILE, static_cast<WPARAM>(how)); }
  void MDIIconArrange() const { SendToClient(WM_MDIICONARRANGE); }

  /// The system's keys of the MDI children first (Ctrl+F4, Ctrl+F6), then the frame's accelerators.
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  /// Makes the MDI client once the frame exists. False fails the frame's creation.
  virtual BOOL OnCreateClient(CREATESTRUCTW* creation);
  /// Creates the MDI client window, whose Window menu is `windowMenu` (which may be null).
  BOOL CreateClient(CREATESTRUCTW* creation, HMENU windowMenu);

  /// The frame asks for a sunken edge, which its MDI client takes over.
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  int OnCreate(CREATESTRUCTW* creation) override;
  /// The frame procedure of MDI, which also tells the client of sizes and menu commands.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT SendToClient(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return _client ? ::SendMessageW(_client, message, wParam, lParam) : 0;
  }

  HWND _client = nullptr;
};
