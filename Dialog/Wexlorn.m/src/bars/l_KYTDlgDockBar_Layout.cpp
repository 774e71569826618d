// How a dock bar lays out its tool bars: rows along a horizontal bar, columns along a vertical one, in the places that
// the user gave them, then its dockable frames beside them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/LoadTime.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"

namespace {

/// Where a tool bar without a dock context lies: far beyond any bar.
constexpr int kNowhere = 92150;
constexpr int kMostRows = 100;
/// Lower than any place across the bar, so that the first row takes every tool bar that asks for none later.
constexpr int kBeforeFirstRow = -32768;
/// The border that a tool bar draws on each side, which a floating bar's frame replaces.
constexpr int kToolBarBorder = 2;
/// How far the outer margins of the rows reach over the bar's edge, in the older look.
constexpr int kRowsOverlap = 4;
/// How far into its gap a tool bar that the rows place starts; a place of 0 means that it has none yet.
constexpr int kGapInset = 2;
/// A reference farther than this from the dropped tool bar's counts for nothing.
constexpr int kFarReference = 100000;

}  // namespace

/// A tool bar that the rows lay out, with its place along and across the bar.
struct l_KYTDlgDockBar::Kept {
  l_KYTDlgToolBar* toolBar;
  int row;
  int along;
  int across;
  int length;
  int thickness;
  int rowPosition = 0;
  std::optional<int> rowReference = std::nullopt;
};

CSize l_KYTDlgDockBar::AvailableSize() const {
  if (IsFloating()) return {kStretched, kStretched};
  return GetSafeHwnd() ? GetClientRect().Size() : CSize();
}

CSize l_KYTDlgDockBar::GetDockableFrameSize(const l_KYTDlgToolBar* toolBar) const {
  const auto sizeOf = [this](const l_KYTDlgToolBar& bar) {
    const l_KYTDlgDockContext* context = bar.GetDockContext();
    if (!context) return CSize();
    if (_id == Top || _id == Bottom) return context->GetHorizontalSize();
    if (_id == Left || _id == Right) return context->GetVerticalSize();
    return context->GetFloatingSize();
  };
  const CSize size = toolBar ? sizeOf(*toolBar) : CSize();
  CSize sum = size;
  CSize most;
  for (int index = 0; index < GetEntryCount(); ++index) {
    const l_KYTDlgToolBar* frame = GetDockedControlBar(index);
    if (!frame || !frame->IsShown() || !frame->IsADockableFrame() || !frame->GetDockContext()) continue;
    const CSize own = sizeOf(*frame);
    most = CSize(std::max(most.cx, own.cx), std::max(most.cy, own.cy));
    if (frame != toolBar) sum = CSize(sum.cx + own.cx, sum.cy + own.cy);
  }
  if (sum.cx == 0 && sum.cy == 0) return size;
  const CSize client = GetSafeHwnd() ? GetClientRect().Size() : CSize();
  if (_id == Top || _id == Bottom) {
    if (sum.cx == 0) return size;
    return {client.cx * size.cx / sum.cx, most.cy < 1 ? size.cy : most.cy};
  }
  if (_id == Left || _id == Right) {
    if (sum.cy == 0) return size;
    return {most.cx < 1 ? size.cx : most.cx, client.cy * size.cy / sum.cy};
  }
  return size;
}

