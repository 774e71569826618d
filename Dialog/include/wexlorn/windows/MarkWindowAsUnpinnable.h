#pragma once

#include "platform/Win32.h"
#include "wexlorn/Api.h"

/// Keeps a window from being pinned to the taskbar. E_NOTIMPL, and nothing done, with `KYTDlgMarkWindowAsUnpinnableOFF`
/// set; otherwise what the window's property store answers.
WEXLORN_API HRESULT MarkWindowAsUnpinnable(HWND window);
