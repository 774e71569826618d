// The power-input field of the status bar: the exchange with the dialog box that holds it, typing, validation,
// the history and the record.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/Switches.h"
#include "platform/system/KYTSysPreferenceRepository.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/PowerInputText.h"
#include "wexlorn/bars/l_KYTDlgMfcStatusBar.h"
#include "wexlorn/bars/l_KYTDlgStatusBar.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/controls/l_KYTDlgMfcEditor.h"
#include "wexlorn/core/Scoped.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

constexpr int kTraceLabelWidth = 21;

/// Raised while a control's change is mirrored, so that a control that reacts to the field is not mirrored again.
bool mirroring = false;

/// The visibility with which a dialog box takes the field, unless its preference says otherwise.
unsigned long DefaultPanelVisibility() {
  // The switch is read once, at the first call, and holds for the rest of the run. Exactly "Off"
  // hides the box; any other value shows it.
  static const unsigned long visibility =
      SwitchValue<"PowerInputDefaultValue">() == KYTUnicodeString("Off") ? KYTDlgHide : KYTDlgShow;
  return visibility;
}

// A box named Box uses the key Box.Visibility, so boxes of the same name share one preference.
KYTString VisibilityKey(const l_KYTDialog& dialog) {
  return KYTString(dialog.GetName()) + "." + "Visibility";
}

// Drops null entries, so a position in the result is the position of the field in the text. Being
// a copy, it also keeps a loop steady when the code a control runs changes the list.
std::vector<l_KYTDialog*> PresentControls(const l_KYTDlgList& controls) {
  std::vector<l_KYTDialog*> present;
  for (l_KYTDialog* control : controls.As<l_KYTDialog>()) {
    if (control) present.push_back(control);
  }
  return present;
}

}  // namespace

// The dialog box that holds the field

unsigned long l_KYTDlgStatusBar::GetPowerInputPanelVisibility(const l_KYTDlgDialog* dialog) const {
  // Only the box that holds the field has a visibility of its own here; any other box, or null, is
  // told to show.
  return dialog && dialog == _dialog.Get() ? _panelVisibility : KYTDlgShow;
}

void l_KYTDlgStatusBar::SetPowerInputFocus(l_KYTDlgDialog* dialog, int mode) {
  if (!IsPowerInputOn()) return;
  if (mode == 1 && dialog) {
    // The default comes first, and a preference replaces it only when the repository reports a
    // successful read.
    _panelVisibility = DefaultPanelVisibility();
    if (KYTSysPreferenceRepository* repository = l_KYTInteractiveApplication::DialogBoxW) {
      int visibility = 0;
      if (repository->ReadPreference(VisibilityKey(*dialog), &visibility) == 1) {
        _panelVisibility = static_cast<unsigned long>(visibility);
      }
    }
    _dialog = dialog;
    // The former holder's controls go, so the line is empty until the new box's controls are in
    // the list.
    _controls.empty();
    _powerInputButtonSensitivity = 1;
    RequestChange(Change::PowerInputButton);
  } else if (mode == 0 && dialog && dialog == _dialog.Get()) {
    _dialog = nullptr;
    _controls.empty();
    _powerInputButtonSensitivity = 0;
    RequestChange(Change::PowerInputButton);
  }
  UpdatePowerInput();
}

void l_KYTDlgStatusBar::RemapDialog() {
  // Only asks for the change; update then calls the box's own UpdatePowerInput, so several calls
  // in a row lead to one refresh.
  if (_powerInputMode == 1) RequestChange(Change::FieldList);
}

void l_KYTDlgStatusBar::UpdatePowerInput() {
  if (!IsPowerInputOn()) return;
  const Hold hold(this);
  if (l_KYTDlgDialog* dialog = _dialog.Get()) {
    auto* object = static_cast<KYTDlgDialog*>(dialog->GetAPIObject());
    // Both builders of this class return a reference to the shared _work. The label must be copied
    // into _label before the text is built, or the text would overwrite it.
    _label = object ? object->BuildPowerInputLabel() : BuildPowerInputLabel();
    _text = object ? object->BuildPowerInputText() : BuildPowerInputText();
  } else {
    _label = _defaultLabel;
    _text = KYTUnicodeString();
  }
  if (_edit) {
    MirrorText(_text);
    if (HasEditWindow()) {
      // The whole line is selected, so the first key typed replaces it. The focus moves to the
      // field only when the box is hidden, since its own controls cannot then be typed into.
      _edit->SetSel(0, -1);
      if (_panelVisibility == KYTDlgHide) _edit->SetFocus();
    }
    SetPowerInputCurrentLabel(_label);
  }
  updateAdditionalPowerInput(_label);
}