CSize l_KYTDlgDockBar::CalcFixedLayout(bool stretch, bool horizontal) {
  CSize size = stretch ? (horizontal ? CSize(kStretched, 0) : CSize(0, kStretched)) : CSize();
  const CSize available = AvailableSize();
  _rowsThickness = 0;
  // While an icon box's palette is away, the bar keeps its size.
  if (!wexlorn::AtLoad().iconBoxNoGoBack && _toolbarPoppingUp == 1) return available;
  const int sep = l_KYTDlgRsc::DockBarSeparatorThickness;
  const bool alongRows = (_style & (kAlignTop | kAlignBottom)) != 0;

  CSize frames;
  if (!IsFloating() && GetDockableFrameCount() > 0) frames = GetDockableFrameSize(nullptr);
  int frameOffset = 0;
  if (GetDockableFrameCount() > 0 && !IsFloating()) {
    if (_id == Bottom) frameOffset = sep + frames.cy;
    if (_id == Right) frameOffset = sep + frames.cx;
  }

  std::vector<Kept> kept;
  for (int index = 0; index < GetEntryCount(); ++index) {
    l_KYTDlgToolBar* toolBar = GetDockedControlBar(index);
    if (!toolBar || !toolBar->IsShown()) continue;
    const int mode = alongRows ? l_KYTDlgToolBar::kLayoutHorizontal : l_KYTDlgToolBar::kLayoutVertical;
    const unsigned long away = l_KYTDlgToolBar::kFloating | l_KYTDlgToolBar::kInIconBox;
    CSize own = toolBar->CalcDynamicLayout(mode, static_cast<int>(toolBar->GetDockState() & away), 1);
    if (IsFloating()) {
      // A floating bar holds one tool bar, and is its size less the tool bar's own borders, which the frame's
      // replace: the tool bar lies half of them up and left, so that the cut is even. Cut from the far sides only,
      // the last item of an upright bar, 3 pixels from its end, would lose its last row of pixels.
      const bool withoutBorders = toolBar->GetDockState() != l_KYTDlgToolBar::kInIconBox && _id != Vindrel;
      const int shift = withoutBorders ? kToolBarBorder : 0;
      SetToolBarPos(toolBar, CRect(-shift, -shift, own.cx - shift, own.cy - shift));
      if (withoutBorders) own = CSize(own.cx - 2 * kToolBarBorder, own.cy - 2 * kToolBarBorder);
      toolBar->SetTruncation(0, 0);
      if (l_KYTDlgDockContext* context = toolBar->GetDockContext()) context->SetMoved(false);
      return own;
    }
    if (own.cx < 1 || own.cy < 1 || toolBar->IsADockableFrame()) continue;
    const l_KYTDlgDockContext* context = toolBar->GetDockContext();
    const CPoint docked = context ? context->GetDockedRect().TopLeft() : CPoint(kNowhere, kNowhere);
    kept.push_back({toolBar, toolBar->GetRowColNumber(), horizontal ? docked.x : docked.y,
                    horizontal ? docked.y : docked.x, horizontal ? own.cx : own.cy, horizontal ? own.cy : own.cx, 0,
                    std::nullopt});
  }

  KeepDroppedByItsRow(kept, horizontal);
  LayOutRows(kept, size, available, horizontal, sep);

  for (Kept& entry : kept) {
    l_KYTDlgDockContext* context = entry.toolBar->GetDockContext();
    if (!context || !entry.rowReference) continue;
    const int ref = *entry.rowReference;
    CRect rect = horizontal ? CRect(entry.along, ref, entry.along + entry.length, ref + entry.thickness)
                            : CRect(ref, entry.along, ref + entry.thickness, entry.along + entry.length);
    if (_id == Bottom) rect.OffsetRect(0, frameOffset);
    if (_id == Right) rect.OffsetRect(frameOffset, 0);
    SetToolBarPos(entry.toolBar, rect);
    entry.toolBar->SetRowColNumber(0);
  }
  _rowsThickness = horizontal ? size.cy : size.cx;

  LayOutDockableFrames(size, available, horizontal, sep, frames);

  // The rows' outer margins overlap the bar's edge.
  if (!l_KYTDialog::RefreshedLook()) {
    if (horizontal) {
      if (size.cy != 0 && _id != TaskBar && _id != Vindrel && _id != Action) size.cy -= kRowsOverlap;
    } else if (size.cx != 0) {
      size.cx -= kRowsOverlap;
    }
  }
  return size;
}

