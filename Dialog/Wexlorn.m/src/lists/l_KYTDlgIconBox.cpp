/*
 * Shows a single button that takes its look from one button of a palette tool bar, and opens that
 * palette on demand. Buttons added to the box go into the palette, made when the first arrives,
 * and are also listed in _buttons, which _selection indexes. Changes to selection, sensitivity or
 * help mostly set a Change flag, and update later does the window work through ShowSelectedButton
 * and DifferedUpdateHelp. Popup moves the palette to a topmost floating frame and keeps its former
 * dock state, which SetPreviousDockState then uses once to put it back.
 */
#include "wexlorn/lists/l_KYTDlgIconBox.h"
#include "graphics/Painting.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/LoadTime.h"
#include "core/Scaling.h"
#include "platform/wnd/CClientDC.h"
#include "wexlorn/application/l_KYTDlgDropTarget.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgToolBar.h"
#include "wexlorn/bars/l_KYTDlgDockBar.h"
#include "wexlorn/bars/l_KYTDlgDockContext.h"
#include "wexlorn/bars/l_KYTDlgToolBar.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/Scoped.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/lists/l_KYTDlgMfcIconBox.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "wexlorn/windows/l_KYTDlgFloatingFrame.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// The constructor clears these bits through ReplaceStyle before it sets the one direction chosen,
// and GetLayoutDirection masks the style with them.
constexpr KYTULONG64 kDirections = l_KYTDlgIconBox::kHorizontal | l_KYTDlgIconBox::kVertical;
constexpr KYTULONG64 kIconBoxBits = KYTDlgIboxNoHandler | KYTDlgIboxFullPopup;
constexpr int kMargin = 6;
constexpr int kNoShadowMargin = 4;
// Shows the frame without making it the active window, so the window the user works in stays
// active.
constexpr UINT kShowQuietly = SWP_NOACTIVATE | SWP_SHOWWINDOW;
const KYTUnicodeString kBlankIcon = L"KYTDlgBlank";

/// Set while an icon box makes its palette, which then joins it as an ordinary child.
bool sMakingPalette = false;

bool IsButton(const l_KYTDialog& letter) {
  return letter.IsAnyOf(Kind::CheckButton, Kind::PushButton, Kind::RadioButton);
}

// ComputeSize enlarges its result only when this holds; outside a tool bar the button ratio is not
// applied.
bool InBigButtonBar(const l_KYTDialog& letter) {
  return letter.IsInToolBar() && l_KYTDlgControl::GetButtonRatio() > 1;
}

}  // namespace

l_KYTDlgIconBox::l_KYTDlgIconBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::IconBox) {
  // Exactly one direction results: horizontal wins when both bits are given, and vertical is taken
  // when neither is.
  KYTULONG64 state = (style & kHorizontal) ? kHorizontal : kVertical;
  state |= style & kIconBoxBits;
  // Only a main window or an MDI child has room for a torn-off palette.
  const l_KYTDlgWindow* window = GetWindowFather();
  if (window && window->IsAKindOf(Kind::Dialog) && !window->HasStyle(KYTDlgWndChildMDI)) state |= KYTDlgIboxNoHandler;
  ReplaceStyle(kDirections | kIconBoxBits, state);
  SetUpdateStateFlag(Change::Size);
}

l_KYTDlgIconBox::~l_KYTDlgIconBox() {
  // Neither the palette nor the buttons are deleted here; the box only forgets them before the
  // base destructor runs.
  _palette = nullptr;
  _buttons.clear();
}

l_KYTDlgMfcIconBox* l_KYTDlgIconBox::Button() const {
  return static_cast<l_KYTDlgMfcIconBox*>(GetCWnd());
}

// Null for no button, for a button without a window yet and for a window of another class, so
// callers need just one test.
l_KYTDlgMfcPushButton* l_KYTDlgIconBox::ButtonWindowOf(const l_KYTDialog* button) {
  return button ? dynamic_cast<l_KYTDlgMfcPushButton*>(button->GetCWnd()) : nullptr;
}

// Selection

int l_KYTDlgIconBox::SetSelect(int index, int notify) {
  // A negative index changes nothing and does not notify. There is no upper check: an index past
  // the last button is stored, and GetSelectedButton then finds none.
  if (index < 0) return _selection;
  const Hold hold(this);
  _selection = index;
  RequestChange(Change::ShownButton);
  if (notify) Advise(GetIBoxSelectNotification());
  return _selection;
}

