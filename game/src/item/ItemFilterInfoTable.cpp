#include "item/ItemFilterInfoTable.h"

#include "base/logging/Log.h"
#include "item/FilterElement.h"
#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/ItemPaths.h"
#include "item/ItemText.h"
#include "item/category/CategoryTable.h"
#include "system/localize/LocalizeText.h"

#include <array>

namespace jqv {
namespace {

using FilterType = ItemFilterInfoTable::FilterType;

constexpr const char* kLabels = "equipment_filter_type_labels";

const std::array<std::pair<FilterType, const char*>, 16> kNames = {{
    {ItemFilterInfoTable::kAll, "all"},
    {ItemFilterInfoTable::kEquiped, "equiped"},
    {ItemFilterInfoTable::kFavorited, "favorited"},
    {ItemFilterInfoTable::kSkill, "skill"},
    {ItemFilterInfoTable::kSkillLevelUp, "skilllevelup"},
    {ItemFilterInfoTable::kFusionMaterialCategory, "fusion_material_category"},
    {ItemFilterInfoTable::kUnGrowth, "ungrowth"},
    {ItemFilterInfoTable::kElementDark, "element_dark"},
    {ItemFilterInfoTable::kElementLight, "element_light"},
    {ItemFilterInfoTable::kElementEarth, "element_earth"},
    {ItemFilterInfoTable::kElementFire, "element_fire"},
    {ItemFilterInfoTable::kElementWater, "element_water"},
    {ItemFilterInfoTable::kElementWind, "element_wind"},
    {ItemFilterInfoTable::kSell, "sell"},
    {ItemFilterInfoTable::kUnProtected, "unprotected"},
    {ItemFilterInfoTable::kCurrentJobEquip, "currentjobequip"},
}};

const char* nameOf(FilterType type)
{
    for (const auto& entry : kNames) {
        if (entry.first == type) {
            return entry.second;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ItemFilterInfoTable> ItemFilterInfoTable::s_instance;

bool ItemFilterInfoTable::initialize()
{
    s_instance = std::make_shared<ItemFilterInfoTable>();
    s_instance->setupLabels();
    return true;
}

ItemFilterInfoTable& ItemFilterInfoTable::instance()
{
    if (!s_instance) {
        initialize();
    }
    return *s_instance;
}

void ItemFilterInfoTable::terminate()
{
    s_instance.reset();
}

void ItemFilterInfoTable::setupLabels()
{
    m_labels.clear();
    m_labels.reserve(kNames.size());
    const json11::Json& table = LocalizeText::get(kLabels, kLabels);
    for (const auto& [type, pName] : kNames) {
        const json11::Json& entry = table[pName];
        FilterLabel label{entry["line"].string_value(), entry["selected"].string_value(),
                          item::acceptResourcePath(entry["path"].string_value())};
        if (label.line.empty() && label.selected.empty()) {
            log::push(log::Item, log::Error, "Not exist filter setting. value : %s", pName);
        }
        m_labels.emplace_back(type, std::move(label));
    }
}

const ItemFilterInfoTable::FilterLabel* ItemFilterInfoTable::findLabel(FilterType type) const
{
    for (const auto& entry : m_labels) {
        if (entry.first == type) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::shared_ptr<FilterBase> ItemFilterInfoTable::getFunc(FilterType type, const FilterParam& param)
{
    switch (type) {
    case kEquiped:
        return std::make_shared<FilterEquiped>(param.equipKind);
    case kUnEquiped:
        return std::make_shared<FilterUnEquiped>(param.equipKind);
    case kFavorited:
        return std::make_shared<FilterFavorited>();
    case kSkill:
        return std::make_shared<FilterSkill>(param.skills);
    case kSkillLevelUp:
        return std::make_shared<FilterSkillLevelUp>(param.skills, param.baseRarity, param.baseCategory(),
                                                    param.baseElement);
    case kSkillGrowMaterialLevelUp:
        return std::make_shared<FilterSkillGrowMaterialLevelUp>(param.skills, param.baseRarity,
                                                                param.baseCategory(), param.baseElement);
    case kFusionMaterialCategory:
        return std::make_shared<FilterFusionMaterialCategory>();
    case kFusionSkillGrowMaterialCategory:
        return std::make_shared<FilterFusionSkillGrowMaterialCategory>();
    case kUnFusionSkillGrowMaterialCategory:
        return std::make_shared<FilterUnFusionSkillGrowMaterialCategory>();
    case kUnGrowth:
        return std::make_shared<FilterUnGrowth>();
    case kElementFire:
        return std::make_shared<FilterElementFire>();
    case kElementWater:
        return std::make_shared<FilterElementWater>();
    case kElementWind:
        return std::make_shared<FilterElementWind>();
    case kElementEarth:
        return std::make_shared<FilterElementEarth>();
    case kElementDark:
        return std::make_shared<FilterElementDark>();
    case kElementLight:
        return std::make_shared<FilterElementLight>();
    case kSell:
        return std::make_shared<FilterSell>();
    case kUnProtected:
        return std::make_shared<FilterUnProtected>();
    case kItemCategory:
        return std::make_shared<FilterItemCategory>(param.categories);
    case kCurrentJobEquip:
        return std::make_shared<FilterJobEquip>(param.job);
    case kExtendBase:
        return getExtendBase(param.pInventory);
    case kExtendMaterial:
        return std::make_shared<FilterExtendMaterial>(param.baseFusionGroupID, param.baseRarity,
                                                      param.baseElement, param.baseCategory(),
                                                      param.baseLevelCapStep);
    default:
        return std::make_shared<FilterBase>();
    }
}

std::string ItemFilterInfoTable::getNameFromType(FilterType type, item::category::ID category)
{
    if (type == kItemCategory) {
        return item::category::CategoryTable::findCategory(category).getCaption();
    }
    if (const FilterLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->line.empty()) {
        return pLabel->line;
    }
    const char* pName = nameOf(type);
    return pName != nullptr ? pName : std::string();
}

std::string ItemFilterInfoTable::getNameSelectedFromType(FilterType type, item::category::ID category)
{
    if (const FilterLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->selected.empty()) {
        return pLabel->selected;
    }
    return getNameFromType(type, category);
}

std::string ItemFilterInfoTable::getIconPath(FilterType type, item::category::ID category)
{
    if (type == kItemCategory) {
        return item::generatePathFromItemCategory(category);
    }
    const FilterLabel* pLabel = instance().findLabel(type);
    return pLabel != nullptr ? pLabel->path : std::string();
}

ItemFilterInfoTable::FilterType ItemFilterInfoTable::getTypeFromName(const std::string& line)
{
    for (const auto& entry : instance().m_labels) {
        if (entry.second.line == line) {
            return entry.first;
        }
    }
    return kAll;
}

std::shared_ptr<FilterExtendBase>
ItemFilterInfoTable::getExtendBase(const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    auto pFilter = std::make_shared<FilterExtendBase>(pInventory);
    pFilter->setupExtendBaseInfoTable();
    return pFilter;
}

} // namespace jqv
