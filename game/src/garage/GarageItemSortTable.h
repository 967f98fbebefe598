#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv::accomplished_item_garage {
class AccomplishedItem;
}

namespace jqv::garage {

class WorkingGarageItemOne;

// The garage lists' orders with their labels from "garage_sort_type_labels".
class GarageItemSortTable {
public:
    // Stored on the device; do not renumber.
    enum SortType : unsigned {
        kRarityLess = 0,
        kRarityGreater = 1,
        kSkillIDLess = 2,
        kSkillIDGreater = 3,
    };
    static const std::vector<SortType> kSortTypeAll;

    struct SortLabelInfo {
        SortType type = kRarityGreater;
        std::string selected;
        std::string line;
        std::string path;
    };

    virtual ~GarageItemSortTable() = default;

    static GarageItemSortTable& instance();
    static void initialize();
    static void terminate();

    // Puts the items in the type's order, reading each item's values once. Rarity orders by rarity,
    // skill orders by the first native skill's id and level with items without skills last both ways;
    // ties fall back to the item's key (working items) or the object's address (accomplished items),
    // reversed in a descending order. A type outside the table gives the ascending key order.
    static void sortItems(SortType type, std::vector<std::shared_ptr<WorkingGarageItemOne>>& items);
    static void sortItems(SortType type,
                          std::vector<std::shared_ptr<accomplished_item_garage::AccomplishedItem>>& items);
    static bool isValid(SortType type);
    static bool isLess(SortType type);
    // 0 and 1, 2 and 3 reverse each other; any other value gives 1.
    static SortType getReverseSort(SortType type);
    static SortLabelInfo getSortLabelInfo(SortType type);
    static SortLabelInfo getSortLabelInfo(const std::string& line);

private:
    GarageItemSortTable() = default;
    void setupFilterInfoTable();

    std::map<SortType, SortLabelInfo> m_labels;
    SortLabelInfo m_defaultLabel;

    static std::unique_ptr<GarageItemSortTable> s_pInstance;
};

} // namespace jqv::garage
