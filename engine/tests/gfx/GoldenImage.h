#pragma once

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace enginetest {

// Whether the software device's screen matches the committed picture `name` under the golden
// folder, each channel of each pixel within `tolerance`. With VARDEL_UPDATE_GOLDEN set in the
// environment the picture is written instead. A mismatch writes the frame beside the test's
// working directory and names it in the failure.
::testing::AssertionResult matchesGolden(const engine::gfx::SoftwareDevice& device, const std::string& name,
                                         int tolerance = 3);

} // namespace enginetest
