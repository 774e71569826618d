/*
 * Runs a numeric field with two arrows in one of three modes: a float range cut into steps, a
 * double with bounds and a step, or a text whose arrows only notify the clients. Setters store
 * values and raise change flags, and update() writes them to the window in an order that matters.
 * DispatchEvent() takes arrow presses and typed text the other way, and a change made there is
 * notified and then shown by another update. _updateKind and _timer tell clients and the record
 * what kind of change was last notified.
 */
#include "wexlorn/controls/l_KYTDlgSpinner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "controls/TypedNumbers.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinner.h"
#include "wexlorn/controls/l_KYTDlgMfcSpinnerEdit.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kOwnStyles = KYTDlgSpnEntry | KYTDlgSpnUserIncrement | KYTDlgSpnDoublePrecision;
// Absorbs rounding errors around zero and at the bounds.
constexpr double kTolerance = 1e-15;
constexpr int kTraceLabelWidth = 21;
/// The longest text that a range format writes; printf cuts the rest.
constexpr std::size_t kMostWritten = 512;
// Holds width and precision to 99 at most.
constexpr int kMostFormatDigits = 2;

/// A double spinner keeps its mode: the user-increment bit would mix two.
KYTULONG64 OwnBits(KYTULONG64 style) {
  const KYTULONG64 own = style & kOwnStyles;
  return (own & KYTDlgSpnDoublePrecision) ? own & ~KYTDlgSpnUserIncrement : own;
}

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgSpinnerModifyNotification, KYTDlgSpinnerBtnUpNotification, KYTDlgSpinnerBtnDownNotification>(
      notification);
}

// Stops after two digits even if more follow. The caller then meets the third digit where it
// expects a conversion letter, and so refuses "%100f".
const char* SkipDigits(const char* text) {
  int count = 0;
  while (count < kMostFormatDigits && *text >= '0' && *text <= '9') ++text, ++count;
  return text;
}

bool IsOneOf(char character, const char* set) {
  // strchr also finds the terminator of the set, so the end of a text has to be ruled out first.
  return character != '\0' && std::strchr(set, character) != nullptr;
}

/// The 8-bit form, for the C and numeric-text readers.
std::string Narrow(const KYTUnicodeString& text) {
  return text.ConvertToChar();
}

}  // namespace

l_KYTDlgSpinner::l_KYTDlgSpinner(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Spinner) {
  // The base class received the style as given; this leaves only a valid combination of the mode
  // bits.
  ReplaceStyle(kOwnStyles, OwnBits(style));
  SetUpdateStateFlag(Change::Value);
  if (IsEditable()) ModifyPowerInput();
}

l_KYTDlgSpinner::~l_KYTDlgSpinner() {
  if (IsEditable()) ModifyPowerInput();
}

l_KYTDlgMfcSpinner* l_KYTDlgSpinner::Spinner() const {
  return static_cast<l_KYTDlgMfcSpinner*>(GetCWnd());
}

void l_KYTDlgSpinner::SetStyle(KYTULONG64 style) {
  l_KYTDlgControl::SetStyle(style);
  // The base class takes the whole style first, which may set the double and the user-increment
  // bits together, so the mode bits are settled again.
  ReplaceStyle(kOwnStyles, OwnBits(GetStyle()));
}

// ---- Range mode

void l_KYTDlgSpinner::SetRange(float minimum, float maximum, float steps, bool notify) {
  // Negated comparisons refuse numbers that are not numbers as well. Equal bounds are accepted.
  // The third argument counts the parts of the range and is not an increment: 0 to 10 with 5 makes
  // each arrow press move by 2.
  if (!IsRangeMode() || !(minimum <= maximum) || !(steps > 0)) return;
  _minimum = minimum;
  _maximum = maximum;
  // With fewer than one part, a single press would be longer than the whole range.
  _steps = std::max(steps, 1.0F);
  RequestChange(Change::Value);
  if (_value >= _minimum) return;
  _value = _minimum;
  _updateKind = kRangeValue;
  _timer = 0;
  if (notify) Advise(GetSpinnerModifyNotification());
}

