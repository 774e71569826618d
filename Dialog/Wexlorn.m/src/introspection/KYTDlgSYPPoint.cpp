/*
 * Ties KYTDlgSYPPoint to its base KYTBaseUnknown for the object model.
 */
#include "wexlorn/introspection/KYTDlgSYPPoint.h"

WEXLORN_DEFINE_CLASS(KYTDlgSYPPoint, KYTBaseUnknown)
