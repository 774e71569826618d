/*
 * Keeps the range, value and decimals of a slider in members and copies them to its MFC window.
 * Setters store a value and mark a change, and update() then hands range, decimals and value over
 * together. In the other direction DispatchEvent() reads the value that the user set and notifies
 * the clients. SaveState() and RestoreState() carry that value through a record, and a replay
 * shows it by the same change flag.
 */
#include "wexlorn/controls/l_KYTDlgSlider.h"

#include <algorithm>

#include "wexlorn/controls/l_KYTDlgMfcSlider.h"
#include "wexlorn/introspection/KYTDlgSYPInterval.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/replay/Payload.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kDirections = KYTDlgCtrHorizontal | KYTDlgCtrVertical;
constexpr int kTraceLabelWidth = 21;

bool IsRecorded(const KYTNotification* notification) {
  return IsOneOf<KYTDlgSliderModifyNotification, KYTDlgSliderDragNotification>(notification);
}

// The sign of the steps must follow the direction of the range: 0 to 10 with 5 steps and 10 to 0
// with -5 steps pass, 10 to 0 with 5 doesn't. Equal bounds, zero steps and a bound that is not a
// number fail both comparisons.
bool IsAcceptedRange(float minimum, float maximum, int steps) {
  return (maximum > minimum && steps > 0) || (minimum > maximum && steps < 0);
}

}  // namespace

l_KYTDlgSlider::l_KYTDlgSlider(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, Kind::Slider) {
  const KYTULONG64 directions = style & kDirections;
  // A style that names no direction gives a horizontal slider. The no-value bit is in the mask
  // too, so it ends up exactly as the caller gave it.
  ReplaceStyle(kDirections | KYTDlgSldNoValue,
               (directions ? directions : KYTDlgCtrHorizontal) | (style & KYTDlgSldNoValue));
  SetUpdateStateFlag(Change::RangeAndValue | Change::Decimals);
}

l_KYTDlgMfcSlider* l_KYTDlgSlider::Slider() const {
  return static_cast<l_KYTDlgMfcSlider*>(GetCWnd());
}

void l_KYTDlgSlider::SetRange(float minimum, float maximum, int steps) {
  // A refused range leaves the former bounds and steps in force together, and no change is marked.
  if (!IsAcceptedRange(minimum, maximum, steps)) return;
  _minimum = minimum;
  _maximum = maximum;
  _steps = steps;
  RequestChange(Change::RangeAndValue);
}

void l_KYTDlgSlider::GetRange(float& minimum, float& maximum, int& steps) const {
  minimum = _minimum;
  maximum = _maximum;
  steps = _steps;
}

// Returns the value in force afterwards, so a caller sees a refusal by comparing. The bounds may
// run downwards, hence min and max: with a range of 10 to 0, 4 is taken, while 11 is refused and
// the old value comes back.
float l_KYTDlgSlider::SetCurrentValue(float value, bool notify) {
  // Written so that a value that is not a number is refused too.
  if (!(value >= std::min(_minimum, _maximum) && value <= std::max(_minimum, _maximum))) return _value;
  _value = value;
  RequestChange(Change::RangeAndValue);
  if (notify) Advise(GetSliderModifyNotification());
  return _value;
}

// The window learns of the decimals with the next change of range or value.
void l_KYTDlgSlider::SetDecimalPoint(int decimals) {
  _decimals = decimals;
  SetUpdateStateFlag(Change::Decimals);
}

void l_KYTDlgSlider::SetSYPRange(const KYTDlgSYPInterval* range) {
  if (!range) return;
  // The increment of the interval stands for the number of steps here, and a fraction is cut off:
  // 0.5 becomes 0, which SetRange() refuses.
  SetRange(static_cast<float>(range->GetBegin()), static_cast<float>(range->GetEnd()),
           static_cast<int>(range->GetIncrement()));
}

KYTDlgSYPInterval* l_KYTDlgSlider::GetSYPRange() const {
  // Made anew on each call and not kept here, so the caller has to release it.
  auto* range = new KYTDlgSYPInterval;
  range->SetBegin(_minimum);
  range->SetEnd(_maximum);
  range->SetIncrement(_steps);
  return range;
}

void l_KYTDlgSlider::GetRectDimensions(int* x, int* y, int* height, int* width) const {
  // All four pointers are needed; if one is null, none of them is written.
  if (x && y && height && width) l_KYTDlgControl::GetRectDimensions(x, y, height, width);
}

void l_KYTDlgSlider::Build() {
  if (BeginBuild()) {
    auto& slider = MakeWindow<l_KYTDlgMfcSlider>(this);
    // The size of the window depends on these.
    slider.SetRange(_minimum, _maximum, _steps);
    slider.SetDecimals(_decimals);
    slider.SetValue(_value);
    slider.Create(GetParent()->GetCWnd(), GetStyle(), GetID());
    MakeDropTarget();
    // The control takes its size from the window, so this has to follow Create().
    const CRect client = slider.GetClientRect();
    SetRectWidth(client.Width());
    SetRectHeight(client.Height());
    SetUpdateStateFlag(Change::Visibility);
  }
  update(0);
}

void l_KYTDlgSlider::update(std::uint64_t forced) {
  if (!IsBuilt() || !Slider()) return;
  const WatcherUpdateScope scope(*this);
  if (TakeChange(Change::RangeAndValue)) ShowRangeAndValue();
  // A slider shows no title.
  ClearUpdateStateFlag(Change::Title);
  // The base class comes last, when the flags handled here are already down.
  l_KYTDlgControl::update(forced);
}

void l_KYTDlgSlider::ShowRangeAndValue() {
  // The decimals travel with the range and the value, so their own flag has nothing left to ask
  // for.
  ClearUpdateStateFlag(Change::Decimals);
  Slider()->SetRange(_minimum, _maximum, _steps);
  Slider()->SetDecimals(_decimals);
  Slider()->SetValue(_value);
}

bool l_KYTDlgSlider::DispatchEvent(int code, HWND) {
  if (!IsBuilt() || !Slider()) return false;
  if (code != l_KYTDlgMfcSlider::kModify && code != l_KYTDlgMfcSlider::kDrag) return false;
  // Read before the clients are told, so that they find the new value in the slider. No change is
  // marked, because the window already shows it.
  _value = Slider()->GetValue();
  Advise(code == l_KYTDlgMfcSlider::kModify ? static_cast<KYTNotification*>(GetSliderModifyNotification())
                                            : GetSliderDragNotification());
  return true;
}

int l_KYTDlgSlider::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotSaved;
  return SavePayload(*this, stream, _value);
}

// A replayed value is taken as it was recorded, even outside the range.
int l_KYTDlgSlider::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsRecorded(notification)) return KYTRecord::kNotRestored;
  // Reads the single field that SaveState() writes; the two have to stay alike in number and order
  // of fields.
  RestorePayload(*this, stream, _value);
  TraceRestore("KYTDlgSlider", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_currentValue= %f\n", static_cast<double>(_value));
  const bool isModify = IsOneOf<KYTDlgSliderModifyNotification>(notification);
  char bubble[512];
  std::snprintf(bubble, sizeof bubble, "%s Slider Value =%f", isModify ? "Modify" : "Drag",
                static_cast<double>(_value));
  ShowReplayBubble(*this, bubble);
  RequestChange(Change::RangeAndValue);
  return AdviseRestored(*this, notification);
}
