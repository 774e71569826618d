// A record must replay in another test run, so it names the identifiers of a run and does not hold their values.

#include <array>

#include "core/Switches.h"
#include "core/Trace.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/windows/KYTDlgNotify.h"
#include "wexlorn/windows/l_KYTDlgFile.h"
#include "wexlorn/windows/l_KYTDlgNotify.h"

using namespace wexlorn;

namespace {

// One identifier of a run: the "$NAME" text a record holds and the value that stands for it in
// this run.
struct Substitution {
  KYTUnicodeString placeholder;
  KYTUnicodeString value;
};

template <SwitchName kVariable>
Substitution SubstitutionOf() {
  return {KYTUnicodeString("$") + kVariable.text, SwitchValue<kVariable>().value_or(KYTUnicodeString())};
}

const std::array<Substitution, 2>& Substitutions() {
  // Outlives static destructors.
  static const auto& table = *new std::array{SubstitutionOf<"WEM_QTR_UUID">(), SubstitutionOf<"WEM_INIT_UUID">()};
  return table;
}

}  // namespace

// Done at capture: each value found in the text becomes its placeholder.
void l_KYTDlgControl::ChangeCaptureString(KYTUnicodeString& text) {
  for (const auto& [placeholder, value] : Substitutions()) text.ReplaceAll(value, placeholder);
}

// The reverse step at replay. With WEM_QTR_UUID set to "ab12", "$WEM_QTR_UUID_part" becomes
// "ab12_part".
void l_KYTDlgControl::ChangeReplayString(KYTUnicodeString& text, const KYTString& className,
                                         const KYTString& objectName, bool trace) {
  const KYTUnicodeString recorded = text;
  for (const auto& [placeholder, value] : Substitutions()) {
    // A variable without a value leaves its placeholder in the text, rather than erasing it.
    if (!value.IsEmpty()) text.ReplaceAll(placeholder, value);
  }
  // The trace appears only if a replacement changed something.
  if (!trace || text == recorded) return;
  Print("/REPLAY/ RestoreState INFO : For %s %s , \n", className.c_str(), objectName.c_str());
  Print("/REPLAY/ RestoreState        data selected changed from : %s \n", recorded.ConvertToChar());
  Print("/REPLAY/ RestoreState                                to : %s \n", text.ConvertToChar());
}

// Rewrites the text in place and returns true only when the path was updated. False covers both
// contents that are no file path and a path with no match; the user is told of the second if warn
// is set.
bool l_KYTDlgControl::VerifyCaptureStringAsFilePath(KYTUnicodeString& text, bool warn) {
  if (!_contentsAreFilePath) return false;
  const bool rewritten = l_KYTDlgFile::UpdateCapturePath(text, text);
  if (rewritten || !warn) return rewritten;
  // An information box tells of it: the box's style bit of a warning would show the warning's icon instead.
  auto* warning = new KYTDlgNotify(GetAPIObject(), "l_KYTDlgControlSaveStateNotify", KYTDlgNfyInformation);
  // Set before the box is shown, so that its own notifications stay out of the record being
  // captured.
  if (l_KYTDialog* letter = warning->GetLetterObject()) letter->SetNoSaveState(true);
  warning->DisplayBlocked(KYTUnicodeString(GetName()) +
                              " control contents is defined as file paths but no match is found between " + text +
                              " and authorized directories",
                          "Record Capture Warning");
  // The box is released later and not deleted here, directly after its blocking display.
  warning->RequestDelayedDestruction();
  return false;
}
