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
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"
#include "windows/l_KYTDlgMfcDocument.h"

using namespace wexlorn;

namespace {

using Bar = l_KYTDlgToolBar;

bool InIconBox(const l_KYTDlgToolBar& toolBar) {
  return toolBar.GetParent() && toolBar.GetParent()->IsAKindOf(Kind::IconBox);
}

/// Whether an icon box's palette shows out of its icon box: open, or on its way to be torn off.
bool PaletteIsOut(const l_KYTDlgToolBar& toolBar) {
  const l_KYTDialog* father = toolBar.GetParent();
  const bool open =
      father && father->IsAKindOf(Kind::IconBox) && static_cast<const l_KYTDlgIconBox*>(father)->IsPaletteOpen();
  // A palette being torn off counts as out even if its icon box no longer reports it open.
  return open || (toolBar.GetDockContext() && toolBar.GetDockContext()->IsTornOff());
}

/// The floating frame that holds the tool bar, or null.
l_KYTDlgFloatingFrame* FloatingFrameOf(const l_KYTDlgToolBar& toolBar) {
  // Null also stands for a frame without a window, so callers treat such a bar as not floating
  // yet.
  const l_KYTDlgDockBar* bar = toolBar.GetDockBar();
  if (!bar || !bar->IsFloating()) return nullptr;
  auto* frame = dynamic_cast<l_KYTDlgFloatingFrame*>(bar->GetFloatingFrame());
  return frame && frame->GetSafeHwnd() ? frame : nullptr;
}

/// The dock state of a dock bar id, for the ids of the four sides; 0 for any other.
unsigned long StateOfId(int id) {
  return l_KYTDlgDockContext::DockStateOf(id);
}

}  // namespace

// Shared by all documents: it holds the name last asked for, even if that document was already in
// the context.
KYTString l_KYTDlgDocument::sLastToolBarContext;

bool l_KYTDlgDocument::IsToolBarsBottomMode() {
  return l_KYTInteractiveApplication::IsToolbarsOnBottom() || IsOneEyedMDIFlagSet();
}

// Null and a tool bar already listed are ignored, so each bar is listed once. Nothing is docked
// here; updateToolBarList does that at the requested layout.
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

// Without a dock bar, the tool bar goes to the top one.
void l_KYTDlgDocument::DockControlBar(l_KYTDlgToolBar* toolBar, l_KYTDlgDockBar* bar, const CRect& rect) {
  (bar ? bar : GetDockBar(TopBar))->DockControlBar(toolBar, &rect);
}

// Finds the side on which a dragged rectangle would dock. The first side that fits wins, in the
// order top, bottom, left, right, even if a later one is covered more. The result is 0xA000 for
// top or bottom, 0x5000 for left or right, and 0 with a null `bar` for none.
DWORD l_KYTDlgDocument::CanDock(const CRect& rect, DWORD alignments, l_KYTDlgDockBar** bar) const {
  if (bar) *bar = nullptr;
  constexpr int kOverlap = 10;
  for (const DockBarIndex index : {TopBar, BottomBar, LeftBar, RightBar}) {
    if (index == BottomBar && !IsToolBarsBottomMode()) continue;
    // One-eyed MDI leaves only the right side and, in the bottom mode, the bottom.
    if (IsOneEyedMDI() && (index == TopBar || index == LeftBar)) continue;
    l_KYTDlgDockBar& side = *_dockBars[index];
    if (!side.GetSafeHwnd() || (side.GetAlignments() & alignments & l_KYTDlgDockBar::kAlignments) == 0) continue;
    // An empty bar still takes what covers the first pixels along its edge.
    CRect area = side.GetWindowRect();
    // An empty bar has no thickness and could never share 10 pixels with anything. An empty left
    // bar at x = 0 is therefore taken as reaching from 0 to 10.
    if (area.Width() == 0) area.right = area.left + kOverlap;
    if (area.Height() == 0) area.bottom = area.top + kOverlap;
    const CRect common = area & rect;
    // Both directions need the full overlap: 200 by 9 pixels is not enough, 10 by 10 is.
    if (common.Width() < kOverlap || common.Height() < kOverlap) continue;
    if (bar) *bar = &side;
    return index == TopBar || index == BottomBar ? 0xA000 : 0x5000;
  }
  return 0;
}

