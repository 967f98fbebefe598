/*
 * Compares a rendered frame, or a thumbnail averaged down from one, with a stored picture and
 * reports the outcome as a googletest result. With VARDEL_UPDATE_GOLDEN set, both comparisons
 * write the golden picture instead and compare nothing. Otherwise the file is read and decoded,
 * its size and alpha are checked, and only then are pixels compared, because the loops use one
 * index for both buffers. A missing golden picture or differing pixels leave the rejected picture
 * on disk for inspection; a match removes it.
 */
#include "engine/testing/GoldenImage.h"

#include "engine/gfx/PngWriter.h"
#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace engine::testing {

namespace {

// A file that is missing or cannot be opened gives an empty vector, which the callers treat as
// having no golden picture.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A mismatching picture goes to a folder of the process's own in the test's temporary directory: a run
// from the source tree must not write into the tree, and copies of a test program that run at once must
// not write over each other's pictures.
std::string rejectedPathFor(const std::string& goldenPath)
{
    // Takes only the file name of the golden path: for golden/menu.png and process 4321 the
    // picture is rejected-4321/menu.png in the temporary directory.
    return ::testing::TempDir() + "rejected-" + std::to_string(::getpid()) + "/" +
           std::filesystem::path(goldenPath).filename().string();
}

// Writes the mismatching picture; says where it is, for the failure's message, or that it could not be
// written there.
std::string keepRejected(const std::string& goldenPath, int width, int height,
                         const std::vector<std::uint8_t>& rgba)
{
    const std::string rejected = rejectedPathFor(goldenPath);
    std::error_code error;
    // A folder that already exists is no error here. The error code keeps a failure from throwing,
    // so that it ends up in the test's message.
    std::filesystem::create_directories(std::filesystem::path(rejected).parent_path(), error);
    if (error || !engine::gfx::PngWriter::write(rejected, width, height, rgba)) {
        return "cannot be written to " + rejected;
    }
    return "is in " + rejected;
}

// A match leaves no picture of an earlier mismatch of the same golden one behind.
void dropRejected(const std::string& goldenPath)
{
    // Usually there is nothing to remove, which is not an error either; a real failure must not
    // spoil a successful comparison.
    std::error_code ignored;
    std::filesystem::remove(rejectedPathFor(goldenPath), ignored);
}

} // namespace

::testing::AssertionResult matchesGolden(const engine::gfx::SoftwareDevice& device,
                                         const std::string& goldenPath, int tolerance)
{
    const int width = device.getScreenWidth();
    const int height = device.getScreenHeight();
    const std::vector<std::uint8_t> actual = device.screenRowsFromTop();
    // Only the variable's presence counts: set to 0 or to nothing, it still rewrites the golden
    // picture.
    if (std::getenv("VARDEL_UPDATE_GOLDEN")) {
        if (!engine::gfx::PngWriter::write(goldenPath, width, height, actual)) {
            return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        }
        return ::testing::AssertionSuccess() << "wrote " << goldenPath;
    }
    const std::vector<std::uint8_t> file = readFile(goldenPath);
    engine::Image expected;
    if (file.empty() || !expected.initWithImageData(file.data(), file.size())) {
        return ::testing::AssertionFailure() << "no golden picture " << goldenPath << "; the frame "
                                             << keepRejected(goldenPath, width, height, actual);
    }
    // Must come before the loop, which reads `pixels` at each index of `actual` and so needs the
    // same dimensions and four bytes per pixel.
    if (expected.getWidth() != width || expected.getHeight() != height || !expected.hasAlpha()) {
        return ::testing::AssertionFailure()
               << goldenPath << " is " << expected.getWidth() << " x " << expected.getHeight()
               << ", the frame " << width << " x " << height;
    }
    const std::vector<std::uint8_t>& pixels = expected.getData();
    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Counts channels, not pixels, alpha included: a pixel off in red and green adds 2. A
        // difference equal to the tolerance still passes.
        if (std::abs(static_cast<int>(actual[i]) - static_cast<int>(pixels[i])) > tolerance) {
            if (differing++ == 0) {
                // Four bytes make a pixel: in a frame 100 wide, byte 1030 belongs to pixel 257,
                // reported as x 57, row 2.
                first = i / 4;
            }
        }
    }
    if (differing > 0) {
        return ::testing::AssertionFailure()
               << differing << " channels differ from " << goldenPath << " by more than " << tolerance
               << ", the first at x " << first % static_cast<std::size_t>(width) << ", row "
               << first / static_cast<std::size_t>(width) << " from the top; the frame "
               << keepRejected(goldenPath, width, height, actual);
    }
    dropRejected(goldenPath);
    return ::testing::AssertionSuccess();
}

