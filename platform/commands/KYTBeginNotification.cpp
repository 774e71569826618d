#include "platform/commands/KYTBeginNotification.h"

WEXLORN_DEFINE_NOTIFICATION_IN(KYTBeginNotification, "System")
