#include "platform/system/KYTSettingNotif.h"

#include <utility>

WEXLORN_DEFINE_CLASS_IN(KYTSettingNotif, KYTNotification, "System")

KYTSettingNotif::KYTSettingNotif(KYTString name) : _name(std::move(name)) {}
