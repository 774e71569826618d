// The status bar: its window, its texts and colours, its buttons and the layout of what lies at its right end.
#include "wexlorn/bars/l_KYTDlgStatusBar.h"

#include <algorithm>
#include <cmath>

#include "platform/wnd/CClientDC.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgMfcStatusBar.h"
#include "wexlorn/controls/l_KYTDlgEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcEditor.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/KYTDlgWindow.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

using namespace wexlorn;

namespace {

constexpr DWORD kBarWindowStyle = WS_CHILD | WS_VISIBLE | CStatusBar::kAlignBottom | CStatusBar::kBorderTop;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kImageButtonStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
constexpr DWORD kTextButtonStyle = WS_CHILD | WS_VISIBLE;
// SWP_NOSIZE makes SetWindowPos ignore the zero width and height that MoveTo passes, and
// SWP_NOZORDER makes it ignore the null window to insert after.
constexpr UINT kQuietMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
/// Beyond this, a rectangle is no place to lay anything out in.
constexpr int kLargestSide = 32767;
/// Added to a button's text, across and down.
constexpr int kTextButtonMargin = 8;
/// Added to an image of the older path, across and down.
constexpr int kOlderImageMargin = 6;
/// Above and below the text of a bar without widgets, in 96-DPI units.
constexpr int kTextMargin = 4;

constexpr KYTUnicodeChar kDefaultSeparator = ';';

// The length counts the terminating null, so 0 is a failed call and 1 an empty separator; both
// give the default. A separator of several characters is cut to its first one, since the field's
// text is split on a single character.
KYTUnicodeChar ListSeparator() {
  wchar_t separator[10] = {};
  const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SLIST, separator, 10);
  return length > 1 ? KYTUnicodeChar(separator[0]) : kDefaultSeparator;
}

// Rounds up, so that a small length does not shrink at a fractional scale: 3 at a ratio of 1.25 is
// 3.75 and gives 4.
int ScaledUp(double length) {
  return static_cast<int>(std::ceil(length * l_KYTInteractiveApplication::GetDPIScaleRatio()));
}

/// What a button of the bar shows: its icon's name from the look, its window text and the text that sizes it without
/// an image, under the newer image path and under the older one.
struct ButtonLook {
  const char* iconKey;
  const char* focusIconKey;
  const wchar_t* text;
  const wchar_t* sizingText;
  const wchar_t* olderText;
  const wchar_t* olderSizingText;
};

constexpr ButtonLook kPowerInputLook = {
    "PowerInputButton.icon", "PowerInputButton.focusicon", L"PowerInputButton", L"...", L"PowerInputButton", L"..."};
constexpr ButtonLook kEasyWarningLook = {"EasyWarning.icon",   "EasyWarning.focusicon", L"...",
                                         L"EasyWarningButton", L"EasyWarningButton",    L"..."};

KYTUnicodeString IconName(const char* key) {
  return KYTUnicodeString(l_KYTDlgRsc::GetString(key, KYTString()));
}

// Asks for three images and the mask of each, six slots in all. This relies on every mask lying
// NormalMask places after its image, so a new slot must keep that distance.
IconRequests ButtonVariants() {
  IconRequests requests{};
  for (const int slot : {IconSlot::Normal, IconSlot::Disabled, IconSlot::Pressed}) {
    requests[slot] = requests[slot + IconSlot::NormalMask] = 1;
  }
  return requests;
}

// Measures with hFont, the font that MakeButton gives the finished button, so the two must change
// together. The margin is the total for both sides: a text of 20 by 13 gives a button of 28 by 21.
CSize TextButtonSize(const wchar_t* text) {
  const CSize size = l_KYTDialog::SizeOfText(KYTUnicodeString(text), l_KYTDialog::hFont);
  return {size.cx + kTextButtonMargin, size.cy + kTextButtonMargin};
}

