#pragma once

/// Marks what Wexlorn.dll exports.
#ifdef Wexlorn_EXPORTS
#define WEXLORN_API __declspec(dllexport)
#else
#define WEXLORN_API __declspec(dllimport)
#endif

/// Marks a plain function that tools outside the library find by name with GetProcAddress: exported unmangled.
#define WEXLORN_C_API extern "C" WEXLORN_API
