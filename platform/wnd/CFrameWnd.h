#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/UniqueHandle.h"

namespace wexlorn {
using UniqueAccelerators = UniqueHandle<HACCEL, FreeWith<::DestroyAcceleratorTable>>;
}  // namespace wexlorn

/// A top-level frame window. Its pre-translation turns the keys of its accelerator table into commands.
///
/// The popups that it owns, such as floating tool bars, can follow its activation: a popup that answers
/// `FloatSyncActive` to `kFloatStatusMessage` keeps the frame's caption active while the popup is active, and is told
/// to paint its own caption active or inactive whenever the frame or one of those popups gains or loses activation.
class WEXLORN_PLATFORM_API CFrameWnd : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CFrameWnd, CWnd)

  /// Sent by a frame to the popups it owns. The first argument holds `FloatStatus` bits.
  static constexpr UINT kFloatStatusMessage = 0x036D;
  enum FloatStatus : WPARAM {
    FloatShow = 1,
    FloatHide = 2,
    FloatActivate = 4,
    FloatDeactivate = 8,
    FloatSyncActive = 0x40
  };

  /// Lets the system choose the position and the size.
  static constexpr CRect rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

  /// Creates the frame. A rectangle whose left edge is CW_USEDEFAULT and whose right edge is 0 leaves the size to the
  /// system too.
  BOOL Create(const wchar_t* className, const wchar_t* title, DWORD style = WS_OVERLAPPEDWINDOW,
              const CRect& rect = rectDefault, HWND parent = nullptr, HMENU menu = nullptr, DWORD exStyle = 0);

  /// Whether the frame at the root of `window`'s owners, with the popups that follow it, is active: that frame, or one
  /// of those popups, is the active window.
  static bool IsFamilyActive(HWND window);

  /// The frame owns the table it is given, and destroys the one it had. Null leaves it without.
  void SetAcceleratorTable(HACCEL table) { _accelerators.Reset(table); }
  HACCEL GetAcceleratorTable() const { return _accelerators; }

  /// Translates the keys of the accelerator table that reach the frame or one of its descendants.
  BOOL PreTranslateMessage(MSG* message) override;

  /// The window in the frame that a host takes as its active view; null when there is none or it is gone.
  CWnd* GetActiveView() const { return ::IsWindow(_activeView) ? FromHandlePermanent(_activeView) : nullptr; }
  void SetActiveView(CWnd* view) { _activeView = view ? view->GetSafeHwnd() : nullptr; }
  /// The nearest frame among the parents of `window`, or null.
  static CFrameWnd* ParentFrameOf(HWND window);

 protected:
  /// Places the frame's client windows. The base has none.
  virtual void RecalcLayout(BOOL /*notify*/ = TRUE) {}

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  /// Has the frame at the root of this one's owners, and the popups that follow it, show whether `active` (the window
  /// that is active now, or null) is one of them.
  void FollowActivation(HWND active) const;

  wexlorn::UniqueAccelerators _accelerators;
  HWND _activeView = nullptr;
  /// The caption stays active when the system deactivates the frame in favour of one of its synchronised popups.
  bool _captionStaysActive = false;
};
