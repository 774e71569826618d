/*
 * Holds the presentation settings of a dialog control and applies its pending accelerator and icon
 * changes. The setters refuse values out of range, store the rest and raise a change flag;
 * `update` later takes the accelerator and icon flags and leaves the rest to the base class. The
 * button ratio is shared by all controls and stays 1 until `InitButtonRatio` sets it.
 */
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

#include <algorithm>
#include <utility>

#include "core/Switches.h"
#include "platform/system/KYTSettingRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/controls/l_KYTDlgMfcPushButton.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

constexpr int kHighestPrecision = 15;
/// Beyond this, no icon fits into a window.
constexpr float kHighestButtonRatio = 100;

float buttonRatio = 1;

}  // namespace

l_KYTDlgControl::l_KYTDlgControl(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                                 Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {}

void l_KYTDlgControl::SetMagnitude(Magnitude magnitude) {
  if (magnitude < 0 || magnitude >= KYTDlgControl::kMagnitudeCount) return;
  _magnitude = magnitude;
  // The magnitude dictates the unit, so a unit set before is overwritten here, and `SetUnit`
  // refuses a new one as long as a magnitude is set.
  _unit = l_KYTInteractiveApplication::GetMagnitudeCurrentUnit(magnitude);
  RequestChange(Change::Presentation);
}

void l_KYTDlgControl::SetUnit(Unit unit) {
  if (unit < 0 || unit >= KYTDlgControl::kUnitCount || unit == _unit || _magnitude != KYTDlgControl::kNoMagnitude)
    return;
  _unit = unit;
  RequestChange(Change::Presentation);
}

void l_KYTDlgControl::SetPrecision(int precision, bool fixed) {
  // Fixed notation may show 0 decimals, but the "g" form counts significant digits and needs at
  // least 1.
  if (precision < (fixed ? 0 : 1) || precision > kHighestPrecision) return;
  _precision = precision;
  _fixedPoint = fixed;
  RequestChange(Change::Presentation);
}

std::string l_KYTDlgControl::GetFormat() const {
  // A fixed precision of 3 gives "%.3f %s"; the "%s" is the place of the unit symbol.
  return "%." + std::to_string(_precision) + (_fixedPoint ? "f %s" : "g %s");
}

void l_KYTDlgControl::GetIconSize(short& width, short& height) const {
  width = static_cast<short>(_iconSize.cx);
  height = static_cast<short>(_iconSize.cy);
}

void l_KYTDlgControl::InitButtonRatio(KYTSettingRepository* repository) {
  float ratio = 1;
  if (repository) repository->ReadSetting("KYTDlgButtonRatio", &ratio);
  // Read after the stored setting, so the switch wins when both are given.
  if (const auto& text = SwitchValue<"KYTDlgButtonRatio">()) text->ConvertToNum(&ratio, "%f");
  // The ratio can enlarge but not shrink: 0.5 becomes 1, and 250 becomes 100.
  buttonRatio = ratio > 1 ? std::min(ratio, kHighestButtonRatio) : 1;
}

float l_KYTDlgControl::GetButtonRatio() {
  return buttonRatio;
}

void l_KYTDlgControl::update(std::uint64_t forced) {
  // Leaves before any flag is taken, so changes requested early stay pending until the window
  // exists.
  if (!IsBuilt()) return;
  if (TakeChange(Change::Accelerator)) ApplyAccelerator();
  if (TakeChange(Change::Icon)) {
    if (auto* button = dynamic_cast<l_KYTDlgMfcPushButton*>(GetCWnd())) ApplyIcons(*button);
  }
  l_KYTDialog::update(forced);
}

void l_KYTDlgControl::ApplyAccelerator() {
  const bool removed = std::exchange(_acceleratorRemoved, false);
  l_KYTDlgDocument* document = GetDocumentWindow();
  if (!document) return;
  if (removed || _accelerator == 0) document->ForgetAccelerator(GetID());
  if (unsigned long code = 0; AcceleratorToWindowsLikeAccelerator(_accelerator, code) >= 0) {
    document->AddAccelerator(code, GetID());
  }
}