int l_KYTDlgIconBox::SetSelect(const KYTString& name, int notify) {
  const auto found = std::ranges::find_if(_buttons, [&](l_KYTDialog* button) { return button->GetName() == name; });
  // An unknown name keeps the current selection and sends no notification.
  if (found == _buttons.end()) return _selection;
  return SetSelect(static_cast<int>(found - _buttons.begin()), notify);
}

// Every choice of a button notifies, also one that shows the button already shown.
void l_KYTDlgIconBox::SetSelect1(CWnd* window, int notify) {
  for (std::size_t index = 0; index < _buttons.size(); ++index) {
    const l_KYTDialog* button = _buttons[index];
    // Buttons that are not enabled are passed over, so their windows cannot become the selection.
    if (button->GetSensitivity() != KYTDlgEnable || button->GetCWnd() != window) continue;
    SetSelect(static_cast<int>(index), notify);
    return;
  }
}

l_KYTDialog* l_KYTDlgIconBox::GetSelectedButton() const {
  // Searches forward from the selection, as entries that are not check, push or radio buttons
  // cannot be shown. With _selection 1 on such an entry and a push button at 2, the button at 2 is
  // returned and _selection stays 1. A negative selection starts at 0.
  for (std::size_t index = std::max(_selection, 0); index < _buttons.size(); ++index) {
    l_KYTDialog* entry = _buttons[index];
    if (!entry) return nullptr;
    if (IsButton(*entry)) return entry;
  }
  return nullptr;
}

// Any check button of the palette may call: the shown one's state is what shows.
void l_KYTDlgIconBox::ForceCheck(bool checked) {
  if (!Button()) return;
  // The checked argument counts only when the shown button has no push button window to ask.
  const l_KYTDlgMfcPushButton* source = ButtonWindowOf(GetSelectedButton());
  Button()->SetCheckedState(source ? source->GetCheckedState() : checked);
}

void l_KYTDlgIconBox::UpdateChildSensitivity(l_KYTDialog* child) {
  // The other buttons do not appear in the box, so their sensitivity needs no redraw here.
  if (child && child == GetSelectedButton()) RequestChange(Change::ShownButton);
}

void l_KYTDlgIconBox::UpdateHelp() {
  RequestChange(Change::Help);
}

KYTULONG64 l_KYTDlgIconBox::GetLayoutDirection() const {
  // Across the tool bar as it lies now, wherever it was made to lie.
  const l_KYTDialog* father = GetParent();
  if (father && father->IsAKindOf(Kind::ToolBar)) {
    return static_cast<const l_KYTDlgToolBar*>(father)->IsHorizontal() ? kVertical : kHorizontal;
  }
  return GetStyle() & kDirections;
}

// Children

void l_KYTDlgIconBox::MakePalette() {
  {
    // While the tool bar is being constructed _palette is still null. The flag makes addChild pass
    // the tool bar to the base class; without it, addChild would call MakePalette again.
    const ScopedValue making(sMakingPalette, true);
    auto* toolBar = new KYTDlgToolBar(GetAPIObject(), GetName(), KYTDlgTlbIconBox);
    l_KYTDialog* letter = toolBar->GetLetterObject();
    _palette = letter && letter->IsAKindOf(Kind::ToolBar) ? static_cast<l_KYTDlgToolBar*>(letter) : nullptr;
  }
  if (!_palette) return;
  _palette->SetTitle(GetTitle());
  l_KYTDlgDockContext* context = _palette->GetDockContext();
  if (!context) return;
  // Without a handler the user has no grip to tear the palette off, so a torn-off state left in
  // its context is cleared as well.
  if (HasStyle(KYTDlgIboxNoHandler)) {
    _palette->SetGrip(false);
    context->SetTornOff(false);
  } else if (context->IsTornOff()) {
    // Torn off in an earlier run: the palette goes back where the user left it.
    if (context->IsFloating()) {
      _palette->SetDockState(KYTDlgTlbUnDock);
    } else if (const unsigned long state = l_KYTDlgDockContext::DockStateOf(context->GetDockBarId())) {
      _palette->SetDockState(state);
    }
  }
}

