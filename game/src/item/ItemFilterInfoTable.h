#pragma once

#include "item/FilterBase.h"
#include "item/FilterParam.h"
#include "item/category/ID.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

class FilterExtendBase;

// The filter types of the item lists' menus, their labels and icons, and the filters they build.
class ItemFilterInfoTable {
public:
    enum FilterType : std::int32_t {
        kAll = 0,
        kEquiped = 1,
        kUnEquiped = 2,
        kFavorited = 3,
        kSkill = 4,
        kSkillLevelUp = 5,
        kSkillGrowMaterialLevelUp = 6,
        kFusionMaterialCategory = 7,
        kFusionSkillGrowMaterialCategory = 8,
        kUnFusionSkillGrowMaterialCategory = 9,
        kUnGrowth = 10,
        kElementFire = 11,
        kElementWater = 12,
        kElementWind = 13,
        kElementEarth = 14,
        kElementDark = 15,
        kElementLight = 16,
        kSell = 17,
        kUnProtected = 18,
        kItemCategory = 19,
        kCurrentJobEquip = 42,
        kExtendBase = 43,
        kExtendMaterial = 44,
    };

    struct FilterLabel {
        std::string line;
        std::string selected;
        std::string path;
    };

    static bool initialize();
    static ItemFilterInfoTable& instance();
    static void terminate();

    static std::shared_ptr<FilterBase> getFunc(FilterType type, const FilterParam& param);
    static std::string getNameFromType(FilterType type, item::category::ID category);
    static std::string getNameSelectedFromType(FilterType type, item::category::ID category);
    static std::string getIconPath(FilterType type, item::category::ID category);
    static FilterType getTypeFromName(const std::string& line);
    static std::shared_ptr<FilterExtendBase>
    getExtendBase(const std::shared_ptr<WorkingItemInventory>& pInventory);

private:
    void setupLabels();
    const FilterLabel* findLabel(FilterType type) const;

    std::vector<std::pair<FilterType, FilterLabel>> m_labels;

    static std::shared_ptr<ItemFilterInfoTable> s_instance;
};

} // namespace jqv
