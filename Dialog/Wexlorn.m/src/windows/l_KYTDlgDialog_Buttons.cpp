// The bar of standard buttons.
#include <algorithm>
#include <cmath>

#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "windows/StandardButtons.h"

using namespace wexlorn;
using enum l_KYTDlgDialog::Role;

namespace {

// Indexed by the value of Role in SetButtonTitle, so the names must stay in the order of that
// enumeration.
constexpr std::array kTitleSetters = {"SetOKTitle",      "SetAPPLYTitle", "SetCANCELTitle",
                                      "SetPREVIEWTitle", "SetCLOSETitle", "SetHELPTitle",
                                      "SetFINISHTitle",  "SetNEXTTitle",  "SetPREVIOUSTitle"};
// Buttons are created in this rectangle and get their real one from positionButtons.
constexpr CRect kUnplacedButton(0, 0, 9, 9);

/// The distances in a bar, in pixels.
struct Spacing {
  CSize padding;  ///< What a button adds to its title.
  int leastTitleHeight = 0;
  CSize barPadding;  ///< What a bar adds to the thickness of its buttons.
  CSize ends;        ///< The room at each end of a bar.
  // Between two neighbouring buttons.
  CSize gap;
  int top = 0;  ///< Of the first button in a bar on the right.
};

// Each length is rounded up after scaling. At a ratio of 1.25 the padding is 2 * 10 by 2 * 5 and
// the gap 13 by 5, since 12.5 goes up to 13.
Spacing ScaledSpacing() {
  const auto scaled = [](int length) {
    return static_cast<int>(std::ceil(length * l_KYTInteractiveApplication::GetDPIScaleRatio()));
  };
  const CSize padding(2 * scaled(8), 2 * scaled(4));
  const CSize gap(scaled(10), scaled(4));
  return {.padding = padding, .barPadding = padding, .ends = gap, .gap = gap, .top = gap.cy};
}

// With LookY2 a title counts as at least 15 pixels high, so a button is no lower than 15 + 6 = 21
// pixels, and 15 more pixels go into its width.
Spacing DialogUnitSpacing() {
  constexpr int kY2Allowance = 15;
  constexpr int kVerticalPadding = 6;
  const auto units = [](int x, int y) {
    return CSize(l_KYTDlgDialog::DialogUnitWidth(x), l_KYTDlgDialog::DialogUnitHeight(y));
  };
  const int allowance = l_KYTInteractiveApplication::LookY2 ? kY2Allowance : 0;
  return {.padding = CSize(allowance + units(8, 0).cx, kVerticalPadding),
          .leastTitleHeight = allowance,
          .barPadding = units(4, 4),
          .ends = units(4, 4),
          .gap = units(3, 2),
          .top = units(0, 2).cy};
}

Spacing CurrentSpacing() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() ? ScaledSpacing() : DialogUnitSpacing();
}

// An upper limit for the left edge of the reset button: positionButtons takes the smaller of this
// and the button's ordinary place.
int ResetButtonLeft() {
  constexpr int kIndent = 3;
  constexpr int kY2Indent = 25;
  return l_KYTDlgDialog::DialogUnitWidth(l_KYTInteractiveApplication::LookY2 ? kY2Indent : kIndent);
}

// With BS_OWNERDRAW Windows leaves the painting of the button to the program, so the style goes
// only with the new bitmap API.
DWORD ButtonWindowStyle() {
  constexpr DWORD kPlain = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  if (!l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return kPlain;
  return kPlain | BS_OWNERDRAW | (l_KYTDlgVersioning::IsNoFlickeringActivated() ? WS_CLIPCHILDREN : 0);
}

}  // namespace

// A wizard has Finish, Next and Previous where another box has OK, Apply and Preview; Cancel,
// Close and Help belong to both. The two sets share their places in _buttons, so a caller must ask
// here before it trusts PlaceOf with a role of the other set.
bool l_KYTDlgDialog::HasRole(Role role) const {
  if (role == OK || role == Apply || role == Preview) return !_wizard;
  return _wizard || (role != Finish && role != Next && role != Previous);
}

