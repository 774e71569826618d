/*
 * Keeps the state of a browser control without starting a browser: Run only notes the size and
 * returns what WithoutRunner gives, and IsRunning answers false. StopModal sets _killed, and
 * displayBlocked clears it and returns at once.
 */
#include "wexlorn/windows/l_KYTDlgSmart.h"

#include "core/Switches.h"
#include "core/Trace.h"

using namespace wexlorn;

namespace {

constexpr KYTULONG64 kNetscape = 0x20000;
constexpr KYTULONG64 kMozilla = 0x40000;

// The first bit wins when both are set, and a style with neither gives "ie".
const char* BrowserKindOf(KYTULONG64 style) {
  if (style & kNetscape) return "netscape";
  if (style & kMozilla) return "mozilla";
  return "ie";
}

bool NotifiesTheBrowserDeath() {
  return IsSwitchSet<"RI449101">();
}

}  // namespace

// The base gets style 0, so the caller's style serves only to choose the browser kind.
l_KYTDlgSmart::l_KYTDlgSmart(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                             unsigned short port)
    : l_KYTDlgControl(father, name, object, 0, Kind::Smart), _browserKind(BrowserKindOf(style)), _port(port) {
  constexpr const char* kFrame = "------------------------------------------------------------------------------\n";
  Print("%s", kFrame);
  Print(NotifiesTheBrowserDeath() ? "    Version avec notify et sans effacement de la main window du browser    \n"
                                  : "    Version sans notify et effacement de la main window du browser    \n");
  Print("%s", kFrame);
}

void l_KYTDlgSmart::Build() {
  if (!IsBuilt() && GetParent() && !GetKeepQuiet()) {
    EnsureResources();
    SetBuilt(true);
  }
  update(0);
}

void l_KYTDlgSmart::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  // Dropped before the base's update, which therefore finds no visibility change pending.
  ClearUpdateStateFlag(Change::Visibility);
  l_KYTDlgControl::update(forced);
}

// Asking has an effect: every call also sends the close notification to the host.
bool l_KYTDlgSmart::IsRunning() {
  Print("l_KYTDlgSmart::IsRunning %s case 1 GetSmartBrowserIsDeadNotification, killed.\n", GetName().c_str());
  Advise<KYTDlgWindCloseNotification>();
  return false;
}

HRESULT l_KYTDlgSmart::Run(const KYTUnicodeString& url) {
  static_cast<void>(url);
  // A size not yet laid out is ignored: 1 by 300 leaves the earlier request in place.
  if (GetRectWidth() > 1 && GetRectHeight() > 1) {
    _requestedWidth = GetRectWidth();
    _requestedHeight = GetRectHeight();
  }
  return WithoutRunner();
}

HRESULT l_KYTDlgSmart::StopModal() {
  _killed = 1;
  return NotifiesTheBrowserDeath() ? E_FAIL : S_OK;
}

int l_KYTDlgSmart::displayBlocked() {
  _killed = 0;
  return 0;
}