/// Makes one of the bar's buttons, with the images of the look when it has them.
std::unique_ptr<l_KYTDlgMfcPushButton> MakeButton(l_KYTDialog* letter, CWnd& bar, UINT id, const ButtonLook& look) {
  auto button = std::make_unique<l_KYTDlgMfcPushButton>(letter);
  const bool newerPath = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  // The text size and the text style are the fallback: each image path below replaces both, but
  // only once its normal image has really been loaded.
  CSize size = TextButtonSize(newerPath ? look.sizingText : look.olderSizingText);
  DWORD style = kTextButtonStyle;
  const KYTString iconName = l_KYTDlgRsc::GetString(look.iconKey, KYTString());
  if (newerPath) {
    const auto normal = Ref<l_KYTDlgBitmap>::Adopt(
        iconName.IsEmpty() ? nullptr : l_KYTDlgBitmapCollection::GetBitmap(KYTUnicodeString(iconName)));
    if (normal) {
      // The border goes on both sides. At a ratio of 1.5 it is 4.5 rounded up to 5, so an image of
      // 16 by 16 makes a button of 26 by 26.
      const int border = ScaledUp(3);
      const KYTUnicodeString name(iconName);
      // Pressed and disabled are forms of the same named bitmap. The reference returned here is a
      // temporary that lives to the end of the calling statement, so the setter gets a live
      // pointer during its call.
      const auto image = [&name](BITMAP_STYLE form) {
        return Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name, form));
      };
      button->SetNormalImage(normal.Get());
      button->SetSelectedImage(image(BITMAP_STYLE_PRESSED).Get());
      button->SetDisabledImage(image(BITMAP_STYLE_DISABLED).Get());
      const KYTUnicodeString focusName = IconName(look.focusIconKey);
      if (!focusName.IsEmpty()) {
        button->SetFocusImage(Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(focusName)).Get());
      }
      int width = 0;
      int height = 0;
      normal->GetSize(width, height);
      size = CSize(width + 2 * border, height + 2 * border);
      style = kImageButtonStyle;
    }
  } else if (!iconName.IsEmpty()) {
    // The icon is read against the bar's own device context, which is why the bar's window must
    // exist before its buttons are made.
    const CClientDC dc(&bar);
    const DlgRGB background = DlgRGB::From(l_KYTInteractiveApplication::GetIconBackgroundColor());
    IconImages images{};
    int width = 0;
    int height = 0;
    // A successful read is not enough: without a normal image the button keeps its text, because
    // an owner-drawn button would have nothing to draw.
    if (l_KYTDlgBmp::ReadIcon(iconName, dc.GetSafeHdc(), ButtonVariants(), images, &background, width, height) &&
        images[IconSlot::Normal]) {
      OlderButtonImages faces;
      faces.normal = {images[IconSlot::Normal], images[IconSlot::NormalMask]};
      faces.selected = {images[IconSlot::Pressed], images[IconSlot::PressedMask]};
      faces.disabled = {images[IconSlot::Disabled], images[IconSlot::DisabledMask]};
      IconImages focus{};
      int focusWidth = 0;
      int focusHeight = 0;
      const KYTString focusName = l_KYTDlgRsc::GetString(look.focusIconKey, KYTString());
      // The focus image is optional and comes from an icon of its own. Its width and height are
      // read only because the call returns them; the button's size follows the normal image.
      if (!focusName.IsEmpty() && l_KYTDlgBmp::ReadIcon(focusName, dc.GetSafeHdc(), ButtonVariants(), focus,
                                                        &background, focusWidth, focusHeight)) {
        faces.focus = {focus[IconSlot::Normal], focus[IconSlot::NormalMask]};
      }
      button->SetOlderImages(std::move(faces));
      size = CSize(width + kOlderImageMargin, height + kOlderImageMargin);
      style = kImageButtonStyle;
    }
  }
  // The button is created at the origin with its final size. PositionChildren later moves it
  // without sizing it and reads this size back from the window, so a wrong size here shifts
  // everything to its left.
  button->Create(newerPath ? look.text : look.olderText, style, CRect(CPoint(), size), &bar, id);
  if (style == kImageButtonStyle) MarkWindowTransparent(button->GetSafeHwnd(), true);
  button->SetFont(l_KYTDialog::hFont, FALSE);
  return button;
}

