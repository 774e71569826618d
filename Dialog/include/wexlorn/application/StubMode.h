#pragma once

#include "wexlorn/Api.h"

/// 1 in stub mode, in which the library makes no letter and no window. Only the application's constructor sets it.
extern WEXLORN_API unsigned char KYTDlgBouchon;
