#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"

/// The module under which window classes are registered and windows are created: the executable.
WEXLORN_PLATFORM_API HINSTANCE AfxGetInstanceHandle();

/// Registers a window class; true also when one of that name exists. CWnd attaches to the class's windows from their
/// first message, without a hook, and then hands their messages to the procedure given here.
WEXLORN_PLATFORM_API BOOL AfxRegisterClass(const WNDCLASSW* windowClass);

/// The procedure that AfxRegisterClass was given for the class of `window`, or null for a class registered otherwise.
WEXLORN_PLATFORM_API WNDPROC AfxGetClassProcedure(HWND window);

/// The name, starting with "Afx:", of a class with these attributes, registered on first use. The name stays valid
/// for the life of the process. Null when the class cannot be registered.
WEXLORN_PLATFORM_API const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                                        HBRUSH background = nullptr, HICON icon = nullptr);