/// Moves a window without sizing it, reordering it or activating anything.
void MoveTo(CWnd* window, int x, int y) {
  // A null pointer or an object without a native window is passed over, so the layout can call
  // this for widgets that were not made.
  if (window && window->GetSafeHwnd()) window->SetWindowPos(nullptr, x, y, 0, 0, kQuietMove);
}

// A missing window counts as zero by zero. The layout can therefore subtract every size without
// asking first, and an absent button takes no room.
CSize WindowSize(const CWnd* window) {
  return window && window->GetSafeHwnd() ? window->GetWindowRect().Size() : CSize();
}

}  // namespace

/// The two buttons at the bar's right end.
struct l_KYTDlgStatusBar::Buttons {
  // Filled only when power-input mode is 1 at the time of the build, so it can be null while the
  // structure itself exists.
  std::unique_ptr<l_KYTDlgMfcPushButton> powerInput;
  std::unique_ptr<l_KYTDlgMfcPushButton> easyWarning;
};

// The separator is read once, from the locale of the constructing thread; a later change of locale
// does not reach this bar. The same character both joins and splits the field's text, so it has to
// stay constant for the bar's life.
l_KYTDlgStatusBar::l_KYTDlgStatusBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBar(father, name, object, style, Kind::StatusBar), _separator(ListSeparator()) {
  _window = GetWindowFather();
  if (_window) _window->SetStatusBar(this);
}

l_KYTDlgStatusBar::~l_KYTDlgStatusBar() {
  Unregister();
}

// Can be called twice: the link is cleared first, so the destructor finds nothing left to do after
// Destroy(true). The window is touched only while it still names this bar, so that a bar which has
// taken its place stays registered. A document then lays itself out again without the bar.
void l_KYTDlgStatusBar::Unregister() {
  l_KYTDlgWindow* window = _window.Get();
  _window = nullptr;
  if (!window || window->GetStatusBar() != this) return;
  window->SetStatusBar(nullptr);
  if (window->IsAKindOf(Kind::Document)) static_cast<l_KYTDlgDocument*>(window)->RecalcLayout();
}

// With deleteIt false the bar stays registered with its window, since the object lives on.
// Otherwise the link is cut before the base class takes the bar down.
void l_KYTDlgStatusBar::Destroy(bool deleteIt) {
  if (deleteIt) Unregister();
  l_KYTDlgBar::Destroy(deleteIt);
}

// The unchecked cast holds because Build makes the window as an l_KYTDlgMfcStatusBar; another
// window class there would break it. A null window stays null through the cast.
l_KYTDlgMfcStatusBar* l_KYTDlgStatusBar::Bar() const {
  return static_cast<l_KYTDlgMfcStatusBar*>(GetCWnd());
}

CWnd* l_KYTDlgStatusBar::GetPowerInputTextCWnd() const {
  return _edit.get();
}

CWnd* l_KYTDlgStatusBar::GetPowerInputButtonCWnd() const {
  return _buttons ? _buttons->powerInput.get() : nullptr;
}

CWnd* l_KYTDlgStatusBar::GetEasyWarningButtonCWnd() const {
  return _buttons ? _buttons->easyWarning.get() : nullptr;
}

// The field's object and its native window have separate lives. Creation can fail, and a field
// placed inside a viewer is destroyed by the system together with its host window, while _edit
// still points to the object.
bool l_KYTDlgStatusBar::HasEditWindow() const {
  return _edit && _edit->GetSafeHwnd();
}

// The native windows

void l_KYTDlgStatusBar::Build() {
  if (BeginBuild()) {
    CWnd* parent = GetParent()->GetCWnd();
    // A bar goes into the frame that holds its father's window.
    if (parent && !parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && parent->GetParent() &&
        parent->GetParent()->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
      parent = parent->GetParent();
    }
    // When the creation fails, Build leaves at once, without buttons and without the update at its
    // end.
    auto& bar = MakeWindow<l_KYTDlgMfcStatusBar>(this);
    if (!bar.Create(parent, kBarWindowStyle, GetID())) return;
    MakeDropTarget();
    bar.SetFont(hFontToolTip, FALSE);
    bar.SetIndicators(1);
    BuildButtons();
    SetRectWidth(0);
    SetRectHeight(0);
    // A permanent text set before the build shows from the start.
    UpdateTemporaryText(KYTUnicodeString());
  }
  // Also reached when BeginBuild declines, so a repeated Build still applies the changes that are
  // waiting.
  update(0);
}