// Puts a tool bar in a floating frame, keeping the frame it has if that one suits and making a new
// one otherwise. `show` matters only for a new frame; a kept one stays shown or hidden as it was.
void l_KYTDlgDocument::FloatControlBar(l_KYTDlgToolBar* toolBar, CPoint point, int alignment, bool keepVisible,
                                       bool show) {
  if (!toolBar || !toolBar->IsBuilt() || !toolBar->GetCWnd()) return;
  // The point (0, 0) means that no place was given, so a bar can't be asked to float exactly
  // there.
  if (point == CPoint()) point = DefaultFloatingPoint(*toolBar);
  // A bar given no side floats as a row. Its frame, a row already, is kept: a frame made anew at each layout would
  // flash, and the bar would lose its place in the z-order.
  const DWORD orientation = (alignment & l_KYTDlgDockBar::kAlignments) != 0
                                ? static_cast<DWORD>(alignment) & l_KYTDlgDockBar::kAlignments
                                : l_KYTDlgDockBar::kAlignTop;
  // The frame is kept only if the bar is alone in it and its orientation fits; a frame shared with
  // other bars would take them along.
  if (l_KYTDlgFloatingFrame* frame = FloatingFrameOf(*toolBar);
      frame && frame->GetDockBar().GetDockedCount() == 1 && (frame->GetDockBar().GetAlignments() & orientation)) {
    frame->RecalcLayout();
    PlaceFloatingFrame(*frame, *toolBar, point, keepVisible);
    return;
  }
  CWnd* father = GetPopupFatherCWnd();
  if (!father) return;
  l_KYTDlgFloatingFrame* frame = l_KYTDlgFloatingFrame::Make(father, toolBar->HasStyle(Bar::kNotDockableStyle));
  if (!frame) return;
  frame->SetWindowText(toolBar->GetTitle().c_str());
  frame->GetDockBar().SetAlignments(orientation);
  frame->GetDockBar().DockControlBar(toolBar, nullptr);
  // The layout gives the frame its size, which has to be known before the frame is placed and kept
  // on a screen.
  frame->RecalcLayout();
  PlaceFloatingFrame(*frame, *toolBar, point, keepVisible);
  // SW_SHOWNA shows the frame without activating it, so the focus stays where it is.
  if (show && !_toolBarsHidden && IsShown()) frame->ShowWindow(SW_SHOWNA);
}

// The corner is read back from the window after the move; if it was corrected, the corrected one
// is stored, and the next layout starts from there.
void l_KYTDlgDocument::PlaceFloatingFrame(l_KYTDlgFloatingFrame& frame, l_KYTDlgToolBar& toolBar, CPoint point,
                                          bool keepVisible) {
  frame.SetPosition(point, keepVisible);
  // A place saved on a screen that is gone, or a damaged one, is kept where the user finds the bar again.
  if (keepVisible && toolBar.GetDockContext() && frame.GetWindowRect().TopLeft() != point)
    toolBar.GetDockContext()->SetFloatingPosition(frame.GetWindowRect().TopLeft());
}

CPoint l_KYTDlgDocument::DefaultFloatingPoint(l_KYTDlgToolBar& toolBar) const {
  // The floating tool bars stand in columns down the screen, each one a little right of the one before.
  const int mode = (toolBar.GetBarAlignment() & (l_KYTDlgDockBar::kAlignTop | l_KYTDlgDockBar::kAlignBottom))
                       ? l_KYTDlgToolBar::kLayoutHorizontal
                       : l_KYTDlgToolBar::kLayoutVertical;
  // A shown bar is measured by its layout, a hidden one by its window, and one without a window
  // counts as empty.
  const CSize size = toolBar.IsShown()                                       ? toolBar.CalcDynamicLayout(mode, 1, 0)
                     : toolBar.GetCWnd() && toolBar.GetCWnd()->GetSafeHwnd() ? toolBar.GetCWnd()->GetWindowRect().Size()
                                                                             : CSize();
  int height = 0;
  int width = 0;
  // The height comes before the width in this call.
  l_KYTDlgWindow::GetMaximumSize(&height, &width);
  int column = 1;
  int rows = 0;
  int offset = 0;
  int index = 0;
  // Walks the list up to the bar itself, one step for each bar. With room enough, the first bar
  // ends with column 2 and gets (20, 140), the second with column 3 and gets (30, 160).
  for (l_KYTDlgToolBar* listed : _toolBars.Snapshot<l_KYTDlgToolBar>()) {
    ++column;
    // Starts again at the top, 100 pixels further right, when the bar would reach below the
    // screen. With a height of 1080 and a bar 40 high, column 43 is the first that does not fit,
    // as 40 + 53 * 20 = 1100.
    if (listed && size.cy + (column + 10) * 20 > height) {
      ++rows;
      offset += 10;
      column = 1;
    }
    if (listed == &toolBar) break;
    ++index;
  }
  int x = (offset + column) * 10;
  int y = (column + 5) * 20;
  // This is the same sum as in the loop, as 100 + (column + 5) * 20 equals (column + 10) * 20. For
  // a bar tested there it holds only if the bar does not fit at column 1 either, that is, if its
  // height plus 220 exceeds the screen's.
  if (size.cy + 100 + y > height) {
    ++rows;
    y = size.cy + 100 + y - height * rows;
    x = (offset + index) * 10;
  }
  if (x + size.cx > width) x = x + size.cx - width;
  return {x, y};
}