void l_KYTDlgDialog::loadResources() {
  if (HasResource(Resource::Loaded)) return;
  LoadButtonTitles();
  // Titles decide the size of the buttons, so a window that is already up needs a new layout as
  // well as new texts.
  if (IsBuilt()) RequestChange(Change::ButtonTitles | Change::Size);
  l_KYTDlgWindow::loadResources();
}

void l_KYTDlgDialog::LoadButtonTitles() {
  if (!Static) return;
  const l_KYTDlgStatic::DialogTexts& standard = Static->dialogTexts;
  for (std::size_t place = 0; place < _buttons.size(); ++place) {
    // The reset button has no place of its own: it is the Apply button under another title.
    const bool isReset = _hasResetButton && place == PlaceOf(Apply);
    KYTUnicodeString& title = _buttons[place].title;
    if (LoadText(isReset ? "BReset" : kStandardButtons[place].resourceKey, title, Resource::ButtonTitle)) continue;
    title = isReset ? standard.reset : standard.*kStandardButtons[place].standardTitle;
  }
  // A wizard takes these four titles from the standard texts, even where the loop has just found
  // one in the resources. Close and Help keep what the loop gave them.
  if (!_wizard) return;
  _buttons[PlaceOf(Finish)].title = standard.finish;
  _buttons[PlaceOf(Next)].title = standard.next;
  _buttons[PlaceOf(Cancel)].title = standard.cancel;
  _buttons[PlaceOf(Previous)].title = standard.previous;
}

void l_KYTDlgDialog::SetButtonTitle(Role role, const KYTUnicodeString& title) {
  // A wizard has a Close button, but its title cannot be set: the call is dropped.
  if (!HasRole(role) || (role == Close && _wizard)) return;
  if (IsIgnored("KYTDlgDialog", kTitleSetters[static_cast<std::size_t>(role)], Resource::ButtonTitle)) return;
  _buttons[PlaceOf(role)].title = title;
  RequestChange(Change::ButtonTitles | Change::Size);
}

// The caller gets the stored title itself, and writing to it requests no update, unlike
// SetButtonTitle. The resources are loaded first, so that the title is not read before its text
// has come in.
KYTUnicodeString& l_KYTDlgDialog::GetButtonTitle(Role role) {
  EnsureResources();
  return _buttons[PlaceOf(role)].title;
}

void l_KYTDlgDialog::SetButtonSensitivity(Role role, unsigned long sensitivity) {
  if (!HasRole(role) || sensitivity == GetButtonSensitivity(role)) return;
  // Any other value leaves the flag as it is, though the request below still goes out.
  if (sensitivity == KYTDlgEnable || sensitivity == KYTDlgDisable)
    _buttons[PlaceOf(role)].enabled = sensitivity == KYTDlgEnable;
  if (role != OK || HasStyle(KYTDlgWndOK)) RequestChange(Change::ButtonStates);
}

// A role that this box does not have counts as disabled, whatever the flag in the shared place
// says.
unsigned long l_KYTDlgDialog::GetButtonSensitivity(Role role) const {
  return HasRole(role) && _buttons[PlaceOf(role)].enabled ? KYTDlgEnable : KYTDlgDisable;
}

// 0 stands for no default button. A number without a role is refused, and the former default
// stays.
void l_KYTDlgDialog::SetDefaultButton(int button) {
  if (button != 0 && !RoleOf(button)) return;
  _defaultButton = button;
  RequestChange(Change::DefaultButton);
}

l_KYTDlgMfcPushButton* l_KYTDlgDialog::GetButtonWindow(KYTULONG64 button) const {
  const std::optional<Role> role = RoleOf(button);
  return role ? _buttons[PlaceOf(*role)].window.get() : nullptr;
}

std::vector<CWnd*> l_KYTDlgDialog::GetButtonWindows() const {
  std::vector<CWnd*> windows;
  for (const Button& button : _buttons) {
    if (button.window) windows.push_back(button.window.get());
  }
  return windows;
}

// Goes by the stored flag and not by the state of the window, which may lag until
// ApplyButtonStates has run. Null also means that the button has no window.
CWnd* l_KYTDlgDialog::GetUsableButton(Role role) const {
  return GetButtonSensitivity(role) == KYTDlgEnable ? _buttons[PlaceOf(role)].window.get() : nullptr;
}

