/*
 * Builds a titled or bare frame, lays its children out through the layout manager and sizes its
 * window around the result. The update computes the insets first, then works off children,
 * position, size, layout and title in that order, because building children can raise the later
 * ones. The first layout happens in the size step, and a layout request before it has no effect.
 * After a size change the father is told through ChildMoved, which lets a scrolling container
 * adjust its bars. A frame without border in such a container is a special case: its window stays
 * put and its children are placed anew instead.
 */
#include "wexlorn/layout/l_KYTDlgFrame.h"

#include <algorithm>

#include "core/Scaling.h"
#include "layout/ContainerTools.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgMfcFrame.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

/// Replays recorded before frames announced their creation expect no such notification.
constexpr int kCreateNotificationRecordLevel = 28;
/// What an empty frame measures, in 96-DPI units.
constexpr int kEmptySide = 200;
/// The largest frame without border inside a scrolling container, in 96-DPI units.
constexpr CSize kCappedSize(1280, 1024);

constexpr std::uint64_t kInsetChanges =
    l_KYTDialog::Change::Size | l_KYTDialog::Change::Children | l_KYTDialog::Change::Layout;

/// On the newer image path lengths grow with the display; on the older one they are pixels.
int Scaled(int units) {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? ToPixels(units) : units;
}

// Reduces the style to consistent looks: no margin implies no border, and no border implies no
// title. The uncapped bit passes through unchanged.
KYTULONG64 LookOf(KYTULONG64 style) {
  KYTULONG64 look = 0;
  if (style & KYTDlgFraNoMargin) {
    look = KYTDlgFraNoTitle | KYTDlgFraNoFrame | KYTDlgFraNoMargin;
  } else if (style & KYTDlgFraNoFrame) {
    look = KYTDlgFraNoTitle | KYTDlgFraNoFrame;
  } else if (style & KYTDlgFraNoTitle) {
    look = KYTDlgFraNoTitle;
  }
  return look | (style & l_KYTDlgFrame::kUncappedStyle);
}

CSize LaidOutSize(const l_KYTDlgLayoutManager& layout) {
  int width = 0;
  int height = 0;
  layout.getSize(width, height);
  return {width, height};
}

}  // namespace

l_KYTDlgFrame::l_KYTDlgFrame(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::Frame) {
  ReplaceStyle(kLookStyles | kUncappedStyle, LookOf(style));
}

l_KYTDlgFrame::~l_KYTDlgFrame() = default;

l_KYTDlgMfcFrame* l_KYTDlgFrame::Frame() const {
  return static_cast<l_KYTDlgMfcFrame*>(GetCWnd());
}

bool l_KYTDlgFrame::IsFramelessInContainer() const {
  return HasStyle(KYTDlgFraNoFrame) && GetParent() && GetParent()->IsAKindOf(Kind::Container);
}

void l_KYTDlgFrame::Build() {
  const Hold hold(this);
  if (BeginBuild()) {
    auto& frame = MakeWindow<l_KYTDlgMfcFrame>(this, GetStyle());
    frame.Create(GetTitle(), GetParent()->GetCWnd(), GetID());
    if (GetHwnd()) MakeDropTarget();
    if (GetParent()->IsAKindOf(Kind::DrawingArea)) {
      // In a drawing area the frame keeps the size it was given; elsewhere the size is zeroed so
      // that the first layout determines it.
      SetUpdateStateFlag(Change::Position);
    } else {
      SetRectWidth(0);
      SetRectHeight(0);
    }
    // The title already went into Create, so the pending change has nothing left to do.
    ClearUpdateStateFlag(Change::Title);
    SetUpdateStateFlag(Change::Children | Change::Size | Change::Visibility);
    // Remembered so that children added later bring on a layout of their own.
    _noChildrenAtBuild = GetChildren().empty();
    if (!(IsReplay() && GetIADRecordLevel() < kCreateNotificationRecordLevel)) Advise<KYTDlgCreateNotification>();
    if (!IsBuilt()) return;
  }
  update(0);
}

