#include "localworld/BattleItemFiles.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"

#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include "field_avatar/AvatarTrippleID.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace vardel::localworld {

namespace {

// The herb flask's icon: a round flask of green draught with its cork, on the icons' dark plate.
std::string herbFlaskPng()
{
    constexpr int kSize = 80;
    const Rgba glass{200, 225, 235, 255};
    Canvas flask(kSize, kSize);
    flask.fillRect(0, 0, kSize, kSize, {40, 50, 80, 255});
    flask.fillRect(33, 14, 14, 22, glass);
    flask.fillCircle(40, 50, 20, glass);
    flask.fillCircle(40, 52, 16, {70, 180, 80, 255});
    flask.fillRect(30, 48, 20, 4, {110, 210, 110, 255});
    flask.fillCircle(34, 46, 4, {240, 250, 250, 255});
    flask.fillRect(34, 8, 12, 9, {160, 110, 60, 255});
    flask.outline(-80);
    return flask.png();
}

// The caption's light mark, which sweeps over its plate: an upright streak of warm light, leaning
// forward, brightest along its line and fading out to each side and towards its ends, with a faint
// glow about it; clear wherever the light does not reach.
std::string lightMarkPng()
{
    constexpr int kSize = 60;
    constexpr float kMiddle = kSize / 2.0f;
    constexpr float kLean = 0.3f;
    constexpr float kCoreHalfWidth = 9.0f;
    constexpr float kGlowHalfWidth = 22.0f;
    constexpr float kGlowStrength = 0.3f;
    Canvas light(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        const float fromMiddle = (static_cast<float>(y) + 0.5f - kMiddle) / kMiddle;
        const float ends = std::max(0.0f, 1.0f - fromMiddle * fromMiddle);
        const float line = kMiddle - fromMiddle * kMiddle * kLean;
        for (int x = 0; x < kSize; ++x) {
            const float across = std::fabs(static_cast<float>(x) + 0.5f - line);
            const float core = std::max(0.0f, 1.0f - across / kCoreHalfWidth);
            const float glow = kGlowStrength * std::max(0.0f, 1.0f - across / kGlowHalfWidth);
            const float strength = std::max(core * core, glow) * ends;
            light.set(x, y, {255, 248, 220, static_cast<std::uint8_t>(std::lround(255.0f * strength))});
        }
    }
    return light.png();
}

} // namespace

Files battleItemFiles()
{
    const Rgba navy{30, 40, 90, 255};
    const Rgba gold{210, 170, 60, 255};
    Files files;
    // "icon/item/wpn_<id>/wpn_<id>_icon.png", as the bar finds the icon of an item of the sword's kind.
    const std::string flask =
        "wpn_" + jqv::AvatarTrippleID::getStringFromS32(testkit::QuestBattleAnswers::kHerbFlaskIcon);
    files["icon/item/" + flask + "/" + flask + "_icon.png"] = herbFlaskPng();
    files["gui/Battle/base.png"] = framePng(320, 60, navy, gold);
    files["gui/Battle/trigger001.png"] = lightMarkPng();
    // The figures popped up over a healed and over a struck character.
    for (const char* word : {"heal", "dam"}) {
        const std::string directory = std::string("gui/Battle/") + word + "_num/";
        files[directory + word + "_num.bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = digitsTexture();
    }
    return files;
}

} // namespace vardel::localworld
