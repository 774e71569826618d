#include "wexlorn/layout/l_KYTDlgSplitter.h"

#include <algorithm>
#include <array>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgMfcSplitter.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kEmptySide = 200;
/// The least size of a pane that has no layout of its own.
constexpr int kLeastPane = 5;
/// What the window around keeps of the second pane beside the first, with the bar.
constexpr int kBarAndGlimpse = 57;
/// A ratio times a length lands a hair below a whole pixel that it stands for.
constexpr double kRounding = 1e-9;

constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

CSize SizeOf(const l_KYTDialog& child) {
  DRECT rect;
  child.GetRectDimensions(&rect);
  return {rect.dx, rect.dy};
}

/// The least size of a pane, and by how much it may shrink.
struct PaneLimits {
  CSize least{kLeastPane, kLeastPane};
  CSize shrink;
};

PaneLimits LimitsOf(const l_KYTDialog& child) {
  const CSize size = SizeOf(child);
  PaneLimits limits;
  if (l_KYTDlgLayoutManager* layout = child.GetLayoutManager()) {
    int width = size.cx;
    int height = size.cy;
    layout->computeMinSize(width, height);
    limits.least = CSize(width, height);
    limits.shrink = CSize(std::max<int>(0, size.cx - width - l_KYTDlgSplitter::kBar),
                          std::max<int>(0, size.cy - height - l_KYTDlgSplitter::kBar));
  }
  return limits;
}

}  // namespace

l_KYTDlgSplitter::l_KYTDlgSplitter(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style & ~KYTDlgGridLayout, Kind::Splitter) {
  const bool vertical = (style & KYTDlgCtrVertical) != 0;
  SetDefaultOrientation(vertical ? Vertical : Horizontal);
  ReplaceStyle(style | KYTDlgCtrVertical | KYTDlgCtrHorizontal | KYTDlgSplResizeFirstPane,
               style | (vertical ? KYTDlgCtrVertical : KYTDlgCtrHorizontal) | (style & KYTDlgSplResizeFirstPane));
}

l_KYTDlgSplitter::~l_KYTDlgSplitter() = default;

l_KYTDlgMfcSplitter* l_KYTDlgSplitter::Splitter() const {
  return static_cast<l_KYTDlgMfcSplitter*>(GetCWnd());
}

void l_KYTDlgSplitter::Build() {
  const Hold hold(this);
  if (!BeginBuild()) return update(0);
  auto& window = MakeWindow<l_KYTDlgMfcSplitter>(this);
  window.CreateStatic(GetParent()->GetCWnd(), WS_CHILD | WS_VISIBLE, GetID());
  if (GetHwnd()) {
    if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(GetHwnd(), true);
    MakeDropTarget();
  }
  _sash = -1;
  SetRectWidth(0);
  SetRectHeight(0);
  ClearUpdateStateFlag(Change::SashRatio);
  SetUpdateStateFlag(Change::Size | Change::Visibility);
  update(0);
  if (IsBuilt()) RequestChange(Change::SashRatio);
}

void l_KYTDlgSplitter::GetSashPosition(double& ratio) {
  if (!IsBuilt() || _sash == -1) return;
  if (GetChildren().size() > 1 && Length() > 0) _ratio = static_cast<double>(_sash) / Length();
  ratio = _ratio;
}

void l_KYTDlgSplitter::SetSashPosition(double ratio) {
  if (!(ratio > 0 && ratio <= 1)) return;
  _ratio = ratio;
  RequestChange(Change::SashRatio);
}

void l_KYTDlgSplitter::computeMinSize(int& width, int& height) {
  const auto children = GetChildren();
  if (children.empty()) {
    width = IsVertical() ? 0 : kBar;
    height = IsVertical() ? kBar : 0;
    return;
  }
  std::array<CSize, 2> least{};
  for (std::size_t index = 0; index < std::min<std::size_t>(children.size(), 2); ++index) {
    l_KYTDialog& child = *children[index];
    if (child.IsAKindOf(Kind::Splitter)) {
      int childWidth = 0;
      int childHeight = 0;
      static_cast<l_KYTDlgSplitter&>(child).computeMinSize(childWidth, childHeight);
      least[index] = CSize(childWidth, childHeight);
    } else if (l_KYTDlgLayoutManager* layout = child.GetLayoutManager()) {
      int childWidth = child.GetRectWidth();
      int childHeight = child.GetRectHeight();
      layout->computeMinSize(childWidth, childHeight);
      least[index] = CSize(childWidth, childHeight);
    }
  }
  if (IsVertical()) {
    width = std::max(least[0].cx, least[1].cx);
    height = least[0].cy + kBar + least[1].cy;
  } else {
    height = std::max(least[0].cy, least[1].cy);
    width = least[0].cx + kBar + least[1].cx;
  }
}

void l_KYTDlgSplitter::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  if (TakeChange(Change::SwitchChildren)) {
    const auto children = GetChildren();
    if (children.size() >= 2) {
      std::vector<l_KYTDialog*> order(children.begin(), children.end());
      std::swap(order[0], order[1]);
      ReorderChildren(order);
      _sash = Length() - _sash;
      SetUpdateStateFlag(Change::Children);
    }
  }
  if (TakeChange(Change::Children, forced)) PlacePanes();
  if (!IsBuilt()) return;
  if (TakeChange(Change::Size)) SizeSplitter();
  if (TakeChange(Change::SashRatio)) ApplyRatio();
  l_KYTDlgBox::update(forced & ~(Change::SwitchChildren | Change::SashRatio));
}

void l_KYTDlgSplitter::removeChild(l_KYTDialog* child) {
  l_KYTDlgBox::removeChild(child);
  if (Splitter()) Splitter()->ForgetPane(child);
}

