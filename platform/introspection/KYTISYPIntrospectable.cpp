#include "platform/introspection/KYTISYPIntrospectable.h"

WEXLORN_DEFINE_INTERFACE(KYTISYPIntrospectable, KYTBaseUnknown, IID_KYTISYPIntrospectable, "System")