void l_KYTDlgDockBar::KeepDroppedByItsRow(std::vector<Kept>& kept, bool horizontal) {
  Kept* dropped = nullptr;
  for (Kept& entry : kept) {
    l_KYTDlgDockContext* context = entry.toolBar->GetDockContext();
    if (context && context->IsMoved()) {
      dropped = &entry;
      context->SetMoved(false);
    }
  }
  const auto referenceOf = [horizontal](const l_KYTDlgDockContext& context) {
    return horizontal ? context.GetRowReference().top : context.GetRowReference().left;
  };
  if (dropped) {
    const int reference = referenceOf(*dropped->toolBar->GetDockContext());
    const Kept* nearest = nullptr;
    int best = kFarReference;
    for (const Kept& entry : kept) {
      const l_KYTDlgDockContext* context = entry.toolBar->GetDockContext();
      if (&entry == dropped || !context) continue;
      const int distance = std::abs(referenceOf(*context) - reference);
      if (distance < best) {
        best = distance;
        nearest = &entry;
      }
    }
    if (nearest) {
      dropped->across = nearest->across + (reference - referenceOf(*nearest->toolBar->GetDockContext()));
      l_KYTDlgDockContext& context = *dropped->toolBar->GetDockContext();
      const CPoint position = context.GetDockedRect().TopLeft();
      context.SetDockedPosition(horizontal ? CPoint(position.x, dropped->across) : CPoint(dropped->across, position.y));
    }
  }
}

void l_KYTDlgDockBar::LayOutRows(std::vector<Kept>& kept, CSize& size, CSize available, bool horizontal, int sep) {
  const int length = horizontal ? available.cx : available.cy;
  LONG& acrossSize = horizontal ? size.cy : size.cx;
  int lowest = kBeforeFirstRow;
  std::optional<int> start;
  int previous = 0;
  std::optional<int> firstStart;
  int firstThickness = 0;
  int lastStart = 0;
  int lastThickness = 0;

  for (int k = 0; k < kMostRows; ++k) {
    // A tool bar that asks for a later row goes a row past the next one, beyond the bars saved in that row, so that it
    // gets a row of its own. Only its saved place across keeps the row between: the rows are placed one after the other
    // by the thickness of those formed, and the next layout snaps the saved rows again.
    for (Kept& entry : kept) {
      if (entry.row >= 1 && entry.row == k - 1 && start) entry.across = *start + previous;
    }
    const auto candidate = [&](const Kept& entry) { return entry.across >= lowest && entry.row < k; };
    std::optional<int> least;
    for (const Kept& entry : kept) {
      if (candidate(entry) && (!least || entry.across < *least)) least = entry.across;
    }
    const int m = least.value_or(0);
    // Any tool bar at the row's start sets its first thickness, also one that waits for a later row.
    int t = 0;
    for (const Kept& entry : kept) {
      if (least && entry.across == m) t = entry.thickness;
    }
    bool laterNeeded = false;
    for (bool widened = true; widened;) {
      widened = false;
      for (const Kept& entry : kept) {
        if (entry.across < lowest) continue;
        if (entry.row >= k) {
          laterNeeded = true;
        } else if (entry.across < m + t / 2 && entry.thickness > t) {
          t = entry.thickness;
          widened = true;
        }
      }
    }
    if (t == 0) {
      if (laterNeeded) continue;
      break;
    }

    int base = m;
    if (!start) {
      start = m;
      firstStart = m;
      firstThickness = t;
    } else if (m > *start) {
      const int steps = (m - *start) / t + ((m - *start) % t > t / 2 ? 1 : 0);
      start = *start + steps * t;
      base = *start;
    }
    lastStart = *start;
    lastThickness = t;

    // A tool bar joins a row only in a pass after its row number. Were one that waits for a later row a member here,
    // it would take a gap of this row or push this row's bars along, and their saved places with them, before it left
    // for its own row: a hole in this row for good.
    std::vector<Kept*> members;
    for (Kept& entry : kept) {
      if (entry.across < lowest) continue;
      entry.rowPosition = *start;
      if (entry.across < base + t / 2 && entry.row < k) members.push_back(&entry);
    }

    PlaceInGaps(members, k);
    ResolveOverlaps(members, length, sep, horizontal);

    previous = t;
    start = *start + t;
    acrossSize += t;
    lowest = base + t / 2;

    FitRowInBar(members, length, sep);
    SetRowReferences(members, static_cast<int>(acrossSize) - t, t, horizontal);
  }

  const bool fromEnd = _id == Right || _id == Bottom;
  SnapSavedRows(kept, fromEnd ? lastStart : firstStart.value_or(0), fromEnd ? lastThickness : firstThickness,
                horizontal);
}

