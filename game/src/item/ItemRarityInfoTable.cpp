/*
 * Loads the rarity list from one JSON file and answers lookups by id. initialize starts a
 * background load that ends in onLoaded, while findRarityInfo blocks for the file when the table
 * is not filled yet; both hand the JSON to parseInto, as does parse for a root given directly.
 * They share s_pTable, whose loaded flag lets the first load to finish win. terminate, or a failed
 * background load, drops the table, and the next lookup starts over.
 */
#include "item/ItemRarityInfoTable.h"

#include "base/logging/Log.h"
#include "base/utility/NumberConversion.h"
#include "item/ItemText.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kTag = "[ ItemRarityInfoTable ]";

void logFailedLoading()
{
    log::push(log::Item, log::Error, "%s Failed to loading.", kTag);
}

// A missing key reads as a null value in json11, so it fails like a wrong type. On failure out
// keeps its old value.
bool readInteger(const json11::Json& value, std::int32_t& out)
{
    if (!value.is_number()) {
        return false;
    }
    out = saturatingCast<std::int32_t>(value.number_value(), 0);
    return true;
}

bool readText(const json11::Json& value, std::string& out)
{
    if (!value.is_string()) {
        return false;
    }
    out = value.string_value();
    return true;
}

bool readFlag(const json11::Json& value, bool& out)
{
    if (!value.is_bool()) {
        return false;
    }
    out = value.bool_value();
    return true;
}

// The element's fields, checked in the file's order; the pictures only as relative resource paths.
bool readInfo(const json11::Json& node, ItemRarityInfo& info)
{
    std::string frame;
    std::string background;
    std::string parts;
    // The && chain stops at the first bad field, so info may be half filled when this returns
    // false; parseInto then discards it.
    const bool read =
        node.is_object() && readInteger(node["id"], info.id) && readText(node["name"], info.name) &&
        readInteger(node["sort_priority"], info.sortPriority) &&
        readFlag(node["level_cap_release"], info.levelCapRelease) &&
        readFlag(node["option_release"], info.optionRelease) &&
        readInteger(node["sixth_sense_rarity"], info.sixthSenseRarity) && node["icon"].is_object() &&
        readText(node["icon"]["frame_image"], frame) && node["record"].is_object() &&
        readText(node["record"]["background_image"], background) &&
        readText(node["record"]["parts_image"], parts);
    if (!read) {
        return false;
    }
    info.frameImage = item::acceptResourcePath(frame);
    info.record.backgroundImage = item::acceptResourcePath(background);
    info.record.partsImage = item::acceptResourcePath(parts);
    return true;
}

} // namespace

std::shared_ptr<ItemRarityInfoTable::Table> ItemRarityInfoTable::s_pTable;

void ItemRarityInfoTable::initialize()
{
    s_pTable = std::make_shared<Table>();
    // The callback holds the table weakly: after terminate the lock fails, and after a second
    // initialize it no longer matches s_pTable, so a late answer cannot fill the wrong table.
    const std::weak_ptr<Table> pWaiting = s_pTable;
    const bool requested =
        ResourceManager::isInitialized() &&
        ResourceManager::load<Json11Resource>(
            kPath, [pWaiting](const std::shared_ptr<Resource>& pResource) { onLoaded(pWaiting, pResource); });
    if (!requested) {
        logFailedLoading();
        // Without a table the next lookup calls initialize again.
        s_pTable.reset();
    }
}

void ItemRarityInfoTable::terminate()
{
    s_pTable.reset();
}

void ItemRarityInfoTable::onLoaded(const std::weak_ptr<Table>& pWaiting,
                                   const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<Table> pTable = pWaiting.lock();
    // Comes before the early return below, so that the file is released even when its answer
    // arrives too late to be used.
    if (ResourceManager::isInitialized()) {
        ResourceManager::unload(kPath);
    }
    // loaded is already true when a blocking lookup or parse filled this table first; that content
    // stays.
    if (!pTable || pTable != s_pTable || pTable->loaded) {
        return;
    }
    const auto pJson = std::dynamic_pointer_cast<Json11Resource>(pResource);
    if (!pJson || !pJson->isSucceed() || !parseInto(*pTable, pJson->getJson())) {
        // Set before the drop because findRarityInfo may still hold this table and must see that
        // the load has ended, also when parseInto never ran.
        pTable->loaded = true;
        logFailedLoading();
        s_pTable.reset();
    }
}

