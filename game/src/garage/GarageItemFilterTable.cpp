/*
 * Supplies the garage's list filters by type, together with their labels. A single lazily created
 * table holds the labels read at initialization; filters are built new on each request and hold no
 * link to the table. Item categories are the special case: their filter needs a category list from
 * the caller, and their label is composed from the category table. Helper functions combine lists
 * of types.
 */
#include "garage/GarageItemFilterTable.h"

#include "base/logging/Log.h"
#include "garage/FilterElement.h"
#include "garage/FilterItemCategory.h"
#include "garage/FilterJobEquip.h"
#include "garage/GarageLabelTable.h"
#include "item/ItemPaths.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"

#include <algorithm>
#include <utility>

namespace jqv::garage {

namespace {

constexpr const char* kLabelTable = "garage_filter_type_labels";

// Pairs each filter type with its key in the label table. kItemCategory has no key, because its
// label depends on the category and is built in getFilterLabelInfo.
const std::vector<std::pair<GarageItemFilterTable::FilterType, const char*>> kLabelKeys{
    {GarageItemFilterTable::kAll, "all"},
    {GarageItemFilterTable::kElementFire, "element_fire"},
    {GarageItemFilterTable::kElementWater, "element_water"},
    {GarageItemFilterTable::kElementWind, "element_wind"},
    {GarageItemFilterTable::kElementEarth, "element_earth"},
    {GarageItemFilterTable::kElementDark, "element_dark"},
    {GarageItemFilterTable::kElementLight, "element_light"},
    {GarageItemFilterTable::kCurrentJobEquip, "currentjobequip"},
    {GarageItemFilterTable::kFusionMaterial, "fusion_material"},
};

// The item model's element numbers: 1 dark, 2 light, 3 earth, 4 fire, 5 water, 6 wind.
int elementOf(GarageItemFilterTable::FilterType type)
{
    // Meant for the six element types only: light is handled by the default, so a type that is no
    // element would also come out as 2.
    switch (type) {
    case GarageItemFilterTable::kElementFire:
        return 4;
    case GarageItemFilterTable::kElementWater:
        return 5;
    case GarageItemFilterTable::kElementWind:
        return 6;
    case GarageItemFilterTable::kElementEarth:
        return 3;
    case GarageItemFilterTable::kElementDark:
        return 1;
    default:
        return 2;
    }
}

} // namespace

// The list isValid checks against; a new filter type has to be added here to count as valid.
const std::vector<GarageItemFilterTable::FilterType> GarageItemFilterTable::kFilterTypesAll{
    kAll,         kElementFire,  kElementWater,    kElementWind,    kElementEarth,
    kElementDark, kElementLight, kCurrentJobEquip, kFusionMaterial, kItemCategory};

std::unique_ptr<GarageItemFilterTable> GarageItemFilterTable::s_pInstance;

GarageItemFilterTable& GarageItemFilterTable::instance()
{
    // Also rebuilds the table when it is asked for after terminate.
    if (!s_pInstance) {
        initialize();
    }
    return *s_pInstance;
}

void GarageItemFilterTable::initialize()
{
    // Replaces a table that already exists, so references obtained from instance() before this
    // call are no longer valid.
    s_pInstance.reset(new GarageItemFilterTable());
    s_pInstance->setupFilterInfoTable();
    log::push(log::Garage, log::Information, "[ garage ] item filter table initialize.");
}

void GarageItemFilterTable::terminate()
{
    log::push(log::Garage, log::Information, "[ garage ] item filter table terminate.");
    s_pInstance.reset();
}

void GarageItemFilterTable::setupFilterInfoTable()
{
    m_labels = readLabelTable<FilterType, FilterLabelInfo>(kLabelTable, kLabelKeys, "filter");
}

std::shared_ptr<FilterBase> GarageItemFilterTable::getFilter(FilterType type, const FilterParam& param)
{
    // Only kItemCategory and kCurrentJobEquip read the param, one its categories and the other its
    // job id; for the other types its content does not matter.
    switch (type) {
    case kElementFire:
    case kElementWater:
    case kElementWind:
    case kElementEarth:
    case kElementDark:
    case kElementLight:
        return getElementFilter(elementOf(type));
    case kItemCategory:
        return getCategoryFilter(param.categories);
    case kCurrentJobEquip:
        return getJobEquipFilter(param.jobId);
    case kFusionMaterial:
        return getFusionMaterialFilter();
    default:
        // kAll ends here, and so does a type with no case above: both get the filter that keeps
        // every non-null item.
        return getNoneFilter();
    }
}

std::shared_ptr<FilterBase> GarageItemFilterTable::getNoneFilter()
{
    // The plain base class serves as the filter, since its `keeps` answers true.
    return std::make_shared<FilterBase>();
}

std::shared_ptr<FilterBase> GarageItemFilterTable::getElementFilter(int element)
{
    return std::make_shared<FilterElement>(element);
}

std::shared_ptr<FilterBase>
GarageItemFilterTable::getCategoryFilter(const std::vector<item::category::ID>& categories)
{
    return std::make_shared<FilterItemCategory>(categories);
}

std::shared_ptr<FilterBase> GarageItemFilterTable::getJobEquipFilter(int job)
{
    return std::make_shared<FilterJobEquip>(job);
}

std::shared_ptr<FilterBase> GarageItemFilterTable::getFusionMaterialFilter()
{
    namespace filter = item::category::filter;
    // The three material kinds are resolved to category ids when the filter is built, so testing
    // an item is only a lookup in that list.
    return getCategoryFilter(item::category::CategoryTable::selectCategoryId(filter::Or(
        {filter::FusionMaterialGrow, filter::FusionMaterialSkillGrow, filter::FusionMaterialExtend})));
}

std::vector<GarageItemFilterTable::FilterType>
GarageItemFilterTable::generateFiltersSub(const std::vector<FilterType>& all,
                                          const std::vector<FilterType>& removed)
{
    // Keeps the order of `all` and its duplicates: {kAll, kElementFire, kElementWater} without
    // {kElementFire} gives {kAll, kElementWater}. Types in `removed` that `all` lacks have no
    // effect.
    std::vector<FilterType> kept;
    for (const FilterType type : all) {
        if (std::find(removed.begin(), removed.end(), type) == removed.end()) {
            kept.push_back(type);
        }
    }
    return kept;
}

std::vector<GarageItemFilterTable::FilterType>
GarageItemFilterTable::generateFiltersAdd(const std::vector<std::vector<FilterType>>& lists)
{
    std::vector<FilterType> joined;
    for (const std::vector<FilterType>& list : lists) {
        // Lists are appended in the order given and duplicates stay, so a type found in two lists
        // appears twice in the result.
        joined.insert(joined.end(), list.begin(), list.end());
    }
    return joined;
}

bool GarageItemFilterTable::isValid(FilterType type)
{
    return std::find(kFilterTypesAll.begin(), kFilterTypesAll.end(), type) != kFilterTypesAll.end();
}

GarageItemFilterTable::FilterLabelInfo GarageItemFilterTable::getFilterLabelInfo(FilterType type,
                                                                                 item::category::ID category)
{
    const GarageItemFilterTable& table = instance();
    if (type == kItemCategory) {
        const item::category::CategoryInfo& info = item::category::CategoryTable::findCategory(category);
        // The lookup returns a reference even for an unknown category, so the id is compared with
        // the one asked for; a mismatch or id 0 leads to the default label.
        if (info.getID() == 0 || info.getID() != category) {
            return table.m_defaultLabel;
        }
        // The caption fills both text fields, and the image path is derived from the category.
        return FilterLabelInfo{kItemCategory, info.getCaption(), info.getCaption(),
                               item::generatePathFromItemCategory(category)};
    }
    const auto found = table.m_labels.find(type);
    // Labels are returned by value, so a caller's copy stays valid after the table is replaced or
    // terminated.
    return found == table.m_labels.end() ? table.m_defaultLabel : found->second;
}

GarageItemFilterTable::FilterLabelInfo GarageItemFilterTable::getFilterLabelInfo(const std::string& line)
{
    const GarageItemFilterTable& table = instance();
    // Reverse lookup by the label's line. It covers only the labels read from the label table, so
    // a category caption is not found by way of its category. If two labels share a line, the
    // first one met in iteration order wins.
    for (const auto& entry : table.m_labels) {
        if (entry.second.line == line) {
            return entry.second;
        }
    }
    return table.m_defaultLabel;
}

} // namespace jqv::garage