void l_KYTDlgDockBar::PlaceInGaps(const std::vector<Kept*>& members, int row) {
  // The gaps left by the members that have a place; one without place takes the first that is long enough.
  std::vector<bool> occupied(kStretched, false);
  for (const Kept* member : members) {
    if (member->along <= 0) continue;
    for (int cell = member->along; cell < std::min(member->along + member->length, kStretched); ++cell)
      occupied[static_cast<std::size_t>(cell)] = true;
  }
  struct Gap {
    int start;
    int length;
  };
  std::vector<Gap> gaps;
  for (int cell = 0; cell < kStretched;) {
    if (occupied[static_cast<std::size_t>(cell)]) {
      ++cell;
      continue;
    }
    const int from = cell;
    while (cell < kStretched && !occupied[static_cast<std::size_t>(cell)]) ++cell;
    gaps.push_back({from, cell - from});
  }
  for (Kept* member : members) {
    if (member->along < 0) member->along = kGapInset;
    if (member->along == 0) {
      const auto gap = std::ranges::find_if(gaps, [&](const Gap& g) { return g.length >= member->length; });
      if (gap == gaps.end()) {
        gaps.clear();
      } else {
        member->along = gap->start + kGapInset;
        gap->start += member->length;
        gap->length -= member->length;
        gaps.erase(gaps.begin(), gap);
      }
    }
    member->toolBar->SetSerialNumber(static_cast<unsigned char>(row));
  }
}

void l_KYTDlgDockBar::ResolveOverlaps(std::vector<Kept*>& members, int length, int sep, bool horizontal) {
  // An exchange sort, whose order on ties the saved rows rely on.
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (std::size_t j = i + 1; j < members.size(); ++j) {
      if (members[j]->along < members[i]->along) std::swap(members[i], members[j]);
    }
  }
  for (std::size_t i = 1; i < members.size(); ++i) {
    const int end = members[i - 1]->along + members[i - 1]->length;
    if (end <= members[i]->along) continue;
    members[i]->along = end;
    if (members[i]->along + sep > length) continue;
    if (l_KYTDlgDockContext* context = members[i]->toolBar->GetDockContext()) {
      context->SetDockedPosition(horizontal ? CPoint(members[i]->along, members[i]->rowPosition)
                                            : CPoint(members[i]->rowPosition, members[i]->along));
    }
  }
}

void l_KYTDlgDockBar::FitRowInBar(const std::vector<Kept*>& members, int length, int sep) {
  // A row too long for the bar first closes the gaps between its tool bars, from the right.
  if (l_KYTDialog::AdvancedToolBarPositioning()) {
    for (std::size_t i = members.size(); i-- > 0;) {
      int overflow = members[i]->along + members[i]->length + sep - length;
      if (overflow <= 0) continue;
      for (std::size_t j = i + 1; j-- > 0 && overflow > 0;) {
        const int before = j == 0 ? 0 : members[j - 1]->along + members[j - 1]->length + sep;
        const int shift = std::min(std::max(members[j]->along - before, 0), overflow);
        for (std::size_t moved = j; moved <= i; ++moved) members[moved]->along -= shift;
        overflow -= shift;
      }
      if (overflow > 0) break;
    }
  }
  // Then the last tool bar that starts within the bar is cut at its end.
  bool settled = false;
  for (std::size_t i = members.size(); i-- > 0;) {
    Kept& member = *members[i];
    if (settled) {
      member.toolBar->SetTruncation(0, 0);
      continue;
    }
    if (member.along > length) continue;
    if (member.along + member.length - sep < length) {
      member.toolBar->SetTruncation(0, 0);
    } else {
      member.toolBar->SetTruncation(1, length - member.along);
    }
    settled = true;
  }
}