// Label and text

KYTUnicodeString& l_KYTDlgStatusBar::BuildPowerInputLabel() {
  _work = KYTUnicodeString();
  if (!IsPowerInputOn() || !_dialog) return _work;
  const std::vector<l_KYTDialog*> controls = PresentControls(_controls);
  for (std::size_t index = 0; index < controls.size(); ++index) {
    // The separator goes between titles, not after the last: Width and Height with a semicolon
    // give Width;Height, in the order of the fields in the text.
    if (index > 0) _work += _separator;
    _work += controls[index]->GetTitle();
  }
  return _work;
}

KYTUnicodeString& l_KYTDlgStatusBar::BuildPowerInputText() {
  _work = KYTUnicodeString();
  if (!IsPowerInputOn() || !_dialog) return _work;
  // No control in the joined list is null, so passing null as the one to replace takes every field
  // from its control.
  _work = JoinFields(nullptr, KYTUnicodeString());
  return _work;
}

// The replaced control contributes the given text instead of its own, since it may announce a
// change before it holds it. Plain fields 10 and 20, with 25 given for the second, make 10;25.
KYTUnicodeString l_KYTDlgStatusBar::JoinFields(l_KYTDialog* replaced, const KYTUnicodeString& replacement) const {
  std::vector<KYTUnicodeString> fields;
  for (l_KYTDialog* control : PresentControls(_controls)) {
    fields.push_back(control == replaced ? replacement : KYTUnicodeString(control->GetInputText()));
  }
  return JoinPowerInputText(fields, _separator.ConvertToWChar());
}

void l_KYTDlgStatusBar::ModifyPowerInputField(l_KYTDialog* control, const KYTUnicodeString& text) {
  // What a control does while the field writes into it is the user's typing, which the field shows already: shown
  // again, it would replace the line under the user's cursor. Any other change, in a field control or not, shows
  // what the field controls hold.
  if (mirroring || !_textUpdate || !IsPowerInputOn() || !_dialog || _controls.getCount() == 0) return;
  // Raised until the end of the call and then restored, so a control that answers this change with
  // one of its own is stopped by the test above.
  const ScopedValue guard(mirroring, true);
  ShowMirroredText(JoinFields(control, text));
}

void l_KYTDlgStatusBar::ShowMirroredText(const KYTUnicodeString& text) {
  if (text == _text) return;
  _text = text;
  MirrorText(_text);
}

void l_KYTDlgStatusBar::MirrorText(const KYTUnicodeString& text) {
  // Writing an equal text would still move the user's cursor, so it is skipped.
  if (!HasEditWindow() || KYTUnicodeString(_edit->GetText()) == text) return;
  // The field shows what the controls hold: nothing of it goes back into them.
  const ScopedValue quiet(_textUpdate, false);
  _edit->SetWindowText(text.c_str());
}

int l_KYTDlgStatusBar::ParsePowerInputText(KYTUnicodeString* fields, int count) const {
  // A null array becomes an empty span and a negative count becomes zero, so nothing is written
  // through them.
  if (!IsPowerInputOn()) return 0;
  return SplitPowerInputText(_text.View(), _separator.ConvertToWChar(),
                             std::span(fields, fields ? static_cast<std::size_t>(std::max(count, 0)) : 0));
}

void l_KYTDlgStatusBar::SetPowerInputLabel(const KYTUnicodeString& label) {
  _label = label;
  if (IsPowerInputOn()) SetPowerInputCurrentLabel(label);
}

void l_KYTDlgStatusBar::SetDefaultPowerInputLabel(const KYTUnicodeString& label) {
  // The default also becomes the current label at once, and it returns whenever no box holds the
  // field.
  _defaultLabel = label;
  SetPowerInputLabel(label);
}

