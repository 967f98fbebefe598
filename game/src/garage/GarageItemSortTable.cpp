/*
 * Puts working and accomplished items in order of rarity or first native skill, and supplies the
 * labels of those orders. Sorting reads one small key per item, sorts the keys and then moves the
 * shared pointers into place by each key's index, so comparisons never go back to the items. The
 * labels live in one shared instance, read on first use or by initialize and dropped by terminate.
 * Sorting, validity checks and reversal do not need that instance.
 */
#include "garage/GarageItemSortTable.h"

#include "base/logging/Log.h"
#include "garage/GarageLabelTable.h"
#include "garage/GarageListValues.h"
#include "garage/WorkingGarageItemOne.h"
#include "garage/accomplished/AccomplishedItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace jqv::garage {

namespace {

using AccomplishedPtr = std::shared_ptr<accomplished_item_garage::AccomplishedItem>;

constexpr const char* kLabelTable = "garage_sort_type_labels";

// A new order needs a row here for its label, an entry in kSortTypeAll to be valid, and its cases
// in readValues, isLess and getReverseSort.
const std::vector<std::pair<GarageItemSortTable::SortType, const char*>> kLabelKeys{
    {GarageItemSortTable::kRarityLess, "rarity_less"},
    {GarageItemSortTable::kRarityGreater, "rarity_greater"},
    {GarageItemSortTable::kSkillIDLess, "skillid_less"},
    {GarageItemSortTable::kSkillIDGreater, "skillid_greater"},
};

// An item's place in an order, read once before sorting. The values compare ascending whatever the
// direction (a descending order keeps them negated, its tie break complemented); items the order
// puts last in both directions take the largest first value.
struct OrderKey {
    // Signed 64 bits leave room to negate even the lowest 32-bit rarity.
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::uint64_t tie = 0;
    // Where the item stood before sorting. It takes no part in the comparison, so entries with
    // equal ties, such as one object listed twice, may land either way round.
    std::uint32_t index = 0;

