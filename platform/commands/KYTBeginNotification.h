#pragma once

#include "platform/Api.h"
#include "platform/objects/KYTNotification.h"

/// Sent by the application to itself once BeginApplication has returned.
class WEXLORN_PLATFORM_API KYTBeginNotification : public KYTNotification {
  WEXLORN_DECLARE_CLASS;
};