// Unlike MirrorText, this leaves _textUpdate as it is: when the field reports the change, TypeText
// can pass the line on to the controls. A caller who does not want that lowers the flag first, as
// EmptyField does.
void l_KYTDlgStatusBar::SetPowerInputText(const KYTUnicodeString& text) {
  _text = text;
  if (IsPowerInputOn() && HasEditWindow()) _edit->SetWindowText(text.c_str());
}

void l_KYTDlgStatusBar::SetPowerInputCurrentLabel(const KYTUnicodeString& label) {
  if (!HasEditWindow() || !Bar() || !Bar()->GetSafeHwnd()) return;
  _currentLabel = label;
  RepaintLabelArea();
}

// Typing, validation and recall

std::optional<std::vector<KYTUnicodeString>> l_KYTDlgStatusBar::FieldsFor(std::size_t count) const {
  std::vector<KYTUnicodeString> fields(count);
  const int found = SplitPowerInputText(_text.View(), _separator.ConvertToWChar(), fields);
  // All or nothing: the line must hold exactly one field for each control. With two controls,
  // 10;20 is accepted and 10 alone is not, so a half-typed line cannot put values into the wrong
  // controls.
  if (count == 0 || found != static_cast<int>(count)) return std::nullopt;
  return fields;
}

void l_KYTDlgStatusBar::TypeText() {
  if (!HasEditWindow()) return;
  // Taken over even when the fields do not match or _textUpdate is down, so _text follows the
  // window in every case.
  _text = KYTUnicodeString(_edit->GetText());
  const std::vector<l_KYTDialog*> controls = PresentControls(_controls);
  const auto fields = _textUpdate ? FieldsFor(controls.size()) : std::nullopt;
  if (!fields) return;
  {
    // While this is raised, ModifyPowerInputField ignores what the controls report, so the line
    // under the cursor is not rebuilt during typing.
    const ScopedValue guard(mirroring, true);
    for (std::size_t index = 0; index < controls.size(); ++index) {
      const KYTUnicodeString& field = (*fields)[index];
      // Controls that already hold their field are left alone, so a keystroke in one field does
      // not set the others off.
      if (KYTUnicodeString(controls[index]->GetInputText()) != field) controls[index]->SetInputText(field);
    }
  }
  // The window is checked again because a control's reaction may have removed it. RDW_UPDATENOW
  // paints at once instead of waiting for the message loop.
  if (HasEditWindow()) RedrawWindow(_edit->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void l_KYTDlgStatusBar::ActivateControls() {
  const std::vector<l_KYTDialog*> controls = PresentControls(_controls);
  // A line that does not match the controls activates none of them, since TypeText has not passed
  // it on either.
  if (!FieldsFor(controls.size())) return;
  for (l_KYTDialog* control : controls) control->ActivateInput(nullptr);
}

void l_KYTDlgStatusBar::PowerInputEnterAction(void*) {
  const Hold hold(this);
  // Remembered before anyone is told, because a receiver may change the line.
  RememberLine();
  // Set to zero before the notification and tested after it: a receiver that makes it nonzero has
  // dealt with the line itself, and neither the controls nor the default button are then
  // activated.
  _powerInputState = 0;
  Advise(GetEditModifyNotification());
  if (_powerInputState == 0 && _controls.getCount() > 0 && _dialog) {
    for (l_KYTDialog* control : PresentControls(_controls)) control->ActivateInput(nullptr);
    PressDefaultButton();
  }
  // Comes last, so that receivers, controls and the box's button can still read the line.
  EmptyField();
}

void l_KYTDlgStatusBar::RememberLine() {
  if (_text.IsEmpty()) return;
  // _historyLast is the index of the newest line. Once it would pass the end, the oldest line is
  // shifted out at the front and the new one takes the last place. Either way the cursor returns
  // to the newest line, where Up starts.
  ++_historyLast;
  if (_historyLast < kHistoryLength) {
    _history[static_cast<std::size_t>(_historyLast)] = _text;
    _historyCursor = _historyLast;
    return;
  }
  std::shift_left(_history.begin(), _history.end(), 1);
  _historyLast = kHistoryLength - 1;
  _history.back() = _text;
  _historyCursor = _historyLast;
}

void l_KYTDlgStatusBar::EmptyField() {
  if (_text.IsEmpty()) return;
  // Without this, emptying the field would count as typing and could write an empty value into the
  // box's control.
  const ScopedValue quiet(_textUpdate, false);
  SetPowerInputText(KYTUnicodeString());
}

void l_KYTDlgStatusBar::PressDefaultButton() {
  l_KYTDlgDialog* dialog = _dialog.Get();
  if (!dialog) return;
  using Role = l_KYTDlgDialog::Role;
  const auto sensitive = [dialog](Role role) { return dialog->GetButtonSensitivity(role) == KYTDlgEnable; };
  KYTNotification* notification = nullptr;
  switch (dialog->GetDefaultButton()) {
    // No default button is set. OK is then taken only for a hidden box, where the user has no
    // button to press.
    case 0:
      if (dialog->GetVisibility() == KYTDlgHide && sensitive(Role::OK))
        notification = l_KYTDlgDialog::GetDiaOKNotification();
      break;
    case KYTDlgWndOK:
      if (sensitive(Role::OK)) notification = l_KYTDlgDialog::GetDiaOKNotification();
      break;
    case KYTDlgWndCANCEL:
      if (sensitive(Role::Cancel)) notification = l_KYTDlgDialog::GetDiaCANCELNotification();
      break;
    case KYTDlgWndHELP:
      if (sensitive(Role::Help)) notification = l_KYTDlgDialog::GetDiaHELPNotification();
      break;
    case KYTDlgWndAPPLY:
      if (sensitive(Role::Apply)) notification = l_KYTDlgDialog::GetDiaAPPLYNotification();
      break;
    default: break;
  }
  if (notification) dialog->Advise(notification);
}

void l_KYTDlgStatusBar::PowerInputEscapeAction() {
  l_KYTDlgDialog* dialog = _dialog.Get();
  // Escape acts only for a box that has a Cancel button; otherwise it does nothing.
  if (_powerInputMode == 1 && dialog && dialog->HasStyle(KYTDlgWndCANCEL)) {
    dialog->Advise(l_KYTDlgDialog::GetDiaCANCELNotification());
  }
}

void l_KYTDlgStatusBar::PowerInputUpAction() {
  if (_historyCursor < 0) return;
  ShowLine(_historyCursor);
  if (_historyCursor > 0) --_historyCursor;
}

void l_KYTDlgStatusBar::PowerInputDownAction() {
  // At the newest line Down does nothing, so it has an effect only after Up. The second test keeps
  // the index inside the array.
  if (_historyCursor >= _historyLast || _historyCursor >= kHistoryLength - 1) return;
  ++_historyCursor;
  ShowLine(_historyCursor);
}

// The index is not checked here; both callers make sure that it names a stored line.
void l_KYTDlgStatusBar::ShowLine(int index) {
  SetPowerInputText(_history[static_cast<std::size_t>(index)]);
  if (HasEditWindow()) _edit->SetSel(0, -1);
}

void l_KYTDlgStatusBar::pushButtonPressed() {
  // Flips even when no box holds the field, but is then neither saved nor shown. With a box it is
  // written under the key that SetPowerInputFocus reads, so the box comes back the same way next
  // time.
  _panelVisibility = _panelVisibility == KYTDlgShow ? KYTDlgHide : KYTDlgShow;
  l_KYTDlgDialog* dialog = _dialog.Get();
  if (!dialog) return;
  if (KYTSysPreferenceRepository* repository = l_KYTInteractiveApplication::DialogBoxW) {
    const int visibility = static_cast<int>(_panelVisibility);
    repository->WritePreference(VisibilityKey(*dialog), &visibility);
  }
  dialog->SetVisibility(_panelVisibility);
}

// The link with a box

int l_KYTDlgStatusBar::SetPowerInputCallbacks(const KYTUnicodeString& label, const KYTUnicodeString& text,
                                              KYTDlgStatusBarProtected::TextCallback textCallback,
                                              KYTDlgStatusBarProtected::NumberCallback numberCallback, void* data) {
  _textCallback = textCallback;
  _numberCallback = numberCallback;
  _callbackData = data;
  // Each link gets a higher number than the one before, and the caller must keep it to undo the
  // link.
  ++_linkCounter;
  SetPowerInputLabel(label);
  SetPowerInputText(text);
  _powerInputButtonSensitivity = 1;
  RequestChange(Change::PowerInputButton);
  UpdatePowerInput();
  return _linkCounter;
}

void l_KYTDlgStatusBar::ResetPowerInputCallbacks(int link) {
  // A number that is no longer the latest is ignored, so an earlier partner cannot cut the link of
  // the one that replaced it.
  if (link != _linkCounter) return;
  _textCallback = nullptr;
  _numberCallback = nullptr;
  _callbackData = nullptr;
  _linkCounter = 0;
  SetPowerInputLabel(KYTUnicodeString());
  SetPowerInputText(KYTUnicodeString());
  // Cleared before UpdatePowerInput, which then shows the default label instead of asking the box
  // for one.
  _dialog = nullptr;
  _powerInputButtonSensitivity = 0;
  RequestChange(Change::PowerInputButton);
  UpdatePowerInput();
}

// The contextual menu of a field

l_KYTDlgContextualMenu* l_KYTDlgStatusBar::GetContextualMenuByPosition(CPoint screenPoint) {
  const std::vector<l_KYTDialog*> controls = PresentControls(_controls);
  if (_powerInputMode != 1 || !HasEditWindow() || controls.empty() || !_edit->GetWindowRect().PtInRect(screenPoint)) {
    return GetContextualMenu();
  }
  const CPoint point = _edit->ScreenToClient(screenPoint);
  const auto fields = FieldsFor(controls.size());
  if (!fields) return GetContextualMenu();
  // Measured in hFont, the field's own font; with another font the positions below would not match
  // the text on screen.
  const int separatorWidth = SizeOfText(KYTUnicodeString(_separator), hFont).cx;
  int left = 0;
  for (std::size_t index = 0; index < fields->size(); ++index) {
    // Each field owns the separator behind it. If the first is 14 wide and the separator 4, it
    // covers 0 to 17 and the second starts at 18. A point beyond the last field gets the bar's own
    // menu.
    const int right = left + SizeOfText((*fields)[index], hFont).cx + separatorWidth;
    if (point.x >= left && point.x < right) {
      l_KYTDlgContextualMenu* own = controls[index]->GetContextualMenu();
      return own ? own : GetContextualMenu();
    }
    left = right;
  }
  return GetContextualMenu();
}

// Capture and replay

int l_KYTDlgStatusBar::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgEditModifyNotification>(notification)) return KYTRecord::kNotSaved;
  // A copy, because ChangeCaptureString may alter the text for the record while the field must
  // keep what the user typed.
  KYTUnicodeString text = _text;
  l_KYTDlgControl::ChangeCaptureString(text);
  return SavePayload(*this, stream, _label, text);
}

