#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"

namespace wexlorn {

/// What is settled when the library is loaded. A host that changes its environment afterwards changes none of it.
struct LoadTimeValues {
  LoadTimeValues();

  char record_trace;  ///< The level of the record traces, '1' to '4'; 0 for none.
  KYTUnicodeString replayLogName;
  bool noReplayStyleCheck;
  bool visualDebug;

  int layoutTraceLevel;
  bool xmlDump;  ///< Widgets keep their attachments, for the XML description of user interfaces.

  bool traceIconNames;
  bool displayIconName;
  bool dynamicIcons;

  bool sToolBarViewEnhancement;
  bool iconBoxNoGoBack;
  bool multiCharSearch;
  UINT contextualMenuMessage;  ///< The mouse message that opens a contextual menu.

  bool windowMonitoring;
  bool traceWindowMonitoring;  ///< Also switches the monitoring on, on any version of Windows.

  UINT fakeMouseMoveMessage;     ///< Makes a shown short help take its new text.
  UINT mouseMoveInChildMessage;  ///< Tells a fugitive window that the mouse is over one of its children.
  UINT htmlClipboardFormat;      ///< "HTML Format".
};

const LoadTimeValues& AtLoad();

}  // namespace wexlorn