float l_KYTDlgSpinner::SetCurrentValue(float value, bool notify) {
  // The float value has no part in double mode, so 0 comes back whatever was given. In range mode
  // a refused value returns the one in force; the user-increment mode has no bounds to check.
  if (IsDoubleMode()) return 0;
  // Written so that a value that is not a number is refused too.
  if (!IsUserIncrementMode() && !(value >= _minimum && value <= _maximum)) return _value;
  _value = value;
  _updateKind = kRangeValue;
  _timer = 0;
  RequestChange(Change::Value);
  if (notify) Advise(GetSpinnerModifyNotification());
  return value;
}

// Designer data can carry the format, so a format that printf could misread is never kept.
void l_KYTDlgSpinner::SetRangeFormat(const char* format) {
  if (!IsRangeMode()) return;
  // A null format falls back to "%f" as well.
  _format = format && IsFloatingFormat(format) ? format : "%f";
  SetUpdateStateFlag(Change::Value);
}

// Accepts a format only if it holds exactly one floating conversion, since WriteRangeValue()
// passes exactly one double. "%.2f mm" and "%5.1e%%" pass; "%d", "%*f", "%f %f" and a text without
// a conversion don't.
bool l_KYTDlgSpinner::IsFloatingFormat(const char* format) {
  if (!format) return false;
  int conversions = 0;
  for (const char* at = format; *at; ++at) {
    if (*at != '%') continue;
    // A doubled percent sign prints one and takes no argument, so it doesn't count.
    if (*++at == '%') continue;
    while (IsOneOf(*at, "-+ #0")) ++at;
    at = SkipDigits(at);
    if (*at == '.') at = SkipDigits(at + 1);
    // printf ignores a single "l" before a floating conversion. An "L" would ask for a long double
    // and is refused below.
    if (*at == 'l') ++at;
    // A text that ends right after a percent sign also leaves here, before the loop could step
    // over the terminator.
    if (!IsOneOf(*at, "fFeEgGaA")) return false;
    ++conversions;
  }
  return conversions == 1;
}

std::string l_KYTDlgSpinner::WriteRangeValue(const char* format, double value) {
  std::array<char, kMostWritten> text{};
  // Checked here too, because the format comes as an argument and needn't have passed through
  // SetRangeFormat().
  const char* checked = IsFloatingFormat(format) ? format : "%f";
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(text.data(), text.size(), checked, value);
#pragma clang diagnostic pop
  return text.data();
}

// ---- Double mode

void l_KYTDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step, bool notify) {
  if (!IsDoubleMode()) return;
  // Unlike in SetRange(), equal bounds are refused. The former bounds and step then stay, and the
  // rest of the method works with those.
  if (step > 0 && maximum > minimum) {
    _doubleMinimum = minimum;
    _doubleMaximum = maximum;
    _doubleStep = step;
  }
  RequestChange(Change::Value);
  // A value outside the new bounds moves to the nearer one: 12 becomes 10 when the bounds turn
  // into 0 and 10. Only such a move counts as a modification; a value that still fits is left
  // alone and nobody is told.
  const double clamped = std::clamp(_doubleValue, _doubleMinimum, _doubleMaximum);
  if (clamped == _doubleValue) return;
  _doubleValue = clamped;
  _updateKind = kDoubleValue;
  _timer = 0;
  if (notify) Advise(GetSpinnerModifyNotification());
}

void l_KYTDlgSpinner::SetValue(double value, bool notify) {
  // A value out of bounds, or one that is not a number, is dropped and not clamped. A caller that
  // wants the nearest bound clamps first, as TakeDoubleText() does.
  if (!IsDoubleMode() || !(value >= _doubleMinimum && value <= _doubleMaximum)) return;
  _doubleValue = value;
  RequestChange(Change::Value);
  if (!notify) return;
  _updateKind = kDoubleValue;
  _timer = 0;
  Advise(GetSpinnerModifyNotification());
}

// ---- User-increment mode

void l_KYTDlgSpinner::SetCurrentText(const KYTUnicodeString& text, bool notify) {
  if (!IsUserIncrementMode() || text == _text) return;
  _text = text;
  _textSet = true;
  _updateKind = kTypedText;
  _timer = 0;
  // ShowText() also reads the float value from this text, so _value follows with the update.
  RequestChange(Change::Text);
  if (notify) Advise(GetSpinnerModifyNotification());
}

