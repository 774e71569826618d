// The tool bars of the main window: their list, their docking, their contexts, and the sizes of the special bars.
#include <algorithm>
#include <ranges>

#include "platform/wnd/SelectedObject.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

using Bar = l_KYTDlgToolBar;

bool InIconBox(const l_KYTDlgToolBar& toolBar) {
  return toolBar.GetParent() && toolBar.GetParent()->IsAKindOf(Kind::IconBox);
}

/// The dock state of a dock bar id, for the ids of the four sides; 0 for any other.
unsigned long StateOfId(int id) {
  return l_KYTDlgDockContext::DockStateOf(id);
}

}  // namespace

KYTString l_KYTDlgDocument::sLastToolBarContext;

bool l_KYTDlgDocument::IsToolBarsBottomMode() {
  return l_KYTInteractiveApplication::IsToolbarsOnBottom() || IsOneEyedMDIFlagSet();
}

void l_KYTDlgDocument::addToolBar(l_KYTDlgToolBar* toolBar) {
  if (!toolBar || _toolBars.getPosition(toolBar) >= 0) return;
  _toolBars.insertTail(toolBar);
  RequestChange(Change::ToolBarLayout);
}

void l_KYTDlgDocument::removeToolBar(l_KYTDlgToolBar* toolBar) {
  if (_toolBars.getPosition(toolBar) < 0) return;
  _toolBars -= toolBar;
  RequestChange(Change::ToolBarLayout);
}

void l_KYTDlgDocument::DockControlBar(l_KYTDlgToolBar* toolBar, int id, const CRect& rect) {
  GetControlBar(id)->DockControlBar(toolBar, &rect);
}

void l_KYTDlgDocument::DockControlBar(l_KYTDlgToolBar* toolBar, l_KYTDlgDockBar* bar, const CRect& rect) {
  (bar ? bar : GetDockBar(TopBar))->DockControlBar(toolBar, &rect);
}

void l_KYTDlgDocument::ResetIconBoxToolBars() {
  for (l_KYTDlgToolBar* toolBar : _toolBars.Snapshot<l_KYTDlgToolBar>()) {
    if (toolBar->GetDockState() & Bar::kInIconBox) toolBar->CleanSettings();
  }
}

