/*
 * Gives boxes a layout manager at construction, gathers input fields through the tree of children,
 * and answers whether the frame project mode is on.
 */
#include "wexlorn/layout/l_KYTDlgBox.h"

#include "platform/commands/KYTApplication.h"
#include "platform/introspection/KYTSYPProject_VQD_FRAME.h"
#include "platform/introspection/WatcherMode.h"

l_KYTDlgBox::l_KYTDlgBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind)
    : l_KYTDialog(father, name, object, style, kind) {
  MakeLayoutManager(style);
}

void l_KYTDlgBox::BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) {
  // A hidden or disabled box cuts off its whole subtree. Below, the link bit is only ever added on
  // the way down.
  if (!HasStyle(KYTDlgShow) || !HasStyle(KYTDlgEnable)) return;
  linked |= static_cast<int>(GetStyle() & KYTDlgPowerInputLink);
  for (l_KYTDialog* child : GetChildren()) child->BuildPowerInputFieldList(fields, linked);
}

bool IsFrameProjectModeActive() {
  // Worked out at the first call and kept for the life of the process.
  static const bool active = [] {
    const KYTApplication* application = KYTApplication::MainApplication();
    return KYTSYPProject_VQD_FRAME::GetActiveValue() && ((application && application->IsAKindOf("Brumo")) || isR5M());
  }();
  return active;
}
