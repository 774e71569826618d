/*
 * Keeps a combo box's lines, selection and field in members and brings a native window into line
 * with them. Setters change the members and raise change flags, so they work before the window
 * exists; update() then takes the flags in a fixed order, in which an earlier step may raise flags
 * for a later one. Native events run the other way: DispatchEvent copies the box's selection and
 * typed text into the members and advises the notifications. A newer and an older layout differ in
 * how lines are drawn and sizes found. A double combo holds values and formats them for display.
 */
#include "wexlorn/lists/l_KYTDlgCombo.h"

#include <commctrl.h>

#include <algorithm>
#include <mutex>

#include "core/Switches.h"
#include "lists/ChoiceLists.h"
#include "wexlorn/application/KYTDlgSpeechControl.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcEditor.h"
#include "wexlorn/lists/l_KYTDlgMfcCombo.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kPaletteBits = KYTDlgCmbColor | KYTDlgCmbLineType | KYTDlgCmbBitmap;
constexpr KYTULONG64 kComboBits =
    KYTDlgCmbDouble | KYTDlgCmbDropDown | KYTDlgCmbUpSort | KYTDlgCmbEntry | KYTDlgCmbOptionStyle | kPaletteBits;
/// The list shows at most this many lines until the application says otherwise.
constexpr int kDefaultVisibleLines = 12;
/// A text this long may be too wide for the dialog font's measurements, and takes the font that has room.
constexpr int kLongTextLength = 1024;
constexpr int kLongTextWidth = 32000;
/// Where the older layout creates the window, until the first update places it.
const CRect kPlaceholder(0, 0, 30, 23);

/// The combo bits that a style argument gives: palettes are drop-down lists, and an option list takes no typing.
KYTULONG64 ComboBitsOf(KYTULONG64 style) {
  const KYTULONG64 palette = style & kPaletteBits;
  // Only a lone palette bit keeps its kind: color and line type together compare equal to neither
  // and end as a bitmap palette.
  if (palette == KYTDlgCmbColor || palette == KYTDlgCmbLineType) return palette | KYTDlgCmbDropDown;
  if (palette) return KYTDlgCmbBitmap | KYTDlgCmbDropDown;
  const bool dropDown = style & KYTDlgCmbDropDown;
  const bool option = style & KYTDlgCmbOptionStyle;
  KYTULONG64 bits = style & KYTDlgCmbEntry;
  // Asked together, drop-down and option style cancel out: neither bit is set, and GetNativeKind
  // then gives a simple combo.
  if (dropDown && !option) bits |= KYTDlgCmbDropDown;
  if (option && !dropDown) bits = KYTDlgCmbOptionStyle;
  return bits | (style & KYTDlgCmbDouble);
}

}  // namespace

l_KYTDlgCombo::l_KYTDlgCombo(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Combo) {
  ReplaceStyle(kComboBits, ComboBitsOf(style));
  SetUpdateStateFlag(Change::Size);
}

l_KYTDlgCombo::~l_KYTDlgCombo() {
  _edit.reset();
  _inputCallback = nullptr;
}

l_KYTDlgMfcCombo* l_KYTDlgCombo::Combo() const {
  return static_cast<l_KYTDlgMfcCombo*>(GetCWnd());
}

// The kind doubles as the window style: both functions that create the window cast it into the
// style bits.
l_KYTDlgCombo::NativeKind l_KYTDlgCombo::GetNativeKind() const {
  if (!HasStyle(KYTDlgCmbDropDown | KYTDlgCmbOptionStyle)) return NativeKind::Simple;
  return IsEntry() ? NativeKind::DropDown : NativeKind::DropDownList;
}

KYTUnicodeString l_KYTDlgCombo::FormatValue(double value) const {
  return WriteStringValue(value, GetUnit(), GetFormat().c_str(), 0);
}

// Lines

std::unique_ptr<ComboItem> l_KYTDlgCombo::MakeValueItem(double value) const {
  auto item = std::make_unique<ComboItem>(ComboItem::Value, KYTUnicodeString());
  item->SetDoubleValue(value, GetUnit(), GetFormat().c_str());
  return item;
}