void l_KYTDlgDocument::updateToolBarList() {
  const Hold hold(this);
  // In the bottom mode, the tool bars made for the left side come last.
  if (Bar::IsBottomMode()) {
    std::vector<l_KYTDlgToolBar*> list = _toolBars.Snapshot<l_KYTDlgToolBar>();
    std::ranges::stable_partition(list,
                                  [](const l_KYTDlgToolBar* bar) { return !(bar->GetInitialStyle() & Bar::kOnLeft); });
    _toolBars.empty();
    for (l_KYTDlgToolBar* toolBar : list) _toolBars.insertTail(toolBar);
  }

  // A tool bar torn off an icon box shows while the icon box and all its ancestors do.
  for (l_KYTDlgToolBar* toolBar : _toolBars.Snapshot<l_KYTDlgToolBar>()) {
    if (!InIconBox(*toolBar) || toolBar->GetDockState() == Bar::kInIconBox) continue;
    const l_KYTDialog* ancestor = toolBar->GetParent();
    while (ancestor && ancestor != this && ancestor->IsShown()) ancestor = ancestor->GetParent();
    const unsigned long wanted = ancestor == this ? KYTDlgShow : KYTDlgHide;
    if (toolBar->GetVisibility() != wanted) toolBar->SetVisibility(wanted);
  }

  l_KYTDlgToolBar* changed = nullptr;
  for (l_KYTDlgToolBar* toolBar : _toolBars.Snapshot<l_KYTDlgToolBar>()) {
    l_KYTDlgDockContext* context = toolBar->GetDockContext();
    if (!context || !toolBar->IsShown()) continue;
    const bool special = (toolBar->GetDockState() & Bar::kSpecialBars) != 0;
    const bool iconBoxBar = toolBar->HasStyle(Bar::kInIconBox);
    if (context->GetDockBarId() == 0) {
      if (context->IsFloating() && !iconBoxBar) toolBar->SetDockState(Bar::kFloating);
      context->SetDockBarId(l_KYTDlgDockContext::DockBarIdOf(
          toolBar->GetInitialStyle() & (Bar::kOnTop | Bar::kOnBottom | Bar::kOnLeft | Bar::kOnRight)));
    } else if (!iconBoxBar && !special) {
      // The special bars keep their own states: their ids name no side.
      toolBar->SetDockState(context->IsFloating() ? Bar::kFloating : StateOfId(context->GetDockBarId()));
    }
    if (context->IsChanged()) changed = toolBar;

    const unsigned long state = toolBar->GetDockState();
    if (state == Bar::kFloating) {
      // TODO(toolbars): the floating frame takes the bar at its context's floating position and orientation
      // (FloatControlBar), and shows while the document does and tool bars are not hidden.
      continue;
    }
    if (state == Bar::kInIconBox) {
      // TODO(toolbars): a built bar without floating frame is floated unshown at its default position, and a
      // floating frame that holds it hides.
      continue;
    }
    CWnd* window = toolBar->GetCWnd();
    if (!window || !window->GetSafeHwnd()) continue;
    l_KYTDlgDockBar* bar =
        special ? GetControlBar(l_KYTDlgDockContext::DockBarIdOf(state)) : GetControlBar(context->GetDockBarId());
    CRect rect(context->GetDockedRect().TopLeft(), window->GetWindowRect().Size());
    if (bar->GetSafeHwnd()) {
      const CPoint origin = bar->ClientToScreen(CPoint());
      rect.OffsetRect(origin.x, origin.y);
    }
    bar->DockControlBar(toolBar, &rect);
  }

  if (!CheckUpdateStateFlag(Change::FrameLayout)) PositionFrame();
  if (_mdiFrame) _mdiFrame->MDIIconArrange();
  if (changed && changed->GetDockContext()) {
    changed->GetDockContext()->SaveSettings();
    changed->GetDockContext()->SetChanged(false);
  }
  if (AdvancedToolBarPositioning() && ToolBarViewEnhancement())
    DispatchCallbacks(KYTDlgDocumentProtected::ToolbarConfigurationChanged());
}

l_KYTDlgToolBar* l_KYTDlgDocument::IconBoxToolbarBelongingToAContextToolBar(l_KYTDlgToolBar* toolBar) const {
  if (!toolBar || !InIconBox(*toolBar) || !toolBar->IsShown()) return nullptr;
  const l_KYTDialog* above = toolBar->GetParent()->FindAncestor(Kind::ToolBar);
  for (const auto& named : _contextToolBars) {
    if (named.Get() && named.Get() == above) return toolBar;
  }
  return nullptr;
}