void l_KYTDlgIconBox::addChild(l_KYTDialog* child) {
  if (!child) return;
  if (sMakingPalette) return l_KYTDlgBox::addChild(child);
  // The palette is made only when a first child comes. If that fails, the child is not added to
  // _buttons either.
  if (!_palette) MakePalette();
  if (!_palette) return;
  _palette->addChild(child);
  _buttons.push_back(child);
  RequestChange(Change::ShownButton);
}

void l_KYTDlgIconBox::removeChild(l_KYTDialog* child) {
  if (!child) return;
  // The palette is a child of the base box, whereas the buttons are children of the palette, so
  // each is removed from where it was added.
  if (child == _palette) {
    l_KYTDlgBox::removeChild(child);
    _palette = nullptr;
  } else {
    // The child may already be gone from the palette, so it is looked up before it is removed
    // there; _buttons is cleaned in either case.
    if (_palette && std::ranges::find(_palette->GetChildren(), child) != _palette->GetChildren().end()) {
      _palette->removeChild(child);
    }
    std::erase(_buttons, child);
  }
  RequestChange(Change::ShownButton);
}

int l_KYTDlgIconBox::GetChildCount() const {
  // Once there is a palette, this and the two methods below answer for its children, so callers
  // count and number the buttons and not the palette itself.
  return _palette ? _palette->GetChildCount() : l_KYTDlgBox::GetChildCount();
}

int l_KYTDlgIconBox::GetChildNumberFromChild(KYTDialog* child) const {
  return _palette ? _palette->GetChildNumberFromChild(child) : l_KYTDlgBox::GetChildNumberFromChild(child);
}

KYTDialog* l_KYTDlgIconBox::GetChildFromChildNumber(int index) const {
  return _palette ? _palette->GetChildFromChildNumber(index) : l_KYTDlgBox::GetChildFromChildNumber(index);
}

// Build and update

void l_KYTDlgIconBox::Build() {
  const Hold hold(this);
  if (!BeginBuild()) return;
  // A negative width, together with a negative height, tells GetRectDimensions that the size is
  // still to be computed.
  SetRectWidth(-1);
  auto& button = MakeWindow<l_KYTDlgMfcIconBox>(this);
  const KYTUnicodeString text = GetName();
  if (!button.Create(text.c_str(), WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, CRect(), GetParent()->GetCWnd(), GetID())) {
    return;
  }
  button.SetFont(hFont, FALSE);
  if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(button.GetSafeHwnd(), true);
  if (!button.CreateOpenWindow()) return;
  MakeDropTarget();
  SetUpdateStateFlag(Change::ShownButton | Change::Visibility | Change::Children);
  // Settled before the first update, which may copy the shown button's help into these same
  // fields. Tested later, the copied texts would pass for the box's own and stop following the
  // selection.
  _hasOwnHelp = !_help.IsEmpty() || !_shortHelp.IsEmpty() || !_longHelp.IsEmpty();
  update(0);
}

void l_KYTDlgIconBox::update(std::uint64_t forced) {
  if (!IsBuilt() || !GetParent() || !Button()) return;
  const Hold hold(this);
  const WatcherUpdateScope scope(*this);
  // Children are built first, because ShowSelectedButton reads images and check state from the
  // button's window, which exists only after its Build.
  if (TakeChange(Change::Children, forced)) {
    ForEachChild(&l_KYTDialog::Build);
    if (_palette) _palette->TakeNumIconPerRow(_iconsPerRow);
    // A palette in its icon box waits in a hidden floating frame of its own.
    if (_palette && _palette->GetHwnd() && !_palette->GetDockBar() && _palette->GetDockState() == KYTDlgTlbIconBox) {
      MakePaletteFrame();
    }
  }
  // Asked again because the calls above build other windows, and the rest needs this one still
  // built.
  if (!IsBuilt()) return;
  if (TakeChange(Change::ShownButton)) ShowSelectedButton();
  if (TakeChange(Change::Help)) DifferedUpdateHelp();
  l_KYTDlgBox::update(forced);
}