int l_KYTDlgCombo::InsertItems(std::span<std::unique_ptr<ComboItem>> items, int index, unsigned long mode) {
  _widestLine = -1;
  if (index >= 0 && index < GetLineCount() && (mode & KYTDlgDataModify)) {
    auto next = items.begin();
    for (auto slot = static_cast<size_t>(index); slot < _items.size() && next != items.end(); ++slot, ++next) {
      _items[slot] = std::move(*next);
      if (static_cast<int>(slot) == _selection) SetUpdateStateFlag(Change::Selection);
    }
    _items.insert(_items.end(), std::make_move_iterator(next), std::make_move_iterator(items.end()));
  } else if (index >= 0 && index < GetLineCount()) {
    _items.insert(_items.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  } else {
    _items.insert(_items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  }
  SetUpdateStateFlag(Change::Lines | Change::DropDownGeometry);
  // A combo without a selection takes the first line as soon as lines are added.
  if (_selection < 0) {
    _selection = 0;
    SetUpdateStateFlag(Change::Selection);
  }
  registerDifferUpdate();
  return GetLineCount();
}

void l_KYTDlgCombo::ClearLine() {
  _items.clear();
  _selection = -1;
  _widestLine = -1;
  RequestChange(Change::Lines);
}

void l_KYTDlgCombo::ClearLine(const int* indices, int count) {
  _widestLine = -1;
  if (indices && count > 0) {
    RemoveLinesAsTheyWere(_items, std::span(indices, static_cast<size_t>(count)), [](const auto&) {});
  }
  // Dropped whichever lines were removed, since the old index may now stand for another line.
  _selection = -1;
  RequestChange(Change::Lines | Change::Selection);
}

ComboItem* l_KYTDlgCombo::GetComboItem(int index) const {
  // Null both for an index out of range and for a slot that deleteComboItem has emptied.
  return index >= 0 && index < GetLineCount() ? _items[static_cast<size_t>(index)].get() : nullptr;
}

ComboItem* l_KYTDlgCombo::GetLineOrLast(int index) const {
  if (_items.empty()) return nullptr;
  return GetComboItem(index) ? GetComboItem(index) : _items.back().get();
}

int l_KYTDlgCombo::Locate(const KYTUnicodeString& text) const {
  if (IsDouble()) return -1;
  const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item && item->GetText() == text; });
  return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void l_KYTDlgCombo::deleteComboItem(int index) {
  // The slot stays, so the other lines keep their indices; this is why loops over _items test each
  // item.
  if (index >= 0 && index < GetLineCount()) _items[static_cast<size_t>(index)].reset();
}

// A pattern whose two halves of the low byte agree repeats every 4 pixels, one whose bytes agree every 8.
void l_KYTDlgCombo::ComputeMaxLineTypeLength() {
  for (const auto& item : _items) {
    if (!item || item->GetType() != ComboItem::LineType) continue;
    const unsigned mask = item->GetLineMask();
    // Example: 0x3333 gives 4, 0x0F0F gives 8 and 0x0F1E gives 16; a repeat of 2 doubles each.
    const int period = (mask & 0xF) == ((mask >> 4) & 0xF) ? 4 : (mask & 0xFF) != (mask >> 8) ? 16 : 8;
    _maxLineTypeLength = static_cast<short>(std::max<int>(_maxLineTypeLength, period * item->GetLineRepeat()));
  }
}

int l_KYTDlgCombo::ComputeDropDownListHeight() const {
  constexpr int kBorders = 4;
  int height = kBorders;
  // A negative _visibleLines means all lines. Three shown lines of 16 pixels give 4 + 48 = 52.
  const int shown = _visibleLines < 0 ? GetLineCount() : std::min(_visibleLines, GetLineCount());
  for (int line = 0; Combo() && line < shown; ++line) {
    height += static_cast<int>(Combo()->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(line)));
  }
  return height;
}

// Selection and field

int l_KYTDlgCombo::SetSelect(int index, bool notify) {
  // An index without an item leaves the selection alone, but the notification still goes out if
  // asked for.
  if (ComboItem* item = GetComboItem(index)) {
    _selection = index;
    if (GetAPIObject() && !IsCapture() && !IsReplay() && !IsDouble() && !IsPalette()) _fieldText = item->GetText();
    // Told at once rather than at the next update: an event in between would have
    // TakeNativeSelection read back the old line.
    if (IsBuilt() && Combo()) Combo()->SetCurSel(index);
    RequestChange(Change::Selection);
  }
  if (notify) Advise(GetComboSelectNotification());
  return _selection;
}

