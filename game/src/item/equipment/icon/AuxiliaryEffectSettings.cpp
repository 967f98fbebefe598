/*
 * Loads the sparkle's steps from a JSON file and keeps them in one list for the whole program.
 * loadSettings() empties the list and requests the file; on completion onLoaded() passes the JSON
 * to readSettings(), which parses each step and then swaps in the new list. Until that has
 * happened getSettings() returns an empty list, so readers must cope with having no steps.
 */
#include "item/equipment/icon/AuxiliaryEffectSettings.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <cmath>
#include <stdexcept>

namespace jqv::item::auxiliary::effect {

namespace {

std::vector<Setting> s_settings;

// A negative or NaN time would reach the action system.
float durationOf(const json11::Json& value)
{
    const float duration = json::getJsonF32ValueOrDefault(value, 0.0f);
    // NaN needs its own test because NaN < 0 is false and would slip through.
    return std::isnan(duration) || duration < 0.0f ? 0.0f : duration;
}

template <class T> std::size_t cappedCount(const std::vector<T>& items, std::size_t cap, const char* what)
{
    // A list of exactly cap items passes silently; 300 steps with a cap of 256 log a Warning and
    // give 256.
    if (items.size() > cap) {
        log::push(log::Item, log::Warning, "%zu %s in the auxiliary effect settings, the first %zu are read.",
                  items.size(), what, cap);
        return cap;
    }
    return items.size();
}

void onLoaded(const std::shared_ptr<Resource>& pResource)
{
    const auto pJson = std::dynamic_pointer_cast<Json11Resource>(pResource);
    // The cast gives null for a null or differently typed resource, and the list then stays as it
    // was.
    if (pJson) {
        readSettings(pJson->getJson());
    }
}

} // namespace

void Setting::deserialize(const json11::Json& json)
{
    pos.x = json::getJsonF32ValueOrDefault(json["posx"], 0.0f);
    pos.y = json::getJsonF32ValueOrDefault(json["posy"], 0.0f);
    intervalRandBegin = durationOf(json["intervalRandBegin"]);
    effects.clear();
    // In json11 a missing key or a non-array yields an empty array, so such a step simply has no
    // effects.
    const json11::Json::array& items = json["effects"].array_items();
    const std::size_t count = cappedCount(items, kMaxEffectsPerStep, "effects of a step");
    for (std::size_t i = 0; i < count; ++i) {
        const json11::Json& item = items[i];
        Effect effect;
        effect.scale.value = json::getJsonF32ValueOrDefault(item["scale"], 0.0f);
        effect.scale.duration = durationOf(item["scaleDuration"]);
        effect.fade.value = json::getJsonU32ValueOrDefault(item["fade"], 0);
        effect.fade.duration = durationOf(item["fadeDuration"]);
        effects.push_back(effect);
    }
}

void readSettings(const json11::Json& root)
{
    try {
        // Filled apart from s_settings, so an exception halfway leaves the earlier list whole.
        std::vector<Setting> settings;
        const json11::Json::array& steps = root["settings"].array_items();
        const std::size_t count = cappedCount(steps, kMaxSteps, "steps");
        for (std::size_t i = 0; i < count; ++i) {
            Setting setting;
            setting.deserialize(steps[i]);
            settings.push_back(std::move(setting));
        }
        s_settings = std::move(settings);
    } catch (const std::invalid_argument& error) {
        log::push(log::Item, log::Error, "--error loadSettings() %s\n", error.what());
    } catch (const std::exception& error) {
        log::push(log::Item, log::Error, "--error loadSettings() %s", error.what());
    }
}

bool loadSettings()
{
    // Dropping the old steps first means a refused request leaves an empty list, not outdated
    // steps.
    unloadSettings();
    return ResourceManager::isInitialized() && ResourceManager::load<Json11Resource>(kFilePath, onLoaded);
}

void unloadSettings()
{
    if (ResourceManager::isInitialized()) {
        ResourceManager::unload(kFilePath);
    }
    // Outside the check, so the list is emptied even when the resource manager is not running.
    s_settings.clear();
}

const std::vector<Setting>& getSettings()
{
    // The reference follows later loads and unloads, but pointers to single steps do not survive
    // them.
    return s_settings;
}

} // namespace jqv::item::auxiliary::effect
