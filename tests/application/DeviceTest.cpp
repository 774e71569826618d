/*
 * Checks the device functions as a desktop answers them: an orientation taken from an environment
 * variable, a lock that can be set and cleared, and fixed replies where there is no device to ask.
 */
#include "tests/support/Rig.h"
#include "wexlorn/application/KYTDlgDevice.h"

namespace wexlorn::test {
namespace {

TEST(DeviceOrientation, TheVariableIsReadOnceAndTheLockIsOnlyAFlag) {
  RUN_WITH_VARIABLES({"KYTDlgDeviceOrientation", "landscapeleft"});
  EXPECT_EQ(KYTDlgGetDeviceOrientation(), KYTDlgDeviceState::LandscapeLeft);
  // Changed after the first query, so the unchanged answer below shows that the first value was
  // kept. The lower-case spelling above is accepted too.
  SetEnvironmentVariableW(L"KYTDlgDeviceOrientation", L"Portrait");
  EXPECT_EQ(KYTDlgGetDeviceOrientation(), KYTDlgDeviceState::LandscapeLeft);

  EXPECT_EQ(KYTDlgIsDeviceOrientationLocked(), 0);
  KYTDlgLockDeviceOrientation();
  EXPECT_EQ(KYTDlgIsDeviceOrientationLocked(), 1);
  KYTDlgUnlockDeviceOrientation();
  EXPECT_EQ(KYTDlgIsDeviceOrientationLocked(), 0);
}

TEST(DeviceOrientation, WithoutTheVariableNothingIsSetAndADesktopAnswersNo) {
  EXPECT_EQ(KYTDlgGetDeviceOrientation(), KYTDlgDeviceState::NotSet);
  EXPECT_EQ(KYTDlgDeviceInfo::IsSystemVersionGreaterThanOrEqualTo("1"), 0);
  EXPECT_EQ(KYTDlgDeviceInfo::GetModel(), KYTDlgDeviceInfo::UnknownModel);
  EXPECT_STREQ(KYTDlgDeviceEvents::DEVICE_DID_ROTATE(), "KYTDlgDeviceEventsDEVICE_DID_ROTATEEvt");
}

}  // namespace
}  // namespace wexlorn::test