void l_KYTDlgStatusBar::BuildButtons() {
  CWnd& bar = *Bar();
  _buttons = std::make_unique<Buttons>();
  if (_powerInputMode == 1) {
    // The editor has to come first: SetPowerInputCurrentLabel returns without storing anything
    // while there is no edit window.
    CreatePowerInputEditor();
    _label = _defaultLabel;
    SetPowerInputCurrentLabel(_label);
    // Starts disabled, since no dialog box holds the field yet. SetPowerInputFocus raises the
    // sensitivity and asks for the change that update applies.
    _buttons->powerInput = MakeButton(this, bar, GetID(), kPowerInputLook);
    _buttons->powerInput->EnableWindow(FALSE);
  }
  // Field and buttons are all created with the bar's own identifier, so an identifier cannot tell
  // them apart. DispatchEvent compares window handles instead.
  _buttons->easyWarning = MakeButton(this, bar, GetID(), kEasyWarningLook);
  _buttons->easyWarning->EnableWindow(_easyWarningSensitivity != 0);
}

void l_KYTDlgStatusBar::CreatePowerInputEditor() {
  if (!Bar()) return;
  _edit = std::make_unique<l_KYTDlgMfcEditor>(this);
  // Only the width is scaled here. The height is the measured height of a line in hFont plus a
  // fixed margin, so the font set below must be the one measured.
  const CSize size(ScaledUp(l_KYTDlgRsc::PowerInputEditorWidth),
                   l_KYTDlgRsc::PowerInputEditorHeightMargin + SizeOfText(KYTUnicodeString("..."), hFont).cy);
  // After a failure _edit remains as an object without a window. HasEditWindow then answers false,
  // and PlaceEditField tries again at the next placement.
  if (!_edit->Create(kEditStyle, CRect(CPoint(), size), Bar(), GetID())) return;
  // A changed border style shows only once the frame is recalculated, which SWP_FRAMECHANGED
  // brings about.
  _edit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
  _edit->SetFont(hFont, FALSE);
  _edit->SetControlId(GetID());
  if (l_KYTInteractiveApplication::LookY3) {
    _edit->SetColors(l_KYTDlgRsc::PowerInputEditorColor, l_KYTDlgRsc::PowerInputTextColor);
  }
  // Kept apart from _edit because the object no longer gives the handle once the window is
  // destroyed, while ForgetEditWindow still needs it.
  _editHandle = _edit->GetSafeHwnd();
  // Puts the current line back, so a field made anew after losing its window shows what the old
  // one held.
  _edit->SetWindowText(_text.c_str());
}

// Has to run before the handle is replaced or the field deleted. Windows can give a freed handle
// value to a new window, and an entry left in the list would then stand for that one.
void l_KYTDlgStatusBar::ForgetEditWindow() {
  std::erase(l_KYTDlgEditor::_focusThieves, _editHandle);
  _editHandle = nullptr;
}

void l_KYTDlgStatusBar::DeleteCWnd() {
  // A field made in power-input mode goes with the bar, also when the mode was left since.
  if (_powerInputMode == 1 || _edit) {
    // The field is deleted explicitly, before the bar. While it sits in a viewer it is no child of
    // the bar's window and would not be destroyed with it.
    ForgetEditWindow();
    if (_edit) _edit->MarkBeingDeleted();
    _edit.reset();
    if (_buttons) _buttons->powerInput.reset();
  }
  // Only the button goes; the structure stays with null pointers, which the two button accessors
  // return as null.
  if (_buttons) _buttons->easyWarning.reset();
  l_KYTDlgBar::DeleteCWnd();
}

// The update

bool l_KYTDlgStatusBar::IsBarWidget(const l_KYTDialog& child) const {
  return child.IsAnyOf(Kind::Control, Kind::Frame);
}

