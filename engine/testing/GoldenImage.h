#pragma once

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

// Whether the software device's screen matches the committed picture at `goldenPath`, each channel
// of each pixel within `tolerance`. With VARDEL_UPDATE_GOLDEN set in the environment the picture is
// written instead. A mismatch writes the frame into the test's working directory and names it in the
// failure.
::testing::AssertionResult matchesGolden(const engine::gfx::SoftwareDevice& device,
                                         const std::string& goldenPath, int tolerance = 3);

} // namespace engine::testing
