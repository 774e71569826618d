#include "wexlorn/bars/l_KYTDlgDockContext.h"

#include <array>

#include "core/LoadTime.h"
#include "platform/system/KYTSettingRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

namespace {

using Bar = l_KYTDlgToolBar;

/// The ids of older records, and what they stand for now.
constexpr std::array<std::array<int, 2>, 5> kOlderIds{{{3636, l_KYTDlgDockBar::Top},
                                                       {3737, l_KYTDlgDockBar::Left},
                                                       {3838, l_KYTDlgDockBar::Right},
                                                       {3939, l_KYTDlgDockBar::Bottom},
                                                       {4040, l_KYTDlgDockBar::Float}}};

int CurrentId(int id) {
  for (const auto& [older, current] : kOlderIds) {
    if (id == older) return current;
  }
  return id;
}

/// Whether a read record names a dock bar, or none, and a floating orientation with its two flags.
bool IsSound(const l_KYTDlgDockContext::Record& record) {
  const int id = CurrentId(record[0]);
  if (id != 0 && (id < l_KYTDlgDockBar::Top || id > l_KYTDlgDockBar::Action)) return false;
  if (record[3] < 0) return false;
  const int orientation = record[3] & ~3;
  return orientation == l_KYTDlgDockContext::kFloatingHorizontal ||
         orientation == l_KYTDlgDockContext::kFloatingVertical || orientation == l_KYTDlgDockContext::kFloatingUnset;
}

}  // namespace

l_KYTDlgDockContext::l_KYTDlgDockContext(l_KYTDlgToolBar* toolBar) : _toolBar(toolBar) {
  InitFromSettings();
}

l_KYTDlgDockContext::~l_KYTDlgDockContext() {
  if (!_destructionRequested) SaveSettings();
}

int l_KYTDlgDockContext::DockBarIdOf(unsigned long state) {
  switch (state) {
    case Bar::kOnTop: return l_KYTDlgDockBar::Top;
    case Bar::kOnLeft: return l_KYTDlgDockBar::Left;
    case Bar::kOnRight: return l_KYTDlgDockBar::Right;
    case Bar::kOnBottom: return l_KYTDlgDockBar::Bottom;
    case Bar::kTaskBar: return l_KYTDlgDockBar::TaskBar;
    case Bar::kVindrelBar: return l_KYTDlgDockBar::Vindrel;
    case Bar::kActionBar: return l_KYTDlgDockBar::Action;
    default: return 0;
  }
}

unsigned long l_KYTDlgDockContext::DockStateOf(int id) {
  switch (id) {
    case l_KYTDlgDockBar::Top: return Bar::kOnTop;
    case l_KYTDlgDockBar::Bottom: return Bar::kOnBottom;
    case l_KYTDlgDockBar::Left: return Bar::kOnLeft;
    case l_KYTDlgDockBar::Right: return Bar::kOnRight;
    default: return 0;
  }
}

int l_KYTDlgDockContext::RecordLength() const {
  return _toolBar && _toolBar->IsADockableFrame() ? kFrameRecordLength : kToolBarRecordLength;
}