int l_KYTDlgCombo::SetSelect(const KYTUnicodeString& text, bool notify) {
  if (IsDouble()) return -1;
  const int line = Locate(text);
  if (line >= 0) return SetSelect(line, notify);
  if (notify) Advise(GetComboSelectNotification());
  return _selection;
}

int l_KYTDlgCombo::SetSelect(double value, bool notify) {
  if (!IsDouble()) return -1;
  const auto found = std::ranges::find_if(
      _items, [&](const auto& item) { return item && item->GetDoubleValue() == value; });  // NOLINT(*-float-equal)
  if (found == _items.end()) return _selection;
  _selection = static_cast<int>(found - _items.begin());
  RequestChange(Change::Selection);
  if (notify) Advise(GetComboSelectNotification());
  return _selection;
}

void l_KYTDlgCombo::ClearSelect() {
  if (HasStyle(KYTDlgCmbOptionStyle)) return;
  _selection = -1;
  RequestChange(Change::Selection);
}

void l_KYTDlgCombo::SetField(const KYTUnicodeString& text) {
  _widestLine = -1;
  if (IsDouble() || IsPalette()) return;
  _fieldText = text;
  RequestChange(Change::Field);
}

void l_KYTDlgCombo::SetField(double value) {
  if (!IsDouble()) return;
  _fieldValue = value;
  RequestChange(Change::Field);
}

void l_KYTDlgCombo::ClearField() {
  _widestLine = -1;
  if (IsPalette()) return;
  if (IsDouble()) {
    // Clearing a double field stores 0, which ShowField then shows as a formatted value rather
    // than as an empty field.
    _fieldValue = 0;
  } else {
    _fieldText = KYTUnicodeString();
  }
  RequestChange(Change::Field);
}

void l_KYTDlgCombo::SetVisibleTextWidth(int characters) {
  if (characters < 1 || characters == _visibleWidth) return;
  _visibleWidth = characters;
  RequestChange(Change::DropDownGeometry);
}

void l_KYTDlgCombo::SetVisibleTextHeight(int lines) {
  if (lines < 1) return;
  // Set even when the count is unchanged, since it ends the automatic rule: after asking for 12, a
  // list that gets 5 lines keeps 12, where ApplyVisibleHeightRule would give 5.
  _visibleHeightSet = true;
  if (lines == _visibleLines) return;
  _visibleLines = lines;
  RequestChange(Change::DropDownGeometry);
}

void l_KYTDlgCombo::SetDropDownTextWidth(int characters) {
  if (characters < 1 || characters == _dropDownWidth) return;
  _dropDownWidth = characters;
  RequestChange(Change::DropDownGeometry);
}

void l_KYTDlgCombo::SetInputCallback(KYTDlgCombo::InputCallback callback, void* data) {
  _inputCallback = callback;
  _inputData = data;
}

void l_KYTDlgCombo::ShowDropDown(bool show) {
  if (IsBuilt() && Combo()) Combo()->ShowDropDown(show);
}

bool l_KYTDlgCombo::IsAutoResize() const {
  static std::once_flag once;
  static bool isAutoResize = true;
  std::call_once(once, [] { isAutoResize = !IsSwitchSet<"KYTDlgComboNoAutoResize">(); });
  return isAutoResize;
}

void l_KYTDlgCombo::ApplyVisibleHeightRule() {
  if (_visibleHeightSet) return;
  // 5 lines give 5, 40 lines give 12, and so does an empty list.
  const int lines = _items.empty() || GetLineCount() > kDefaultVisibleLines ? kDefaultVisibleLines : GetLineCount();
  if (lines == _visibleLines) return;
  _visibleLines = lines;
  SetUpdateStateFlag(Change::DropDownGeometry);
}

int l_KYTDlgCombo::VisibleListLines() const {
  return std::max(std::min(_visibleLines, Combo() ? Combo()->GetScreenLineCount() : _visibleLines), 1);
}

