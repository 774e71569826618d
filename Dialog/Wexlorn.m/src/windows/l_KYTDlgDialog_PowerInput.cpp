// The dialog box's side of the power-input field of the main window's status bar.
#include <vector>

#include "platform/system/KYTSysPreferenceRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/PowerInputText.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

/// Long enough for any list separator that the locales have.
constexpr int kSeparatorLength = 10;

l_KYTDlgStatusBar* StatusBarOf(const l_KYTDlgDialog& dialog) {
  return l_KYTDlgStatusBar::OfMainWindow(dialog);
}

}  // namespace

KYTUnicodeString& l_KYTDlgDialog::BuildPowerInputLabel() {
  l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  return bar ? bar->BuildPowerInputLabel() : Empty<KYTUnicodeString>();
}

KYTUnicodeString& l_KYTDlgDialog::BuildPowerInputText() {
  l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  return bar ? bar->BuildPowerInputText() : Empty<KYTUnicodeString>();
}

int l_KYTDlgDialog::ParsePowerInputText(KYTUnicodeString* fields, int count) {
  const l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  return bar ? bar->ParsePowerInputText(fields, count) : 0;
}

void l_KYTDlgDialog::TakePowerInputFocus() {
  if (l_KYTDlgStatusBar* bar = StatusBarOf(*this)) bar->SetPowerInputFocus(this, 1);
}

void l_KYTDlgDialog::ReleasePowerInputFocus() {
  if (l_KYTDlgStatusBar* bar = StatusBarOf(*this)) bar->SetPowerInputFocus(this, 0);
}

void l_KYTDlgDialog::UpdatePowerInput() {
  l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  if (!bar) return;
  l_KYTDlgList& controls = bar->GetPowerInputControlsList();
  controls.empty();
  const int linked = static_cast<int>(GetStyle() & KYTDlgPowerInputLink);
  for (l_KYTDialog* child : GetChildren()) child->BuildPowerInputFieldList(controls, linked);
  bar->UpdatePowerInput();
}

void l_KYTDlgDialog::updateControlList() {
  _controlList.empty();
  const int linked = static_cast<int>(GetStyle() & KYTDlgPowerInputLink);
  for (l_KYTDialog* child : GetChildren()) child->BuildPowerInputFieldList(_controlList, linked);
}

void l_KYTDlgDialog::ModifyPowerInput() {
  l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  if (bar && bar->GetPowerInputFocus() == this) {
    bar->RemapDialog();
    return;
  }
  l_KYTDlgWindow::ModifyPowerInput();
}

void l_KYTDlgDialog::ModifyDlgPowerInputField(l_KYTDialog* control, const KYTUnicodeString& text) {
  if (!GetHwnd()) return;
  updateControlList();
  if (_controlList.getCount() == 0) return;
  std::vector<KYTUnicodeString> fields;
  for (l_KYTDialog* entry : _controlList.As<l_KYTDialog>()) {
    fields.push_back(!entry ? KYTUnicodeString() : entry == control ? text : KYTUnicodeString(entry->GetInputText()));
  }
  if (l_KYTDlgStatusBar* bar = StatusBarOf(*this)) {
    bar->ShowMirroredText(JoinPowerInputText(fields, _fieldSeparator.ConvertToWChar()));
  }
}

void l_KYTDlgDialog::dialogPanelPowerInputTextCallback(const KYTUnicodeString&, void* data) {
  auto* dialog = static_cast<l_KYTDlgDialog*>(data);
  l_KYTDlgStatusBar* bar = dialog ? StatusBarOf(*dialog) : nullptr;
  if (!bar) return;
  // A field list kept from earlier may name controls that are gone.
  dialog->updateControlList();
  const int count = dialog->_controlList.getCount();
  if (count == 0) return;
  std::vector<KYTUnicodeString> fields(static_cast<std::size_t>(count));
  if (bar->ParsePowerInputText(fields.data(), count) != count) return;
  for (int index = 0; index < count; ++index) {
    auto* control = static_cast<l_KYTDialog*>(dialog->_controlList[index]);
    const KYTUnicodeString& field = fields[static_cast<std::size_t>(index)];
    if (!control || field.IsEmpty()) continue;
    const KYTUnicodeString present = control->GetInputText();
    if (!present.IsEmpty() && present != field) control->SetInputText(field);
  }
}

void l_KYTDlgDialog::dialogPanelPowerInputVisibilityCallback(int visibility, void* data) {
  auto* dialog = static_cast<l_KYTDlgDialog*>(data);
  if (!dialog) return;
  dialog->SetVisibility(static_cast<unsigned long>(visibility));
  if (KYTSysPreferenceRepository* repository = l_KYTInteractiveApplication::DialogBoxW) {
    repository->WritePreference(KYTString(dialog->GetName()) + "." + "Visibility", &visibility);
  }
}

void l_KYTDlgDialog::setFieldSeparator() {
  wchar_t separator[kSeparatorLength] = {};
  if (GetLocaleInfoW(GetThreadLocale(), LOCALE_SLIST, separator, kSeparatorLength) > 1) {
    _fieldSeparator = separator[0];
  }
}

unsigned long l_KYTDlgDialog::PowerInputVisibility(unsigned long visibility) {
  if (visibility != KYTDlgShow) return visibility;
  l_KYTDlgStatusBar* bar = StatusBarOf(*this);
  if (!bar) return visibility;
  if (!IsMDIChild() && !IsWndModal() && bar->GetPowerInputFocus() != this) {
    const bool linked = HasStyle(KYTDlgPowerInputLink);
    if (!linked) updateControlList();
    if (linked || _controlList.getCount() > 0) {
      TakePowerInputFocus();
      bar->RemapDialog();
    }
  }
  return bar->GetPowerInputPanelVisibility(this);
}