// A child's build may run the host's callbacks, which can move or delete that child, so the panes are taken from the
// children that are left once all are built.
void l_KYTDlgSplitter::PlacePanes() {
  ForEachChild(&l_KYTDialog::Build);
  l_KYTDlgMfcSplitter* window = Splitter();
  if (window) {
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) window->DeleteView(row, column);
    const auto children = GetChildren();
    for (int place = 0; place < std::min<int>(static_cast<int>(children.size()), 2); ++place) {
      const CSize size = SizeOf(*children[place]);
      window->CreateView(IsVertical() ? place : 0, IsVertical() ? 0 : place, children[place], SIZE{size.cx, size.cy});
    }
  }
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgSplitter::ResizeWindow() {
  if (!GetCWnd()) return;
  const auto changing = ChangingNativeWindow();
  GetCWnd()->SetWindowPos(nullptr, 0, 0, GetRectWidth(), GetRectHeight(), kResizeOnly);
}

void l_KYTDlgSplitter::SizeSplitter() {
  const auto children = GetChildren();
  const bool unsized = GetRectWidth() == 0 && GetRectHeight() == 0;
  if (children.empty()) {
    if (unsized) {
      SetRectWidth(kEmptySide);
      SetRectHeight(kEmptySide);
    }
    ResizeWindow();
    _sash = -1;
    return;
  }
  if (children.size() == 1) {
    if (unsized) {
      const CSize size = SizeOf(*children.front());
      SetRectWidth(size.cx);
      SetRectHeight(size.cy);
    }
    ResizeWindow();
    _sash = -1;
    ComputeChildren();
    return;
  }
  if (unsized) {
    const CSize first = SizeOf(*children[0]);
    const CSize second = SizeOf(*children[1]);
    if (IsVertical()) {
      _sash = first.cy + kBar / 2;
      SetRectHeight(first.cy + second.cy + kBar);
      SetRectWidth(std::max(first.cx, second.cx));
    } else {
      _sash = first.cx + kBar / 2;
      SetRectWidth(first.cx + second.cx + kBar);
      SetRectHeight(std::max(first.cy, second.cy));
    }
    if (_ratio != kNoRatio) _sash = static_cast<int>(Length() * _ratio + kRounding);
  }
  ComputeChildren();
  ResizeWindow();
}

void l_KYTDlgSplitter::ApplyRatio() {
  if (GetChildren().size() < 2 || _ratio == kNoRatio) return;
  _sash = static_cast<int>(Length() * _ratio + kRounding);
  const int first = _sash - kBar / 2;
  const std::array lengths = {first, Length() - first - kBar / 2};
  for (std::size_t pane = 0; pane < lengths.size(); ++pane) {
    // Resizing a pane may reach the host, which may end the splitter or its panes before the next one.
    const auto children = GetChildren();
    if (IsDestroyed() || children.size() < 2) return;
    if (IsVertical()) {
      children[pane]->SetRectDimensions(1, 1, lengths[pane], GetRectWidth(), false, true);
    } else {
      children[pane]->SetRectDimensions(1, 1, GetRectHeight(), lengths[pane], false, true);
    }
  }
  globalUpdate(0);
  ComputeChildren();
}

void l_KYTDlgSplitter::ComputeChildren() {
  const auto children = GetChildren();
  const std::size_t count = std::min<std::size_t>(children.size(), 2);
  std::array<PaneLimits, 2> limits{};
  std::array<CSize, 2> sizes{};
  for (std::size_t index = 0; index < count; ++index) {
    sizes[index] = SizeOf(*children[index]);
    limits[index] = LimitsOf(*children[index]);
  }

  l_KYTDlgWindow* window = GetWindowFather();
  if (window && window->GetName() != "StandardEditor" && !window->IsMaximized() && count > 0) {
    const CSize shrink(std::min(limits[0].shrink.cx, count > 1 ? limits[1].shrink.cx : limits[0].shrink.cx),
                       std::min(limits[0].shrink.cy, count > 1 ? limits[1].shrink.cy : limits[0].shrink.cy));
    const DRECT outer = window->GetRect();
    if (shrink.cx >= 2 && shrink.cy >= 2 && outer.dx - shrink.cx > 1 && outer.dy - shrink.cy > 1) {
      const CSize least = window->GetMinSize();
      if (IsVertical()) {
        int height = outer.dy - shrink.cy;
        if (count > 1) height = std::max<int>(height, sizes[0].cy + kBarAndGlimpse + limits[1].least.cy);
        window->SetMinSize(std::max<int>(least.cx, outer.dx - shrink.cx), height);
      } else {
        int width = outer.dx - shrink.cx;
        if (count > 1) width = std::max<int>(width, sizes[0].cx + kBarAndGlimpse + limits[1].least.cx);
        window->SetMinSize(width, std::max<int>(least.cy, outer.dy - shrink.cy));
      }
    }
  }

  l_KYTDlgMfcSplitter* splitter = Splitter();
  if (!splitter || count == 0) return;
  const CSize last = sizes[count - 1];
  if (IsVertical()) {
    const int first = std::max<int>(_sash == -1 ? last.cy : _sash - kBar / 2, limits[0].least.cy);
    splitter->SetRowInfo(0, first, limits[0].least.cy);
    splitter->SetRowInfo(1, std::max<int>(GetRectHeight() - first - kBar, limits[1].least.cy), limits[1].least.cy);
  } else {
    const int first = std::max<int>(_sash == -1 ? last.cx : _sash - kBar / 2, limits[0].least.cx);
    splitter->SetColumnInfo(0, first, limits[0].least.cx);
    splitter->SetColumnInfo(1, std::max<int>(GetRectWidth() - first - kBar, limits[1].least.cx), limits[1].least.cx);
  }
  splitter->RecalcLayout();
}
