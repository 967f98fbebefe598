/*
 * Loads the element bursts from a JSON file into a list of settings and a header with the
 * interval, both shared by the whole program. loadSettings() resets them and requests the file,
 * and onLoaded() hands the parsed root to readSettings(). From there each body entry reads its
 * components, each component its levels, and each level its animation keys. A malformed blend word
 * or level throws from deep inside and ends the whole read, which readSettings() catches and logs.
 * The order in which elements take their turn is fixed in code, not in the file.
 */
#include "item/equipment/icon/ElementEffectSettings.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <cmath>
#include <stdexcept>

namespace jqv::item::element::effect {

namespace {

std::vector<Setting> s_settings;
Header s_header;

// A NaN reads as the key's default, a negative or NaN time as 0.
float numberOf(const json11::Json& json, const char* key, float fallback)
{
    const float value = json::tryGetJson11Value<float>(json[key]);
    return std::isnan(value) ? fallback : value;
}

float durationOf(const json11::Json& json, const char* key)
{
    const float value = numberOf(json, key, 0.0f);
    // NaN has already become 0 in numberOf(), so only the sign is left to check.
    return value < 0.0f ? 0.0f : value;
}

std::string textOf(const json11::Json& json, const char* key)
{
    return json::tryGetJson11Value<std::string>(json[key]);
}

const json11::Json::array& cappedItems(const json11::Json& json, std::size_t cap, const char* what,
                                       std::size_t& count)
{
    // The returned array is not shortened: with 70 components and a cap of 64, count is 64 while
    // the array still holds 70. Loops must therefore run to count, and the reference lasts only as
    // long as the JSON.
    const json11::Json::array& items = json.array_items();
    count = items.size();
    if (count > cap) {
        log::push(log::Item, log::Warning, "%zu %s in the element effect settings, the first %zu are read.",
                  count, what, cap);
        count = cap;
    }
    return items;
}

Level toLevel(const json11::Json& json)
{
    const json11::Json& value = json["level"];
    const auto number = json::tryGetJson11Value<std::int64_t>(value);
    // Comparing with the raw double refuses fractions: 3.5 can never equal a whole number, so it
    // throws instead of being rounded to a level.
    if (static_cast<double>(number) != value.number_value() || number < 3 || number > 5) {
        throw std::invalid_argument("undefined effect level settings. value : " + std::to_string(number));
    }
    // Maps 3, 4 and 5 to kLevel1, kLevel2 and kLevel3; kLevelNone can never come from the file.
    return static_cast<Level>(number - 2);
}

void onLoaded(const std::shared_ptr<Resource>& pResource)
{
    const auto pJson = std::dynamic_pointer_cast<Json11Resource>(pResource);
    if (pJson) {
        readSettings(pJson->getJson());
    }
}

} // namespace

void Header::deserialize(const json11::Json& json)
{
    interval = durationOf(json, "interval");
}

void AnimationSetting::deserialize(const json11::Json& json)
{
    *this = AnimationSetting();
    duration = durationOf(json, "duration");
    // The fallback is the field itself, which the reset above has just put back to its default: 1
    // for scale and alpha, 0 for rotation. Without that reset a reused object would fall back to
    // its previous values.
    scale = numberOf(json, "scale", scale);
    rotation = numberOf(json, "rotation", rotation);
    alpha = numberOf(json, "alpha", alpha);
}

void ImageSetting::deserialize(const json11::Json& json)
{
    name = textOf(json, "name");
    // A refused path becomes an empty string and the component is still kept, so code that draws
    // it must expect an empty image.
    image = acceptResourcePath(textOf(json, "image"));
    const std::string blendWord = textOf(json, "blend");
    if (blendWord == "normal") {
        blend = kBlendNormal;
    } else if (blendWord == "add") {
        blend = kBlendAdd;
    } else {
        // The match is exact, so "Add" or a missing word ends up here and costs the whole file,
        // not just this component.
        throw std::invalid_argument("undefined effect blendMode settings. value : " + blendWord);
    }
    levels.clear();
    std::size_t count = 0;
    const json11::Json::array& entries = cappedItems(json["levels"], kMaxSequenceKeys, "levels", count);
    for (std::size_t i = 0; i < count; ++i) {
        const Level level = toLevel(entries[i]);
        // Checked before levels[level] below creates the entry. As only three levels exist, a
        // fourth list entry always throws, either here or in toLevel().
        if (levels.count(level) != 0) {
            // The message prints the enum value, so a repeated 3 in the file is reported as level
            // 1.
            throw std::logic_error("duplicate level setting. name : " + name + ", image : " + image +
                                   ", level :" + std::to_string(static_cast<int>(level)));
        }
        std::size_t keyCount = 0;
        const json11::Json::array& keys =
            cappedItems(entries[i]["sequence"], kMaxSequenceKeys, "sequence keys", keyCount);
        // Creates the level even when its sequence is empty, so a second entry for it still counts
        // as a duplicate.
        std::vector<AnimationSetting>& animation = levels[level];
        for (std::size_t k = 0; k < keyCount; ++k) {
            AnimationSetting key;
            key.deserialize(keys[k]);
            animation.push_back(key);
        }
    }
}

void Setting::deserialize(const json11::Json& json)
{
    element = NetworkClient::toElementType(textOf(json, "name"));
    components.clear();
    std::size_t count = 0;
    const json11::Json::array& items = cappedItems(json["components"], kMaxComponents, "components", count);
    for (std::size_t i = 0; i < count; ++i) {
        ImageSetting component;
        component.deserialize(items[i]);
        components.push_back(std::move(component));
    }
}

void readSettings(const json11::Json& root)
{
    try {
        s_header.deserialize(root["header"]);
        std::vector<Setting> settings;
        std::size_t count = 0;
        const json11::Json::array& body = cappedItems(root["body"], kMaxBodyEntries, "body entries", count);
        for (std::size_t i = 0; i < count; ++i) {
            Setting setting;
            setting.deserialize(body[i]);
            settings.push_back(std::move(setting));
        }
        // Reached only when every entry was read; after a throw the previous list stays in place.
        s_settings = std::move(settings);
    } catch (const std::exception& error) {
        log::push(log::Item, log::Error, "--error loadSettings() %s", error.what());
    }
}

bool loadSettings()
{
    unloadSettings();
    const bool requested =
        ResourceManager::isInitialized() && ResourceManager::load<Json11Resource>(kFilePath, onLoaded);
    // "began" says only that the request was accepted; errors in the content are logged later by
    // readSettings().
    log::push(log::Item, log::Information, "load equipment effect settings. %s",
              requested ? "began" : "not found");
    return requested;
}

void unloadSettings()
{
    if (ResourceManager::isInitialized()) {
        ResourceManager::unload(kFilePath);
    }
    // Both resets run even without a resource manager, so neither the bursts nor the interval
    // outlive an unload.
    s_settings.clear();
    s_header.interval = 0.0f;
}

const std::vector<Setting>& getSettings()
{
    return s_settings;
}

const Header& getHeader()
{
    return s_header;
}

const std::vector<std::vector<ItemElementType>>& getElementOrderDefine()
{
    // Six elements in five groups, since dark and light share the last turn; kNeutral has none.
    // The table is built on the first call and lasts until the program ends, so the returned
    // reference may be kept.
    static const std::vector<std::vector<ItemElementType>> s_order = {
        {ItemElementType::kFire},
        {ItemElementType::kWind},
        {ItemElementType::kEarth},
        {ItemElementType::kWater},
        {ItemElementType::kDark, ItemElementType::kLight},
    };
    return s_order;
}

} // namespace jqv::item::element::effect
