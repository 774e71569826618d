#include "platform/introspection/KYTISYPValues.h"

WEXLORN_DEFINE_INTERFACE(KYTISYPValues, KYTBaseUnknown, IID_KYTISYPValues, "System")
