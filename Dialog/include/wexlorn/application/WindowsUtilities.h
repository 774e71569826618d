#pragma once

#include "platform/Win32.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CRect.h"
#include "wexlorn/Api.h"

// The real version of Windows, whatever the compatibility mode. Each test also holds for later versions.

WEXLORN_API bool IsWindowsVista();
WEXLORN_API bool IsAeroGlass();
WEXLORN_API bool IsWindows7();
WEXLORN_API bool IsWindows8();
WEXLORN_API bool IsWindows10();
/// The release number, such as 1809; -1 when it is unknown.
WEXLORN_API int GetWindows10Version();

// The desktop

/// The factor by which Windows stretches this process's windows: 1 when the process scales by itself.
WEXLORN_API float GetDPIScalingFactor();
/// Gives the work area of the monitor nearest to `in`, or to its top-left corner unless `byRect`; 0 when it cannot be
/// read. The monitors are counted once for the process.
WEXLORN_API int KYTGetNearestMonitorRect(const CRect& in, CRect& out, int& monitorCount, int byRect);
/// The work area of the main window; -1 and -1 until that has placed its frame.
WEXLORN_API void KYTDlgGetWorkAreaDimensions(int& height, int& width);
WEXLORN_API bool IsDocumentMaximizedWithoutBorders();
/// True when the touch keyboard was started, or asked to close.
WEXLORN_API bool KYTDlgShowVirtualKeyboard(bool show);

// Native windows

WEXLORN_API bool IsComboBoxWindow(HWND window);
WEXLORN_API bool IsListViewWindow(HWND window);
WEXLORN_API bool IsListBoxWindow(HWND window);
/// True for the text fields of Windows, and for the windows of other toolkits that may be one.
WEXLORN_API bool IsEditLikeWindow(HWND window);

/// Takes the opaque visible children of `window` out of the clip region of `dc`, a client context of `owner`. `area`,
/// in screen coordinates, bounds the work below the owner.
WEXLORN_API void ExcludeChildrenFromClip(HWND owner, HWND window, const RECT* area, HDC dc);

/// A hidden, topmost, click-through window that shows an encoded image; null when that cannot be decoded. The caller
/// destroys it.
WEXLORN_API HWND CreateCursorWnd(int size, const unsigned char* bytes);

// Texts

/// The extent in the dialog font. An empty text leaves both results alone.
WEXLORN_API void KYTDlgSizeOfText(const KYTUnicodeString& text, int* height, int* width);
/// Copies the message: the windows that show one break its lines themselves.
WEXLORN_API void KYTDlgSplitMessage(const KYTUnicodeString& in, KYTUnicodeString& out, int lineLength);

namespace wexlorn {

/// Sets what `KYTDlgGetWorkAreaDimensions` answers.
void SetWorkAreaDimensions(int height, int width);

}  // namespace wexlorn