void l_KYTDlgStatusBar::update(std::uint64_t forced) {
  // Before the build, and after the window is gone, nothing is taken, so the requested changes
  // wait for a later update.
  if (!IsBuilt() || !Bar() || !Bar()->GetSafeHwnd()) return;
  const Hold hold(this);
  // The text shows through UpdateText, and never as the window's title.
  ClearUpdateStateFlag(Change::Title);
  // The children come first because they settle the bar's minimum height, on which the later
  // layout steps depend.
  if (TakeChange(Change::Children, forced)) BuildChildren();
  l_KYTDlgDocument* document = GetDocumentWindow();
  // Visibility is only checked, not taken, so the flag is still set when the base class's update
  // runs further down.
  if (CheckUpdateStateFlag(Change::Visibility) && document) document->RecalcLayout();
  if (TakeChange(Change::FieldList) && _dialog) _dialog->UpdatePowerInput();
  if (TakeChange(Change::PowerInputButton) && GetPowerInputButtonCWnd()) {
    GetPowerInputButtonCWnd()->EnableWindow(_powerInputButtonSensitivity != 0);
  }
  if (TakeChange(Change::EasyWarningButton) && GetEasyWarningButtonCWnd()) {
    GetEasyWarningButtonCWnd()->EnableWindow(_easyWarningSensitivity == KYTDlgEnable);
  }
  // PlaceEditField sets its flag again when the viewer has no window yet. That wish is kept in
  // this variable, the flag is cleared for the base class's update, and the change is requested
  // anew afterwards, so the placement is tried again later.
  bool placementPending = false;
  if (TakeChange(Change::EditFieldPlacement)) {
    PlaceEditField();
    placementPending = CheckUpdateStateFlag(Change::EditFieldPlacement);
    ClearUpdateStateFlag(Change::EditFieldPlacement);
    // A field that has changed parents keeps coordinates meant for the old one, so the layout has
    // to follow the placement.
    PositionChildren();
  }
  l_KYTDlgBar::update(forced);
  if (placementPending) RequestChange(Change::EditFieldPlacement);
}

void l_KYTDlgStatusBar::BuildChildren() {
  int height = 0;
  ForEachChild([this, &height](l_KYTDialog& child) {
    // Each child is built before its height is read. Children that are neither controls nor frames
    // are built too, but do not count for the bar's height.
    child.Build();
    if (IsBarWidget(child)) height = std::max(height, child.GetRectHeight());
  });
  if (_powerInputMode == 1) {
    height = std::max<int>(height, WindowSize(_edit.get()).cy);
    height = std::max<int>(height, WindowSize(GetPowerInputButtonCWnd()).cy);
  }
  l_KYTDlgMfcStatusBar& bar = *Bar();
  // Read before SetMinHeight, because GetBarHeight takes the minimum height into account; read
  // later, it would always equal the new value.
  const int before = GetBarHeight();
  // The tallest widget keeps a system border above and below: a height of 24 with a border of 1
  // asks for 26.
  bar.SetMinHeight(height + 2 * GetSystemMetrics(SM_CYBORDER));
  PositionChildren();
  if (GetBarHeight() != bar.GetWindowRect().Height() || GetBarHeight() != before) {
    if (l_KYTDlgDocument* document = GetDocumentWindow()) document->RecalcLayout();
  } else {
    // The bar keeps its height, so no resize would come from the frame. The message repeats the
    // present client size to make the bar arrange itself around its children all the same.
    const CRect client = bar.GetClientRect();
    bar.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  }
}

// The larger of the text's need and the widgets' need wins. A text 15 high at a ratio of 1.5 needs
// 15 + 2 * 6 = 27, which beats a minimum height of 26. Before the window exists, the text alone
// decides.
int l_KYTDlgStatusBar::GetBarHeight() const {
  const int text = SizeOfText(KYTUnicodeString("Wy"), hFontToolTip).cy + 2 * ScaledUp(kTextMargin);
  return std::max(text, Bar() ? Bar()->GetMinHeight() : 0);
}