void l_KYTDlgIconBox::ShowSelectedButton() {
  l_KYTDlgMfcIconBox& window = *Button();
  l_KYTDialog* shown = GetSelectedButton();
  const l_KYTDlgMfcPushButton* source = ButtonWindowOf(shown);
  ClearWindow(&window, true);

  ButtonImages images;
  ButtonFaces<MaskedBitmap> olderFaces;
  bool checked = false;
  // A button with a window lends its images and check state. Otherwise the blank icon is used,
  // loaded in the form that the current image path needs.
  if (source) {
    images = {.normal = Ref<l_KYTDlgBitmap>::Adopt(source->GetNormalImage()),
              .selected = Ref<l_KYTDlgBitmap>::Adopt(source->GetSelectedImage()),
              .focus = Ref<l_KYTDlgBitmap>::Adopt(source->GetFocusImage()),
              .disabled = Ref<l_KYTDlgBitmap>::Adopt(source->GetDisabledImage())};
    checked = source->GetCheckedState();
    if (!IsNewerImagePath() && source->HasSharedOlderImages()) olderFaces = source->GetOlderFaces();
  } else if (!IsNewerImagePath()) {
    olderFaces = l_KYTDlgControl::ReadOlderFaces(KYTString("KYTDlgBlank"), CClientDC(&window), IsInToolBar());
  } else {
    const auto blank = [](BITMAP_STYLE style) {
      return Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(kBlankIcon, style));
    };
    images = {.normal = blank(BITMAP_STYLE_NORMAL),
              .selected = blank(BITMAP_STYLE_PRESSED),
              .focus = blank(BITMAP_STYLE_SHIFTED),
              .disabled = blank(BITMAP_STYLE_DISABLED)};
  }
  window.SetCheckedState(checked);
  // All images are dropped first because the code below sets only some of them: outside a tool bar
  // the focus and selected images are not set, and those of the previous button would remain.
  window.SetNormalImage(nullptr);
  window.SetSelectedImage(nullptr);
  window.SetFocusImage(nullptr);
  window.SetDisabledImage(nullptr);
  window.ReleaseOlderImages();

  CSize size;
  // With no image at all, the size comes from the shown button's rectangle plus the margin, or
  // from the margin alone when no button is shown.
  if (!images.normal && !olderFaces.normal) {
    window.SetButtonStyle(BS_CHECKBOX);
    const DRECT own = shown ? shown->GetRect() : DRECT{0, 0, 0, 0};
    size = CSize(own.dx + ScaledOnImagePath(kMargin), own.dy + ScaledOnImagePath(kMargin));
  } else {
    window.SetButtonStyle(BS_OWNERDRAW);
    if (olderFaces.normal) {
      window.SetOlderImages({olderFaces, {}});
    } else {
      window.SetNormalImage(images.normal.Get());
      window.SetDisabledImage(images.disabled.Get());
      if (IsInToolBar()) {
        window.SetFocusImage(images.focus.Get());
        window.SetSelectedImage(images.selected.Get());
      }
    }
    window.SetFaceColor(source ? source->GetFaceColor() : std::nullopt);
    size = window.SizeToImages();
  }
  // The box's own rectangle follows the image size, so a selection with a larger icon also makes
  // the box larger.
  SetRectWidth(size.cx);
  SetRectHeight(size.cy);
  {
    const auto changing = ChangingNativeWindow();
    window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  DifferedUpdateHelp();
  // DispatchEvent tests this look, so a disabled shown button also makes the box ignore clicks.
  window.SetDisabledLook(shown && shown->GetSensitivity() == KYTDlgDisable);
  window.Invalidate();
}

void l_KYTDlgIconBox::DifferedUpdateHelp() {
  // Help given to the box itself wins; otherwise it follows the button shown, including its
  // accelerator.
  if (_hasOwnHelp) return;
  l_KYTDialog* shown = GetSelectedButton();
  if (!shown) return;
  SetHelp(shown->GetHelp());
  SetShortHelp(shown->GetShortHelp());
  SetLongHelp(shown->GetLongHelp());
  SetLongHelpId(shown->GetLongHelpId());
  SetPowerInputHelp(shown->GetPowerInputHelp());
  SetAccelerator(shown->GetAccelerator());
}

