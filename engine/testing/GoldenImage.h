#pragma once

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// Whether the software device's screen matches the committed picture at `goldenPath`, each channel
// of each pixel within `tolerance`. With VARDEL_UPDATE_GOLDEN set in the environment the picture is
// written instead. A mismatch writes the frame into a folder of the process's own in the test's
// temporary directory, "rejected-<process id>/", and names it in the failure.
::testing::AssertionResult matchesGolden(const engine::gfx::SoftwareDevice& device,
                                         const std::string& goldenPath, int tolerance = 3);

// A screen shrunk by averaging blocks of pixels: small to keep, and blind to a pixel's worth of
// change.
struct Thumbnail {
    int width = 0;
    int height = 0;
    // RGBA rows from the top, every pixel opaque.
    std::vector<std::uint8_t> pixels;
};

// The screen shrunk by `factor` in each direction; the pixels past the last whole block are left out.
Thumbnail thumbnailOf(const engine::gfx::SoftwareDevice& device, int factor);

// How far a thumbnail may stray from its golden one: the mean difference over every channel, and
// the share of pixels of which some channel differs by more than `pixelTolerance`.
struct ThumbnailTolerance {
    double meanDifference = 4.0;
    int pixelTolerance = 48;
    double pixelShare = 0.03;
};

// Whether the thumbnail matches the committed one at `goldenPath` within the tolerance. With
// VARDEL_UPDATE_GOLDEN set in the environment the thumbnail is written instead. A mismatch writes
// the thumbnail where a mismatching frame goes and names it in the failure.
::testing::AssertionResult matchesGolden(const Thumbnail& thumbnail, const std::string& goldenPath,
                                         const ThumbnailTolerance& tolerance = ThumbnailTolerance());

} // namespace engine::testing
