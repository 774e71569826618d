/*
 * Lists a dialog's speech controls by its button styles: InitSpeechDlgList appends one control for
 * each button key that a set style names, and BuildSpeechDlgList passes the same list down to the
 * children.
 */
#include <initializer_list>

#include "wexlorn/core/l_KYTDialog.h"

namespace {

constexpr char kOk[] = "KYTDlgDialog.OKButton";
constexpr char kCancel[] = "KYTDlgDialog.CancelButton";
constexpr char kPreview[] = "KYTDlgDialog.PreviewButton";
constexpr char kApply[] = "KYTDlgDialog.ApplyButton";
constexpr char kClose[] = "KYTDlgDialog.CloseButton";

}  // namespace

void l_KYTDialog::InitSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  if (!list || !_object) return;
  const auto appendFor = [&](KYTULONG64 style, std::initializer_list<const char*> keys) {
    // The result tells whether the style was set, which lets the combined styles below stop at the
    // first match.
    if (!HasStyle(style)) return false;
    for (const char* key : keys) list->Append(KYTDlgSpeechControl(_object, key));
    return true;
  };

  // The combined styles exclude each other.
  if (!appendFor(KYTDlgWndBtnOKCancel, {kOk, kCancel}) &&
      !appendFor(KYTDlgWndBtnOKCancelPreview, {kOk, kCancel, kPreview})) {
    appendFor(KYTDlgWndBtnOKApplyClose, {kOk, kApply, kClose});
  }
  // The single styles are tested one by one, whatever matched above, so several can add their
  // buttons.
  appendFor(KYTDlgWndOK, {kOk});
  appendFor(KYTDlgWndCANCEL, {kCancel});
  appendFor(KYTDlgWndPREVIEW, {kPreview});
  appendFor(KYTDlgWndAPPLY, {kApply});
  appendFor(KYTDlgWndCLOSE, {kClose});
}

void l_KYTDialog::BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) {
  for (l_KYTDialog* child : GetChildren()) child->BuildSpeechDlgList(list);
}