void l_KYTDlgFrame::DeleteCWnd() {
  if (Frame()) Frame()->Invalidate();
  l_KYTDlgBox::DeleteCWnd();
}

// For a frame without border in a container, the scrolled origin held in its own rectangle is
// added to the child's position. The answer tells whether any part of the child can show: in a
// container 300 wide, a child at 310 is outside at origin 0, and inside at 160 once the origin is
// -150.
bool l_KYTDlgFrame::TranslateCoordinates(const DRECT& rect, DPOS& position) const {
  if (!IsFramelessInContainer()) return l_KYTDlgBox::TranslateCoordinates(rect, position);
  position = {GetRectX() + rect.x, GetRectY() + rect.y};
  // A container as large as its content stores -1, and answers the content's size.
  DRECT container;
  GetParent()->GetRectDimensions(&container);
  const bool outsideX = position.x > container.dx || position.x + rect.dx < 0;
  const bool outsideY = position.y > container.dy || position.y + rect.dy < 0;
  return !outsideX && !outsideY;
}

void l_KYTDlgFrame::SetKeyboardFocusOn() {
  const auto children = GetChildren();
  // A single foreign host takes the focus itself, provided it has a window; otherwise the frame's
  // window gets it.
  if (children.size() == 1 && children.front()->IsAKindOf(Kind::ForeignHost) && children.front()->GetHwnd()) {
    ::SetFocus(children.front()->GetHwnd());
  } else if (GetHwnd()) {
    ::SetFocus(GetHwnd());
  }
}

void l_KYTDlgFrame::DispatchListBoxEvent(unsigned code, HWND list) {
  ForEachChild([code, list](l_KYTDialog& child) {
    if (child.IsAKindOf(Kind::SelectorList) && child.GetHwnd() == list)
      child.DispatchEvent(static_cast<int>(code), list);
  });
}

int l_KYTDlgFrame::TitleHeight() const {
  const KYTUnicodeString title = const_cast<l_KYTDlgFrame*>(this)->GetTitle();
  // An empty title is measured as one letter, so a titled frame keeps its title line when the text
  // is empty. The width, in contrast, counts as 0 then.
  return SizeOfText(title.GetLengthInChar() ? title : KYTUnicodeString("M")).cy;
}

int l_KYTDlgFrame::TitleWidth() const {
  const KYTUnicodeString& title = const_cast<l_KYTDlgFrame*>(this)->GetTitle();
  return title.GetLengthInChar() ? SizeOfText(title).cx : 0;
}

void l_KYTDlgFrame::ComputeInsets() {
  // Tested before the border style, because a frame without margin carries both bits. The x inset
  // also serves as the far inset on both axes, while y makes room for the title. In the older
  // layout a title 13 high gives insets of 2 and 17.
  if (HasStyle(KYTDlgFraNoMargin)) {
    _insets = {};
  } else if (HasStyle(KYTDlgFraNoFrame)) {
    const l_KYTDlgWindow* window = GetWindowFather();
    const bool inMDIChild = window && window->IsAKindOf(Kind::Dialog) && window->HasStyle(KYTDlgWndChildMDI);
    _insets = inMDIChild ? CSize() : CSize(1, 1);
  } else if (IsNewFrameLayout()) {
    const int side = ToPixels(4) + 2;
    _insets = CSize(side, IsTitled() ? ToPixels(4) + TitleHeight() : side);
  } else {
    _insets = CSize(2, IsTitled() ? TitleHeight() + 4 : 2);
  }
}

void l_KYTDlgFrame::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  if (CheckUpdateStateFlag(Change::Layout | Change::Visibility)) ModifyPowerInput();
  // Has to run before the changes are taken below, since it depends on the same flags, and the
  // size step needs the result.
  if (CheckUpdateStateFlag(kInsetChanges) || (forced & kInsetChanges)) ComputeInsets();

  if (TakeChange(Change::Children, forced)) BuildChildren();
  // Building children may end the frame through a callback.
  if (!IsBuilt()) return;
  if (TakeChange(Change::Position)) ApplyFramePosition();
  if (TakeChange(Change::Size)) LayOutAndSize();
  if (TakeChange(Change::Layout)) ApplyLayoutRequest();
  if (TakeChange(Change::Title)) ApplyFrameTitle();
  l_KYTDlgBox::update(forced);
}

