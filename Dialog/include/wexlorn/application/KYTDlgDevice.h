#pragma once

#include "platform/objects/KYTEventSubscriber.h"
#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

/// The orientation of the screen, which on a desktop the variable KYTDlgDeviceOrientation fixes, and a lock on it.
class WEXLORN_API KYTDlgDeviceState {
 public:
  enum Orientation : int {
    NotSet = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
  };

  KYTDlgDeviceState() = delete;

  /// Read from the variable on the first call; later changes of it are not seen.
  static Orientation GetOrientation();
  static unsigned char IsOrientationLocked() { return _isOrientationLocked; }
  static void LockOrientation() { _isOrientationLocked = 1; }
  static void UnlockOrientation() { _isOrientationLocked = 0; }

 private:
  static unsigned char _isOrientationLocked;
};

/// What a tablet would tell of itself. A desktop answers no to every question.
class WEXLORN_API KYTDlgDeviceInfo {
 public:
  enum Model : int { UnknownModel = 0 };

  KYTDlgDeviceInfo() = delete;

  static unsigned char IsSystemVersionEqualTo(const KYTUnicodeString&) { return 0; }
  static unsigned char IsSystemVersionGreaterThan(const KYTUnicodeString&) { return 0; }
  static unsigned char IsSystemVersionGreaterThanOrEqualTo(const KYTUnicodeString&) { return 0; }
  static unsigned char IsSystemVersionSmallerThan(const KYTUnicodeString&) { return 0; }
  static unsigned char IsSystemVersionSmallerThanOrEqualTo(const KYTUnicodeString&) { return 0; }
  static Model GetModel() { return UnknownModel; }
};

/// The names of the events of a device and of the application's life on it, for hosts to publish and subscribe to.
/// The library raises none of them.
class WEXLORN_API KYTDlgDeviceEvents : public KYTEventSubscriber {
 public:
  static const char* APPLICATION_DID_RESUME();
  static const char* APPLICATION_OPEN_URL();
  static const char* APPLICATION_WILL_SUSPEND();
  static const char* DEVICE_DID_ROTATE();
  static const char* DEVICE_DID_SHAKE();
  static const char* DEVICE_WILL_ROTATE();
  static const char* LOW_MEMORY_WARNING();
  static const char* SETTINGS_MODIFIED();
};

WEXLORN_API int KYTDlgGetDeviceOrientation();
WEXLORN_API unsigned char KYTDlgIsDeviceOrientationLocked();
WEXLORN_API void KYTDlgLockDeviceOrientation();
WEXLORN_API void KYTDlgUnlockDeviceOrientation();
