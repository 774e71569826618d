/*
 * Ties KYTDlgSYPRectDimensions to its base KYTBaseUnknown for the object model.
 */
#include "wexlorn/introspection/KYTDlgSYPRectDimensions.h"

WEXLORN_DEFINE_CLASS(KYTDlgSYPRectDimensions, KYTBaseUnknown)