bool l_KYTDlgStatusBar::IsInViewerMode() const {
  const l_KYTDlgDocument* document = GetDocumentWindow();
  return _viewer && _edit && document && !document->KeepsBarFieldsInFrame();
}

void l_KYTDlgStatusBar::PlaceEditField() {
  // The object has lost its window, or never had one. The old handle is forgotten first, because
  // the creation overwrites it.
  if (_edit && !_edit->GetSafeHwnd()) {
    ForgetEditWindow();
    CreatePowerInputEditor();
  }
  CWnd* parent = Bar();
  if (IsInViewerMode()) {
    const HWND viewer = static_cast<HWND>(_viewer->GetWindowHandle());
    if (!viewer) {
      SetUpdateStateFlag(Change::EditFieldPlacement);
      return;
    }
    // The field goes two levels down, into the first child of the viewer window's first child. If
    // either is missing, the parent remains the bar.
    const HWND first = GetWindow(viewer, GW_CHILD);
    const HWND inner = first ? GetWindow(first, GW_CHILD) : nullptr;
    if (inner) parent = CWnd::FromHandle(inner);
  }
  // Parents are compared first, so a field already in its place is not taken out and put back.
  if (HasEditWindow() && _edit->GetParent() != parent) ::SetParent(_edit->GetSafeHwnd(), parent->GetSafeHwnd());
  if (CWnd* button = GetPowerInputButtonCWnd(); button && button->GetParent() != Bar()) {
    ::SetParent(button->GetSafeHwnd(), Bar()->GetSafeHwnd());
  }
}

// The layout

void l_KYTDlgStatusBar::PositionChildren() {
  l_KYTDlgMfcStatusBar* bar = Bar();
  if (!bar || !bar->GetSafeHwnd() || !bar->GetParent()) return;
  const CRect rect = bar->GetParent()->ScreenToClient(bar->GetWindowRect());
  // Stored before the size is judged, so the bar's rectangle is up to date even when the layout
  // below is refused.
  SetRectX(rect.left);
  SetRectY(rect.top);
  SetRectWidth(rect.Width());
  SetRectHeight(rect.Height());
  if (rect.Width() <= 0 || rect.Height() <= 0 || rect.Width() > kLargestSide || rect.Height() > kLargestSide) return;
  const int barWidth = bar->GetClientRect().Width();
  const int barHeight = bar->GetClientRect().Height();
  // Whole-number halves: a button 21 high in a bar 26 high starts at 2. Something taller than the
  // bar gets a negative offset and is cut at both ends.
  const auto centred = [barHeight](int height) { return (barHeight - height) / 2; };

  int rowWidth = 0;
  for (const l_KYTDialog* child : GetChildren()) {
    if (child && IsBarWidget(*child)) rowWidth += child->GetRectWidth();
  }
  // The row is pushed to the right. In a bar 800 wide, children of 100 and 60 start at 640 and
  // 740. With a warning button of 30, a power-input button of 24 and a field of 200, those go to
  // 610, 586 and 386.
  const int rowLeft = barWidth - rowWidth;
  int x = rowLeft;
  ForEachChild([&](l_KYTDialog& child) {
    if (!IsBarWidget(child)) return;
    child.SetRectPosition(x, centred(child.GetRectHeight()), true, false);
    x += child.GetRectWidth();
  });

  CWnd* warning = GetEasyWarningButtonCWnd();
  const CSize warningSize = WindowSize(warning);
  CWnd* button = GetPowerInputButtonCWnd();
  if (_powerInputMode == 1 && _edit && button) {
    const CSize editSize = WindowSize(_edit.get());
    const CSize buttonSize = WindowSize(button);
    if (IsInViewerMode()) {
      const CRect host = _edit->GetParent()->GetClientRect();
      const int least = l_KYTDlgRsc::StatusBarTextMinLength;
      // The field sits at the host's lower right corner, in the host's coordinates. In a narrow
      // host the minimum keeps its left edge from sliding past the space left for text.
      MoveTo(_edit.get(), std::max<int>(host.Width() - editSize.cx - l_KYTDlgRsc::PowerInputEditorRightMargin, least),
             host.Height() - editSize.cy - l_KYTDlgRsc::PowerInputEditorBottomMargin);
    } else {
      MoveTo(_edit.get(), rowLeft - editSize.cx - buttonSize.cx - warningSize.cx, centred(editSize.cy));
      MoveTo(button, rowLeft - buttonSize.cx - warningSize.cx, centred(buttonSize.cy));
    }
  }
  MoveTo(warning, rowLeft - warningSize.cx, centred(warningSize.cy));
}

