#pragma once

/// Marks what Wexlorn.dll exports.
#ifdef Wexlorn_EXPORTS
#define WEXLORN_API __declspec(dllexport)
#else
#define WEXLORN_API __declspec(dllimport)
#endif