CWnd* l_KYTDlgDialog::GetUsableDefaultButton() const {
  const std::optional<Role> role = RoleOf(_defaultButton);
  return role ? GetUsableButton(*role) : nullptr;
}

// Brings the windows in line with the style bits and can be called again: it removes buttons whose
// bit is gone, makes missing ones and leaves the rest. The result is true only when a button was
// made, not when one was removed.
bool l_KYTDlgDialog::BuildButtons() {
  bool made = false;
  for (const Role role : {OK, Apply, Cancel, Close, Preview, Help}) {
    const StandardButton& kind = kStandardButtons[PlaceOf(role)];
    auto& window = _buttons[PlaceOf(role)].window;
    if (!HasStyle(kind.bit) || HasStyle(KYTDlgWndNoButton)) {
      // Must come before the reset, while the button that may be the remembered default still
      // exists.
      if (window) ForgetDefaultPushButton(*window);
      window.reset();
    } else if (!window) {
      auto button = std::make_unique<l_KYTDlgMfcPushButton_PopupDialog>(this);
      // On failure the place stays empty, and the next call tries again.
      if (!button->Create(kind.windowName, ButtonWindowStyle(), kUnplacedButton, GetCWnd(), GetID())) continue;
      button->SetFont(hFont, FALSE);
      if (l_KYTInteractiveApplication::LookY2) MarkWindowTransparent(button->GetSafeHwnd(), true);
      window = std::move(button);
      made = true;
    }
  }
  return made;
}

// All buttons get the size of the largest title plus padding. With three buttons in a bottom bar,
// a largest title of 40 by 13 and the scaled spacing at ratio 1, a button is 56 by 21, and the bar
// is 2 * 10 + 2 * 10 + 3 * 56 = 208 long and 21 + 8 = 29 high.
l_KYTDlgDialog::ButtonBar l_KYTDlgDialog::getButtonbarSize() {
  EnsureResources();
  ButtonBar bar;
  CSize title;
  for (std::size_t place = 0; place < _buttons.size(); ++place) {
    if (!HasStyle(kStandardButtons[place].bit)) continue;
    ++bar.count;
    const CSize size = SizeOfText(_buttons[place].title, hFont);
    title = CSize(std::max(title.cx, size.cx), std::max(title.cy, size.cy));
  }
  // Without this return the length would count -1 gaps.
  if (bar.count == 0) return bar;

  const Spacing spacing = CurrentSpacing();
  bar.button = CSize(title.cx, std::max<int>(title.cy, spacing.leastTitleHeight)) + spacing.padding;
  const auto length = [&](int end, int gap, int button) {
    return 2 * end + (bar.count - 1) * gap + bar.count * button;
  };
  if (HasStyle(KYTDlgWndBtnBottom)) {
    bar.bottom = CSize(length(spacing.ends.cx, spacing.gap.cx, bar.button.cx), bar.button.cy + spacing.barPadding.cy);
  } else {
    bar.right = CSize(bar.button.cx + spacing.barPadding.cx, length(spacing.ends.cy, spacing.gap.cy, bar.button.cy));
  }
  return bar;
}

