#include "item/ItemSortInfoTable.h"

#include "item/ItemText.h"
#include "system/localize/LocalizeText.h"
#include "system/logging/Log.h"

#include <array>

namespace jqv {
namespace {

using SortType = ItemSortInfoTable::SortType;
using Compare = ItemSortInfoTable::Compare;

// The menu's order: last update, rarity, level, cost, then the rest by type.
const std::array<std::pair<SortType, const char*>, 42> kNames = {{
    {0, "lastupdate_less"},      {1, "lastupdate_greater"},
    {2, "rarity_less"},          {3, "rarity_greater"},
    {4, "level_less"},           {5, "level_greater"},
    {42, "cost_less"},           {43, "cost_greater"},
    {6, "attack_less"},          {7, "attack_greater"},
    {8, "defense_less"},         {9, "defense_greater"},
    {10, "magic_attack_less"},   {11, "magic_attack_greater"},
    {12, "magic_defense_less"},  {13, "magic_defense_greater"},
    {14, "hit_rate_less"},       {15, "hit_rate_greater"},
    {16, "avoid_rate_less"},     {17, "avoid_rate_greater"},
    {18, "critical_rate_less"},  {19, "critical_rate_greater"},
    {20, "fire_attack_less"},    {21, "fire_attack_greater"},
    {22, "water_attack_less"},   {23, "water_attack_greater"},
    {24, "wind_attack_less"},    {25, "wind_attack_greater"},
    {26, "earth_attack_less"},   {27, "earth_attack_greater"},
    {28, "light_attack_less"},   {29, "light_attack_greater"},
    {30, "dark_attack_less"},    {31, "dark_attack_greater"},
    {32, "overallpower_Less"},   {33, "overallpower_greater"},
    {34, "skillid_less"},        {35, "skillid_greater"},
    {36, "element_attack_less"}, {37, "element_attack_greater"},
    {38, "hit_point_less"},      {39, "hit_point_greater"},
}};

// The ascending and descending comparison of each key, in type order (0 and 1 first).
template <class Sort> constexpr std::pair<Compare, Compare> pairOf()
{
    return {&Sort::less, &Sort::greater};
}

const std::array<std::pair<Compare, Compare>, 22> kCompares = {{
    pairOf<LastupdateSort>(),    pairOf<RarityViewOrderSort>(), pairOf<LevelSort>(),
    pairOf<AttackSort>(),        pairOf<DefenseSort>(),         pairOf<MagicAttackSort>(),
    pairOf<MagicDefenseSort>(),  pairOf<HitRateSort>(),         pairOf<AvoidRateSort>(),
    pairOf<CriticalRateSort>(),  pairOf<FireAttackSort>(),      pairOf<WaterAttackSort>(),
    pairOf<WindAttackSort>(),    pairOf<EarthAttackSort>(),     pairOf<LightAttackSort>(),
    pairOf<DarkAttackSort>(),    pairOf<OverallPowerSort>(),    pairOf<SkillIDSort>(),
    pairOf<ElementAttackSort>(), pairOf<HitPointSort>(),        pairOf<RaritySort>(),
    pairOf<CostSort>(),
}};

const char* nameOf(SortType type)
{
    for (const auto& entry : kNames) {
        if (entry.first == type) {
            return entry.second;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ItemSortInfoTable> ItemSortInfoTable::s_instance;

bool ItemSortInfoTable::initialize()
{
    s_instance = std::make_shared<ItemSortInfoTable>();
    s_instance->setupLabels();
    return true;
}

ItemSortInfoTable& ItemSortInfoTable::instance()
{
    if (!s_instance) {
        initialize();
    }
    return *s_instance;
}

void ItemSortInfoTable::terminate()
{
    s_instance.reset();
}

void ItemSortInfoTable::setupLabels()
{
    m_labels.clear();
    m_labels.reserve(kNames.size());
    const json11::Json& table = LocalizeText::get("equipment_sort_type_infos", "equipment_sort_type_labels");
    for (const auto& [type, pName] : kNames) {
        const json11::Json& entry = table[pName];
        SortLabel label{entry["line"].string_value(), entry["selected"].string_value(),
                        item::acceptResourcePath(entry["path"].string_value())};
        if (label.line.empty() && label.selected.empty()) {
            log::push(log::Item, log::Error, "Not exist sort setting. value : %s", pName);
        }
        m_labels.emplace_back(type, std::move(label));
    }
}

const ItemSortInfoTable::SortLabel* ItemSortInfoTable::findLabel(SortType type) const
{
    for (const auto& entry : m_labels) {
        if (entry.first == type) {
            return &entry.second;
        }
    }
    return nullptr;
}

ItemSortInfoTable::Compare ItemSortInfoTable::getFunc(SortType type)
{
    if (type < 0 || type > 43) {
        return &LessDefault;
    }
    const auto& pair = kCompares[static_cast<std::size_t>(type / 2)];
    return type % 2 == 0 ? pair.first : pair.second;
}

bool ItemSortInfoTable::isLess(const SortType& type)
{
    return type >= 0 && type <= 42 && type % 2 == 0;
}

std::string ItemSortInfoTable::getNameFromType(SortType type)
{
    if (const SortLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->line.empty()) {
        return pLabel->line;
    }
    const char* pName = nameOf(type);
    return pName != nullptr ? pName : std::string();
}

std::string ItemSortInfoTable::getNameSelectedFromType(SortType type)
{
    if (const SortLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->selected.empty()) {
        return pLabel->selected;
    }
    return getNameFromType(type);
}

std::string ItemSortInfoTable::getIconPath(SortType type)
{
    const SortLabel* pLabel = instance().findLabel(type);
    return pLabel != nullptr ? pLabel->path : std::string();
}

ItemSortInfoTable::SortType ItemSortInfoTable::getTypeFromName(const std::string& name)
{
    for (const auto& entry : instance().m_labels) {
        if (!entry.second.line.empty() && entry.second.line == name) {
            return entry.first;
        }
    }
    for (const auto& entry : kNames) {
        if (name == entry.second) {
            return entry.first;
        }
    }
    return 1;
}

} // namespace jqv