void l_KYTDlgCombo::SetUnsetHorizontalScrollBar() {
  l_KYTDlgMfcCombo* combo = Combo();
  if (!combo || !IsNewComboLayout()) return;
  const int droppedWidth = static_cast<int>(combo->SendMessage(CB_GETDROPPEDWIDTH));
  if (droppedWidth <= 0) return;
  // -1 marks the widest line as unknown. Inserting or clearing lines resets it, so that the lines
  // are not all measured again each time the list drops.
  if (_widestLine < 0) {
    _widestLine = 0;
    for (int line = 0; line < GetLineCount(); ++line)
      _widestLine = std::max<int>(_widestLine, combo->MeasureLine(line).cx);
  }
  const bool scrolls = VisibleListLines() < GetLineCount();
  const int scrollBar = scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  // Example: a widest line of 300, a scroll bar of 17 and borders of 1 need 319. With automatic
  // resizing and room for 250 up to the edge of the work area, the width becomes 250 and the
  // extent 302; with enough room the extent is 0 and nothing scrolls sideways.
  const int needed = _widestLine + scrollBar + 2 * GetSystemMetrics(SM_CXBORDER);
  int width = droppedWidth;
  if (IsAutoResize()) {
    combo->SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(VisibleListLines()));
    const CRect window = combo->GetWindowRect();
    CRect workArea;
    int monitors = 0;
    GetNearestMonitorRect(window, workArea, monitors, true);
    width = std::min(needed, static_cast<int>(workArea.right - window.left));
    combo->SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width));
  }
  const COMBOBOXINFO info = combo->GetComboBoxInfo();
  if (info.hwndList) {
    SendMessageW(info.hwndList, LB_SETHORIZONTALEXTENT, needed > width ? needed - scrollBar : 0, 0);
  }
}

// Window

void l_KYTDlgCombo::Build() {
  if (BeginBuild()) {
    auto& combo = MakeWindow<l_KYTDlgMfcCombo>(this);
    // Has to precede creation, since _visibleLines is used while the window is made and sized.
    ApplyVisibleHeightRule();
    if (IsNewComboLayout()) {
      CreateNewerWindow(combo);
    } else {
      CreateOlderWindow(combo);
    }
    MakeDropTarget();
    combo.SetFont(hFont, FALSE);
    const COMBOBOXINFO info = combo.GetComboBoxInfo();
    if (info.hwndItem && (IsEntry() || GetNativeKind() == NativeKind::Simple)) {
      _edit = std::make_unique<l_KYTDlgMfcEditor>(this);
      _edit->SubclassWindow(info.hwndItem);
      _edit->SetControlId(GetID());
      _edit->ModifyStyle(0, WS_TABSTOP);
    }
    // Lines and selection set before the window existed are shown by the update below.
    SetUpdateStateFlag(Change::Visibility | Change::Lines | Change::Selection);
  }
  update(0);
}

// The size comes from the window's own measure of its field, and of the list that a simple combo always shows.
void l_KYTDlgCombo::CreateNewerWindow(l_KYTDlgMfcCombo& combo) {
  DWORD style =
      WS_CHILD | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | static_cast<DWORD>(GetNativeKind()) | CBS_OWNERDRAWFIXED;
  // Without CBS_HASSTRINGS the box keeps a data value per line, which is why ShowLines adds 0 for
  // a palette.
  if (!IsPalette()) style |= CBS_HASSTRINGS;
  if (IsEntry()) style |= CBS_AUTOHSCROLL;
  // Created with an empty rectangle and measured afterwards, because the margins and the field's
  // size are asked of the window itself.
  combo.Create(style, CRect(), GetParent()->GetCWnd(), GetID());
  combo.SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(VisibleListLines()));
  const COMBOBOXINFO info = combo.GetComboBoxInfo();
  const CSize field = combo.MeasureLine(-1);
  int width = field.cx + 2 * info.rcItem.left;
  int height = field.cy + 2 * info.rcItem.top;
  if (GetNativeKind() != NativeKind::Simple) width -= info.rcButton.left;
  if (GetNativeKind() == NativeKind::Simple) {
    RECT list{};
    if (info.hwndList) GetWindowRect(info.hwndList, &list);
    height += PixelsOf(_visibleLines, field.cy) + (list.bottom - list.top);
  }
  SetRectWidth(width);
  SetRectHeight(height);
}

