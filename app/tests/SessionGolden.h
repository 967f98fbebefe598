#pragma once

#include "ProgramRun.h"

#include "engine/gfx/PngWriter.h"
#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace apptest {

// Pictures are compared one pixel in eight each way, which keeps the goldens small.
constexpr int kSampleStep = 8;
constexpr int kChannelTolerance = 24;

// The picture one pixel in kSampleStep each way, in rows from the top; empty when it cannot be read.
inline std::vector<std::uint8_t> sampled(const std::string& path, int& width, int& height)
{
    const std::string bytes = contentsOf(path);
    engine::Image picture;
    if (bytes.empty() ||
        !picture.initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) ||
        !picture.hasAlpha()) {
        return {};
    }
    width = picture.getWidth() / kSampleStep;
    height = picture.getHeight() / kSampleStep;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(y * kSampleStep) * picture.getWidth() + x * kSampleStep) * 4;
            pixels.insert(pixels.end(), picture.getData().begin() + static_cast<std::ptrdiff_t>(at),
                          picture.getData().begin() + static_cast<std::ptrdiff_t>(at + 4));
        }
    }
    return pixels;
}

// A copy of a mismatching shot, which goes with the run's folder, in a folder of the process's own in
// the test's temporary directory, as the engine's golden check keeps a mismatching frame; says where.
inline std::string keepMismatch(const std::string& shot)
{
    const std::filesystem::path kept = std::filesystem::path(::testing::TempDir()) /
                                       ("rejected-" + std::to_string(::getpid())) /
                                       std::filesystem::path(shot).filename();
    std::error_code error;
    std::filesystem::create_directories(kept.parent_path(), error);
    if (!error) {
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing, error);
    }
    return (error ? "cannot be kept in " : "is kept in ") + kept.string();
}

inline ::testing::AssertionResult matchesSessionGolden(const std::string& shot, const std::string& golden)
{
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> actual = sampled(shot, width, height);
    if (actual.empty()) {
        return ::testing::AssertionFailure() << "no picture " << shot;
    }
    if (std::getenv("VARDEL_UPDATE_GOLDEN")) {
        return engine::gfx::PngWriter::write(golden, width, height, actual)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "cannot write " << golden;
    }
    // The golden is already sampled; it is read whole.
    engine::Image picture;
    const std::string bytes = contentsOf(golden);
    if (bytes.empty() ||
        !picture.initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) ||
        picture.getWidth() != width || picture.getHeight() != height || !picture.hasAlpha()) {
        return ::testing::AssertionFailure()
               << "no golden " << golden << " of " << width << " x " << height << " for " << shot;
    }
    const std::vector<std::uint8_t>& pixels = picture.getData();
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        differing += std::abs(static_cast<int>(actual[i]) - static_cast<int>(pixels[i])) > kChannelTolerance;
    }
    // A text caret or a blinking part may differ; the screen may not.
    if (differing * 100 > static_cast<int>(actual.size())) {
        return ::testing::AssertionFailure() << differing << " channels of " << shot << " differ from "
                                             << golden << "; the shot " << keepMismatch(shot);
    }
    return ::testing::AssertionSuccess();
}

} // namespace apptest