// The size before the first update: room for the largest button.
void l_KYTDlgIconBox::ComputeSize() {
  int width = 0;
  int height = 0;
  // Width and height are taken separately, so they may come from different buttons: 22 by 22 and
  // 24 by 20 give 24 by 22. If scaling leaves the margin at 6, the result is 30 by 28, and a
  // button ratio of 2 in a tool bar makes it 60 by 56.
  for (const l_KYTDialog* button : _buttons) {
    const int extra = button->IsAKindOf(Kind::PushButton) && button->HasStyle(KYTDlgPusNoShadow)
                          ? ScaledOnImagePath(kNoShadowMargin)
                          : 0;
    width = std::max(width, button->GetRectWidth() + extra);
    height = std::max(height, button->GetRectHeight() + extra);
  }
  width += ScaledOnImagePath(kMargin);
  height += ScaledOnImagePath(kMargin);
  // Applied after the margin is added, so the margin grows with the button.
  if (InBigButtonBar(*this)) {
    width = static_cast<int>(std::lround(static_cast<float>(width) * l_KYTDlgControl::GetButtonRatio()));
    height = static_cast<int>(std::lround(static_cast<float>(height) * l_KYTDlgControl::GetButtonRatio()));
  }
  SetRectWidth(width);
  SetRectHeight(height);
  RequestChange(Change::Size);
}

// Asking for the size is what settles it, when nothing did before.
void l_KYTDlgIconBox::GetRectDimensions(DRECT* rect) const {
  // The const_cast lets a query store the computed size. Once width or height is no longer
  // negative, later calls skip the computation.
  if (GetRectWidth() < 0 && GetRectHeight() < 0) const_cast<l_KYTDlgIconBox*>(this)->ComputeSize();
  l_KYTDlgBox::GetRectDimensions(rect);
}

void l_KYTDlgIconBox::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  if (GetRectWidth() < 0 && GetRectHeight() < 0) const_cast<l_KYTDlgIconBox*>(this)->ComputeSize();
  l_KYTDlgBox::GetRectDimensions(x, y, height, width);
}

// Events

bool l_KYTDlgIconBox::DispatchEvent(int code, HWND window) {
  // Returns true, so the event counts as handled and reaches neither the callbacks nor the shown
  // button.
  if (Button() && Button()->IsDisabledLook()) return true;
  const Hold hold(this);
  // The box's own notification goes out before the shown button handles the click. The button is
  // looked up only afterwards, so a selection changed by a callback takes effect at once.
  if (code == BN_CLICKED) Advise(GetIBoxModifyNotification());
  l_KYTDialog* shown = GetSelectedButton();
  return shown && shown->DispatchEvent(code, window);
}

bool l_KYTDlgIconBox::IsPaletteOpen() const {
  const l_KYTDlgMfcIconBox* button = Button();
  return button && button->GetOpenWindow() && button->GetOpenWindow()->IsOpen();
}

bool l_KYTDlgIconBox::IsPointInFamilyRect(const BPoint& point) const {
  // While the palette is open, any point counts as inside the family, wherever it lies.
  return IsPaletteOpen() || l_KYTDlgBox::IsPointInFamilyRect(point);
}

// The palette

l_KYTDlgFloatingFrame* l_KYTDlgIconBox::GetPaletteFrame() const {
  const l_KYTDlgDockBar* bar = _palette ? _palette->GetDockBar() : nullptr;
  // A frame counts as the palette's own only when the palette is alone in it. Hiding or moving a
  // frame shared with other tool bars would take them along.
  if (!bar || !bar->IsFloating() || bar->GetDockedCount() != 1) return nullptr;
  auto* frame = dynamic_cast<l_KYTDlgFloatingFrame*>(bar->GetFloatingFrame());
  return frame && frame->GetSafeHwnd() ? frame : nullptr;
}

void l_KYTDlgIconBox::HidePaletteFrame() const {
  if (l_KYTDlgFloatingFrame* frame = GetPaletteFrame()) frame->ShowWindow(SW_HIDE);
}

void l_KYTDlgIconBox::LeavePaletteTopmost() const {
  if (l_KYTDlgFloatingFrame* frame = GetPaletteFrame()) {
    // Undoes the topmost placement made by Popup; position and size are given as zero but ignored
    // because of the flags.
    frame->SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | kShowQuietly);
  }
}

l_KYTDlgFloatingFrame* l_KYTDlgIconBox::MakePaletteFrame() {
  // Under the main window, which owns its floating tool bars; in a dialog box, under the dialog box.
  l_KYTDlgDocument* document = GetDocumentWindow();
  CWnd* father = document ? document->GetPopupFatherCWnd() : nullptr;
  // Without a document window, the top-level window above the box's button becomes the father.
  if (!father && Button()) father = CWnd::FromHandle(GetAncestor(Button()->GetSafeHwnd(), GA_ROOT));
  if (!father) return nullptr;
  l_KYTDlgFloatingFrame* frame = l_KYTDlgFloatingFrame::Make(father, false);
  if (!frame) return nullptr;
  frame->SetWindowText(_palette->GetTitle().c_str());
  // GetPaletteFrame goes from the palette to its dock bar and on to the frame, so docking here is
  // what lets it find this frame later.
  frame->GetDockBar().DockControlBar(_palette, nullptr);
  return frame;
}

