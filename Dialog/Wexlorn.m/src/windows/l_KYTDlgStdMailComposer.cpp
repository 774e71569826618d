/*
 * Hands the writing of a mail to the system's mail program through the MailTo: scheme, and keeps
 * no native window for it. Showing the object leads to BuildWindow, which opens one blank message
 * and drops the request. Nothing is captured or replayed.
 */
#include "wexlorn/windows/l_KYTDlgStdMailComposer.h"

#include "platform/record/KYTRecord.h"
// After windows.h.
#include <shellapi.h>

l_KYTDlgStdMailComposer::l_KYTDlgStdMailComposer(l_KYTDialog* father, const KYTString& name, KYTDialog* object,
                                                 KYTULONG64 style)
    : l_KYTDlgWindow(father, name, object, style, Kind::StdMailComposer) {
  commonInit(style);
}

l_KYTDlgStdMailComposer::l_KYTDlgStdMailComposer(l_KYTInteractiveApplication* application, const KYTString& name,
                                                 KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgWindow(application, name, object, style, Kind::StdMailComposer) {
  commonInit(style);
}

// The object starts hidden whatever visibility the caller's style asks for; of the bits replaced
// here, only KYTDlgWndNoButton is taken from that style.
void l_KYTDlgStdMailComposer::commonInit(KYTULONG64 style) {
  ReplaceStyle(kVisibilityBits | KYTDlgWndNoButton, KYTDlgHide | (style & KYTDlgWndNoButton));
  ClearUpdateStateFlag(Change::Size);
  SetUpdateStateFlag(Change::Title);
}

void l_KYTDlgStdMailComposer::BuildWindow() {
  // The letter is never built, so an update pass would open a message at every idle time while the request stayed.
  ClearUpdateStateFlag(Change::BuildWindow);
  // SetVisibility adds one at each show, and no update counts it down here.
  _showRequested = 0;
  ShellExecuteW(nullptr, L"open", L"MailTo:", nullptr, nullptr, SW_SHOWNORMAL);
}

int l_KYTDlgStdMailComposer::SaveState(KYTNotification*, KYTMarshal&) {
  return KYTRecord::kNotSaved;
}

int l_KYTDlgStdMailComposer::RestoreState(KYTNotification*, KYTMarshal&) {
  return KYTRecord::kNotRestored;
}
