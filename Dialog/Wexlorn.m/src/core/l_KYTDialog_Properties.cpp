/*
 * Holds the properties of a widget: visibility, sensitivity, texts, icons and menus. A typical
 * setter first asks IsIgnored whether to drop the value, then stores it and marks a change for a
 * later update or tells the original father that a help text changed. The text getters call
 * EnsureResources first, so that values from the resources are in place before they are read. The
 * last methods wrap icon names and geometry in objects for the property interface.
 */
#include <climits>

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/GdiPlus.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/introspection/KYTDlgSYPIconName.h"
#include "wexlorn/introspection/KYTDlgSYPPoint.h"
#include "wexlorn/introspection/KYTDlgSYPRectDimensions.h"

using namespace wexlorn;

namespace {

// Passed to IsIgnored with the name of the setter and the resource it would override.
constexpr const char* kClassName = "KYTDialog";

/// A white foreground is transparent, and a black background stands for the colour of windows.
l_KYTDlgBitmap* MakeIconImage(const unsigned char* bits, int width, int height, COLORREF foreground,
                              COLORREF background) {
  Gdiplus::Color clear;
  Gdiplus::Color set;
  clear.SetFromCOLORREF(foreground);
  set.SetFromCOLORREF(background != 0 ? background : GetSysColor(COLOR_WINDOW));
  // The converted colour is opaque, so it can equal the opaque White constant. Any other
  // foreground, however pale, keeps its colour.
  if (clear.GetValue() == Gdiplus::Color::White) clear.SetValue(Gdiplus::Color::Transparent);
  return l_KYTDlgBitmap::CreateMonochromeBitmap(bits, width, height, 1, clear.GetValue(), set.GetValue());
}

KYTString NameOrNone(const KYTString& iconName) {
  return iconName.IsEmpty() ? "none" : iconName;
}

bool IsCursorOver(const CWnd& window) {
  CPoint cursor;
  // If the cursor position cannot be read, the answer is false.
  return GetCursorPos(&cursor) && window.GetWindowRect().PtInRect(cursor);
}

}  // namespace

void l_KYTDialog::SetVisibility(unsigned long visibility) {
  if (_destroyed) return;
  if (visibility & kVisibilityBits) {
    // If both bits are given, showing wins.
    const KYTULONG64 wanted = visibility & KYTDlgShow ? KYTDlgShow : KYTDlgHide;
    // An unchanged visibility ends the call here, without an update or a notification. A value
    // with neither bit skips this block and still reaches both.
    if ((_style & kVisibilityBits) == wanted) return;
    ReplaceStyle(kVisibilityBits, wanted);
    _changes |= Change::Visibility;
    if (wanted == KYTDlgShow) {
      // The father comes first, then this object.
      if (_father && _father->_built) _father->RetryRefusedWindows();
      RetryRefusedWindows();
    }
  }
  registerDifferUpdate();

  // The receivers may destroy this object, whose father is still needed on the last line.
  const Hold hold(this);
  Advise<KYTDlgVisibilityNotification>();
  if (_father) _father->ChildVisibilityModified();
}

unsigned long l_KYTDialog::GetVisibility() const {
  return HasStyle(KYTDlgShow) ? KYTDlgShow : KYTDlgHide;
}

// Accepts enabled or disabled, and undefined only where the class authorizes it. Other values are
// ignored.
void l_KYTDialog::SetSensitivity(unsigned long sensitivity) {
  const bool accepted = sensitivity == KYTDlgEnable || sensitivity == KYTDlgDisable ||
                        (sensitivity == KYTDlgUndefined && IsUndefinedSensitivityAuthorized());
  if (!accepted || _destroyed) return;

  // A native menu item has just two states, so an undefined sensitivity disables it.
  if (_father && _father->BelongsToAContextualMenu()) _father->EnableNativeItem(_id, sensitivity == KYTDlgEnable);
  if (_originalFather) _originalFather->UpdateChildSensitivity(this);
  ReplaceStyle(kSensitivityBits, sensitivity);
  RequestChange(Change::Sensitivity);
}