// The size comes from the editor's character metrics; it is set first, since the window measures its palette lines
// by it while it is created.
void l_KYTDlgCombo::CreateOlderWindow(l_KYTDlgMfcCombo& combo) {
  constexpr int kFieldMargin = 4;
  constexpr int kDropDownFieldMargin = 8;
  constexpr int kSimpleListMargin = 11;
  const bool simple = GetNativeKind() == NativeKind::Simple;
  DWORD style = WS_CHILD | WS_TABSTOP | WS_VSCROLL | static_cast<DWORD>(GetNativeKind());
  if (IsPalette()) style |= CBS_OWNERDRAWVARIABLE;
  if (IsEntry()) style |= CBS_AUTOHSCROLL;
  int width = PixelsOf(_visibleWidth, m_dwEditorCharacterWidth) + kFieldMargin;
  if (!simple) width += GetSystemMetrics(SM_CXVSCROLL);
  SetRectWidth(width);
  SetRectHeight(simple
                    ? PixelsOf(_visibleLines, m_dwEditorCharacterHeight) + m_dwEditorCharacterHeight + kSimpleListMargin
                    : m_dwEditorCharacterHeight + kDropDownFieldMargin);
  // The height set above already contains the list, so ShowPositionAndSize must not add any more.
  if (simple) _dropDownExtraHeight = 0;
  combo.Create(style, kPlaceholder, GetParent()->GetCWnd(), GetID());
}

CWnd* l_KYTDlgCombo::GetTabstopCWnd() const {
  return _edit ? static_cast<CWnd*>(_edit.get()) : GetCWnd();
}

bool l_KYTDlgCombo::HasBuilt(const CWnd* window) const {
  return window && (window == GetCWnd() || window == _edit.get());
}

void l_KYTDlgCombo::DeleteCWnd() {
  // The edit window is a child of the combo box and is destroyed with it, so the editor lets go of
  // the handle before the common part deletes the combo.
  if (_edit) {
    _edit->MarkBeingDeleted();
    _edit->UnsubclassWindow();
    _edit.reset();
  }
  l_KYTDlgControl::DeleteCWnd();
}

l_KYTDialog* l_KYTDlgCombo::GetFirstEditable() {
  return IsEntry() && IsShown() && GetSensitivity() != KYTDlgDisable ? this : nullptr;
}

void l_KYTDlgCombo::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgCombo"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

void l_KYTDlgCombo::update(std::uint64_t forced) {
  if (!IsBuilt() || !Combo()) return;
  const WatcherUpdateScope scope(*this);
  // The window text of a combo is its field, so a title change is dropped before the common update
  // sees it.
  ClearUpdateStateFlag(Change::Title);
  // The steps from here on depend on their order. Rewriting values raises Lines, sensitivity
  // raises or clears Field and Selection, filling the lines may raise DropDownGeometry, and that
  // raises Size. A flag raised after its own step would wait for another update.
  if (CheckUpdateStateFlag(Change::Presentation) || (forced & Change::Presentation)) RewriteValuesInUnit();
  if (GetParent() && TakeChange(Change::Sensitivity, forced)) ApplySensitivity();
  if (TakeChange(Change::Lines, forced)) ShowLines();
  if (TakeChange(Change::DropDownGeometry, forced)) ShowDropDownGeometry();
  // Only tested, not taken: in the newer layout the flag is left for the common update at the end.
  if (CheckUpdateStateFlag(Change::Size) || (forced & Change::Size)) ShowPositionAndSize(forced);
  // With both pending, the field wins outside palettes: ShowField sets _selection from the field's
  // content, and ShowSelection then shows that line, or does nothing if no line matches.
  if (TakeChange(Change::Field, forced)) ShowField();
  if (TakeChange(Change::Selection, forced)) ShowSelection();
  l_KYTDlgControl::update(forced);
}