void l_KYTDlgDocument::ResetIconBoxToolBars() {
  for (l_KYTDlgToolBar* toolBar : _toolBars.Snapshot<l_KYTDlgToolBar>()) {
    if (toolBar->GetDockState() & Bar::kInIconBox) toolBar->CleanSettings();
  }
}

namespace {

// A new dock state or visibility runs the host's callbacks, which may destroy any of the bars.
std::vector<WeakLetter<l_KYTDlgToolBar>> LiveToolBars(const l_KYTDlgList& toolBars) {
  const std::vector<l_KYTDlgToolBar*> listed = toolBars.Snapshot<l_KYTDlgToolBar>();
  return {listed.begin(), listed.end()};
}

}  // namespace

// Brings the windows in line with the list and the dock contexts. It orders the list, sets the
// visibility of torn-off palettes, then floats, hides or docks each bar, and last places the frame
// and saves what changed. Most steps can run callbacks, hence the holds and the repeated tests for
// destruction.
void l_KYTDlgDocument::updateToolBarList() {
  const Hold hold(this);
  // In the bottom mode, the tool bars made for the left side come last.
  if (Bar::IsBottomMode()) {
    std::vector<l_KYTDlgToolBar*> list = _toolBars.Snapshot<l_KYTDlgToolBar>();
    // The partition is stable, so both halves keep their order: A, L1, B, L2 becomes A, B, L1, L2.
    std::ranges::stable_partition(list,
                                  [](const l_KYTDlgToolBar* bar) { return !(bar->GetInitialStyle() & Bar::kOnLeft); });
    // The list is refilled directly, since addToolBar would request another layout from within
    // this one.
    _toolBars.empty();
    for (l_KYTDlgToolBar* toolBar : list) _toolBars.insertTail(toolBar);
  }

  // A tool bar torn off an icon box shows while the icon box and all its ancestors do.
  for (const WeakLetter<l_KYTDlgToolBar>& listed : LiveToolBars(_toolBars)) {
    l_KYTDlgToolBar* toolBar = listed.Get();
    // A callback of the bar before may have destroyed the document; the hold keeps only its memory
    // valid.
    if (IsDestroyed()) return;
    if (!toolBar || toolBar->IsDestroyed() || !InIconBox(*toolBar) || toolBar->GetDockState() == Bar::kInIconBox)
      continue;
    // The walk reaches the document only if every ancestor on the way is shown; a hidden one stops
    // it early and the palette is hidden.
    const l_KYTDialog* ancestor = toolBar->GetParent();
    while (ancestor && ancestor != this && ancestor->IsShown()) ancestor = ancestor->GetParent();
    const unsigned long wanted = ancestor == this ? KYTDlgShow : KYTDlgHide;
    // Set only when it differs, which spares the host callbacks for a visibility that stays the
    // same.
    if (toolBar->GetVisibility() != wanted) toolBar->SetVisibility(wanted);
  }

  // Holds the last bar found changed. It is weak because the callbacks for later bars may destroy
  // it before it is saved.
  WeakLetter<l_KYTDlgToolBar> changed;
  for (const WeakLetter<l_KYTDlgToolBar>& listed : LiveToolBars(_toolBars)) {
    l_KYTDlgToolBar* toolBar = listed.Get();
    if (!toolBar || toolBar->IsDestroyed()) continue;
    const Hold holdBar(toolBar);
    l_KYTDlgDockContext* context = toolBar->GetDockContext();
    // Hidden bars are passed over and keep the place they have.
    if (!context || !toolBar->IsShown()) continue;
    const bool special = (toolBar->GetDockState() & Bar::kSpecialBars) != 0;
    const bool iconBoxBar = toolBar->HasStyle(Bar::kInIconBox);
    // An id of 0 means that no side is known yet, so the side is taken from the style the bar was
    // made with.
    if (context->GetDockBarId() == 0) {
      if (context->IsFloating() && !iconBoxBar) toolBar->SetDockState(Bar::kFloating);
      if (IsDestroyed()) return;
      if (toolBar->IsDestroyed()) continue;
      context->SetDockBarId(l_KYTDlgDockContext::DockBarIdOf(
          toolBar->GetInitialStyle() & (Bar::kOnTop | Bar::kOnBottom | Bar::kOnLeft | Bar::kOnRight)));
    } else if (!iconBoxBar && !special) {
      // The special bars keep their own states: their ids name no side.
      toolBar->SetDockState(context->IsFloating() ? Bar::kFloating : StateOfId(context->GetDockBarId()));
      if (IsDestroyed()) return;
      if (toolBar->IsDestroyed()) continue;
    }
    if (context->IsChanged()) changed = toolBar;

    // Read only now, because the steps above may have set a new state.
    const unsigned long state = toolBar->GetDockState();
    if (state == Bar::kFloating) {
      // A bar that floats for the first time, restored or set floating by the application, floats on a screen.
      FloatControlBar(toolBar, context->GetFloatingPosition(), context->GetFloatingOrientation(),
                      FloatingFrameOf(*toolBar) == nullptr, true);
      // FloatControlBar shows only frames it has just made; a kept frame that is hidden is shown
      // here.
      if (l_KYTDlgFloatingFrame* frame = FloatingFrameOf(*toolBar);
          frame && !frame->IsWindowVisible() && IsShown() && !_toolBarsHidden)
        frame->ShowWindow(SW_SHOWNA);
      continue;
    }
    if (state == Bar::kInIconBox) {
      // The palette of an icon box waits in a hidden floating frame.
      if (l_KYTDlgFloatingFrame* frame = FloatingFrameOf(*toolBar)) {
        if (!PaletteIsOut(*toolBar)) frame->ShowWindow(SW_HIDE);
      } else if (toolBar->IsBuilt()) {
        // The palette gets its frame ahead of time, at a default place and without being shown.
        FloatControlBar(toolBar, CPoint(), l_KYTDlgDockContext::kFloatingHorizontal, false, false);
      }
      continue;
    }
    CWnd* window = toolBar->GetCWnd();
    if (!window || !window->GetSafeHwnd()) continue;
    l_KYTDlgDockBar* bar =
        special ? GetControlBar(l_KYTDlgDockContext::DockBarIdOf(state)) : GetControlBar(context->GetDockBarId());
    // The docked corner is relative to the dock bar and is turned into screen coordinates below:
    // (0, 30) in a bar whose client area starts at (100, 200) becomes (100, 230).
    CRect rect(context->GetDockedRect().TopLeft(), window->GetWindowRect().Size());
    if (bar->GetSafeHwnd()) {
      const CPoint origin = bar->ClientToScreen(CPoint());
      rect.OffsetRect(origin.x, origin.y);
    }
    bar->DockControlBar(toolBar, &rect);
  }

  // If a frame layout is already flagged, the placing is left to it.
  if (!CheckUpdateStateFlag(Change::FrameLayout)) PositionFrame();
  if (_mdiFrame) _mdiFrame->MDIIconArrange();
  if (changed && !changed->IsDestroyed() && changed->GetDockContext()) {
    changed->GetDockContext()->SaveSettings();
    // Cleared after saving, so the next layout does not save the same change again.
    changed->GetDockContext()->SetChanged(false);
  }
  if (AdvancedToolBarPositioning() && ToolBarViewEnhancement())
    DispatchCallbacks(KYTDlgDocumentProtected::ToolbarConfigurationChanged());
}

