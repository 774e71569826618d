#include "platform/wnd/CStatusBar.h"

#include <commctrl.h>

#include <vector>

namespace {

/// The bar is placed by its owner, and draws no line of its own above itself.
constexpr DWORD kPlacedByOwner = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;

}  // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  static const bool registered = [] {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  _barStyle = style & kBarStyles;
  const DWORD windowStyle = (style & ~kBarStyles) | kPlacedByOwner;
  return registered && CWnd::Create(STATUSCLASSNAMEW, nullptr, windowStyle, CRect(), parent, id);
}

void CStatusBar::SetIndicators(int count) {
  _paneCount = count > 0 ? count : 1;
  UpdateAllPanes();
}

void CStatusBar::UpdateAllPanes() {
  if (!GetSafeHwnd()) return;
  const int width = GetClientRect().Width();
  std::vector<int> edges(static_cast<std::size_t>(_paneCount));
  for (int pane = 0; pane < _paneCount; ++pane) edges[static_cast<std::size_t>(pane)] = width * (pane + 1) / _paneCount;
  edges.back() = -1;
  SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::SetMinHeight(int height) {
  _minHeight = height;
  if (GetSafeHwnd()) SendMessage(SB_SETMINHEIGHT, static_cast<WPARAM>(height));
}
