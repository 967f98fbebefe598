/*
 * Keeps a static table of mask rectangles by name, filled from a JSON file when its load
 * completes. initialize empties the table and requests the file, and onLoadMaskSettingFile parses
 * the entries. FlashPlayer looks its resource's name up during initialization, so a mask has to be
 * in the table by then to be applied.
 */
#include "flash/player/FlashMaskInfoTable.h"

#include "base/logging/Log.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

namespace jqv {

std::map<std::string, FlashMask> FlashMaskInfoTable::s_maskInfoTable;
bool FlashMaskInfoTable::s_initialized = false;

namespace {

FlashMask readMask(const json11::Json& value)
{
    const auto& items = value.array_items();
    const auto number = [&items](std::size_t i) { return static_cast<float>(items[i].int_value()); };
    // The size is checked before number indexes the items. Values are read as integers, so 12.7
    // becomes 12.
    if (value.is_array() && items.size() == 2) {
        return FlashMask{number(0), number(1), 0.0f, 0.0f};
    }
    if (value.is_array() && items.size() == 4) {
        return FlashMask{number(0), number(1), number(2), number(3)};
    }
    log::push(log::Channel::Flash, log::SeverityLevel::Error,
              "[FlashMaskInfoTable] Failed to  initialize maskInfoTable, Array items number was wrong. ");
    // The zero mask is still stored under its name, so getMaskInfo finds it and returns true.
    return FlashMask{};
}

} // namespace

void FlashMaskInfoTable::initialize()
{
    s_maskInfoTable.clear();
    s_initialized = true;
    ResourceManager::load<Json11Resource>(kFileName, onLoadMaskSettingFile);
}

void FlashMaskInfoTable::terminate()
{
    s_maskInfoTable.clear();
    s_initialized = false;
}

void FlashMaskInfoTable::reload()
{
    // The file is unloaded before initialize requests the same name again.
    ResourceManager::unload(kFileName);
    initialize();
}

void FlashMaskInfoTable::onLoadMaskSettingFile(const std::shared_ptr<Resource>& pResource)
{
    const auto pJson = std::dynamic_pointer_cast<Json11Resource>(pResource);
    if (!pJson || !pJson->isSucceed()) {
        log::push(log::Channel::Flash, log::SeverityLevel::Error,
                  "[FlashMaskInfoTable][onLoadMaskSettingFile] Failed load %s", kFileName);
        return;
    }
    for (const auto& [name, value] : pJson->getJson().object_items()) {
        // The key "end" is not treated as a mask. emplace keeps an entry that already exists, so
        // replacing values needs the table cleared first, as initialize does.
        if (name != "end") {
            s_maskInfoTable.emplace(name, readMask(value));
        }
    }
    log::push(log::Channel::Flash, log::SeverityLevel::Information,
              "FlashMaskInfoTable::initialize() succeeded");
}

bool FlashMaskInfoTable::getMaskInfo(const std::string& name, FlashMask& out)
{
    const auto it = s_maskInfoTable.find(name);
    if (it == s_maskInfoTable.end()) {
        // On a miss the caller's mask is left untouched.
        return false;
    }
    out = it->second;
    return true;
}

} // namespace jqv
