// Capture and replay of a dialog box.
#include <algorithm>
#include <array>
#include <string>

#include "core/DialogBoxChecker.h"
#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/Process.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/replay/Payload.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/StandardButtons.h"

using namespace wexlorn;
using enum l_KYTDlgDialog::Role;

namespace {

constexpr int kMissingButtonExitCode = 10;
constexpr int kTraceLabelWidth = 21;

struct Press {
  ButtonRole role;
  bool (*matches)(const KYTNotification*);
  const char* name;
  const char* bubble;
};

constexpr std::array<Press, 9> kPresses = {{
    {OK, IsOneOf<KYTDlgDiaOKNotification>, "OK", "Click on OK"},
    {Cancel, IsOneOf<KYTDlgDiaCANCELNotification>, "CANCEL", "Click on Cancel"},
    {Preview, IsOneOf<KYTDlgDiaPREVIEWNotification>, "PREVIEW", "Click on Preview"},
    {Apply, IsOneOf<KYTDlgDiaAPPLYNotification>, "APPLY", "Click on Apply"},
    {Close, IsOneOf<KYTDlgDiaCLOSENotification>, "CLOSE", "Click on Close"},
    {Help, IsOneOf<KYTDlgDiaHELPNotification>, "HELP", "Click on Help"},
    {Previous, IsOneOf<KYTDlgDiaPREVIOUSNotification>, nullptr, "Previous button"},
    {Next, IsOneOf<KYTDlgDiaNEXTNotification>, nullptr, "Next button"},
    {Finish, IsOneOf<KYTDlgDiaFINISHNotification>, nullptr, "Finish button"},
}};

const Press* FindPress(const KYTNotification* notification) {
  const auto* press = std::ranges::find_if(kPresses, [&](const Press& each) { return each.matches(notification); });
  return press == kPresses.end() ? nullptr : press;
}

KYTULONG64 BitOf(ButtonRole role) {
  return kStandardButtons[PlaceOf(role)].bit;
}

bool IsClosing(const KYTNotification* notification) {
  return IsOneOf<KYTDlgWindCloseNotification, KYTDlgMDICloseNotification>(notification);
}

bool HasNoValues(const KYTNotification* notification) {
  return IsOneOf<KYTDlgResizeNotification, KYTDlgMDIActivateNotification>(notification);
}

std::string Replaced(std::string text, char from, char to) {
  std::ranges::replace(text, from, to);
  return text;
}

KYTString ExclusionEntry(const std::string& key) {
  KYTString list;
  KYTRscCatalog::BuildResource("KYTDlgDialogRecordExclusionList", key.c_str(), list);
  return list;
}

bool IsListed(const KYTString& list, const std::string& entry, char separator) {
  return list.View().find(separator + entry + separator) != std::string_view::npos;
}

/// The test runs that the check applies to, read once a run.
const KYTString& CheckedRuns() {
  static const KYTString runs = ExclusionEntry("qtrnames");
  return runs;
}

void ShowBubbleFor(l_KYTDlgDialog& dialog, const KYTNotification* notification) {
  const Press* press = FindPress(notification);
  const CWnd* window = press && press->name ? dialog.GetButtonWindow(BitOf(press->role)) : dialog.GetCWnd();
  KYTUnicodeString text = press ? press->bubble : "Close window";
  if (IsOneOf<KYTDlgResizeNotification>(notification)) text = "Resize window";
  if (IsOneOf<KYTDlgMDICloseNotification>(notification))
    text = KYTUnicodeString("Close MDI child window ") + dialog.GetTitle();
  if (IsOneOf<KYTDlgMDIActivateNotification>(notification))
    text = KYTUnicodeString("Activate MDI child window ") + dialog.GetTitle();
  if (window) ShowReplayBubble(window->GetSafeHwnd(), text);
}

}  // namespace

int l_KYTDlgDialog::SaveState(KYTNotification* notification, KYTMarshal& stream) {
  if (FindPress(notification)) return SavePayload(*this, stream, static_cast<int>(_response));
  if (IsClosing(notification)) return SavePayload(*this, stream, 0);
  const bool startsTool =
      IsOneOf<KYTDialogBoxCheckerNotification, KYTDialogBoxCatcherCommandNotification>(notification);
  return startsTool || HasNoValues(notification) ? SavePayload(*this, stream) : KYTRecord::kNotSaved;
}

int l_KYTDlgDialog::RestoreState(KYTNotification* notification, KYTMarshal& stream) {
  StartReplayedTool(notification, GetAPIObject());
  const Press* press = FindPress(notification);
  if (!press && !IsClosing(notification) && !HasNoValues(notification)) return KYTRecord::kNotRestored;

  const Hold hold(this);
  RestorePayload(*this, stream);
  if (press && press->name) TestSensiVisiIssues(press->role);
  int response = 0;
  if (!HasNoValues(notification)) RestoreValues(stream, response);
  if (press) _response = static_cast<Response>(response);

  if (KYTBubbleDebug::IsVisualDebug()) ShowBubbleFor(*this, notification);
  TraceRestore("KYTDlgDialog", *this, *notification, kTraceLabelWidth);
  if (press) TraceRestoreDetail("_response= %d\n", response);
  if (IsOneOf<KYTDlgMDIActivateNotification>(notification)) {
    // The activation sends the notification itself.
    if (l_KYTDlgDocument* document = GetDocumentWindow())
      document->MDIActivate(dynamic_cast<KYTDlgDialog*>(GetAPIObject()), true);
    return KYTRecord::kRestored;
  }
  return AdviseRestored(*this, notification);
}

void l_KYTDlgDialog::TestSensiVisiIssues(Role role) const {
  const bool missing = GetIADRecordLevel() >= kStyleRecordLevel && !HasStyle(BitOf(role));
  // A wizard has no OK, preview or apply button to press.
  const bool wizardLacks = IsWizard() && (role == OK || role == Preview || role == Apply);
  // The sensitivity kept for the button, whether the style gives it or not.
  const bool disabled = !_buttons[PlaceOf(role)].enabled || wizardLacks;
  if ((!missing && !disabled) || AtLoad().noReplayStyleCheck || !GetAPIObject()) return;
  const std::string run = Replaced(AtLoad().replayLogName.ConvertToChar(), '-', '_');
  if (!IsListed(CheckedRuns(), run, ',')) return;

  const KYTString path = GetAPIObject()->GetPath();
  const bool onlyWarns = IsListed(ExclusionEntry(run + ".path"), Replaced(path.c_str(), '/', '|'), ';');
  const char* severity = onlyWarns ? "WARNING" : "ERROR";
  if (missing)
    Print(
        "%s - There is an issue with the existence of default buttons (OK/CANCEL/...). Notification sent while there "
        "is no button associated \n",
        severity);
  if (disabled)
    Print(
        "%s - There is an issue with the sensitivity of default buttons (OK/CANCEL/...). The button sends a "
        "notification while being disabled \n",
        severity);

  std::string buttons;
  for (const Press& press : kPresses) {
    if (press.name && HasStyle(BitOf(press.role))) buttons += std::string(press.name) + " ";
  }
  Print("l_KYTDlgDialog - restoreState         panel name : %s \n", GetName().c_str());
  Print("l_KYTDlgDialog - restoreState         panel path : %s \n", path.c_str());
  Print("l_KYTDlgDialog - restoreState         notification sent : %s \n",
        std::ranges::find(kPresses, role, &Press::role)->name);
  Print("l_KYTDlgDialog - restoreState         list of buttons of the panel : %s \n", buttons.c_str());
  if (!onlyWarns) KYTExit(kMissingButtonExitCode);
}