void l_KYTDlgDockContext::InitFromSettings() {
  _dockBarId = l_KYTDlgDockBar::Top;
  if (_toolBar) {
    constexpr std::array<std::array<unsigned long, 2>, 7> kStyles{{{Bar::kOnTop, l_KYTDlgDockBar::Top},
                                                                   {Bar::kOnLeft, l_KYTDlgDockBar::Left},
                                                                   {Bar::kOnRight, l_KYTDlgDockBar::Right},
                                                                   {Bar::kOnBottom, l_KYTDlgDockBar::Bottom},
                                                                   {Bar::kTaskBar, l_KYTDlgDockBar::TaskBar},
                                                                   {Bar::kVindrelBar, l_KYTDlgDockBar::Vindrel},
                                                                   {Bar::kActionBar, l_KYTDlgDockBar::Action}}};
    bool found = false;
    for (const auto& [style, id] : kStyles) {
      if (_toolBar->HasStyle(style)) {
        _dockBarId = static_cast<int>(id);
        found = true;
        break;
      }
    }
    if (!found && _toolBar->HasStyle(Bar::kFloating | Bar::kNotDockableStyle | Bar::kInIconBox)) _dockBarId = 0;
  }
  _floating = _toolBar && _toolBar->HasStyle(Bar::kFloating) ? 1 : 0;
  _dockedRect = CRect();
  _rowReference = CRect();
  _tornOff = 0;
  _floatingOrientation = kFloatingUnset;
  _floatingPosition = CPoint();
  _horizontalSize = _verticalSize = _floatingSize = _minimumSize = CSize();
  LoadSettings();
  if (_toolBar && _dockedRect.TopLeft() != CPoint()) _toolBar->SetRowColNumber(0);
}

void l_KYTDlgDockContext::MakeSettingsName(KYTString& name) const {
  name = KYTString();
  const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
  if (!document) return;
  name = _toolBar->GetName();
  if (l_KYTDialog::AdvancedToolBarPositioning()) {
    KYTString context;
    document->GetToolBarContext(context);
    name += ".";
    name += context.IsEmpty() ? KYTString("General") : context;
  }
  name += ".ToolBarSettings";
}

l_KYTDlgDockContext::Record l_KYTDlgDockContext::MakeRecord(int flags) const {
  const bool frame = RecordLength() == kFrameRecordLength;
  const int valid = ValidIndex();
  Record record{};
  record[0] = _dockBarId;
  record[3] = flags;
  record[4] = _floatingPosition.x;
  record[5] = _floatingPosition.y;
  if (frame) {
    record[6] = _horizontalSize.cx;
    record[7] = _horizontalSize.cy;
    record[8] = _verticalSize.cx;
    record[9] = _verticalSize.cy;
    record[10] = _floatingSize.cx;
    record[11] = _floatingSize.cy;
  }
  record[valid] = 1;
  record[valid + 1] = _dockedRect.left;
  record[valid + 2] = _dockedRect.top;
  return record;
}

void l_KYTDlgDockContext::LoadSettings() {
  if (_toolBar && _toolBar->HasStyle(Bar::kTaskBar)) return;
  KYTSettingRepository* repository = l_KYTInteractiveApplication::DialogPosition;
  const bool frame = RecordLength() == kFrameRecordLength;
  const int count = RecordLength();
  const int valid = ValidIndex();
  // What is not read keeps the present value.
  Record record = MakeRecord(_floatingOrientation + (Bar::IsBottomMode() ? 0 : _floating));
  if (!repository) return;
  KYTString key;
  MakeSettingsName(key);
  if (key.IsEmpty()) return;
  // A record of another length leaves the docked position alone; a damaged one is not taken at all.
  const int read = repository->ReadSetting(key, record.data(), count);
  if (read > 0 && !IsSound(record)) return;
  const bool placed = record[valid + 1] >= 0 && record[valid + 1] < l_KYTDlgDockBar::kStretched &&
                      record[valid + 2] >= 0 && record[valid + 2] < l_KYTDlgDockBar::kStretched;
  const int validity = read == count && placed ? record[valid] : 0;

  // In one-eyed MDI the top and left bars take no tool bar, so their saved places are ignored.
  if (const l_KYTDlgDocument* document = _toolBar ? _toolBar->GetMainWindowLetter() : nullptr;
      document && document->IsOneEyedMDI() &&
      (record[0] == l_KYTDlgDockBar::Top || record[0] == l_KYTDlgDockBar::Left)) {
    return;
  }
  if (Bar::IsBottomMode() && _toolBar) {
    _floating = record[3] % 2;
    _toolBar->SetUserFloated(_floating != 0);
  } else if (record[0] == l_KYTDlgDockBar::Bottom) {
    return;
  }
  _dockBarId = CurrentId(record[0]);
  _floating = record[3] % 2;
  _tornOff = (record[3] % 4) / 2;
  _floatingOrientation = record[3] - 2 * _tornOff - _floating;
  if (_toolBar && _toolBar->HasStyle(Bar::kNotDockableStyle)) {
    _tornOff = 1;
    _floating = 1;
    _dockBarId = l_KYTDlgDockBar::Float;
    _toolBar->SetUserFloated(true);
  }
  if (validity >= 1) SetDockedPosition(CPoint(record[valid + 1], record[valid + 2]));
  _floatingPosition = CPoint(record[4], record[5]);
  if (frame) {
    _horizontalSize = CSize(record[6], record[7]);
    _verticalSize = CSize(record[8], record[9]);
    _floatingSize = CSize(record[10], record[11]);
  }
}