    bool operator<(const OrderKey& other) const
    {
        return std::tie(first, second, tie) < std::tie(other.first, other.second, other.tie);
    }
};

std::uint64_t tieOf(const std::shared_ptr<WorkingGarageItemOne>& pItem)
{
    // The id fills the upper half and so outweighs the step: id 5 with step 9 comes before id 6
    // with step 0.
    return (std::uint64_t{pItem->id.getItemID().getValue()} << 32U) | pItem->id.getLevelCapStep();
}

std::uint64_t tieOf(const AccomplishedPtr& pItem)
{
    // Gives distinct objects distinct ties, but the resulting order can differ from one run to the
    // next.
    return reinterpret_cast<std::uintptr_t>(pItem.get());
}

void readValues(GarageItemSortTable::SortType type, bool ascending, const GarageListValues& values,
                OrderKey& key)
{
    // Negating turns a descending order into an ascending one: rarities 3 and 5 become -3 and -5,
    // which puts 5 first.
    const std::int64_t sign = ascending ? 1 : -1;
    switch (type) {
    case GarageItemSortTable::kRarityLess:
    case GarageItemSortTable::kRarityGreater:
        key.first = sign * values.rarity;
        return;
    case GarageItemSortTable::kSkillIDLess:
    case GarageItemSortTable::kSkillIDGreater:
        if (values.pNativeSkills->empty()) {
            // Set without the sign; negated, it would bring the items without skills to the front
            // of a descending order.
            key.first = std::numeric_limits<std::int64_t>::max();
            return;
        }
        // Descending, skill 40 at level 2 gives (-40, -2) and comes ahead of level 1 with (-40,
        // -1).
        key.first = sign * values.pNativeSkills->front().skillID.getValue();
        key.second = sign * static_cast<unsigned>(values.pNativeSkills->front().level);
        return;
    // Both values stay 0, which leaves the order to the tie alone.
    default:
        return;
    }
}

template <class Item>
void sortByKeys(GarageItemSortTable::SortType type, std::vector<std::shared_ptr<Item>>& items)
{
    // Outside the table the default order is ascending.
    const bool ascending =
        type != GarageItemSortTable::kRarityGreater && type != GarageItemSortTable::kSkillIDGreater;
    // No pointer in `items` may be null, since each one is dereferenced for its values and its
    // tie.
    std::vector<OrderKey> keys(items.size());
    for (std::size_t at = 0; at < items.size(); ++at) {
        readValues(type, ascending, GarageListValues::of(*items[at]), keys[at]);
        const std::uint64_t tie = tieOf(items[at]);
        // The complement reverses an unsigned order without overflow: 1 < 2, but ~1 > ~2.
        keys[at].tie = ascending ? tie : ~tie;
        keys[at].index = static_cast<std::uint32_t>(at);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::shared_ptr<Item>> sorted;
    sorted.reserve(items.size());
    for (const OrderKey& key : keys) {
        // Each index occurs in exactly one key, so no pointer is moved twice. Until the swap
        // `items` holds emptied pointers.
        sorted.push_back(std::move(items[key.index]));
    }
    items.swap(sorted);
}

} // namespace

const std::vector<GarageItemSortTable::SortType> GarageItemSortTable::kSortTypeAll{
    kRarityLess, kRarityGreater, kSkillIDLess, kSkillIDGreater};

std::unique_ptr<GarageItemSortTable> GarageItemSortTable::s_pInstance;

GarageItemSortTable& GarageItemSortTable::instance()
{
    // A call after terminate builds the table anew and reads the labels again.
    if (!s_pInstance) {
        initialize();
    }
    return *s_pInstance;
}

void GarageItemSortTable::initialize()
{
    // Replaces an existing table too, so a reference obtained from instance() must not be kept
    // across this call.
    s_pInstance.reset(new GarageItemSortTable());
    s_pInstance->setupFilterInfoTable();
    log::push(log::Garage, log::Information, "[ garage ] item sort table initialize.");
}

void GarageItemSortTable::terminate()
{
    log::push(log::Garage, log::Information, "[ garage ] item sort table terminate.");
    s_pInstance.reset();
}

void GarageItemSortTable::setupFilterInfoTable()
{
    // If the text table is not an object the map stays empty, and both label lookups answer with
    // the default label.
    m_labels = readLabelTable<SortType, SortLabelInfo>(kLabelTable, kLabelKeys, "sort");
}

void GarageItemSortTable::sortItems(SortType type, std::vector<std::shared_ptr<WorkingGarageItemOne>>& items)
{
    sortByKeys(type, items);
}

void GarageItemSortTable::sortItems(SortType type, std::vector<AccomplishedPtr>& items)
{
    sortByKeys(type, items);
}

bool GarageItemSortTable::isValid(SortType type)
{
    return std::find(kSortTypeAll.begin(), kSortTypeAll.end(), type) != kSortTypeAll.end();
}

bool GarageItemSortTable::isLess(SortType type)
{
    // A value outside the table counts as not ascending here, although sortItems orders it
    // ascending.
    return type == kRarityLess || type == kSkillIDLess;
}

GarageItemSortTable::SortType GarageItemSortTable::getReverseSort(SortType type)
{
    switch (type) {
    case kRarityLess:
        return kRarityGreater;
    case kRarityGreater:
        return kRarityLess;
    case kSkillIDLess:
        return kSkillIDGreater;
    case kSkillIDGreater:
        return kSkillIDLess;
    default:
        return kRarityGreater;
    }
}

GarageItemSortTable::SortLabelInfo GarageItemSortTable::getSortLabelInfo(SortType type)
{
    const GarageItemSortTable& table = instance();
    const auto found = table.m_labels.find(type);
    return found == table.m_labels.end() ? table.m_defaultLabel : found->second;
}

GarageItemSortTable::SortLabelInfo GarageItemSortTable::getSortLabelInfo(const std::string& line)
{
    const GarageItemSortTable& table = instance();
    // The map runs in type order, so of two labels with the same line text the lower type wins.
    for (const auto& entry : table.m_labels) {
        if (entry.second.line == line) {
            return entry.second;
        }
    }
    return table.m_defaultLabel;
}

} // namespace jqv::garage
