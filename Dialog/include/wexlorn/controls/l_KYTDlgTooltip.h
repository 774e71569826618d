#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

class KYTCommand;
class KYTDialog;

/// What the tooltip of the host does. The state is the process's; it has no instance.
class WEXLORN_API l_KYTDlgTooltip {
 public:
  l_KYTDlgTooltip() = delete;

  static int Show(KYTDialog* widget, const KYTUnicodeString& text);
  static void Hide(int id);

 private:
  static void OnTimeOutCB(KYTCommand* application, int id, void* data);
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