void l_KYTDlgSpinner::SetButtonUpSensitivity(unsigned sensitivity) {
  if (StoreArrowSensitivity(sensitivity, _upSensitivity)) RequestChange(Change::UpArrow);
}

void l_KYTDlgSpinner::SetButtonDownSensitivity(unsigned sensitivity) {
  if (StoreArrowSensitivity(sensitivity, _downSensitivity)) RequestChange(Change::DownArrow);
}

bool l_KYTDlgSpinner::StoreArrowSensitivity(unsigned given, unsigned& stored) const {
  // A request with neither bit is ignored; with both, enabling wins.
  if (!IsUserIncrementMode() || !(given & (KYTDlgEnable | KYTDlgDisable))) return false;
  const unsigned taken = (given & KYTDlgEnable) ? KYTDlgEnable : KYTDlgDisable;
  // True only if the stored state really changes, which spares the window a needless update.
  return std::exchange(stored, taken) != taken;
}

void l_KYTDlgSpinner::SetVisibleTextWidth(int characters) {
  if (characters < 1 || characters == _visibleWidth) return;
  _visibleWidth = characters;
  RequestChange(Change::TextWidth);
}

// ---- Intervals for introspection

void l_KYTDlgSpinner::SetSYPRange(const KYTDlgSYPInterval* range) {
  if (!range) return;
  // As in SetRange(), the increment stands for the number of parts. An interval set this way
  // notifies the clients.
  SetRange(static_cast<float>(range->GetBegin()), static_cast<float>(range->GetEnd()),
           static_cast<float>(range->GetIncrement()), true);
}

KYTDlgSYPInterval* l_KYTDlgSpinner::GetSYPRange() const {
  // The caller has to release the interval. Outside range mode it comes back just as it was
  // constructed.
  auto* range = new KYTDlgSYPInterval;
  if (IsRangeMode()) {
    range->SetBegin(_minimum);
    range->SetEnd(_maximum);
    range->SetIncrement(_steps);
  }
  return range;
}

void l_KYTDlgSpinner::SetSYPMinMaxStep(const KYTDlgSYPInterval* bounds) {
  // Here the increment is the step itself, in contrast to SetSYPRange().
  if (bounds) SetMinMaxStep(bounds->GetBegin(), bounds->GetEnd(), bounds->GetIncrement(), true);
}

KYTDlgSYPInterval* l_KYTDlgSpinner::GetSYPMinMaxStep() const {
  auto* bounds = new KYTDlgSYPInterval;
  if (IsDoubleMode()) {
    bounds->SetBegin(_doubleMinimum);
    bounds->SetEnd(_doubleMaximum);
    bounds->SetIncrement(_doubleStep);
  }
  return bounds;
}

// ---- Window

void l_KYTDlgSpinner::Build() {
  if (BeginBuild()) {
    auto& spinner = MakeWindow<l_KYTDlgMfcSpinner>(this);
    const unsigned flags = l_KYTDlgMfcSpinner::kArrowsAbove | (IsEditable() ? l_KYTDlgMfcSpinner::kEditable : 0);
    // Without a window there is nothing to measure or to update.
    if (!spinner.Create(GetParent()->GetCWnd(), flags, _visibleWidth, GetID())) return;
    MakeDropTarget();
    SetRectWidth(spinner.GetPreferredSize().cx);
    SetRectHeight(spinner.GetPreferredSize().cy);
    SetUpdateStateFlag(Change::Size | Change::Visibility);
  }
  update(0);
}

CWnd* l_KYTDlgSpinner::GetTabstopCWnd() const {
  // The keyboard belongs in the edit field and not in the window around it.
  return Spinner() ? Spinner()->GetEdit() : nullptr;
}

bool l_KYTDlgSpinner::HasBuilt(const CWnd* window) const {
  // The spinner window and its edit field both count as this control; a null window never does.
  return window && Spinner() && (window == Spinner() || window == Spinner()->GetEdit());
}