// Texts

void l_KYTDlgStatusBar::UpdateText(const KYTUnicodeString& text) {
  // Stored even before the build, when the call below does nothing, so that Build can show it. It
  // is also what an empty temporary text falls back to.
  _title = text;
  UpdateTemporaryText(text);
}

void l_KYTDlgStatusBar::UpdateTemporaryText(const KYTUnicodeString& text) {
  l_KYTDlgMfcStatusBar* bar = Bar();
  if (!IsBuilt() || !bar) return;
  // A recorded text is cut, the permanent one that an empty text stands for is shown whole: only the window's own
  // text, which the record reads, is cut again.
  KYTUnicodeString shown = text;
  if ((IsCapture() || IsReplay()) && shown.GetLengthInChar() > static_cast<int>(kRecordedTextLength)) {
    shown = shown.SubString(0, static_cast<int>(kRecordedTextLength));
  }
  if (shown.IsEmpty()) shown = _title;
  // Compares what is really shown, after cutting and fallback, so repeating a text costs no
  // repaint.
  if (shown == _shownText) return;
  _shownText = shown;
  bar->SetDisplayedText(shown);
  if (bar->GetSafeHwnd()) bar->SetWindowText(shown.c_str());
  if (_textPopup && _textPopup->GetSafeHwnd()) {
    _textPopup->SetWindowText(shown.c_str());
    _textPopup->Invalidate();
  }
  UpdateAdditionalText(shown);
  if (_powerInputMode == 1) RepaintLabelArea();
  // The library paints the text itself, and the system's painting does not cover it all.
  bar->Invalidate();
}

// The background

