#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"

/// The module under which window classes are registered and windows are created: the executable.
WEXLORN_PLATFORM_API HINSTANCE AfxGetInstanceHandle();

/// Registers a window class; true also when one of that name exists. Windows of a class whose procedure is given as
/// DefWindowProcW are the cheapest to create through CWnd.
WEXLORN_PLATFORM_API BOOL AfxRegisterClass(const WNDCLASSW* windowClass);

/// The name, starting with "Afx:", of a class with these attributes, registered on first use. The name stays valid
/// for the life of the process. Null when the class cannot be registered.
WEXLORN_PLATFORM_API const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                                        HBRUSH background = nullptr, HICON icon = nullptr);