void l_KYTDlgSpinner::update(std::uint64_t forced) {
  if (!IsBuilt() || !Spinner()) return;
  const WatcherUpdateScope scope(*this);
  // Only looks at the flags and leaves them up, so it has to come before the sensitivity is taken
  // below.
  if (IsEditable() && CheckUpdateStateFlag(Change::Visibility | Change::Sensitivity)) ModifyPowerInput();
  // The order counts. The unit and the sensitivity may raise the value or text flag, so they
  // precede both. The text follows the value and has the last word in the field. The arrow
  // sensitivities come after the steps that may have set the arrows themselves.
  ApplyUnit(forced);
  if (GetParent() && TakeChange(Change::Sensitivity)) ApplySensitivity();
  if (TakeChange(Change::Value)) ShowValue();
  if (TakeChange(Change::Text)) ShowText();
  ShowArrowSensitivities(forced);
  if (TakeChange(Change::TextWidth)) ShowTextWidth();
  // A spinner shows no title.
  ClearUpdateStateFlag(Change::Title);
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgSpinner::ApplyUnit(std::uint64_t forced) {
  if (!TakeChange(Change::Presentation, forced)) return;
  if (IsDoubleMode() && GetMagnitude() != KYTDlgControl::kNoMagnitude &&
      l_KYTInteractiveApplication::GetMagnitudeCurrentUnit(GetMagnitude()) != GetUnit()) {
    // Setting the magnitude again takes the application's current unit of it.
    SetMagnitude(GetMagnitude());
    // Lowered again after SetMagnitude(), so that the switch of unit doesn't bring the next update
    // back here.
    ClearUpdateStateFlag(Change::Presentation);
  }
  // The text of a double is written with its unit and format, so it has to be written afresh.
  if (IsDoubleMode()) SetUpdateStateFlag(Change::Value);
}

void l_KYTDlgSpinner::ApplySensitivity() {
  // Makes the same update show the content again, and in range and double mode ShowValue() then
  // sets each arrow by the bounds.
  SetUpdateStateFlag(IsUserIncrementMode() ? Change::Text : Change::Value);
  if (HasStyle(KYTDlgDisable) || !GetParent()->IsGloballySensitive()) {
    Spinner()->Disable();
    return;
  }
  Spinner()->Enable();
  if (!HasStyle(KYTDlgUndefined)) return;
  // An undefined spinner shows an empty field, whose arrows give it a value again.
  _text = KYTUnicodeString();
  _textSet = true;
  Spinner()->SetText(_text);
  Spinner()->SetUpEnabled(true);
  Spinner()->SetDownEnabled(true);
  // These were raised at the top of this method. Left up, they would make update() fill the
  // emptied field again at once.
  ClearUpdateStateFlag(Change::Value | Change::Text);
}

void l_KYTDlgSpinner::ShowValue() {
  l_KYTDlgMfcSpinner& spinner = *Spinner();
  if (IsDoubleMode()) {
    // Turns the remainder of repeated steps into a true zero: 0.3 less 0.1 three times gives about
    // -2.8e-17, which would otherwise be written as such or with a minus sign.
    if (std::abs(_doubleValue) < kTolerance) _doubleValue = 0;
    spinner.SetText(WriteStringValue(_doubleValue, GetUnit(), GetFormat().c_str(), 0));
    // An arrow works only while there is room towards its bound.
    spinner.SetUpEnabled(_doubleMaximum > _doubleValue);
    spinner.SetDownEnabled(_doubleValue > _doubleMinimum);
    return;
  }
  const KYTUnicodeString written(WriteRangeValue(_format.c_str(), _value).c_str());
  spinner.SetText(written);
  if (IsUserIncrementMode()) {
    // A text still waiting to be shown must survive: ShowText() runs right after this and would
    // otherwise find the written number in its place.
    if (!CheckUpdateStateFlag(Change::Text)) {
      _text = written;
      _textSet = true;
    }
    // This mode has no bounds, so its arrows are left to ShowArrowSensitivities().
    return;
  }
  spinner.SetUpEnabled(_maximum > _value);
  spinner.SetDownEnabled(_value > _minimum);
}

void l_KYTDlgSpinner::ShowText() {
  Spinner()->SetText(_text);
  // atof takes the number at the start of the text and gives 0 if there is none: "12 mm" reads as
  // 12, "abc" as 0.
  _value = static_cast<float>(std::atof(Narrow(_text).c_str()));
}

void l_KYTDlgSpinner::ShowArrowSensitivities(std::uint64_t forced) {
  if (TakeChange(Change::DownArrow, forced)) Spinner()->SetDownEnabled(_downSensitivity == KYTDlgEnable);
  if (TakeChange(Change::UpArrow, forced)) Spinner()->SetUpEnabled(_upSensitivity == KYTDlgEnable);
}

void l_KYTDlgSpinner::ShowTextWidth() {
  Spinner()->SetWidthInCharacters(_visibleWidth);
  SetRectWidth(Spinner()->GetPreferredSize().cx);
  SetRectHeight(Spinner()->GetPreferredSize().cy);
  // Another text width changes the preferred size, and this flag passes it on to the base class,
  // which update() calls last.
  SetUpdateStateFlag(Change::Size);
}

// ---- What the window reports

bool l_KYTDlgSpinner::DispatchEvent(int code, HWND) {
  if (!IsBuilt() || !Spinner()) return false;
  switch (code) {
    case kStepUp: Step(true); return true;
    case kStepDown: Step(false); return true;
    case kTakeText: TakeText(); return true;
    case kTextChanged: TextChanged(); return true;
    default: return false;
  }
}

void l_KYTDlgSpinner::Step(bool up) {
  // The arrows change no value in this mode. The clients are told which one was pressed, and
  // update() then shows whatever they set in response.
  if (IsUserIncrementMode()) {
    _timer = 1;
    _updateKind = kArrowPressed;
    // Held until the end, because the clients run in between and the update still needs the
    // spinner.
    const Hold hold(this);
    Advise(up ? static_cast<KYTNotification*>(GetSpinnerBtnUpNotification()) : GetSpinnerBtnDownNotification());
    update(0);
    return;
  }
  // At a bound nothing moves, so nothing is shown or notified.
  if (!(IsDoubleMode() ? StepDouble(up) : StepRange(up))) return;
  SetUpdateStateFlag(Change::Value);
  Modified(IsDoubleMode() ? kDoubleValue : kRangeValue, GetSpinnerModifyNotification());
}

// A step that ends within a hair of a bound lands on it, so that rounding never leaves a bound out of reach.
bool l_KYTDlgSpinner::StepDouble(bool up) {
  // From 0 to 1 by 0.1, ten additions end at 0.9999999999999999; with the tolerance added this
  // exceeds 1, so the value becomes exactly 1. A step that goes too far is cut in the same way:
  // 9.5 plus 1 gives 10 if that is the maximum.
  if (up) {
    if (!(_doubleMaximum > _doubleValue)) return false;
    _doubleValue += _doubleStep;
    if (_doubleValue + kTolerance > _doubleMaximum) _doubleValue = _doubleMaximum;
  } else {
    if (!(_doubleValue > _doubleMinimum)) return false;
    _doubleValue -= _doubleStep;
    if (_doubleValue - kTolerance < _doubleMinimum) _doubleValue = _doubleMinimum;
  }
  return true;
}

bool l_KYTDlgSpinner::StepRange(bool up) {
  // The range divided by the number of parts: 0 to 10 in 5 parts gives 2. From 9 a step up stops
  // at 10.
  const float step = (_maximum - _minimum) / _steps;
  if (up) {
    // Added in double, since a float near 1 would lose so small a tolerance.
    if (!(_maximum > static_cast<double>(_value) + kTolerance)) return false;
    _value = std::min(_value + step, _maximum);
  } else {
    // Symmetric with the step up: at the minimum nothing moves, and nothing is told.
    if (!(static_cast<double>(_value) - kTolerance > _minimum)) return false;
    _value = std::max(_value - step, _minimum);
  }
  return true;
}

void l_KYTDlgSpinner::Modified(UpdateKind kind, KYTNotification* notification) {
  // Set before the clients are told, because SaveState() writes both with the notification.
  _updateKind = kind;
  _timer = 0;
  const Hold hold(this);
  Advise(notification);
  update(0);
}

// Tells whether a text is blank or no more than the start of a number, in at most two characters:
// "-", "+5", "." and "e" pass, "-.5" is too long. A null text passes too.
bool l_KYTDlgSpinner::splChars(const char* text) {
  if (!text) return true;
  const std::string kept = RemoveBlanks(text);
  return kept.empty() || (kept.size() <= 2 && (StartsWithSign(kept) || IsOneOf(kept.front(), ".Ee")));
}

// A double spinner refuses a character that makes its text no number, at once and with a beep. The reader takes what
// a user types on the way to a number, such as a sign, a point or an exponent's "e".
void l_KYTDlgSpinner::TextChanged() {
  // The status bar follows the typing in each mode, so this precedes the check for double mode.
  if (l_KYTDlgStatusBar* statusBar = l_KYTDlgStatusBar::OfMainWindow(*this)) {
    statusBar->ModifyPowerInputField(this, Spinner()->GetText());
  }
  // In the other modes a text is judged only when it is taken.
  if (!IsDoubleMode()) return;
  const std::string typed = Narrow(Spinner()->GetText());
  double value = 0;
  if (IsDouble(typed.c_str(), &value, GetUnit())) return;
  Spinner()->SetInputText(Spinner()->GetPreviousText());
  MessageBeep(MB_OK);
}

void l_KYTDlgSpinner::TakeText() {
  const KYTUnicodeString typed = Spinner()->GetText();
  if (IsDoubleMode()) {
    TakeDoubleText(typed);
  } else {
    TakePlainText(typed);
  }
}

void l_KYTDlgSpinner::TakeDoubleText(const KYTUnicodeString& typed) {
  // Compared as text, because the field may show fewer digits than the value has. If 1.23456 is
  // shown as 1.23, leaving the field untouched must not turn the value into 1.23.
  const KYTUnicodeString shown(WriteStringValue(_doubleValue, GetUnit(), GetFormat().c_str(), 0));
  const bool undefined = HasStyle(KYTDlgUndefined);
  // An undefined spinner whose field is still empty stays undefined.
  if (typed == shown || (typed.IsEmpty() && undefined)) return;
  double value = 0;
  // A text that is no number counts as 0 and is then clamped: with bounds of 5 and 10 it gives 5.
  if (!IsDouble(Narrow(typed).c_str(), &value, GetUnit())) value = 0;
  const double clamped = std::clamp(value, _doubleMinimum, _doubleMaximum);
  const Hold hold(this);
  // Already clamped, so SetValue() takes it. An undefined spinner notifies even for an equal
  // number, since it had no value to show before.
  SetValue(clamped, clamped != _doubleValue || undefined);
  // The field shows the value as the spinner writes it, whether it changed or not.
  SetUpdateStateFlag(Change::Value);
  update(0);
}

void l_KYTDlgSpinner::TakePlainText(const KYTUnicodeString& typed) {
  // Worked out before the new text replaces the old. Without an earlier text there is nothing to
  // compare with.
  const bool changed = _textSet && typed != _text;
  _text = typed;
  _textSet = true;
  // Any text is accepted in this mode; its meaning is left to the clients.
  if (IsUserIncrementMode()) return Modified(kTypedText, GetSpinnerModifyNotification());

  const auto value = static_cast<float>(std::atof(Narrow(typed).c_str()));
  // Another spelling of the same number is still notified, such as "5.0" after a typed "5".
  if (value == _value && !changed) return;
  // Out of range, the field goes back to the value in force and nobody is told.
  if (!(value >= _minimum && value <= _maximum)) {
    Spinner()->SetText(KYTUnicodeString(WriteRangeValue(_format.c_str(), _value).c_str()));
    return;
  }
  _value = value;
  RequestChange(Change::Value);
  Modified(kTypedText, GetSpinnerModifyNotification());
}

// ---- Power input

bool l_KYTDlgSpinner::IsInputField() const {
  // Power input reaches a spinner only if it can be typed into, is shown and is enabled.
  return IsEditable() && HasStyle(KYTDlgShow) && HasStyle(KYTDlgEnable);
}

void l_KYTDlgSpinner::BuildPowerInputFieldList(l_KYTDlgList& fields, int force) {
  // Force takes in a spinner without the link style, but never one that is no input field.
  if ((HasStyle(KYTDlgPowerInputLink) || force) && IsInputField()) fields.insertTail(this);
}

l_KYTDialog* l_KYTDlgSpinner::GetFirstEditable() {
  return IsInputField() ? this : nullptr;
}

KYTUnicodeString& l_KYTDlgSpinner::GetInputText() {
  // One text serves all spinners: the next call, on whichever spinner, overwrites it. Callers that
  // need it longer must copy it.
  static KYTUnicodeString text;
  text = Spinner() ? Spinner()->GetText() : KYTUnicodeString();
  return text;
}

void l_KYTDlgSpinner::SetInputText(const KYTUnicodeString& text) {
  if (Spinner()) Spinner()->SetInputText(text);
}

void l_KYTDlgSpinner::ActivateInput(void*) {
  if (!Spinner()) return;
  update(0);
  Spinner()->SetModified();
  // Through the window, which then forgets the change: leaving the field afterwards takes nothing more.
  Spinner()->SendMessage(WM_COMMAND, MAKEWPARAM(GetID(), kTakeText), 0);
}

void l_KYTDlgSpinner::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (list && GetAPIObject()) list->Append(KYTDlgSpeechControl(GetAPIObject(), "KYTDlgSpinner"));
  l_KYTDlgControl::BuildSpeechDlgList(list);
}

