/*
 * Sorts item lists by a numeric sort type and supplies the names, labels and icons of those types.
 * Even types ascend and the odd type after each descends, so type / 2 picks the key and type % 2
 * the direction in both kCompares and kKeys. sort turns each item into a SortRecord once and
 * compares only records, while getFunc hands out a comparison on the items themselves. Labels are
 * read from the localized texts when the shared instance is created, which the first use does if
 * initialize has not run.
 */
#include "item/ItemSortInfoTable.h"

#include "base/logging/Log.h"
#include "item/ItemText.h"
#include "item/ShallowItemInfo.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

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

// Indexed by type / 2: type 7 takes entry 3 and its second function, attack descending. Entry 20
// serves types 40 and 41, which have no name in kNames. A new pair needs an entry here and in
// kKeys at the same index, and a higher upper limit in recordOf and getFunc.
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

// The keys of one info as the comparisons read them, packed side by side so that a sort walks no
// info: the key over the sub-key, then kind id over level cap step, then the UID, each as unsigned
// words in the comparison's order (inverted for a descending type).
struct SortRecord {
    // Compared first; the sub-key in its low half is 0 except for the skill sort.
    std::uint64_t primary = 0;
    std::uint64_t secondary = 0;
    std::uint64_t uid = 0;
    // Index of the item in the list being sorted, by which sort finds it again.
    std::uint32_t at = 0;
    // The skill sort's items without a native skill: after all others both ways, equal among themselves.
    bool last = false;
};

// A 32-bit value as an unsigned word of the same order.
template <class T> std::uint32_t ordered(T value)
{
    static_assert(sizeof(T) == sizeof(std::uint32_t), "32-bit keys only");
    const auto bits = static_cast<std::uint32_t>(value);
    // Flipping the sign bit puts negative values below positive ones: -1 becomes 0x7FFFFFFF, 0
    // becomes 0x80000000 and 1 becomes 0x80000001.
    return std::is_signed<T>::value ? bits ^ 0x80000000U : bits;
}

std::uint64_t pack(std::uint32_t high, std::uint32_t low)
{
    // Widened before the shift, which would otherwise lose the high word: pack(1, 2) is
    // 0x100000002.
    return static_cast<std::uint64_t>(high) << 32U | low;
}

using KeyOf = std::uint32_t (*)(const ShallowItemInfo&);

template <class Sort> std::uint32_t keyOf(const ShallowItemInfo& info)
{
    return ordered(Sort::key(info));
}

// The key of each type pair in type order; the skill sort (34 and 35) has its own.
const std::array<KeyOf, 22> kKeys = {{
    keyOf<LastupdateSort>,    keyOf<RarityViewOrderSort>, keyOf<LevelSort>,
    keyOf<AttackSort>,        keyOf<DefenseSort>,         keyOf<MagicAttackSort>,
    keyOf<MagicDefenseSort>,  keyOf<HitRateSort>,         keyOf<AvoidRateSort>,
    keyOf<CriticalRateSort>,  keyOf<FireAttackSort>,      keyOf<WaterAttackSort>,
    keyOf<WindAttackSort>,    keyOf<EarthAttackSort>,     keyOf<LightAttackSort>,
    keyOf<DarkAttackSort>,    keyOf<OverallPowerSort>,    nullptr,
    keyOf<ElementAttackSort>, keyOf<HitPointSort>,        keyOf<RaritySort>,
    keyOf<CostSort>,
}};

// 34 / 2, the index of the null entry in kKeys; recordOf must branch on it before it calls through
// that array.
constexpr std::size_t kSkillPair = 17;

SortRecord recordOf(const ShallowItemInfo& info, std::uint32_t at, SortType type)
{
    SortRecord record;
    // Equal keys fall back to the kind id, then to the level cap step.
    record.secondary = pack(info.id.getValue(), ordered(info.levelCapStep));
    record.uid = info.uid;
    record.at = at;
    // A type without a comparison sorts by the ascending tie-break alone.
    if (type < 0 || type > 43) {
        return record;
    }
    const auto pair = static_cast<std::size_t>(type / 2);
    if (pair != kSkillPair) {
        record.primary = pack(kKeys[pair](info), 0);
    } else if (info.nativeSkills.empty()) {
        // primary stays 0 here and is not compared, since before looks at last first.
        record.last = true;
    } else {
        // Only the first native skill counts, ordered by skill id and then by level.
        const SkillOne& skill = info.nativeSkills.front();
        record.primary = pack(skill.skillID.getValue(), static_cast<std::uint32_t>(skill.level));
    }
    // Inverting all bits reverses unsigned order, so the smaller-first test in before yields a
    // descending list. The tie-breaks are inverted too: of two equal keys, the higher kind id
    // comes first.
    if (type % 2 != 0) {
        record.primary = ~record.primary;
        record.secondary = ~record.secondary;
        record.uid = ~record.uid;
    }
    return record;
}

