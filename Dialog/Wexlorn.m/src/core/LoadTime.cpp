#include "core/LoadTime.h"

#include <cstdlib>

#include "core/Switches.h"

namespace wexlorn {

LoadTimeValues::LoadTimeValues()
    : record_trace(SwitchValue<"RECORD_TRACE">().value_or("").ConvertToChar()[0]),
      replayLogName(SwitchValue<"QTR_LOG_NAME">().value_or("")),
      noReplayStyleCheck(IsSwitchSet<"KYTDlgNoReplayStyleCheck">()),
      visualDebug(IsSwitchSet<"KYTRecordVisualDebug">()),
      layoutTraceLevel(SwitchNumber<"DEBUG_LAYOUT">("%i").value_or(0)),
      xmlDump(SwitchValue<"TYPE_DUMP">().value_or("") == L"XMLUI"),
      traceIconNames(IsSwitchSet<"KYTDLGTRACEICONNAMES">()),
      displayIconName(IsSwitchSet<"KYTDisplayIconName">()),
      dynamicIcons(std::getenv("NoDynamicIconGeneration") == nullptr),
      sToolBarViewEnhancement(IsSwitchSet<"KYTDLGTOOLBARVIEWENHANCEMENT">()),
      iconBoxNoGoBack(IsSwitchSet<"KYTIconBoxToolbarNoGoBackToPreviousState">()),
      multiCharSearch(!IsSwitchSet<"KYTDlgNoMultiCharSearch">()),
      contextualMenuMessage(IsSwitchSet<"KYTDlgContextualMenuOnRightButtonUp">() ? WM_RBUTTONUP : WM_RBUTTONDOWN),
      windowMonitoring(IsSwitchSet<"KYTDlgWindowMonitoring">()),
      traceWindowMonitoring(IsSwitchSet<"KYTDlgWindowMonitoringAllWindows">()),
      fakeMouseMoveMessage(RegisterWindowMessageW(L"WM_L_KYTDLGMFCSHORTHELP__FAKEMOUSEMOVE")),
      mouseMoveInChildMessage(RegisterWindowMessageW(L"WM_L_KYTDLGMFCFUGITIVEWINDOW_MOUSEMOVEINCHILD")),
      htmlClipboardFormat(RegisterClipboardFormatW(L"HTML Format")) {}

const LoadTimeValues& AtLoad() {
  static const LoadTimeValues values;
  return values;
}

namespace {

// A function, and not a variable, so that the static initialisers of other files can rely on it.
[[maybe_unused]] const LoadTimeValues& kSettledAtLoad = AtLoad();

}  // namespace
}  // namespace wexlorn