// A bottom bar is aligned to the right, a right bar starts at the top. In a client area 400 wide,
// a bar of 208 with ends of 10 puts its first button at 400 + 10 - 208 = 202. The caller passes
// the bar from getButtonbarSize for the same styles and titles, or the buttons miss their places.
void l_KYTDlgDialog::positionButtons(CSize client, const ButtonBar& bar) {
  if (HasStyle(KYTDlgWndNoButton)) return;
  const Spacing spacing = CurrentSpacing();
  const bool atBottom = HasStyle(KYTDlgWndBtnBottom);
  const CSize step = atBottom ? CSize(spacing.gap.cx + bar.button.cx, 0) : CSize(0, spacing.gap.cy + bar.button.cy);
  CPoint next = atBottom ? CPoint(client.cx + spacing.ends.cx - bar.bottom.cx, client.cy - bar.bottom.cy)
                         : CPoint(client.cx - bar.right.cx, spacing.top);

  const bool resetFirst = _hasResetButton && !_wizard;
  std::array order = {OK, Apply, Cancel, Preview, Close, Help};
  if (resetFirst) order = {Apply, OK, Cancel, Preview, Close, Help};
  if (_wizard) order = {Previous, Next, Finish, Cancel, Close, Help};
  for (const Role role : order) {
    CWnd* window = _buttons[PlaceOf(role)].window.get();
    // The four buttons of a wizard keep their places, so that none of them moves when another is missing.
    const bool keepsPlace = _wizard && role != Close && role != Help;
    if (!window) {
      if (keepsPlace) next = next + step;
      continue;
    }
    // The reset button may move out to the left, but `next` still advances from its ordinary
    // place, so the others stay where the bar has them.
    const int left = resetFirst && role == Apply ? std::min<int>(next.x, ResetButtonLeft()) : next.x;
    window->SetWindowPos(nullptr, left, next.y, bar.button.cx, bar.button.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    next = next + step;
  }
}

void l_KYTDlgDialog::ApplyDefaultButton() {
  l_KYTDlgMfcPushButton* chosen = GetButtonWindow(_defaultButton);
  // A default that is chosen but has no window leaves the present marking alone. With 0, `chosen`
  // is null and every button gets the normal style.
  if (!chosen && _defaultButton != 0) return;
  SetDefaultPushButton(chosen);
  for (const Button& button : _buttons) {
    if (button.window)
      button.window.get() == chosen ? chosen->SetDefaultButtonStyle() : button.window->SetNormalButtonStyle();
  }
}

void l_KYTDlgDialog::MarkDefaultButton() {
  l_KYTDlgMfcPushButton* window = GetButtonWindow(_defaultButton);
  if (!window) return;
  SetDefaultPushButton(window);
  // A disabled button is remembered as the default but does not get the look of one.
  if (window->IsWindowEnabled()) window->SetDefaultButtonStyle();
}

void l_KYTDlgDialog::ApplyButtonStates() {
  // Asked first, because a button that is disabled drops the focus.
  const HWND focus = ::GetFocus();
  const bool barHasFocus =
      focus && std::ranges::any_of(GetButtonWindows(), [&](CWnd* window) { return window->GetSafeHwnd() == focus; });
  for (const Button& button : _buttons) {
    // Buttons whose window already agrees with the flag are skipped, which spares them a repaint.
    if (!button.window || (button.window->IsWindowEnabled() != FALSE) == button.enabled) continue;
    button.window->Invalidate();
    button.window->EnableWindow(button.enabled);
  }
  // The focus moves only if it was in the bar, so a user who is typing in a field is not
  // disturbed.
  if (CWnd* window = GetUsableDefaultButton(); window && barHasFocus) window->SetFocus();
}

void l_KYTDlgDialog::ApplyButtonTitles() {
  for (const Button& button : _buttons) {
    if (!button.window) continue;
    button.window->SetWindowText(button.title.c_str());
    button.window->Invalidate();
  }
  SetUpdateStateFlag(Change::SpeechGrammar);
}

// Windows know only the shared places, so a wizard's Finish arrives as OK, Next as Apply and
// Previous as Preview, and _wizard picks the notification.
void l_KYTDlgDialog::OnButtonSelected(int button) {
  const std::optional<Role> role = RoleOf(button);
  if (!role) return;
  // Set before the notification, so that its handlers find the answer in place. A value other than
  // None also ends the loop in WaitForResponse, and DisplayBlocked reports acceptance only for
  // Response::OK.
  _response = kStandardButtons[PlaceOf(*role)].response;
  switch (*role) {
    case OK: return _wizard ? Advise<KYTDlgDiaFINISHNotification>() : Advise<KYTDlgDiaOKNotification>();
    case Apply: return _wizard ? Advise<KYTDlgDiaNEXTNotification>() : Advise<KYTDlgDiaAPPLYNotification>();
    case Preview: return _wizard ? Advise<KYTDlgDiaPREVIOUSNotification>() : Advise<KYTDlgDiaPREVIEWNotification>();
    case Cancel: return Advise<KYTDlgDiaCANCELNotification>();
    case Close: return Advise<KYTDlgDiaCLOSENotification>();
    default:
      return l_KYTInteractiveApplication::fAutomaticContextualHelp ? QueryHelpOnContext()
                                                                   : Advise<KYTDlgDiaHELPNotification>();
  }
}