int l_KYTDlgStatusBar::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  if (!IsOneOf<KYTDlgEditModifyNotification>(notification)) return KYTRecord::kNotRestored;
  const Hold hold(this);
  ReplayCheck(RestoreStyle(stream));
  // The same agreement as in PowerInputEnterAction: zero before the notification, and a receiver
  // that changes it keeps the controls from being activated.
  _powerInputState = 0;
  // Reads label and text in the order in which SaveState passes them; changing one side alone
  // makes records unreadable.
  RestoreValues(stream, _label, _text);
  l_KYTDlgControl::ChangeReplayString(_text, "KYTDlgStatusBar", GetName(), IsRecordTraced(1));
  if (HasEditWindow()) ShowReplayBubble(_edit->GetSafeHwnd(), KYTUnicodeString(" PowerInput = ") + _text);
  TraceRestore("KYTDlgStatusBar", *this, *notification, kTraceLabelWidth);
  TraceRestoreDetail("_PowerInputLabel= %s\n", _label.ConvertToChar());
  TraceRestoreDetail("_PowerInputText= %s\n", _text.ConvertToChar());
  Advise(notification);
  // Replays the controls' activation but, unlike Enter, neither presses the default button nor
  // empties the field.
  if (_powerInputState == 0 && _controls.getCount() > 0 && _dialog) {
    for (l_KYTDialog* control : PresentControls(_controls)) control->ActivateInput(nullptr);
  }
  // The restored text went into _text only, so a refresh is requested that rebuilds the line from
  // the box's controls.
  RequestChange(Change::FieldList);
  return KYTRecord::kRestored;
}
