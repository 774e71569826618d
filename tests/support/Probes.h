#pragma once

// The least widgets that have real native windows, for the tests of what all widgets share.

#include <functional>
#include <vector>

#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

namespace wexlorn::test {

class ProbeNativeWindow : public l_KYTDlgMfcCommonClass<CWnd> {
 public:
  WEXLORN_RUNTIME_CLASS(ProbeNativeWindow, CWnd)
  using l_KYTDlgMfcCommonClass::l_KYTDlgMfcCommonClass;

  /// Every message that the window has had.
  std::vector<UINT> messages;
  /// Hears each message before the window handles it.
  std::function<void(UINT)> onMessage;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back(message);
    if (onMessage) onMessage(message);
    return l_KYTDlgMfcCommonClass::WindowProc(message, wParam, lParam);
  }

  void OnLButtonUp(UINT, CPoint) override {
    if (!(GetStyle() & WS_CHILD)) return;
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
};

inline ProbeNativeWindow& NativeWindowOf(const KYTDialog& probe) {
  return *static_cast<ProbeNativeWindow*>(probe.GetLetterObject()->GetCWnd());
}

/// A top-level window under the application, hidden at first, that leaves its children where they are put.
class ProbeWindow : public KYTDlgWindow {
 public:
  ProbeWindow(KYTInteractiveApplication& application, const KYTString& name, Kind kind = Kind::Window)
      : KYTDlgWindow(nullptr, &application, name, 0) {
    if (!KYTDlgBouchon) _letter = new WindowLetter(application.GetLetterObject(), name, this, kind);
  }

  /// Hears each temporary text that a child would show in the status bar.
  std::function<void(const KYTUnicodeString&)> onStatusText;

 private:
  struct WindowLetter : l_KYTDlgWindow {
    WindowLetter(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object, Kind kind)
        : l_KYTDlgWindow(application, name, object, KYTDlgHide, kind) {}

    void BuildWindow() override {
      if (GetKeepQuiet()) return;
      auto& window = MakeWindow<ProbeNativeWindow>(this);
      window.CreateEx(0, window.GetWindowClassName(0), L"", WS_OVERLAPPEDWINDOW, CRect(100, 100, 500, 400), nullptr);
      SetBuilt(true);
      update(0);
    }

    bool OnEvent(int id, int code, HWND window) override {
      l_KYTDialog* owner = GetObjectFromId(id);
      return owner && owner->DispatchEvent(code, window);
    }

    void SetStatusBarTemporaryText(const KYTUnicodeString& text) override {
      if (auto* probe = static_cast<ProbeWindow*>(GetAPIObject()); probe && probe->onStatusText)
        probe->onStatusText(text);
    }
  };
};

/// A child of any kind but a window, 80 by 30 pixels. A click sends the activate notification of push buttons.
class ProbeWidget : public KYTDialog {
 public:
  ProbeWidget(KYTDialog* father, const KYTString& name, Kind kind = Kind::Control, KYTULONG64 style = 0)
      : KYTDialog(father, name, style) {
    MakeLetter<WidgetLetter>(father, name, style, kind);
  }

  auto* GetActivateNotification() const { return Notification<KYTDlgPushBActivateNotification>(); }

 private:
  struct WidgetLetter : l_KYTDialog {
    WidgetLetter(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind)
        : l_KYTDialog(father, name, object, style, kind) {
      SetRectDimensions(DRECT{0, 0, 80, 30}, false, true);
    }

    void Build() override {
      if (!BeginBuild()) return;
      auto& window = MakeWindow<ProbeNativeWindow>(this);
      window.Create(window.GetWindowClassName(CS_DBLCLKS), L"", WS_CHILD, CRect(), GetParent()->GetCWnd(), GetID());
      MakeDropTarget();
      update(0);
      Advise<KYTDlgCreateNotification>();
    }

    bool DispatchEvent(int, HWND) override {
      Advise<KYTDlgPushBActivateNotification>();
      return true;
    }
  };
};

}  // namespace wexlorn::test
