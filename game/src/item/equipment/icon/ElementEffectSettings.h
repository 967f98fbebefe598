#pragma once

#include "base/json11/Json.h"
#include "item/ItemElement.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The bursts played on equipped items' icons when three or more share an element.
namespace jqv::item::element::effect {

constexpr const char* kFilePath = "gui/Equipment/icon/efc/effect_settings.json";
// The file is downloaded: longer lists are cut with a Warning.
constexpr std::size_t kMaxBodyEntries = 16;
constexpr std::size_t kMaxComponents = 64;
constexpr std::size_t kMaxSequenceKeys = 256;

// The strength of a burst; the file writes the number of items that call for it (3, 4, 5).
enum Level : std::int32_t { kLevelNone = 0, kLevel1 = 1, kLevel2 = 2, kLevel3 = 3 };
enum BlendMode : std::int32_t { kBlendNormal = 0, kBlendAdd = 1 };

struct Header {
    float interval = 0.0f;

    void deserialize(const json11::Json& json);
};

struct AnimationSetting {
    float duration = 0.0f;
    float scale = 1.0f;
    float rotation = 0.0f;
    float alpha = 1.0f;

    void deserialize(const json11::Json& json);
};

struct ImageSetting {
    std::string name;
    // Empty when the file's name is no relative resource path.
    std::string image;
    BlendMode blend = kBlendNormal;
    std::map<Level, std::vector<AnimationSetting>> levels;

    void deserialize(const json11::Json& json);
};

struct Setting {
    ItemElementType element = ItemElementType::kNeutral;
    std::vector<ImageSetting> components;

    void deserialize(const json11::Json& json);
};

// true when the file was requested, false when no storage holds it.
bool loadSettings();
void unloadSettings();
const std::vector<Setting>& getSettings();
const Header& getHeader();
// Fire; wind; earth; water; dark and light: the groups play one after another in this order.
const std::vector<std::vector<ItemElementType>>& getElementOrderDefine();
// Replaces the settings by those of the file's root object, as the load's completion does.
void readSettings(const json11::Json& root);

} // namespace jqv::item::element::effect
