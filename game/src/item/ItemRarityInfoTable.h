#pragma once

#include "item/ItemRarityInfo.h"

#include "base/json11/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jqv {

class Resource;

// The rarity table of the rarity file, sorted by id; loaded in the background at start and, when a
// lookup comes first, synchronously once.
class ItemRarityInfoTable {
public:
    static constexpr const char* kPath = "gui/common_base/icon/icon_soubi/item_rarity.json";
    // Entries past this are ignored.
    static constexpr std::size_t kMaxRarities = 1000;

    static void initialize();
    static void terminate();
    // The record of the rarity; empty (and logged) when the table has none.
    static std::optional<const ItemRarityInfo*> findRarityInfo(int id);
    // Reads a rarity file's root into the table; true when it held a valid list.
    static bool parse(const json11::Json& root);
    static const std::vector<ItemRarityInfo>& getInfos();

private:
    struct Table {
        std::vector<ItemRarityInfo> infos;
        bool loaded = false;
    };

    static void onLoaded(const std::weak_ptr<Table>& pWaiting, const std::shared_ptr<Resource>& pResource);
    static bool parseInto(Table& table, const json11::Json& root);

    static std::shared_ptr<Table> s_pTable;
};

} // namespace jqv
