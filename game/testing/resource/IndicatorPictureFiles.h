#pragma once

#include "game/testing/resource/NumberSheetFiles.h"

#include "base/indicator/BackgroundPatchDisplay.h"
#include "engine/testing/PictureFiles.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The patch indicator's pictures as a package holds them: the ticker's letters, each in a shade of its
// own so that their order shows, and the emblem's thirteen frames over the digit sheets' texture.
namespace indicatorpictures {

inline constexpr const char* kEmblemSheet = "gui/system/indicator/indicator.bss";
inline constexpr const char* kEmblemTexture = "gui/system/indicator/digits.dds";
inline constexpr const char* kLetterPrefix = "gui/system/indicator/indicator/top_status_txt_";

inline std::string letter(std::uint8_t shade)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 12 * 18; ++i) {
        pixels.insert(pixels.end(), {shade, 255, static_cast<std::uint8_t>(255 - shade), 255});
    }
    const std::vector<std::uint8_t> png = engine::testing::encodePng(12, 18, pixels);
    return std::string(png.begin(), png.end());
}

inline std::string emblemSheet()
{
    std::vector<numbersheets::Frame> frames;
    for (int frame = 1; frame <= jqv::indicator::BackgroundPatchDisplay::kEmblemFrameCount; ++frame) {
        char name[40];
        std::snprintf(name, sizeof name, "top_status_mandla_%02d.png", frame);
        frames.push_back({name, static_cast<std::int16_t>(20 * ((frame - 1) % 10)), 20, 30});
    }
    return numbersheets::sheetFile(frames);
}

// Path to bytes: the letters first in the ticker's order, then the emblem's sheet and texture.
inline std::vector<std::pair<std::string, std::string>> files()
{
    std::vector<std::pair<std::string, std::string>> files;
    const char* const names[] = {"Ln", "o", "w", "Ll", "a", "d", "i", "n", "g", "dot"};
    std::uint8_t shade = 0;
    for (const char* name : names) {
        files.emplace_back(std::string(kLetterPrefix) + name + ".png", letter(shade));
        shade = static_cast<std::uint8_t>(shade + 25);
    }
    files.emplace_back(kEmblemSheet, emblemSheet());
    files.emplace_back(kEmblemTexture, numbersheets::textureFile());
    return files;
}

} // namespace indicatorpictures
