#pragma once

// Everything that a test needs from the rig.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/CapturedOutput.h"
#include "tests/support/Child.h"
#include "tests/support/Files.h"
#include "tests/support/Input.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Screen.h"
#include "tests/support/Supervisor.h"
#include "tests/support/Wait.h"
