/*
 * Paints the MDI tabs in the colours of l_KYTDlgRsc instead of those of the MFC visual manager.
 * The base still draws the tab: OnDrawTab picks the fill colour, leaves it in _tabColour and calls
 * the base, and OnFillTab makes its brush from that member rather than from the one passed in.
 * Tabs that show the filler window are skipped altogether.
 */
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"
#include "windows/l_KYTDlgMfcMDITabs.h"

namespace {

/// Whether a tab shows the filler of one-eyed MDI, which is not drawn.
bool IsFillerTab(const CMFCTabCtrl* tabs, int index) {
  const HWND window = tabs ? tabs->GetTabWnd(index) : nullptr;
  const l_KYTDlgMfcDocumentMDI* frame = window ? wexlorn::MDIFrameAround(window) : nullptr;
  return frame && frame->GetFillerWindow() == window;
}

}  // namespace

void l_KYTDlgMfcVisualManager::GetTabFrameColors(const CMFCTabCtrl* tabs, TabFrameColors& colors) {
  CMFCVisualManager::GetTabFrameColors(tabs, colors);
  const COLORREF background = l_KYTDlgRsc::MDITabBackgroundColor;
  colors.dark = colors.black = colors.highlight = colors.face = colors.darkShadow = colors.light = background;
  // The exchange clears the flag at the first call, so the face brush is replaced once at most,
  // while the colours above are set at every call.
  if (std::exchange(_firstColors, false) && colors.faceBrush) colors.faceBrush->Reset(::CreateSolidBrush(background));
}

COLORREF l_KYTDlgMfcVisualManager::GetTabTextColor(const CMFCTabCtrl* /*tabs*/, int /*index*/, bool /*active*/) {
  return l_KYTDlgRsc::MDITabTextColor;
}

void l_KYTDlgMfcVisualManager::OnDrawTab(CDC* dc, CRect tab, int index, bool active, CMFCTabCtrl* tabs) {
  if (IsFillerTab(tabs, index)) return;
  TabEdgeColors& edges = SharedTabEdgeColors();
  // The edge colours are shared beyond this tab, so they are put back as soon as the base has
  // drawn with them.
  const TabEdgeColors kept = edges;
  const COLORREF background = l_KYTDlgRsc::MDITabBackgroundColor;
  edges = {background, background, background};
  _tabColour = active ? l_KYTDlgRsc::MDITabActiveColor : l_KYTDlgRsc::MDITabColor;
  CMFCVisualManager::OnDrawTab(dc, tab, index, active, tabs);
  edges = kept;
  if (!dc) return;
  // Covers single pixels in the row just below the tab, on both sides of each edge: a tab from 10
  // to 60 gets them at x = 9, 10, 59 and 60.
  for (const int x : {tab.left - 1, tab.left, tab.right - 1, tab.right}) {
    dc->FillSolidRect(CRect(x, tab.bottom, x + 1, tab.bottom + 1), background);
  }
}

void l_KYTDlgMfcVisualManager::OnFillTab(CDC* dc, CRect tab, HBRUSH /*brush*/, int index, bool active,
                                         CMFCTabCtrl* tabs) {
  // An inactive tab is filled one row further down; the rectangle is a copy, so the caller's stays
  // as it was.
  if (!active) tab.bottom += 1;
  const wexlorn::UniqueBrush fill(::CreateSolidBrush(_tabColour));
  CMFCVisualManager::OnFillTab(dc, tab, fill, index, active, tabs);
}

void l_KYTDlgMfcVisualManager::OnEraseTabsButton(CDC* dc, CRect rect, TabButton /*button*/, CMFCTabCtrl* /*tabs*/) {
  if (!dc) return;
  const wexlorn::UniqueBrush fill(::CreateSolidBrush(l_KYTDlgRsc::MDITabActiveColor));
  ::FillRect(*dc, &rect, fill);
}

BOOL l_KYTDlgMfcVisualManager::OnEraseTabsFrame(CDC* dc, CRect rect, const CMFCTabCtrl* /*tabs*/) {
  if (!dc) return TRUE;
  const wexlorn::UniqueBrush fill(::CreateSolidBrush(l_KYTDlgRsc::MDITabBackgroundColor));
  ::FillRect(*dc, &rect, fill);
  return TRUE;
}
