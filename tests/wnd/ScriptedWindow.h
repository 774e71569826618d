#pragma once

#include <functional>
#include <vector>

#include "platform/Win32.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/CWnd.h"

/// A window that logs its messages and lets a test step in before they are handled.
class ScriptedWindow : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(ScriptedWindow, CWnd)
  using CWnd::Default;

  static constexpr CRect kPopupRect{100, 100, 400, 300};
  static constexpr CRect kChildRect{10, 10, 110, 50};

  BOOL OpenPopup(const wchar_t* className = nullptr) {
    return CreateEx(0, className, L"Popup", WS_POPUP | WS_VISIBLE, kPopupRect, nullptr);
  }

  BOOL PreTranslateMessage(MSG* message) override { return onPreTranslate && onPreTranslate(*message); }

  std::vector<UINT> messages;
  std::function<void(UINT)> onMessage;
  std::function<bool(const MSG&)> onPreTranslate;
  int windowsEnded = 0;

 protected:
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    messages.push_back(message);
    const Watch alive(this);
    if (const auto script = onMessage) script(message);
    return alive && CWnd::OnWndMsg(message, wParam, lParam, result);
  }

  void PostNcDestroy() override { ++windowsEnded; }
};
