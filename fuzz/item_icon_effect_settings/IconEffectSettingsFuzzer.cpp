// Reads arbitrary text as one of the two icon effect settings files, picked by the first byte. The
// lists stay within their caps, no duration is negative or NaN, and every picture name kept is a
// relative resource path.
#include "item/ItemText.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "system/utility/JsonUtility.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

namespace auxiliary = jqv::item::auxiliary::effect;
namespace element = jqv::item::element::effect;

bool goodDuration(float duration)
{
    return !std::isnan(duration) && duration >= 0.0f;
}

void checkAuxiliary()
{
    const auto& steps = auxiliary::getSettings();
    if (steps.size() > auxiliary::kMaxSteps) {
        std::abort();
    }
    for (const auto& step : steps) {
        if (!goodDuration(step.intervalRandBegin) || step.effects.size() > auxiliary::kMaxEffectsPerStep) {
            std::abort();
        }
        for (const auto& effect : step.effects) {
            if (!goodDuration(effect.scale.duration) || !goodDuration(effect.fade.duration)) {
                std::abort();
            }
        }
    }
}

void checkElement()
{
    const auto& settings = element::getSettings();
    if (settings.size() > element::kMaxBodyEntries || !goodDuration(element::getHeader().interval)) {
        std::abort();
    }
    for (const auto& setting : settings) {
        if (setting.components.size() > element::kMaxComponents) {
            std::abort();
        }
        for (const auto& component : setting.components) {
            if (!component.image.empty() && !jqv::item::isRelativeResourcePath(component.image)) {
                std::abort();
            }
            for (const auto& level : component.levels) {
                if (level.first < element::kLevel1 || level.first > element::kLevel3 ||
                    level.second.size() > element::kMaxSequenceKeys) {
                    std::abort();
                }
                for (const auto& key : level.second) {
                    if (!goodDuration(key.duration) || std::isnan(key.scale) || std::isnan(key.alpha)) {
                        std::abort();
                    }
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    json11::Json json;
    if (!jqv::json::json11Parse(json, std::string(reinterpret_cast<const char*>(data) + 1, size - 1))) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        auxiliary::readSettings(json);
        checkAuxiliary();
    } else {
        element::readSettings(json);
        checkElement();
    }
    return 0;
}