// Answers with the bar itself if it is a shown palette whose icon box sits in a tool bar of the
// current context, and with null otherwise. The answer follows _contextToolBars, so it changes as
// ChangeToolBarContext empties and refills that list.
l_KYTDlgToolBar* l_KYTDlgDocument::IconBoxToolbarBelongingToAContextToolBar(l_KYTDlgToolBar* toolBar) const {
  if (!toolBar || !InIconBox(*toolBar) || !toolBar->IsShown()) return nullptr;
  const l_KYTDialog* above = toolBar->GetParent()->FindAncestor(Kind::ToolBar);
  for (const auto& named : _contextToolBars) {
    if (named.Get() && named.Get() == above) return toolBar;
  }
  return nullptr;
}

// Leaves one context and enters another: the places of the bars are saved under the old name, then
// the bars named for the new context are set up again and moved to the front of the list. Without
// advanced positioning only the name changes.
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
    // A context that named its bars saves just those; one that named none saves all bars except
    // hidden palettes.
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
  // Must follow the saving above, which finds the palettes of the leaving context through this
  // list.
  _contextToolBars.clear();
  _toolBarContext = name;
  if (!AdvancedToolBarPositioning()) return;

  // A context without named bars sets up every bar again and leaves the order as it is.
  if (count <= 0 || !toolBars) {
    for (l_KYTDlgToolBar* toolBar : list) toolBar->ReInit();
    RequestChange(Change::ToolBarLayout);
    return;
  }
  std::vector<l_KYTDlgToolBar*> ordered;
  for (int index = 0; index < count; ++index) {
    // The cast gives null for a null entry or another kind of object, and such an entry is
    // skipped.
    auto* object = dynamic_cast<KYTDlgToolBar*>(toolBars[index]);
    l_KYTDialog* letter = object ? LetterOf(object) : nullptr;
    if (!letter || !letter->IsAKindOf(Kind::ToolBar)) continue;
    auto* toolBar = static_cast<l_KYTDlgToolBar*>(letter);
    // Bars that are not in this document's list and repeated ones are left out, so no bar is
    // listed twice.
    if (std::ranges::find(list, toolBar) == list.end() || std::ranges::find(ordered, toolBar) != ordered.end())
      continue;
    toolBar->ReInit();
    _contextToolBars.emplace_back(toolBar);
    ordered.push_back(toolBar);
  }
  // The bars not named follow in their old order: with A, B, C, D listed and C, A, C named, the
  // result is C, A, B, D.
  for (l_KYTDlgToolBar* toolBar : list) {
    if (std::ranges::find(ordered, toolBar) == ordered.end()) ordered.push_back(toolBar);
  }
  _toolBars.empty();
  for (l_KYTDlgToolBar* toolBar : ordered) _toolBars.insertTail(toolBar);
  // The palettes need a second pass, because which of them belong to the context is known only
  // once _contextToolBars is complete.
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

