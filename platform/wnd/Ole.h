#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"

class COleMessageFilter;

/// Starts OLE on the calling thread and registers a message filter; further calls do nothing. False when the thread
/// is in the multithreaded apartment.
WEXLORN_PLATFORM_API BOOL AfxOleInit();
/// Undoes AfxOleInit. A CWinThread does so by itself after ExitInstance.
WEXLORN_PLATFORM_API void AfxOleTerm();
/// The filter that AfxOleInit registered on the calling thread, or null.
WEXLORN_PLATFORM_API COleMessageFilter* AfxOleGetMessageFilter();

/// Whether the user, and not an automation client, is in control of the application. True at first.
WEXLORN_PLATFORM_API void AfxOleSetUserCtrl(BOOL userControl);
WEXLORN_PLATFORM_API BOOL AfxOleGetUserCtrl();