// The lines are written again in the new unit; the value being typed and the selection stay, only reformatted.
void l_KYTDlgCombo::RewriteValuesInUnit() {
  if (!IsDouble() || GetMagnitude() == KYTDlgControl::kNoMagnitude) return;
  const Unit current = l_KYTInteractiveApplication::GetMagnitudeCurrentUnit(GetMagnitude());
  if (current != GetUnit()) SetMagnitude(GetMagnitude());
  for (auto& item : _items) {
    if (item) item = MakeValueItem(item->GetDoubleValue());
  }
  _widestLine = -1;
  SetUpdateStateFlag(Change::Lines);
}

void l_KYTDlgCombo::ApplySensitivity() {
  const bool undefined = HasStyle(KYTDlgUndefined);
  // Leaving the undefined state: the members kept their content while the box was blank, so
  // showing them again restores it. Both flags are taken later in the same update.
  if (!undefined && _blanked) {
    _blanked = false;
    SetUpdateStateFlag(Change::Field | Change::Selection);
  }
  const bool enabled = !HasStyle(KYTDlgDisable) && GetParent()->IsGloballySensitive();
  Combo()->EnableWindow(enabled);
  if (!undefined) return;
  Combo()->SetCurSel(-1);
  SetWindowText(KYTUnicodeString());
  // Otherwise a pending field or selection would fill the blank box again.
  ClearUpdateStateFlag(Change::Field | Change::Selection);
  _blanked = true;
}

void l_KYTDlgCombo::SetWindowText(const KYTUnicodeString& text) {
  const auto changing = ChangingNativeWindow();
  if (_edit) {
    _edit->SetWindowText(text.c_str());
  } else {
    Combo()->SetWindowText(text.c_str());
  }
}

// The newer layout draws every line and the older one the palettes, which then keep their items rather than texts.
void l_KYTDlgCombo::ShowLines() {
  l_KYTDlgMfcCombo& combo = *Combo();
  const auto changing = ChangingNativeWindow();
  const bool isNewLayout = IsNewComboLayout();
  combo.SendMessage(WM_SETREDRAW, FALSE);
  // This also drops the native selection, which is why it is set again below.
  combo.SendMessage(CB_RESETCONTENT);
  combo.SendMessage(CB_INITSTORAGE, _items.size(), 0);
  const ComboItem* longest = nullptr;
  for (const auto& item : _items) {
    // An emptied slot still adds a blank line, so that native indices and those of _items agree.
    KYTUnicodeString shown = item ? item->GetText() : KYTUnicodeString();
    if (item && !isNewLayout && IsDouble()) shown = FormatValue(item->GetDoubleValue());
    // A palette keeps no strings, and what it adds stands for the line's data, which nothing reads.
    combo.SendMessage(CB_ADDSTRING, 0, IsPalette() ? 0 : reinterpret_cast<LPARAM>(shown.c_str()));
    if (item && (!longest || item->GetText().GetLengthInChar() > longest->GetText().GetLengthInChar())) {
      longest = item.get();
    }
  }
  // Only the line with the most characters is measured, and only if it has more than 1024; a width
  // over 32000 then changes the font of the whole box.
  if (longest && !IsDouble() && IsWindows7() && longest->GetText().GetLengthInChar() > kLongTextLength &&
      SizeOfText(longest->GetText(), hFont).cx > kLongTextWidth) {
    combo.SetFont(hFontFAT, FALSE);
  }
  if (!isNewLayout) MeasureOlderLines();
  if (!HasStyle(KYTDlgUndefined)) combo.SetCurSel(_selection);
  // After the selection, which writes its own line into the field: a double combo's field shows the value being
  // typed, which a change of unit only reformats.
  SetWindowText(IsDouble() ? FormatValue(_typedValue) : _fieldText);
  combo.SendMessage(WM_SETREDRAW, TRUE);
  combo.Invalidate();
  // May raise DropDownGeometry, which update() takes right after the lines.
  ApplyVisibleHeightRule();
}