// ---- Record and replay

int l_KYTDlgSpinner::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotSaved;
  // An arrow press in user-increment mode changes no value by itself, so two fields are enough.
  // RestoreState() has to branch on the same condition.
  if (!IsOneOf<KYTDlgSpinnerModifyNotification>(notification)) return SavePayload(*this, stream, _timer, _updateKind);
  return SavePayload(*this, stream, _minimum, _maximum, _steps, _value, _text, _doubleMinimum, _doubleMaximum,
                     _doubleStep, _doubleValue, _timer, _updateKind);
}

int l_KYTDlgSpinner::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotRestored;
  if (!IsOneOf<KYTDlgSpinnerModifyNotification>(notification)) {
    RestorePayload(*this, stream, _timer, _updateKind);
    TraceRestore("KYTDlgSpinner", *this, *notification, kTraceLabelWidth);
    TraceRestoreDetail("timer= %d update= %d\n", _timer, _updateKind);
    return AdviseRestored(*this, notification);
  }
  // Same fields in the same order as in SaveState(). A field added to only one of them would shift
  // all that is read after it.
  RestorePayload(*this, stream, _minimum, _maximum, _steps, _value, _text, _doubleMinimum, _doubleMaximum, _doubleStep,
                 _doubleValue, _timer, _updateKind);
  _textSet = true;
  const std::string text = Narrow(_text);
  char bubble[kMostWritten];
  std::snprintf(bubble, sizeof bubble, "  Value = %f Text = %s", static_cast<double>(_value), text.c_str());
  ShowReplayBubble(*this, bubble);
  TraceRestore("KYTDlgSpinner", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_lowBound, _highBound= %f, %f _nbrFraction= %f\n", static_cast<double>(_minimum),
                     static_cast<double>(_maximum), static_cast<double>(_steps));
  TraceRestoreDetail("_currentValue= %f _text= %s dMin= %f dMax= %f\n", static_cast<double>(_value), text.c_str(),
                     _doubleMinimum, _doubleMaximum);
  TraceRestoreDetail("_dStep= %f _dVal= %f timer= %d update= %d\n", _doubleStep, _doubleValue, _timer, _updateKind);
  // Only what the recorded change was about is shown. Raising the text flag after a change of
  // value would let ShowText() read _value back from an older text.
  if (_updateKind == kRangeValue || _updateKind == kDoubleValue) RequestChange(Change::Value);
  if (_updateKind == kTypedText) RequestChange(Change::Text);
  return AdviseRestored(*this, notification);
}
