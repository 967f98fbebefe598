#include "engine/testing/GoldenImage.h"

#include "engine/gfx/PngWriter.h"
#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine::testing {

namespace {

std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

::testing::AssertionResult matchesGolden(const engine::gfx::SoftwareDevice& device,
                                         const std::string& goldenPath, int tolerance)
{
    const int width = device.getScreenWidth();
    const int height = device.getScreenHeight();
    const std::vector<std::uint8_t> actual = device.screenRowsFromTop();
    if (std::getenv("VARDEL_UPDATE_GOLDEN")) {
        if (!engine::gfx::PngWriter::write(goldenPath, width, height, actual)) {
            return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        }
        return ::testing::AssertionSuccess() << "wrote " << goldenPath;
    }
    const std::string rejected = "rejected-" + std::filesystem::path(goldenPath).filename().string();
    engine::gfx::PngWriter::write(rejected, width, height, actual);
    const std::vector<std::uint8_t> file = readFile(goldenPath);
    engine::Image expected;
    if (file.empty() || !expected.initWithImageData(file.data(), file.size())) {
        return ::testing::AssertionFailure()
               << "no golden picture " << goldenPath << "; the frame is in " << rejected;
    }
    if (expected.getWidth() != width || expected.getHeight() != height || !expected.hasAlpha()) {
        return ::testing::AssertionFailure()
               << goldenPath << " is " << expected.getWidth() << " x " << expected.getHeight()
               << ", the frame " << width << " x " << height;
    }
    const std::vector<std::uint8_t>& pixels = expected.getData();
    int differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::abs(static_cast<int>(actual[i]) - static_cast<int>(pixels[i])) > tolerance) {
            if (differing++ == 0) {
                first = i / 4;
            }
        }
    }
    if (differing > 0) {
        return ::testing::AssertionFailure()
               << differing << " channels differ from " << goldenPath << " by more than " << tolerance
               << ", the first at x " << first % static_cast<std::size_t>(width) << ", row "
               << first / static_cast<std::size_t>(width) << " from the top; the frame is in " << rejected;
    }
    std::remove(rejected.c_str());
    return ::testing::AssertionSuccess();
}

} // namespace engine::testing
