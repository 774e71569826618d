#include "wexlorn/application/KYTDlgDevice.h"

#include <utility>
#include "core/Switches.h"

#include "platform/objects/KYTNotification.h"

unsigned char KYTDlgDeviceState::_isOrientationLocked = 0;

KYTDlgDeviceState::Orientation KYTDlgDeviceState::GetOrientation() {
  static const Orientation orientation = [] {
    const KYTUnicodeString value = wexlorn::SwitchValue<"KYTDlgDeviceOrientation">().value_or(KYTUnicodeString());
    const std::pair<const char*, Orientation> names[] = {{"Portrait", Portrait},
                                                         {"PortraitUpsideDown", PortraitUpsideDown},
                                                         {"LandscapeLeft", LandscapeLeft},
                                                         {"LandscapeRight", LandscapeRight}};
    for (const auto& [name, known] : names) {
      if (value.Compare(name) > 0) return known;
    }
    return NotSet;
  }();
  return orientation;
}

const char* KYTDlgDeviceEvents::APPLICATION_DID_RESUME() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsAPPLICATION_DID_RESUMEEvt");
}

const char* KYTDlgDeviceEvents::APPLICATION_OPEN_URL() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsAPPLICATION_OPEN_URLEvt");
}

const char* KYTDlgDeviceEvents::APPLICATION_WILL_SUSPEND() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsAPPLICATION_WILL_SUSPENDEvt");
}

const char* KYTDlgDeviceEvents::DEVICE_DID_ROTATE() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsDEVICE_DID_ROTATEEvt");
}

const char* KYTDlgDeviceEvents::DEVICE_DID_SHAKE() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsDEVICE_DID_SHAKEEvt");
}

const char* KYTDlgDeviceEvents::DEVICE_WILL_ROTATE() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsDEVICE_WILL_ROTATEEvt");
}

const char* KYTDlgDeviceEvents::LOW_MEMORY_WARNING() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsLOW_MEMORY_WARNINGEvt");
}

const char* KYTDlgDeviceEvents::SETTINGS_MODIFIED() {
  return wexlorn::DeclareEvent("KYTDlgDeviceEventsSETTINGS_MODIFIEDEvt");
}

int KYTDlgGetDeviceOrientation() {
  return KYTDlgDeviceState::GetOrientation();
}

unsigned char KYTDlgIsDeviceOrientationLocked() {
  return KYTDlgDeviceState::IsOrientationLocked();
}

void KYTDlgLockDeviceOrientation() {
  KYTDlgDeviceState::LockOrientation();
}

void KYTDlgUnlockDeviceOrientation() {
  KYTDlgDeviceState::UnlockOrientation();
}
