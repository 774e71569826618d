#pragma once

// The one way to include <windows.h>: wide calls, Windows 10, no min and max macros.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef OEMRESOURCE
#define OEMRESOURCE
#endif
#ifndef WINVER
#define WINVER 0x0A00
#endif

#include <windows.h>
