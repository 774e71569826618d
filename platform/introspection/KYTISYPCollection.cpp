#include "platform/introspection/KYTISYPCollection.h"

WEXLORN_DEFINE_INTERFACE(KYTISYPCollection, KYTBaseUnknown, IID_KYTISYPCollection, "System")