COLORREF l_KYTDlgStatusBar::GetTextColor(unsigned char red, unsigned char green, unsigned char blue) {
  // Mixes the plain average, weighted 25, with the perceived brightness, weighted 75. Pure green
  // gives (2125 + 11283.75) / 100, about 134, and gets black text; pure red gives about 79 and
  // gets white.
  const float average = 25.0F * (static_cast<float>(red) + green + blue) / 3.0F;
  const float luminance = 75.0F * (0.3F * red + 0.59F * green + 0.11F * blue);
  constexpr float kLightEnough = 100.0F;
  return (average + luminance) / 100.0F >= kLightEnough ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// Returns whether anything changed; setting the same colour again repaints nothing.
bool l_KYTDlgStatusBar::SetSpecialBackgroundColor(unsigned char red, unsigned char green, unsigned char blue) {
  if (_specialColorSet && _specialRed == red && _specialGreen == green && _specialBlue == blue) return false;
  _specialRed = red;
  _specialGreen = green;
  _specialBlue = blue;
  _specialColorSet = true;
  RepaintAll();
  return true;
}

bool l_KYTDlgStatusBar::UnSetSpecialBackgroundColor() {
  if (!std::exchange(_specialColorSet, false)) return false;
  RepaintAll();
  return true;
}

// The three values are always filled, with the look's default when no special colour is set. The
// result tells which of the two they are.
bool l_KYTDlgStatusBar::GetSpecialBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const {
  const COLORREF colour = GetBackgroundColor();
  red = GetRValue(colour);
  green = GetGValue(colour);
  blue = GetBValue(colour);
  return _specialColorSet;
}

COLORREF l_KYTDlgStatusBar::GetBackgroundColor() const {
  return _specialColorSet ? RGB(_specialRed, _specialGreen, _specialBlue) : l_KYTDlgRsc::StatusBarBackgroundColor;
}

void l_KYTDlgStatusBar::RepaintAll() {
  if (_textPopup && _textPopup->GetSafeHwnd()) _textPopup->Invalidate();
  if (Bar() && Bar()->GetSafeHwnd()) Bar()->Invalidate();
}

void l_KYTDlgStatusBar::RepaintLabelArea() {
  l_KYTDlgMfcStatusBar* bar = Bar();
  if (!bar || !bar->GetSafeHwnd() || !HasEditWindow()) return;
  const CRect edit = bar->ScreenToClient(_edit->GetWindowRect());
  // The strip from the bar's left edge to the field, as high as the field. The background is
  // erased as well, so a shorter label leaves no remains of a longer one.
  const CRect area(0, edit.top, edit.left, edit.bottom);
  InvalidateRect(bar->GetSafeHwnd(), &area, TRUE);
}

// Buttons and visibility

void l_KYTDlgStatusBar::SetEasyWarningButtonSensitivity(unsigned long sensitivity) {
  // Only the value is stored; update passes it to the window, so this can be called before the bar
  // is built.
  _easyWarningSensitivity = sensitivity;
  RequestChange(Change::EasyWarningButton);
}

void l_KYTDlgStatusBar::warningButtonPressed() {
  if (l_KYTInteractiveApplication* application = GetApplication()) application->DisplayEasyWarningHistory();
}

void l_KYTDlgStatusBar::ShowRegular(bool show) {
  RequestChange(Change::EditFieldPlacement);
  if (Bar() && Bar()->GetSafeHwnd()) Bar()->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void l_KYTDlgStatusBar::ShowPowerInputEditor(bool show) {
  // SW_SHOWNA shows the field without activating it, so the focus stays where the user is working.
  if (HasEditWindow()) _edit->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void l_KYTDlgStatusBar::SetViewer(KYTDialog* viewer) {
  // A null viewer ends viewer mode, and the next placement brings the field back to the bar.
  _viewer = viewer;
  RequestChange(Change::EditFieldPlacement);
}

void l_KYTDlgStatusBar::FillFocusList(bool logicalVisibility) {
  for (CWnd* window : {GetPowerInputTextCWnd(), GetPowerInputButtonCWnd(), GetEasyWarningButtonCWnd()}) {
    // Hidden or disabled windows cannot take the focus, so they are left out. Both lists receive
    // the same windows, ahead of those the base class adds.
    if (!window || !window->GetSafeHwnd() || !window->IsWindowVisible() || !window->IsWindowEnabled()) continue;
    lstFocus.insertTail(window);
    lstFocusGeo.insertTail(window);
  }
  l_KYTDlgBar::FillFocusList(logicalVisibility);
}

bool l_KYTDlgStatusBar::DispatchEvent(int code, HWND window) {
  const Hold hold(this);
  if (code == kClicked && window && window == CWnd::HandleOf(GetPowerInputButtonCWnd())) {
    pushButtonPressed();
    return true;
  }
  if (code == kClicked && window && window == CWnd::HandleOf(GetEasyWarningButtonCWnd())) {
    warningButtonPressed();
    return true;
  }
  // False means that the event was not handled here. A null window is refused first, because
  // _editHandle is null too while there is no field.
  if (!window || window != _editHandle) return false;
  switch (code) {
    case kFocusLost: ActivateControls(); return true;
    case kTextChanged: TypeText(); return true;
    case kEnter: PowerInputEnterAction(); return true;
    case kUp: PowerInputUpAction(); return true;
    case kDown: PowerInputDownAction(); return true;
    default: return false;
  }
}

l_KYTDlgStatusBar* l_KYTDlgStatusBar::OfMainWindow(const l_KYTDialog& letter) {
  const l_KYTDlgWindow* window = letter.GetDocumentWindow();
  if (!window) {
    const l_KYTInteractiveApplication* application = GetApplication();
    const KYTDialog* main = application ? application->GetMainWindow() : nullptr;
    const l_KYTDialog* mainLetter = main ? main->GetLetterObject() : nullptr;
    // The cast is made only for a document. With any other main window, or none, the answer is
    // null, which callers have to expect.
    if (mainLetter && mainLetter->IsAKindOf(Kind::Document)) window = static_cast<const l_KYTDlgWindow*>(mainLetter);
  }
  return window ? window->GetStatusBar() : nullptr;
}
