/*
 * Loads the player state icon table from a JSON file and serves it from a single static Setting.
 * load clears the old table and asks ResourceManager for the file; the callback parses it into a
 * local value and replaces the table only on success. A counter raised by each unload lets a late
 * callback notice that its request is outdated. Until a load succeeds, getSetting returns an empty
 * table.
 */
#include "character/PlayerStateIconSetting.h"

#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <algorithm>
#include <stdexcept>

namespace jqv::playerstate::icon::setting {

const char* const kSettingPath = "gui/character/playerstate/playerstate_icon_settings.json";

namespace {

Setting& table()
{
    static Setting s_setting;
    return s_setting;
}

// A request made before the last unload is not applied.
unsigned& generation()
{
    static unsigned s_generation = 0;
    return s_generation;
}

ImageSetting readImage(const json11::Json& entry)
{
    ImageSetting image;
    image.enabled = json::tryGetJson11Value<bool>(entry["enabled"]);
    image.priority = json::tryGetJson11Value<int>(entry["priority"]);
    image.image = json::tryGetJson11Value<std::string>(entry["image"]);
    image.state.flag = json::tryGetJson11Value<unsigned int>(entry["state"]["flag"]);
    image.state.name = json::tryGetJson11Value<std::string>(entry["state"]["name"]);
    return image;
}

Setting readSetting(const json11::Json& setting)
{
    const json11::Json& images = setting["images"];
    // A missing "images" key yields a JSON null in json11, so it ends up here too.
    if (!images.is_array()) {
        throw std::invalid_argument("images is not an array");
    }
    Setting read;
    for (const json11::Json& entry : images.array_items()) {
        read.images.push_back(readImage(entry));
    }
    // Stable sorting keeps file order among equals: A, B, C with priorities 2, 1, 2 become B, A,
    // C.
    std::stable_sort(read.images.begin(), read.images.end(),
                     [](const ImageSetting& a, const ImageSetting& b) { return a.priority < b.priority; });
    return read;
}

void onLoaded(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<Json11Resource> pJson = resourceCast<Json11Resource>(pResource);
    // Failures end as log entries here, so no exception escapes into the resource callback.
    try {
        if (!pJson || !pJson->isSucceed()) {
            throw std::runtime_error("not loaded");
        }
        // Parsed into a local first, so a throw halfway leaves no partly filled table.
        Setting read = readSetting(pJson->getJson()["setting"]);
        table() = std::move(read);
        log::push(log::Character, log::Information,
                  "[ playerstate icon setting ] load success. setting num : %d",
                  static_cast<int>(table().images.size()));
    } catch (const std::invalid_argument& error) {
        log::push(log::Character, log::Error, "[ playerstate icon setting ][ error ] load() error:%s",
                  error.what());
    } catch (const std::exception& error) {
        log::push(log::Character, log::Error, "[ playerstate icon setting ][ error ] load() %s",
                  error.what());
    }
}

} // namespace

bool load()
{
    unload();
    // Read after unload, which has just raised the counter. If load runs twice, the first callback
    // holds 1 and the counter stands at 2, so only the second one's file is applied.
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
    // Outdates the requests still under way, which could otherwise refill the table after it was
    // cleared.
    ++generation();
    ResourceManager::unload(kSettingPath);
    table() = Setting();
}

const Setting& getSetting()
{
    // The reference stays valid, but load and unload replace the contents, so pointers to single
    // entries must not be kept.
    return table();
}

} // namespace jqv::playerstate::icon::setting
