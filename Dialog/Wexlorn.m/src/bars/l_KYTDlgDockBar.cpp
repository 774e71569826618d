#include "wexlorn/bars/l_KYTDlgDockBar.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"

namespace {

/// Child, visible and clip-siblings.
constexpr DWORD kWindowStyle = 0x54000000;
constexpr DWORD kRaisedBorder = 0x80;
constexpr DWORD kTopBorder = 0x200;
constexpr DWORD kBottomBorder = 0x800;
constexpr DWORD kSideBorders = 0xA00;

struct Naming {
  const wchar_t* name;
  DWORD borders;
};

Naming NamingOf(int id) {
  using Bar = l_KYTDlgDockBar;
  switch (id) {
    case Bar::Top: return {L"DockBarTop", kTopBorder};
    case Bar::Left: return {L"DockBarLeft", kSideBorders};
    case Bar::Right: return {L"DockBarRight", kSideBorders};
    case Bar::Bottom: return {L"DockBarBottom", kBottomBorder};
    case Bar::TaskBar: return {L"DockBarTaskBar", kBottomBorder};
    case Bar::Vindrel: return {L"DockBarVindrel", kBottomBorder};
    case Bar::Action: return {L"DockBarAction", kBottomBorder};
    default: return {L"DockBarFloat", 0};
  }
}

}  // namespace

l_KYTDlgList l_KYTDlgDockBar::sDockBarList;

l_KYTDlgDockBar::l_KYTDlgDockBar(int floating) : _floating(floating) {
  sDockBarList.insertTail(this);
}

l_KYTDlgDockBar::~l_KYTDlgDockBar() {
  sDockBarList -= this;
}

BOOL l_KYTDlgDockBar::Create(CWnd* parent, DWORD style, int id) {
  const Naming naming = NamingOf(id);
  _id = id;
  _style = style | kWindowStyle | kRaisedBorder | naming.borders;
  if (GetSafeHwnd()) return TRUE;
  const HBRUSH face = l_KYTInteractiveApplication::LookY2 ? nullptr : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  const wchar_t* className = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW), face);
  const DWORD windowStyle = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? kWindowStyle : _style;
  return CreateEx(0, className, naming.name, windowStyle, CRect(), parent, static_cast<UINT>(id));
}

BOOL l_KYTDlgDockBar::PreCreateWindow(CREATESTRUCTW& creation) {
  return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgDockBar", nullptr);
}

CSize l_KYTDlgDockBar::CalcFixedLayout(bool stretch, bool horizontal) const {
  if (!stretch) return {};
  return horizontal ? CSize(kStretched, 0) : CSize(0, kStretched);
}
