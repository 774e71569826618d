#pragma once

/// Marks what WexlornPlatform.dll exports.
#ifdef WexlornPlatform_EXPORTS
#define WEXLORN_PLATFORM_API __declspec(dllexport)
#else
#define WEXLORN_PLATFORM_API __declspec(dllimport)
#endif
