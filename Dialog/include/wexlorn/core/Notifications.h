#pragma once

#include "platform/objects/KYTNotification.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/NotificationData.h"
#include "wexlorn/core/NotificationTable.h"

#define WEXLORN_NOTIFICATION_CLASS(Class, Data)                            \
  class WEXLORN_API Class : public KYTNotification, public wexlorn::Data { \
    WEXLORN_DECLARE_CLASS;                                                 \
    using wexlorn::Data::Data;                                             \
  };
WEXLORN_NOTIFICATIONS(WEXLORN_NOTIFICATION_CLASS)
#undef WEXLORN_NOTIFICATION_CLASS