void l_KYTDialog::PropagateSensitivity() {
  // A disabled control keeps its state to itself, while windows and boxes pass the call on even
  // when disabled.
  if (HasStyle(KYTDlgDisable) && !IsAnyOf(Kind::Window, Kind::Box)) return;
  // Each child is given its own value again. SetSensitivity has no test for an equal value, so
  // this makes the child request a new update.
  ForEachChild([](l_KYTDialog& child) { child.SetSensitivity(child.GetSensitivity()); });
}

void l_KYTDialog::SetTitle(const KYTUnicodeString& title) {
  if (IsIgnored(kClassName, "SetTitle", Resource::Title)) return;
  _title = title;
  RequestChange(Change::Title);
}

// The reference leads to the stored text itself, so a change made through it marks no update,
// unlike SetTitle.
KYTUnicodeString& l_KYTDialog::GetTitle() {
  EnsureResources();
  return _title;
}

void l_KYTDialog::SetHelp(const KYTUnicodeString& help) {
  if (IsIgnored(kClassName, "SetHelp", Resource::Help)) return;
  _help = help;
  if (_originalFather) _originalFather->UpdateHelp();
}

KYTUnicodeString& l_KYTDialog::GetHelp() {
  EnsureResources();
  return _help;
}

void l_KYTDialog::SetShortHelp(const KYTUnicodeString& help) {
  if (IsIgnored(kClassName, "SetShortHelp", Resource::ShortHelp)) return;
  const CWnd* window = GetCWnd();
  const bool mayBeShown = !_shortHelp.IsEmpty() && window && IsCursorOver(*window);
  // The tooltip with the old text may be on screen. The message is posted and not sent, so it is
  // handled after the new text has been stored below.
  if (mayBeShown && help != _shortHelp) window->PostMessage(AtLoad().fakeMouseMoveMessage);
  _shortHelp = help;
  if (_originalFather) _originalFather->UpdateHelp();
}

KYTUnicodeString& l_KYTDialog::GetShortHelp() {
  EnsureResources();
  return _shortHelp;
}

void l_KYTDialog::SetLongHelp(const KYTUnicodeString& help) {
  if (IsIgnored(kClassName, "SetLongHelp", Resource::LongHelp)) return;
  _longHelp = help;
  if (_originalFather) _originalFather->UpdateHelp();
}

KYTUnicodeString& l_KYTDialog::GetLongHelp() {
  EnsureResources();
  return _longHelp;
}

void l_KYTDialog::SetLongHelpIconName(const KYTString& name) {
  if (!IsIgnored(kClassName, "SetLongHelpIconName", Resource::LongHelpIconName)) _longHelpIconName = name;
}

void l_KYTDialog::SetLongHelpId(const KYTUnicodeString& id) {
  if (!IsIgnored(kClassName, "SetLongHelpId", Resource::LongHelpId)) _longHelpId = id;
}

// No resource is checked here, so the text is always taken.
void l_KYTDialog::SetPowerInputHelp(const KYTUnicodeString& help) {
  _powerInputHelp = help;
  if (_originalFather) _originalFather->UpdateHelp();
}

void l_KYTDialog::SetMnemonic(KYTUnicodeChar mnemonic) {
  if (IsIgnored(kClassName, "SetMnemonic", Resource::Mnemonic)) return;
  _mnemonic = mnemonic;
  RequestChange(Change::Mnemonic);
}

KYTUnicodeChar l_KYTDialog::GetMnemonic() {
  EnsureResources();
  return _mnemonic;
}

// The tool bars of the oldest look have no icons for the other states.
bool l_KYTDialog::KeepsOnlyNormalIcon() const {
  // Without a father the answer is false, which is why SetIconName treats that case by itself.
  return !l_KYTInteractiveApplication::LookY2 && _father && _father->IsAKindOf(Kind::ToolBar);
}

void l_KYTDialog::SetIconName(const KYTString& normal, const KYTString& selected, const KYTString& focused,
                              const KYTString& disabled, bool forceSmall) {
  if (IsIgnored(kClassName, "SetIconName", Resource::Icon)) return;
  _iconNames.normal = NameOrNone(normal);
  _iconNames.forceSmall = forceSmall;
  // With a father, the other names are dropped only in a tool bar of the oldest look. Without one,
  // the look alone decides. Names that are dropped leave the earlier ones in place.
  if (_father ? !KeepsOnlyNormalIcon() : l_KYTInteractiveApplication::LookY2) {
    _iconNames.selected = NameOrNone(selected);
    _iconNames.focused = NameOrNone(focused);
    _iconNames.disabled = NameOrNone(disabled);
  }
  RequestChange(Change::Icon);
  // The trace comes last so that it prints the names just stored.
  TraceIconNames();
}