void l_KYTDlgCombo::MeasureOlderLines() {
  constexpr int kIconGap = 4;
  constexpr int kTextGap = 3;
  ComputeMaxLineTypeLength();
  _maxLineWidth = 0;
  for (const auto& item : _items) {
    if (!item) continue;
    const bool isIcon = item->GetType() == ComboItem::PixelIcon || item->GetType() == ComboItem::IconName;
    // Example: a 16 pixel icon with a text of 40 gives 16 + 4 + 3 + 40 = 63, the text alone 1 + 3
    // + 40 = 44.
    int width = isIcon && item->GetBitmapWidth() > 0 ? item->GetBitmapWidth() + kIconGap : 1;
    if (const int text = static_cast<int>(SizeOfText(item->GetText(), hFont).cx); text > 0) width += kTextGap + text;
    _maxLineWidth = std::max(_maxLineWidth, width);
  }
}

// In the older layout the dropped list is part of the window's height, and a simple combo's list is always there.
void l_KYTDlgCombo::ShowDropDownGeometry() {
  if (IsNewComboLayout()) {
    Combo()->SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(VisibleListLines()));
  } else if (GetNativeKind() != NativeKind::Simple) {
    _dropDownExtraHeight = ComputeDropDownListHeight();
    // The common controls size the dropped list by a count of lines and pass over the height of the window.
    const int lines = _visibleLines < 0 ? GetLineCount() : _visibleLines;
    Combo()->SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(lines, 1)));
  } else {
    // A simple combo has no dropped list to allow for, so its size needs no new pass.
    return;
  }
  SetUpdateStateFlag(Change::Size);
}