void l_KYTDlgDockContext::SaveSettings() const {
  if (!_toolBar || _toolBar->HasStyle(Bar::kTaskBar)) return;
  KYTSettingRepository* repository = l_KYTInteractiveApplication::DialogPosition;
  if (!repository) return;
  KYTString key;
  MakeSettingsName(key);
  if (key.IsEmpty()) return;
  const Record record = MakeRecord(_floatingOrientation + 2 * _tornOff + _floating);
  repository->WriteSetting(key, record.data(), RecordLength(), 0);
}

void l_KYTDlgDockContext::AdjustRectangle(CRect& rect, CPoint point) {
  int dx = 0;
  int dy = 0;
  if (point.x < rect.left) {
    dx = point.x - rect.left;
  } else if (point.x > rect.right) {
    dx = point.x - rect.right;
  }
  if (point.y < rect.top) {
    dy = point.y - rect.top;
  } else if (point.y > rect.bottom) {
    dy = point.y - rect.bottom;
  }
  rect.OffsetRect(dx, dy);
}

void l_KYTDlgDockContext::StartDrag(CPoint /*screenPoint*/) {
  if (!_toolBar) return;
  if (!wexlorn::AtLoad().iconBoxNoGoBack) {
    if (l_KYTDlgDockBar* previous = _toolBar->GetPreviousDockBar()) previous->SetKYTDlgToolbarPoppingUp(0);
    _toolBar->SetPreviousDockBar(nullptr);
  }
  // TODO(toolbars): the drag loop with its ghost window, which docks the bar where it is dropped or floats it.
}

void l_KYTDlgDockContext::ToggleDocking() {
  if (!_toolBar || !_toolBar->GetDockBar() || !_toolBar->GetDockMode() || Bar::ToolBarsAreLocked()) return;
  l_KYTDlgDocument* document = _toolBar->GetMainWindowLetter();
  if (!document) return;
  _toolBar->SetUserFloated(false);
  if (_toolBar->GetDockBar()->IsFloating()) {
    _floating = 0;
    if (_toolBar->GetAllowedAlignment() == 0) return;
    if (_dockBarId == 0) _dockBarId = Bar::IsBottomMode() ? l_KYTDlgDockBar::Bottom : l_KYTDlgDockBar::Top;
    l_KYTDlgDockBar* target = document->GetControlBar(_dockBarId);
    unsigned long state = DockStateOf(_dockBarId);
    if (state == 0) state = Bar::IsBottomMode() ? Bar::kOnBottom : Bar::kOnTop;
    if (!wexlorn::AtLoad().iconBoxNoGoBack) {
      target->SetKYTDlgToolbarPoppingUp(0);
      _toolBar->SetPreviousDockBar(target);
    }
    _toolBar->SetDockState(state);
    document->DockControlBar(_toolBar, target, _dockedRect);
    document->ToolBarChanged();
    return;
  }
  // TODO(toolbars): a docked bar floats in a floating frame at its floating position (FloatControlBar).
}
