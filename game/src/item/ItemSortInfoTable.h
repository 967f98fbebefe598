#pragma once

#include "item/ItemSorts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// The sort types of the item lists' menus (even ascending, odd descending), their labels, icons and
// comparisons.
class ItemSortInfoTable {
public:
    // 0 and 1 last update, 2 and 3 rarity view order ... 42 and 43 cost; see the name table.
    using SortType = std::int32_t;
    using Compare = bool (*)(const InfoRef&, const InfoRef&);

    struct SortLabel {
        std::string line;
        std::string selected;
        std::string path;
    };

    static bool initialize();
    static ItemSortInfoTable& instance();
    static void terminate();

    // The comparison of the type; LessDefault for a type without one.
    static Compare getFunc(SortType type);
    // Puts the infos in the order of the type's comparison, reading each info's keys once.
    static void sort(std::vector<InfoRef>& infos, SortType type);
    // true for the even types 0 to 42, false otherwise.
    static bool isLess(const SortType& type);
    static std::string getNameFromType(SortType type);
    static std::string getNameSelectedFromType(SortType type);
    static std::string getIconPath(SortType type);
    // The type of the label line or sort name; 1 (last update, descending) for any other text.
    static SortType getTypeFromName(const std::string& name);

private:
    void setupLabels();
    const SortLabel* findLabel(SortType type) const;

    std::vector<std::pair<SortType, SortLabel>> m_labels;

    static std::shared_ptr<ItemSortInfoTable> s_instance;
};

} // namespace jqv
