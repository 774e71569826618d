#pragma once

// The one way to include <gdiplus.h>, which needs the Windows and OLE declarations before it.
#include "platform/Win32.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