bool ItemRarityInfoTable::parse(const json11::Json& root)
{
    // Works without initialize. A root that fails leaves an empty table marked as loaded.
    if (!s_pTable) {
        s_pTable = std::make_shared<Table>();
    }
    return parseInto(*s_pTable, root);
}

const std::vector<ItemRarityInfo>& ItemRarityInfoTable::getInfos()
{
    // Gives callers a valid empty list to refer to while there is no table.
    static const std::vector<ItemRarityInfo> s_none;
    return s_pTable ? s_pTable->infos : s_none;
}

bool ItemRarityInfoTable::parseInto(Table& table, const json11::Json& root)
{
    // Cleared first, so that a file that fails is not read again.
    table.loaded = true;
    table.infos.clear();
    const json11::Json& list = root["version_1"];
    if (!list.is_array()) {
        log::push(log::Item, log::Error, "%s Can't parse json. %s", kTag,
                  root.dump().substr(0, 1024).c_str());
        return false;
    }
    const auto& items = list.array_items();
    if (items.size() > kMaxRarities) {
        log::push(log::Item, log::Warning, "%s %u rarities, the first %u are read.", kTag,
                  static_cast<unsigned>(items.size()), static_cast<unsigned>(kMaxRarities));
    }
    // With 1200 entries the first 1000 are read, and a bad entry past them goes unnoticed.
    const std::size_t count = std::min(items.size(), kMaxRarities);
    for (std::size_t at = 0; at < count; ++at) {
        ItemRarityInfo info;
        // One bad entry empties the table and fails the whole file.
        if (!readInfo(items[at], info)) {
            log::push(log::Item, log::Error, "%s Can't parse json node. %s", kTag,
                      items[at].dump().substr(0, 1024).c_str());
            table.infos.clear();
            return false;
        }
        // Finds the first id not below the new one, which serves both the duplicate test and the
        // sorted insert that findRarityInfo's binary search relies on. With 2 and 9 stored, 5 goes
        // in front of 9, while a second 9 is refused.
        const auto place =
            std::lower_bound(table.infos.begin(), table.infos.end(), info.id,
                             [](const ItemRarityInfo& a, std::int32_t id) { return a.id < id; });
        if (place != table.infos.end() && place->id == info.id) {
            log::push(log::Item, log::Error, "%s Duplicated id(%d). %s", kTag, info.id,
                      items[at].dump().substr(0, 1024).c_str());
            table.infos.clear();
            return false;
        }
        table.infos.insert(place, std::move(info));
    }
    log::push(log::Item, log::Information, "[ OK ]%s Load complete.", kTag);
    return true;
}

std::optional<const ItemRarityInfo*> ItemRarityInfoTable::findRarityInfo(int id)
{
    if (!s_pTable) {
        initialize();
    }
    if (s_pTable && !s_pTable->loaded) {
        // The background load may complete inside the blocking one and drop a table that failed.
        const std::shared_ptr<Table> pTable = s_pTable;
        const auto pJson = ResourceManager::isInitialized()
                               ? ResourceManager::loadBlockWait<Json11Resource>(kPath)
                               : nullptr;
        // loaded is tested again after the wait, so a table that was filled meanwhile is not
        // parsed twice.
        if (!pTable->loaded && (!pJson || !pJson->isSucceed() || !parseInto(*pTable, pJson->getJson()))) {
            // Here the failed table is kept, empty and loaded, so later lookups miss without
            // another blocking read.
            pTable->loaded = true;
            logFailedLoading();
        }
    }
    if (s_pTable) {
        const auto& infos = s_pTable->infos;
        const auto found = std::lower_bound(infos.begin(), infos.end(), id,
                                            [](const ItemRarityInfo& a, int key) { return a.id < key; });
        if (found != infos.end() && found->id == id) {
            // Points into the table's vector, so it holds only until the table is parsed again,
            // replaced or dropped.
            return &*found;
        }
    }
    log::push(log::Item, log::Error, "%s Not found rarity info(%d).", kTag, id);
    return std::nullopt;
}

} // namespace jqv