/// The width of "l" in the tab titles' font, by which the filler tab's title is as wide as the Vindrel bar.
int FillerCharacterWidth() {
  // Starts at 1 so that a failed measurement still gives a width that can be divided by.
  int width = 1;
  if (const HDC dc = GetDC(nullptr)) {
    {
      // The inner block puts the former font back before the device context is released.
      const SelectedObject font(dc, l_KYTDlgDocument::RegularFont());
      SIZE size{};
      if (GetTextExtentPoint32W(dc, L"l", 1, &size) && size.cx > 0) width = size.cx;
    }
    ReleaseDC(nullptr, dc);
  }
  return width;
}

/// How many "l" fill a Vindrel bar of `width` less its margins.
int FillerTitleLength(int width, int characterWidth) {
  // Rounds up: a width of 100 leaves 86, and with characters 3 wide that takes 29 of them. A width
  // of 14 or less gives one character at that size, since -1 / 3 is 0 in whole numbers.
  return (std::max(width - 14, 0) - 1) / characterWidth + 1;
}

}  // namespace

KYTUnicodeString l_KYTDlgDocument::FillerTitle() const {
  // Until SetVindrelBarWidth has stored a length, it is worked out from the present width of the
  // bar.
  const int length =
      _fillerTitleLength > 0 ? _fillerTitleLength : FillerTitleLength(_vindrelBarWidth, FillerCharacterWidth());
  return KYTUnicodeString(std::wstring(static_cast<std::size_t>(length), L'l').c_str());
}

void l_KYTDlgDocument::SetVindrelBarWidth(int width) {
  const int characterWidth = FillerCharacterWidth();
  const int length = FillerTitleLength(width, characterWidth);
  if (length != _fillerTitleLength) {
    // Stored before the title is set, because FillerTitle reads it.
    _fillerTitleLength = length;
    if (_fillerTab) _fillerTab->SetTitle(FillerTitle());
  }
  // The bar takes the width of the title, not the width asked for: 100 with characters 3 wide
  // becomes 3 * 29 + 14 = 101, so bar and tab match.
  _vindrelBarWidth = characterWidth * length + 14;
  RequestChange(Change::ToolBarLayout);
}

// Lays out again the bars whose length changed since `before` was taken; its entries must be in
// the order of _dockBars. Only the long side counts: a top bar that grows from 30 to 60 in height
// alone is left as it is.
void l_KYTDlgDocument::FitBars(const std::array<CSize, kDockBarCount>& before) {
  for (std::size_t index = 0; index < before.size(); ++index) {
    l_KYTDlgDockBar& bar = *_dockBars[index];
    if (bar.GetDockedCount() == 0 || !bar.GetSafeHwnd()) continue;
    // All bars but the left and right ones, the special ones included, are taken as rows.
    const bool horizontal = index != LeftBar && index != RightBar;
    const CSize now = bar.GetClientRect().Size();
    if ((horizontal ? now.cx != before[index].cx : now.cy != before[index].cy)) bar.CalcFixedLayout(true, horizontal);
  }
}