void l_KYTDlgDocument::ChangeToolBarContext(const KYTString& name, KYTBaseUnknown** toolBars, int count) {
  sLastToolBarContext = name;
  if (name == _toolBarContext) return;
  const Hold hold(this);
  const std::vector<l_KYTDlgToolBar*> list = _toolBars.Snapshot<l_KYTDlgToolBar>();
  if (AdvancedToolBarPositioning()) {
    // The leaving context keeps where its tool bars are.
    for (l_KYTDlgToolBar* toolBar : list) {
      if (IconBoxToolbarBelongingToAContextToolBar(toolBar)) toolBar->GetDockContext()->SaveSettings();
    }
    if (!_contextToolBars.empty()) {
      for (auto& named : _contextToolBars) {
        if (l_KYTDlgToolBar* toolBar = named.Get(); toolBar && toolBar->GetDockContext())
          toolBar->GetDockContext()->SaveSettings();
      }
    } else {
      for (l_KYTDlgToolBar* toolBar : list) {
        if (!toolBar->GetDockContext() || (InIconBox(*toolBar) && !toolBar->IsShown())) continue;
        toolBar->GetDockContext()->SaveSettings();
      }
    }
  }
  _contextToolBars.clear();
  _toolBarContext = name;
  if (!AdvancedToolBarPositioning()) return;

  if (count <= 0 || !toolBars) {
    for (l_KYTDlgToolBar* toolBar : list) toolBar->ReInit();
    RequestChange(Change::ToolBarLayout);
    return;
  }
  std::vector<l_KYTDlgToolBar*> ordered;
  for (int index = 0; index < count; ++index) {
    auto* object = dynamic_cast<KYTDlgToolBar*>(toolBars[index]);
    l_KYTDialog* letter = object ? LetterOf(object) : nullptr;
    if (!letter || !letter->IsAKindOf(Kind::ToolBar)) continue;
    auto* toolBar = static_cast<l_KYTDlgToolBar*>(letter);
    if (std::ranges::find(list, toolBar) == list.end() || std::ranges::find(ordered, toolBar) != ordered.end())
      continue;
    toolBar->ReInit();
    _contextToolBars.emplace_back(toolBar);
    ordered.push_back(toolBar);
  }
  for (l_KYTDlgToolBar* toolBar : list) {
    if (std::ranges::find(ordered, toolBar) == ordered.end()) ordered.push_back(toolBar);
  }
  _toolBars.empty();
  for (l_KYTDlgToolBar* toolBar : ordered) _toolBars.insertTail(toolBar);
  for (l_KYTDlgToolBar* toolBar : ordered) {
    if (IconBoxToolbarBelongingToAContextToolBar(toolBar)) toolBar->ReInit();
  }
  RequestChange(Change::ToolBarLayout);
}

void l_KYTDlgDocument::SetActionBarHeight(int height) {
  _actionBarHeight = height;
  RequestChange(Change::ToolBarLayout);
}

void l_KYTDlgDocument::SetVindrelBarHeight(int height) {
  _vindrelBarHeight = height;
  RequestChange(Change::ToolBarLayout);
}

namespace {

/// The width of "l" in the regular interface font, by which the filler tab's title is as wide as the Vindrel bar.
int FillerCharacterWidth() {
  int width = 1;
  if (const HDC dc = GetDC(nullptr)) {
    {
      const SelectedObject font(dc, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
      SIZE size{};
      if (GetTextExtentPoint32W(dc, L"l", 1, &size) && size.cx > 0) width = size.cx;
    }
    ReleaseDC(nullptr, dc);
  }
  return width;
}

/// How many "l" fill a Vindrel bar of `width` less its margins.
int FillerTitleLength(int width, int characterWidth) {
  return (std::max(width - 14, 0) - 1) / characterWidth + 1;
}

}  // namespace

KYTUnicodeString l_KYTDlgDocument::FillerTitle() const {
  const int length =
      _fillerTitleLength > 0 ? _fillerTitleLength : FillerTitleLength(_vindrelBarWidth, FillerCharacterWidth());
  return KYTUnicodeString(std::wstring(static_cast<std::size_t>(length), L'l').c_str());
}

void l_KYTDlgDocument::SetVindrelBarWidth(int width) {
  const int characterWidth = FillerCharacterWidth();
  const int length = FillerTitleLength(width, characterWidth);
  if (length != _fillerTitleLength) {
    _fillerTitleLength = length;
    if (_fillerTab) _fillerTab->SetTitle(FillerTitle());
  }
  _vindrelBarWidth = characterWidth * length + 14;
  RequestChange(Change::ToolBarLayout);
}

void l_KYTDlgDocument::FitSideBars() {
  for (const DockBarIndex index : {TopBar, BottomBar, LeftBar, RightBar}) {
    l_KYTDlgDockBar& bar = *_dockBars[index];
    if (bar.GetDockedCount() == 0 || !bar.GetSafeHwnd()) continue;
    bar.CalcFixedLayout(true, index == TopBar || index == BottomBar);
  }
}
