/*
 * Paints tab strips through one process-wide object whose virtual methods a derived class may
 * override. OnDrawTab is the main path: it collects the frame colours by way of the
 * GetTabFrameColors hook, has OnFillTab paint the background, then adds the edges, the close cross
 * and the label. The edge colours sit in one shared struct that can be written to, so what a hook
 * puts there shows in whatever is drawn next.
 */
#include "platform/wnd/CMFCVisualManager.h"

#include "platform/wnd/CMFCTabCtrl.h"
#include "platform/wnd/SelectedObject.h"

namespace {

std::unique_ptr<CMFCVisualManager>& Current() {
  static std::unique_ptr<CMFCVisualManager> manager;
  return manager;
}

// A smaller side under 6 pixels gives an arm below 2, and no cross is drawn.
void DrawCross(HDC dc, const CRect& rect, COLORREF colour) {
  const int side = std::min(rect.Width(), rect.Height()) / 3;
  if (side < 2) return;
  const CPoint centre = rect.CenterPoint();
  const wexlorn::UniquePen pen(::CreatePen(PS_SOLID, 1, colour));
  const wexlorn::SelectedObject selected(dc, pen);
  // Two passes, one pixel apart, thicken the strokes. LineTo leaves out its end point, hence the
  // -1 on the second diagonal: with centre 7 and arm 5, both cover columns 2 to 11, then 3 to 12.
  for (int shift = 0; shift < 2; ++shift) {
    ::MoveToEx(dc, centre.x - side + shift, centre.y - side, nullptr);
    ::LineTo(dc, centre.x + side + shift, centre.y + side);
    ::MoveToEx(dc, centre.x + side - 1 + shift, centre.y - side, nullptr);
    ::LineTo(dc, centre.x - side - 1 + shift, centre.y + side);
  }
}

}  // namespace

CMFCVisualManager::~CMFCVisualManager() = default;

CMFCVisualManager* CMFCVisualManager::GetInstance() {
  auto& manager = Current();
  // This also runs after SetDefaultManager was given null, which brings the plain manager back.
  if (!manager) manager = std::make_unique<CMFCVisualManager>();
  return manager.get();
}

void CMFCVisualManager::SetDefaultManager(std::unique_ptr<CMFCVisualManager> manager) {
  // The former manager is destroyed here, so don't keep a pointer from GetInstance, or a face
  // brush pointer, across this call.
  Current() = std::move(manager);
}

CMFCVisualManager::TabEdgeColors& CMFCVisualManager::SharedTabEdgeColors() {
  // System colours are read once, at the first call; afterwards the values change only by writing
  // through the reference.
  static TabEdgeColors colours{::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_3DDKSHADOW),
                               ::GetSysColor(COLOR_3DHILIGHT)};
  return colours;
}

CMFCVisualManager::TabFrameColors CMFCVisualManager::FrameColorsOf(const CMFCTabCtrl* tabs) {
  TabFrameColors colours{::GetSysColor(COLOR_BTNSHADOW),
                         ::GetSysColor(COLOR_3DDKSHADOW),
                         ::GetSysColor(COLOR_3DHILIGHT),
                         ::GetSysColor(COLOR_BTNFACE),
                         ::GetSysColor(COLOR_3DDKSHADOW),
                         ::GetSysColor(COLOR_3DLIGHT),
                         &_faceBrush};
  GetTabFrameColors(tabs, colours);
  return colours;
}

void CMFCVisualManager::GetTabFrameColors(const CMFCTabCtrl* /*tabs*/, TabFrameColors& colors) {
  // The brush is made only while the holder is empty, from the face colour passed in at that
  // moment.
  if (!*colors.faceBrush) colors.faceBrush->Reset(::CreateSolidBrush(colors.face));
}

BOOL CMFCVisualManager::OnEraseTabsFrame(CDC* /*dc*/, CRect /*rect*/, const CMFCTabCtrl* /*tabs*/) {
  return FALSE;
}

COLORREF CMFCVisualManager::GetTabTextColor(const CMFCTabCtrl* /*tabs*/, int /*index*/, bool /*active*/) {
  return ::GetSysColor(COLOR_BTNTEXT);
}

void CMFCVisualManager::OnFillTab(CDC* dc, CRect tab, HBRUSH brush, int /*index*/, bool /*active*/,
                                  CMFCTabCtrl* /*tabs*/) {
  if (dc && brush) ::FillRect(*dc, &tab, brush);
}

void CMFCVisualManager::OnEraseTabsButton(CDC* dc, CRect rect, TabButton /*button*/, CMFCTabCtrl* tabs) {
  if (!dc) return;
  const TabFrameColors colours = FrameColorsOf(tabs);
  ::FillRect(*dc, &rect, *colours.faceBrush);
}

void CMFCVisualManager::OnDrawTabsButtonBorder(CDC* dc, CRect& rect, TabButton /*button*/, bool hot,
                                               CMFCTabCtrl* /*tabs*/) {
  if (!dc || !hot) return;
  const TabEdgeColors& edges = SharedTabEdgeColors();
  dc->Draw3dRect(rect, edges.light, edges.shadow);
}

void CMFCVisualManager::OnDrawTab(CDC* dc, CRect tab, int index, bool active, CMFCTabCtrl* tabs) {
  if (!dc || !tabs) return;
  const TabFrameColors frame = FrameColorsOf(tabs);
  // The brush ends with this call, so an OnFillTab override must not keep it.
  const wexlorn::UniqueBrush fill(::CreateSolidBrush(active ? ::GetSysColor(COLOR_WINDOW) : frame.face));
  OnFillTab(dc, tab, fill, index, active, tabs);

  const TabEdgeColors& edges = SharedTabEdgeColors();
  dc->FillSolidRect(CRect(tab.left, tab.top, tab.right, tab.top + 1), edges.light);
  dc->FillSolidRect(CRect(tab.left, tab.top, tab.left + 1, tab.bottom), edges.light);
  dc->FillSolidRect(CRect(tab.right - 1, tab.top, tab.right, tab.bottom), edges.shadow);
  // This column lies just outside the tab: for a tab from 10 to 60, the shadow takes column 59 and
  // the dark shadow column 60.
  dc->FillSolidRect(CRect(tab.right, tab.top + 1, tab.right + 1, tab.bottom), edges.darkShadow);

  CRect text = tab;
  text.DeflateRect(tabs->GetTabsHeight() / 2, 0);
  if (const CRect close = tabs->GetCloseButtonRect(); active && !close.IsRectEmpty()) {
    // The button's left edge replaces the inset on this side, so the label can't run under the
    // cross.
    text.right = close.left;
    DrawCross(*dc, close, GetTabTextColor(tabs, index, active));
  }
  ::SetBkMode(*dc, TRANSPARENT);
  ::SetTextColor(*dc, GetTabTextColor(tabs, index, active));
  const std::wstring label = tabs->GetTabLabel(index);
  ::DrawTextW(*dc, label.c_str(), static_cast<int>(label.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
}