// Averages each block of `factor` by `factor` pixels into one. `factor` must be at least 1, as it
// is divided by. Columns and rows that fill no whole block are left out: a width of 105 with
// factor 10 gives 10 columns, and the last 5 pixels are not read.
Thumbnail thumbnailOf(const engine::gfx::SoftwareDevice& device, int factor)
{
    const int screenWidth = device.getScreenWidth();
    const std::vector<std::uint8_t> screen = device.screenRowsFromTop();
    Thumbnail thumbnail;
    thumbnail.width = screenWidth / factor;
    thumbnail.height = device.getScreenHeight() / factor;
    const int blockPixels = factor * factor;
    for (int y = 0; y < thumbnail.height; ++y) {
        for (int x = 0; x < thumbnail.width; ++x) {
            int sums[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const std::size_t row =
                    static_cast<std::size_t>(y * factor + dy) * static_cast<std::size_t>(screenWidth);
                for (int dx = 0; dx < factor; ++dx) {
                    // With a screen 100 wide and factor 10, block x 4, y 2 at dx 5, dy 3 has row
                    // offset 2300 and pixel 2345, so its bytes start at 9380.
                    const std::size_t at = (row + static_cast<std::size_t>(x * factor + dx)) * 4;
                    for (int channel = 0; channel < 3; ++channel) {
                        sums[channel] += screen[at + static_cast<std::size_t>(channel)];
                    }
                }
            }
            for (const int sum : sums) {
                // The division rounds down: a block of 10, 11, 11, 11 sums to 43 and gives 10.
                thumbnail.pixels.push_back(static_cast<std::uint8_t>(sum / blockPixels));
            }
            // The thumbnail is stored opaque whatever the frame's alpha was, which is why the
            // comparison below looks at three channels only.
            thumbnail.pixels.push_back(255);
        }
    }
    return thumbnail;
}

::testing::AssertionResult matchesGolden(const Thumbnail& thumbnail, const std::string& goldenPath,
                                         const ThumbnailTolerance& tolerance)
{
    if (std::getenv("VARDEL_UPDATE_GOLDEN")) {
        if (!engine::gfx::PngWriter::write(goldenPath, thumbnail.width, thumbnail.height, thumbnail.pixels)) {
            return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        }
        return ::testing::AssertionSuccess() << "wrote " << goldenPath;
    }
    const std::vector<std::uint8_t> file = readFile(goldenPath);
    engine::Image expected;
    if (file.empty() || !expected.initWithImageData(file.data(), file.size())) {
        return ::testing::AssertionFailure()
               << "no golden picture " << goldenPath << "; the thumbnail "
               << keepRejected(goldenPath, thumbnail.width, thumbnail.height, thumbnail.pixels);
    }
    if (expected.getWidth() != thumbnail.width || expected.getHeight() != thumbnail.height ||
        !expected.hasAlpha()) {
        return ::testing::AssertionFailure()
               << goldenPath << " is " << expected.getWidth() << " x " << expected.getHeight()
               << ", the thumbnail " << thumbnail.width << " x " << thumbnail.height;
    }
    const std::vector<std::uint8_t>& pixels = expected.getData();
    long total = 0;
    int straying = 0;
    // Gathers two measures at once: the sum of all colour differences, which shows a slight shift
    // of the whole picture, and the number of pixels whose worst channel exceeds the tolerance,
    // which shows a small area that is badly off.
    for (std::size_t i = 0; i < thumbnail.pixels.size(); i += 4) {
        int largest = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int difference = std::abs(static_cast<int>(thumbnail.pixels[i + channel]) -
                                            static_cast<int>(pixels[i + channel]));
            total += difference;
            largest = std::max(largest, difference);
        }
        straying += largest > tolerance.pixelTolerance ? 1 : 0;
    }
    const double count = static_cast<double>(thumbnail.width) * thumbnail.height;
    // In a 10 x 10 thumbnail with one pixel off by 30 in all three channels, the total is 90 and
    // the mean 90 / 300 = 0.3; if 30 exceeds the pixel tolerance, the share is 0.01.
    const double mean = static_cast<double>(total) / (count * 3.0);
    const double share = straying / count;
    // Either limit alone fails the comparison; a value exactly at its limit passes.
    if (mean > tolerance.meanDifference || share > tolerance.pixelShare) {
        return ::testing::AssertionFailure()
               << "the thumbnail strays from " << goldenPath << ": mean difference " << mean << " (at most "
               << tolerance.meanDifference << "), " << share * 100.0 << " % of the pixels off by more than "
               << tolerance.pixelTolerance << " (at most " << tolerance.pixelShare * 100.0
               << " %); the thumbnail "
               << keepRejected(goldenPath, thumbnail.width, thumbnail.height, thumbnail.pixels);
    }
    dropRejected(goldenPath);
    return ::testing::AssertionSuccess();
}

} // namespace engine::testing