void l_KYTDlgDockBar::SetRowReferences(const std::vector<Kept*>& members, int reference, int thickness,
                                       bool horizontal) {
  for (Kept* member : members) {
    member->rowReference = reference;
    if (l_KYTDlgDockContext* context = member->toolBar->GetDockContext()) {
      const int end = member->along + member->length;
      context->SetRowReference(horizontal ? CRect(member->along, reference, end, reference + thickness)
                                          : CRect(reference, member->along, reference + thickness, end));
    }
  }
}

void l_KYTDlgDockBar::SnapSavedRows(const std::vector<Kept>& kept, int rowStart, int thickness, bool horizontal) {
  // The saved rows start at a multiple of the row thickness, so that they come back in the same rows.
  if (thickness == 0) return;
  const int remainder = rowStart % thickness;
  int offset = -remainder;
  if (remainder > thickness / 2) offset += thickness;
  if (remainder < -thickness / 2) offset -= thickness;
  for (const Kept& entry : kept) {
    l_KYTDlgDockContext* context = entry.toolBar->GetDockContext();
    if (!context) continue;
    const CPoint position = context->GetDockedRect().TopLeft();
    const int across = entry.rowPosition + offset;
    context->SetDockedPosition(horizontal ? CPoint(position.x, across) : CPoint(across, position.y));
  }
}

void l_KYTDlgDockBar::LayOutDockableFrames(CSize& size, CSize available, bool horizontal, int sep, CSize frames) {
  if (IsFloating()) return;
  std::vector<l_KYTDlgToolBar*> list;
  for (int index = 0; index < GetEntryCount(); ++index) {
    l_KYTDlgToolBar* frame = GetDockedControlBar(index);
    if (frame && frame->IsShown() && frame->IsADockableFrame()) list.push_back(frame);
  }
  const auto key = [horizontal](const l_KYTDlgToolBar* frame) {
    const l_KYTDlgDockContext* context = frame->GetDockContext();
    const CPoint position = context ? context->GetDockedRect().TopLeft() : CPoint();
    return horizontal ? position.x : position.y;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (key(list[j]) < key(list[i])) std::swap(list[i], list[j]);
    }
  }
  _sashes.resize(list.size());
  if (list.empty()) return;
  const bool alongRows = (_style & (kAlignTop | kAlignBottom)) != 0;
  LONG& acrossSize = horizontal ? size.cy : size.cx;
  int x = 0;
  int y = 0;
  if (horizontal) {
    y = _id == Bottom ? sep : acrossSize;
  } else {
    x = _id == Right ? sep : acrossSize;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CSize own = list[i]->CalcDynamicLayout(
        alongRows ? l_KYTDlgToolBar::kLayoutHorizontal : l_KYTDlgToolBar::kLayoutVertical, 0, 1);
    SetToolBarPos(list[i], CRect(x, y, x + own.cx, y + own.cy));
    const bool last = i + 1 == list.size();
    if (horizontal) {
      x += own.cx;
      if (!last) _sashes[i + 1] = CRect(x, y, x + sep, y + own.cy);
      x += sep;
    } else {
      y += own.cy;
      if (!last) _sashes[i + 1] = CRect(x, y, x + own.cx, y + sep);
      y += sep;
    }
  }
  acrossSize += (horizontal ? frames.cy : frames.cx) + sep + 4;
  switch (_id) {
    case Top: _sashes[0] = CRect(0, acrossSize - sep - 4, available.cx, acrossSize - 4); break;
    case Bottom: _sashes[0] = CRect(0, 0, available.cx, sep); break;
    case Left: _sashes[0] = CRect(acrossSize - sep - 4, 0, acrossSize - 4, available.cy); break;
    case Right: _sashes[0] = CRect(0, 0, sep, available.cy); break;
    default: break;
  }
}