void l_KYTDlgCombo::ShowPositionAndSize(std::uint64_t forced) {
  l_KYTDlgMfcCombo& combo = *Combo();
  const CSize before = combo.GetWindowRect().Size();
  // The task bar shares its length among its combos: there a combo, once placed, keeps the width that the bar gave it.
  const bool inTaskBar = IsInTaskBar();
  // A width of 0 means that the combo has not been placed yet and takes its own width.
  const bool keepsWidth = inTaskBar && before.cx > 0;
  if (!IsNewComboLayout() && TakeChange(Change::Size, forced)) {
    const auto changing = ChangingNativeWindow();
    const int width = keepsWidth ? before.cx : GetRectWidth();
    combo.SetWindowPos(nullptr, 0, 0, width, GetRectHeight() + _dropDownExtraHeight,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (_dropDownWidth > 0) {
    combo.SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(PixelsOf(_dropDownWidth, m_dwEditorCharacterWidth) + 4));
  }
  // With automatic resizing this waits for CBN_DROPDOWN; without it the scroll extent is set here,
  // after the dropped width.
  if (!IsAutoResize()) SetUnsetHorizontalScrollBar();
  if (!inTaskBar) return;
  // Nor does the common update give it back its own width.
  if (keepsWidth) ClearUpdateStateFlag(Change::Size);
  // The main window places its frame again around a task bar whose combo changed its size. The bar's own layout
  // leaves the combo's size alone, so that placing the frame again does not come back here.
  if (combo.GetWindowRect().Size() == before) return;
  if (l_KYTDlgDocument* document = GetDocumentWindow()) {
    document->UpdatePositionFrame();
    registerDifferUpdate();
  }
}

// The selection is stored before the text is set, since the entry field shows the text of the selected line.
void l_KYTDlgCombo::ShowField() {
  if (IsPalette()) {
    if (IsCapture() || IsReplay()) SetWindowText(_fieldText);
    return;
  }
  KYTUnicodeString text = _fieldText;
  if (IsDouble()) {
    text = FormatValue(_fieldValue);
    _typedValue = _fieldValue;
    const auto found = std::ranges::find_if(
        _items, [&](const auto& item) { return item && item->GetDoubleValue() == _fieldValue; });  // NOLINT
    _selection = found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
  } else {
    // A text that matches no line is allowed: the selection becomes -1 and the field still shows
    // the text.
    _selection = Locate(_fieldText);
    if (_selection >= 0) Combo()->SetCurSel(_selection);
  }
  SetWindowText(text);
}

void l_KYTDlgCombo::ShowSelection() {
  ComboItem* item = GetComboItem(_selection);
  // Without a selected line the field keeps its content, which may be a text that is in no line.
  if (!item) return;
  if (IsDouble()) {
    // The typed value moves with the field's, so that a later CommitEntry(false) does not take the
    // selection for typing.
    _typedValue = _fieldValue = item->GetDoubleValue();
    SetWindowText(FormatValue(_fieldValue));
  } else if (!IsPalette()) {
    _fieldText = item->GetText();
    SetWindowText(_fieldText);
  }
  Combo()->SetCurSel(_selection);
}

void l_KYTDlgCombo::TakeNativeSelection() {
  const int native = Combo()->GetCurSel();
  // GetCurSel gives -1 when the box has no line selected; _selection then keeps the last one.
  if (GetComboItem(native)) _selection = native;
}

// Enter passes true and notifies even without a change, with the extended notification as well;
// Tab and loss of focus pass false. A text combo needs _edit here, which the callers test.
void l_KYTDlgCombo::CommitEntry(bool always) {
  if (IsDouble()) {
    if (!always && _typedValue == _fieldValue) return;  // NOLINT(*-float-equal)
    _fieldValue = _typedValue;
  } else {
    const KYTUnicodeString text(_edit->GetText());
    if (!always && text == _fieldText) return;
    _fieldText = text;
  }
  Advise(GetComboModifyNotification());
  if (always) Advise(GetComboModifyExtNotification());
}

bool l_KYTDlgCombo::DispatchEvent(int code, HWND) {
  l_KYTDlgMfcCombo* combo = Combo();
  if (!combo) return false;
  const Hold hold(this);
  switch (code) {
    case CBN_SETFOCUS:
      if (_edit && !_fieldText.IsEmpty()) _edit->SetSel(0, -1, TRUE);
      return true;
    case CBN_EDITUPDATE: {
      TakeNativeSelection();
      if (!IsEntry()) {
        // A simple combo that takes no typing still has an edit control, so the old text is
        // written back over what was typed.
        if (_edit) SetWindowText(_fieldText);
        return true;
      }
      if (!_edit) return true;
      const KYTUnicodeString text(_edit->GetText());
      // Called before the number check, so a double combo's callback also sees text that is then
      // rejected.
      if (_inputCallback) _inputCallback(text, _inputData);
      if (IsDouble()) {
        double value = 0;
        // If 12 was the last good value and the new text does not read as a number, the field goes
        // back to the formatted 12 with a beep. A good value waits in _typedValue until
        // CommitEntry makes it the field's value.
        if (l_KYTDlgControl::IsDouble(text.ConvertToChar(), &value, GetUnit())) {
          _typedValue = value;
        } else {
          SetWindowText(FormatValue(_typedValue));
          MessageBeep(0);
        }
      }
      return true;
    }
    case CBN_DROPDOWN:
      TakeNativeSelection();
      Advise(GetComboDropNotification());
      // The advised code may have removed the window, which leaves nothing to update.
      if (!Combo()) return true;
      // Shows lines that the application changed in answer to the notification, before the list is
      // measured.
      update(0);
      if (IsAutoResize()) SetUnsetHorizontalScrollBar();
      return true;
    case CBN_CLOSEUP:
      _selectEnded = false;
      Advise(GetComboCloseUpNotification());
      // Moving through the open list changes the native selection, so after a cancel both field
      // and selection are put back from the members.
      if (_cancelled && Combo()) {
        RequestChange(Change::Field);
        Combo()->SetCurSel(_selection);
      }
      return false;
    case CBN_SELENDOK:
      _cancelled = false;
      _selectEnded = true;
      TakeNativeSelection();
      // Stored before the notification, so that the application reads the new field when it is
      // advised.
      if (ComboItem* item = GetSelectedItem(); item && IsDouble()) {
        _typedValue = _fieldValue = item->GetDoubleValue();
      } else if (item) {
        _fieldText = item->GetText();
      }
      Advise(GetComboSelectNotification());
      return true;
    case CBN_SELENDCANCEL:
      // A cancel that follows an accepted choice, before the list closes, does not undo it.
      if (!_selectEnded) _cancelled = true;
      return false;
    case l_KYTDlgMfcCombo::kEnter:
      TakeNativeSelection();
      if (IsEntry() && _edit) CommitEntry(true);
      return true;
    case l_KYTDlgMfcCombo::kTab:
    // After Tab has committed, the loss of focus that follows finds no difference and does not
    // notify twice.
    case CBN_KILLFOCUS:
      TakeNativeSelection();
      if (IsEntry() && _edit) CommitEntry(false);
      return true;
    default: return false;
  }
}