void l_KYTDialog::GetIconName(KYTString& normal, KYTString& selected, KYTString& focused, KYTString& disabled) const {
  normal = _iconNames.normal;
  selected = _iconNames.selected;
  focused = _iconNames.focused;
  disabled = _iconNames.disabled;
}

void l_KYTDialog::SetIconBitmap(const unsigned char* bits, int width, int height, unsigned char fgRed,
                                unsigned char fgGreen, unsigned char fgBlue, unsigned char bgRed, unsigned char bgGreen,
                                unsigned char bgBlue) {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    _iconImage = Ref<l_KYTDlgBitmap>::Adopt(
        MakeIconImage(bits, width, height, RGB(fgRed, fgGreen, fgBlue), RGB(bgRed, bgGreen, bgBlue)));
  } else if (bits && width > 0 && height > 0) {
    // Each row takes whole bytes: 17 pixels need (17 + 7) / 8 = 3, so 10 rows need 30 bytes. The
    // caller's buffer must hold at least that many. Widening to size_t first keeps the product out
    // of int.
    const std::size_t size = (static_cast<std::size_t>(width) + CHAR_BIT - 1) / CHAR_BIT * height;
    _iconBits = std::make_unique<IconBits>(
        IconBits{{bits, bits + size}, width, height, RGB(fgRed, fgGreen, fgBlue), RGB(bgRed, bgGreen, bgBlue)});
  } else {
    _iconBits.reset();
    return;
  }
  _changes |= Change::Icon;
}

void l_KYTDialog::SetIconType(KYTDlgIconType) {
  EnsureResources();
}

void l_KYTDialog::SetStatusBarText(const KYTUnicodeString& text) {
  // The text climbs through the fathers, and without a father it is dropped.
  if (_father) _father->SetStatusBarText(text);
}

void l_KYTDialog::SetStatusBarTemporaryText(const KYTUnicodeString& text) {
  if (_father) _father->SetStatusBarTemporaryText(text);
}

l_KYTDlgContextualMenu* l_KYTDialog::SetContextualMenu(l_KYTDlgContextualMenu* menu) {
  if (IsAKindOf(Kind::Window)) RequestChange(Change::ContextualMenu);
  // The former menu goes back to the caller, as nothing here releases it.
  return std::exchange(_contextualMenu, menu);
}

// Each call creates a new object and hands it to the caller.
KYTDlgSYPIconName* l_KYTDialog::GetSYPIconName() const {
  auto* names = new KYTDlgSYPIconName;
  names->SetNormal(_iconNames.normal);
  names->SetSelected(_iconNames.selected);
  names->SetFocused(_iconNames.focused);
  names->SetDisabled(_iconNames.disabled);
  return names;
}

void l_KYTDialog::SetSYPIconName(KYTDlgSYPIconName* names) {
  if (!names) return;
  // The flag arrives as text, and only a value equal to "TRUE" turns it on.
  SetIconName(names->GetNormal(), names->GetSelected(), names->GetFocused(), names->GetDisabled(),
              names->GetForceSmall() == "TRUE");
}

KYTDlgSYPRectDimensions* l_KYTDialog::GetSYPRectDimensions() const {
  auto* rect = new KYTDlgSYPRectDimensions;
  rect->Import(_rect);
  return rect;
}

void l_KYTDialog::SetSYPRectDimensions(KYTDlgSYPRectDimensions* rect) {
  // Goes through SetRectDimensions with immediate effect, so extents or coordinates out of range
  // are ignored there.
  if (rect) SetRectDimensions(rect->Export(), true, false);
}

KYTDlgSYPPoint* l_KYTDialog::GetSYPRectPosition() const {
  return new KYTDlgSYPPoint(DPOS{_rect.x, _rect.y});
}

void l_KYTDialog::SetSYPRectPosition(KYTDlgSYPPoint* position) {
  // SetRectPosition makes no range check, so the exported point is stored as it comes.
  if (position) SetRectPosition(position->Export(), true, false);
}
