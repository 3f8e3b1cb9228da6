#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/text.h"
#include "dev/driver.h"

namespace gorvik {

// A whole game in a data folder of its own. A test sets `options` if it needs to, calls Start or
// BootToMainScreen, and plays. A touch or wait that fails ends the test with the driver's reason.
class PlayTest : public testing::Test, public Driver {};

}  // namespace gorvik