bool before(const SortRecord& a, const SortRecord& b)
{
    // Two last records return false both ways, which std::sort needs for equal elements; their
    // order among themselves is then unspecified. With one last record, the other goes first.
    if (a.last || b.last) {
        return !a.last && b.last;
    }
    if (a.primary != b.primary) {
        return a.primary < b.primary;
    }
    if (a.secondary != b.secondary) {
        return a.secondary < b.secondary;
    }
    return a.uid < b.uid;
}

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
    // Replaces the instance and its labels, so label pointers from findLabel become invalid.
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
    // The texts are copied into m_labels, so a later change of them shows only after another
    // initialize.
    const json11::Json& table = LocalizeText::get("equipment_sort_type_infos", "equipment_sort_type_labels");
    for (const auto& [type, pName] : kNames) {
        const json11::Json& entry = table[pName];
        SortLabel label{entry["line"].string_value(), entry["selected"].string_value(),
                        item::acceptResourcePath(entry["path"].string_value())};
        // The empty label is still stored; the name getters test for empty text and fall back by
        // themselves.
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
    // Same limits as in recordOf, where such a type leaves just the tie-break.
    if (type < 0 || type > 43) {
        return &LessDefault;
    }
    const auto& pair = kCompares[static_cast<std::size_t>(type / 2)];
    return type % 2 == 0 ? pair.first : pair.second;
}

void ItemSortInfoTable::sort(std::vector<InfoRef>& infos, SortType type)
{
    std::vector<SortRecord> records;
    records.reserve(infos.size());
    for (std::size_t at = 0; at < infos.size(); ++at) {
        // Dereferences each entry, so the list must hold no null.
        records.push_back(recordOf(*infos[at], static_cast<std::uint32_t>(at), type));
    }
    std::sort(records.begin(), records.end(),
              [](const SortRecord& a, const SortRecord& b) { return before(a, b); });
    std::vector<InfoRef> sorted;
    sorted.reserve(infos.size());
    for (const SortRecord& record : records) {
        // Each index occurs in exactly one record, so every reference is moved out once and none
        // is read after its move.
        sorted.push_back(std::move(infos[record.at]));
    }
    infos.swap(sorted);
}

bool ItemSortInfoTable::isLess(const SortType& type)
{
    // The limit is 42, the ascending cost sort; odd and out-of-range types give false.
    return type >= 0 && type <= 42 && type % 2 == 0;
}

std::string ItemSortInfoTable::getNameFromType(SortType type)
{
    if (const SortLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->line.empty()) {
        return pLabel->line;
    }
    // Without a label text the internal name is shown, such as "cost_less" for 42. Types 40, 41
    // and unknown ones give an empty string.
    const char* pName = nameOf(type);
    return pName != nullptr ? pName : std::string();
}

std::string ItemSortInfoTable::getNameSelectedFromType(SortType type)
{
    if (const SortLabel* pLabel = instance().findLabel(type); pLabel && !pLabel->selected.empty()) {
        return pLabel->selected;
    }
    // Falls back to the plain line text, and from there to the internal name.
    return getNameFromType(type);
}

std::string ItemSortInfoTable::getIconPath(SortType type)
{
    const SortLabel* pLabel = instance().findLabel(type);
    return pLabel != nullptr ? pLabel->path : std::string();
}

ItemSortInfoTable::SortType ItemSortInfoTable::getTypeFromName(const std::string& name)
{
    // Label texts are tried before internal names, and when two labels share a text the first in
    // menu order wins.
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
    // An unknown name gives the descending last-update sort.
    return 1;
}

} // namespace jqv
