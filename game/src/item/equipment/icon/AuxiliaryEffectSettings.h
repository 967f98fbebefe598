#pragma once

#include "base/json11/Json.h"

#include "engine/math/Vec2.h"

#include <cstdint>
#include <vector>

// The steps of the sparkle that cycles over icons of items with an auxiliary-up option.
namespace jqv::item::auxiliary::effect {

constexpr const char* kFilePath = "gui/Equipment/icon/efc/auxiliary/effect_settings.json";
// The file is downloaded: longer lists are cut with a Warning.
constexpr std::size_t kMaxSteps = 256;
constexpr std::size_t kMaxEffectsPerStep = 16;

struct Setting {
    struct Effect {
        struct Scale {
            float value = 0.0f;
            float duration = 0.0f;
        };
        struct Fade {
            // Only the low byte is an opacity.
            std::uint32_t value = 0;
            float duration = 0.0f;
        };
        Scale scale;
        Fade fade;
    };

    engine::Vec2 pos;
    float intervalRandBegin = 0.0f;
    std::vector<Effect> effects;

    void deserialize(const json11::Json& json);
};

// true when the file was requested, false when no storage holds it.
bool loadSettings();
void unloadSettings();
const std::vector<Setting>& getSettings();
// Replaces the steps by those of the file's root object, as the load's completion does.
void readSettings(const json11::Json& root);

} // namespace jqv::item::auxiliary::effect
