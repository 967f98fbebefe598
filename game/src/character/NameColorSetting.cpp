/*
 * Keeps a table from index to name colour, read from a JSON file that loads asynchronously. `load`
 * drops the old table, puts an empty one in place and asks for the file; the completion replaces
 * the table with the parsed entries. A generation number shared by `load`, `unload` and the
 * completion tells a current answer from an outdated one.
 */
#include "character/NameColorSetting.h"

#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace jqv::character::name_color::setting {

const char* const kSettingPath = "gui/character/name_color_setting.json";

namespace {

using ColorMap = std::unordered_map<unsigned int, engine::Color3B>;

// Null before the first load and after `unload`; empty while loading or after a failed load.
std::unique_ptr<ColorMap>& colors()
{
    static std::unique_ptr<ColorMap> s_pColors;
    return s_pColors;
}

unsigned& generation()
{
    static unsigned s_generation = 0;
    return s_generation;
}

// The low 8 bits of the number's integer part.
std::uint8_t component(const json11::Json& value)
{
    // 300 becomes 44 and -1 becomes 255; values are wrapped, not clamped.
    return static_cast<std::uint8_t>(static_cast<unsigned int>(value.int_value()) & 0xFF);
}

// A missing key reads as a JSON null in json11, so it fails these checks instead of raising an
// error.
bool isColorEntry(const json11::Json& entry)
{
    const json11::Json& color = entry["color"];
    return entry["index"].is_number() && color.is_object() && color["r"].is_number() &&
           color["g"].is_number() && color["b"].is_number();
}

ColorMap readColors(const json11::Json& json)
{
    ColorMap read;
    const json11::Json& setting = json["setting"];
    if (!setting.is_object() || !setting["colors"].is_array()) {
        return read;
    }
    for (const json11::Json& entry : setting["colors"].array_items()) {
        if (!isColorEntry(entry)) {
            // A malformed entry is dropped alone; the rest of the list is still read.
            continue;
        }
        const json11::Json& color = entry["color"];
        // The first entry of an index wins.
        read.emplace(static_cast<unsigned int>(entry["index"].int_value()),
                     engine::Color3B(component(color["r"]), component(color["g"]), component(color["b"])));
    }
    return read;
}

void onLoaded(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<Json11Resource> pJson = resourceCast<Json11Resource>(pResource);
    if (!pJson || !pJson->isSucceed()) {
        log::push(log::Character, log::Error, "[ name color setting ] load failed.");
        return;
    }
    colors() = std::make_unique<ColorMap>(readColors(pJson->getJson()));
    if (colors()->empty()) {
        log::push(log::Character, log::Warning, "[ name color setting ] setting is empty.");
    }
}

} // namespace

bool load()
{
    unload();
    colors() = std::make_unique<ColorMap>();
    // Has to be read after `unload` has raised the number. If another `load` or `unload` follows
    // before the file arrives, the numbers differ and the completion does nothing.
    const unsigned requested = generation();
    return ResourceManager::load<Json11Resource>(kSettingPath,
                                                 [requested](const std::shared_ptr<Resource>& pResource) {
                                                     if (requested == generation()) {
                                                         onLoaded(pResource);
                                                     }
                                                 });
}

void unload()
{
    ++generation();
    ResourceManager::unload(kSettingPath);
    colors().reset();
}

engine::Color3B getNameColor(unsigned int index)
{
    // White answers for an unloaded table as well as for an unknown index.
    const engine::Color3B white(255, 255, 255);
    if (!colors()) {
        return white;
    }
    const auto found = colors()->find(index);
    return found == colors()->end() ? white : found->second;
}

} // namespace jqv::character::name_color::setting
