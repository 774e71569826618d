#pragma once

#include "platform/Api.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/UniqueHandle.h"

namespace wexlorn {
using UniqueAccelerators = UniqueHandle<HACCEL, FreeWith<::DestroyAcceleratorTable>>;
}  // namespace wexlorn

/// A top-level frame window. Its pre-translation turns the keys of its accelerator table into commands.
class WEXLORN_PLATFORM_API CFrameWnd : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(CFrameWnd, CWnd)

  /// Lets the system choose the position and the size.
  static constexpr CRect rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

  /// Creates the frame. A rectangle whose left edge is CW_USEDEFAULT and whose right edge is 0 leaves the size to the
  /// system too.
  BOOL Create(const wchar_t* className, const wchar_t* title, DWORD style = WS_OVERLAPPEDWINDOW,
              const CRect& rect = rectDefault, HWND parent = nullptr, HMENU menu = nullptr, DWORD exStyle = 0);

  /// The frame owns the table it is given, and destroys the one it had. Null leaves it without.
  void SetAcceleratorTable(HACCEL table) { _accelerators.Reset(table); }
  HACCEL GetAcceleratorTable() const { return _accelerators; }

  /// Translates the keys of the accelerator table that reach the frame or one of its descendants.
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  /// Places the frame's client windows. The base has none.
  virtual void RecalcLayout(BOOL /*notify*/ = TRUE) {}

 private:
  wexlorn::UniqueAccelerators _accelerators;
};