void l_KYTDlgIconBox::PrePopup() {
  // The state returned is the one before opening; SetPreviousDockState needs it to put the palette
  // back.
  _previousDockState = _palette->SetDockState(KYTDlgTlbIconBox);
  _palette->SetVisibility(KYTDlgShow);
  l_KYTDlgFloatingFrame* frame = GetPaletteFrame();
  if (!frame) frame = MakePaletteFrame();
  if (!frame) return;
  // The dock bar that the palette left keeps its size while the palette is away.
  if (!AtLoad().iconBoxNoGoBack) {
    if (l_KYTDlgDockBar* previous = _palette->GetPreviousDockBar()) previous->SetKYTDlgToolbarPoppingUp(1);
  }
  const bool horizontal = GetLayoutDirection() == kHorizontal;
  const int orientation =
      horizontal ? l_KYTDlgDockContext::kFloatingHorizontal : l_KYTDlgDockContext::kFloatingVertical;
  if (l_KYTDlgDockContext* context = _palette->GetDockContext()) context->SetFloatingOrientation(orientation);
  frame->GetDockBar().SetAlignments(horizontal ? l_KYTDlgDockBar::kAlignTop : l_KYTDlgDockBar::kAlignLeft);
  // The layout must be done here, since Popup reads the frame's size right after this method to
  // place it.
  frame->RecalcLayout();
}

void l_KYTDlgIconBox::Popup(CPoint screenPoint) {
  // PrePopup uses _palette without a test, so it depends on this check.
  if (!_palette || !_palette->GetCWnd()) return;
  const Hold hold(this);
  PrePopup();
  l_KYTDlgFloatingFrame* frame = GetPaletteFrame();
  if (!frame) return;
  // Read after PrePopup, when the frame already has its size for the chosen orientation; only the
  // position is then changed.
  const CRect now = frame->GetWindowRect();
  CRect placed;
  MakeRectVisible(CRect(screenPoint, now.Size()), placed, false, true);
  frame->SetWindowPos(HWND_TOPMOST, placed.left, placed.top, 0, 0, SWP_NOSIZE | kShowQuietly);
  if (l_KYTDlgDockContext* context = _palette->GetDockContext()) {
    // Opened from its button, the palette is not torn off; SetPreviousDockState sets the mark
    // again when it returns to a place outside the box.
    context->SetTornOff(false);
    if (HasStyle(KYTDlgIboxNoHandler)) context->SetNotDetachable(true);
  }
  if (l_KYTInteractiveApplication* application = GetApplication()) application->UpdateDisplay();
  ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void l_KYTDlgIconBox::SetPreviousDockState() {
  if (!_palette) return;
  // The stored state is taken and reset to 0, so a second call without a new Popup does nothing. A
  // palette that opened from its box has KYTDlgTlbIconBox here and is merely hidden.
  const auto previous = static_cast<unsigned long>(std::exchange(_previousDockState, 0));
  if (previous == KYTDlgTlbIconBox) {
    HidePaletteFrame();
  } else if (previous != 0) {
    // Docked or floating before it opened: it goes back there, as torn off as it was.
    LeavePaletteTopmost();
    _palette->SetDockState(previous);
    if (l_KYTDlgDockContext* context = _palette->GetDockContext()) context->SetTornOff(true);
  }
}

// Lifetime

void l_KYTDlgIconBox::RequestDelayedDestruction() {
  // An open palette is closed first, while the button and its open window are still there.
  if (Button() && Button()->GetOpenWindow()) Button()->GetOpenWindow()->Cancel();
  // The palette's place is saved now, and not again when its dock context goes.
  if (l_KYTDlgDockContext* context = _palette ? _palette->GetDockContext() : nullptr) {
    context->SaveSettings();
    context->SetRequestDestructionCalledOnTheToolbar();
  }
  l_KYTDlgBox::RequestDelayedDestruction();
}