void l_KYTDlgFrame::BuildChildren() {
  ForEachChild([](l_KYTDialog& child) {
    // Tab pages are left out of this round.
    if (!child.IsAKindOf(Kind::TabPage)) child.Build();
  });
  const l_KYTDialog* father = GetParent();
  const bool autoResizing = father && father->IsAKindOf(Kind::Dialog) && father->HasStyle(KYTDlgWndAutoResize);
  if ((_noChildrenAtBuild && !GetChildren().empty()) || autoResizing) {
    _noChildrenAtBuild = false;
    SetUpdateStateFlag(Change::Layout);
    // A layout request does nothing before the first layout, which the size step makes, so that
    // step is requested too.
    if (!GetLayoutManager()->isFirstLayoutDone()) SetUpdateStateFlag(Change::Size);
  }
}

// Inside a scrolling container the position is the container's origin, which the container keeps up to date.
void l_KYTDlgFrame::ApplyFramePosition() {
  CWnd* window = GetCWnd();
  l_KYTDialog* father = GetParent();
  if (!window || !father) return;
  // Its window stays at the container's corner, and its children move in it.
  if (IsFramelessInContainer()) {
    ForEachChild([](l_KYTDialog& child) { child.globalUpdate(Change::Position); });
    return;
  }
  DPOS position = _appliedPosition;
  // A false answer means that the place is out of sight, and the window is hidden without
  // recording a new position.
  if (!father->TranslateCoordinates(GetRect(), position)) {
    window->ShowWindow(SW_HIDE);
    return;
  }
  if (position != _appliedPosition) {
    _appliedPosition = position;
    const auto changing = ChangingNativeWindow();
    window->SetWindowPos(nullptr, position.x, position.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  // Brings back a window that an earlier pass hid. The window's own style bit is read, as an
  // ancestor may be hidden for other reasons.
  if (IsShown() && !(window->GetStyle() & WS_VISIBLE)) window->ShowWindow(SW_SHOW);
}

CSize l_KYTDlgFrame::SizeAroundContent(CSize laidOut) const {
  // The older layout adds the x inset on both axes, since the laid-out size already contains the
  // near ones. With insets of 2 and 17, a title 200 wide on the older image path and a layout of
  // 150 x 80, the width is raised to 220 and the frame becomes 222 x 82.
  if (!IsNewFrameLayout()) {
    if (IsTitled() && !IsBorderless()) {
      // The painting keeps a margin, a gap and a border corner on each side of the title; a frame only
      // 4 x ceil(3r) wider than its title would cut it.
      const int aroundTitle = 2 * ToPixels(2) + 4 * ToPixels(3) + 4 - _insets.cx;
      const int minimum = TitleWidth() + (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? aroundTitle : 20);
      laidOut.cx = std::max<int>(laidOut.cx, minimum);
    }
    return laidOut + CSize(_insets.cx, _insets.cx);
  }
  // The newer layout takes the near insets off first and then adds its own borders around the bare
  // content.
  const CSize content = laidOut - _insets;
  const int eight = ToPixels(8);
  if (IsBorderless()) return _insets + laidOut;
  if (!IsTitled()) return CSize(eight + 4, eight + 4) + content;
  return {std::max<int>(eight + content.cx, ToPixels(25) + TitleWidth()) + 4, eight + TitleHeight() + 2 + content.cy};
}

void l_KYTDlgFrame::LayOutAndSize() {
  l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  if (!GetChildren().empty()) {
    if (layout.isFirstLayoutDone()) {
      // The laid-out size starts at the insets, so that only the far ones, which are all the x inset, lie beyond it.
      const CSize laidOut = LaidOutSize(layout);
      // What the rectangle offers beyond the laid-out size. A rectangle 222 wide with an inset of
      // 2 and a layout of 150 leaves 70, so a relative layout is stretched to 220. Other layouts
      // keep their size.
      const CSize difference = CSize(GetRectWidth(), GetRectHeight()) - CSize(_insets.cx, _insets.cx) - laidOut;
      if (difference != CSize() && layout.isRelative()) {
        layout.updateSize(laidOut.cx + difference.cx, laidOut.cy + difference.cy, false);
      }
    } else {
      layout.initX(_insets.cx);
      layout.initY(_insets.cy);
      layout.Layout();
      // A frame that the host detached has no father until it is placed again.
      if (GetParent() && GetParent()->IsAKindOf(Kind::DrawingArea)) {
        // The drawing area's size is fixed, so the layout is fitted to it rather than the other
        // way round.
        layout.updateSize(GetRectWidth() - _insets.cx, GetRectHeight() - _insets.cy, false);
      }
      const CSize size = SizeAroundContent(LaidOutSize(layout));
      SetRectWidth(size.cx);
      SetRectHeight(size.cy);
    }
  }
  // Reached by a frame without children that was given no size.
  if (GetRectWidth() == 0 && GetRectHeight() == 0) {
    SetRectWidth(Scaled(kEmptySide));
    SetRectHeight(Scaled(kEmptySide));
  }
  if (IsFramelessInContainer() && !HasStyle(kUncappedStyle)) {
    // Capped after the layout, so the children keep their places and only the frame's own extent
    // is limited.
    SetRectWidth(std::min(GetRectWidth(), Scaled(kCappedSize.cx)));
    SetRectHeight(std::min(GetRectHeight(), Scaled(kCappedSize.cy)));
  }
  if (CWnd* window = GetCWnd()) {
    const auto changing = ChangingNativeWindow();
    window->SetWindowPos(nullptr, 0, 0, GetRectWidth(), GetRectHeight(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  // The window did not move, so the children have to be asked to place themselves again.
  if (IsFramelessInContainer()) ForEachChild([](l_KYTDialog& child) { child.globalUpdate(Change::Position); });
  if (GetParent()) GetParent()->ChildMoved();
}

void l_KYTDlgFrame::ApplyLayoutRequest() {
  l_KYTDlgLayoutManager& layout = *GetLayoutManager();
  if (!layout.isFirstLayoutDone()) return;
  CSize size = LaidOutSize(layout);
  // Laid out again at its present size first; the requested size is read afterwards.
  layout.updateSize(size.cx, size.cy, true);
  const l_KYTDialog* father = GetParent();
  // A frame that the host detached lays out on its own.
  const bool autoResizing = father && father->IsAKindOf(Kind::Dialog) && father->HasStyle(KYTDlgWndAutoResize);
  if ((father && father->IsAKindOf(Kind::Container)) || autoResizing) {
    int width = 0;
    int height = 0;
    // In a container or a dialog that resizes itself, the frame takes the size its children ask
    // for. Elsewhere it keeps the laid-out one.
    layout.getRequestedSize(width, height);
    size = CSize(width, height);
  }
  SetRectWidth(size.cx - 1 + _insets.cx);
  SetRectHeight(size.cy - 1 + _insets.cx);
  // A side below 1 leaves the native window as it was, but the father is told all the same.
  if (GetRectWidth() >= 1 && GetRectHeight() >= 1 && GetCWnd()) {
    const auto changing = ChangingNativeWindow();
    GetCWnd()->SetWindowPos(nullptr, 0, 0, GetRectWidth(), GetRectHeight(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    ClearWindow(GetCWnd(), true);
  }
  if (GetParent()) GetParent()->ChildMoved();
}

void l_KYTDlgFrame::ApplyFrameTitle() {
  if (!IsTitled() || !GetCWnd()) return;
  GetCWnd()->SetWindowText(GetTitle().c_str());
  ClearWindow(GetCWnd(), true);
}
