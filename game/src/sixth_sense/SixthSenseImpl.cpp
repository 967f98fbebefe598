/*
 * Builds the model's parts, registers the filters and sorts by name, and guards the equipped ids
 * by region. The name maps keep builders rather than instances, so whoever looks one up makes an
 * instance of its own. On destruction the item container and the source cache are cancelled.
 */
#include "sixth_sense/SixthSenseImpl.h"

#include "sixth_sense/AnythingFilter.h"
#include "sixth_sense/CreatedTimeSort.h"
#include "sixth_sense/CreatedTimeSortMixingUnreleased.h"
#include "sixth_sense/EquipableFilter.h"
#include "sixth_sense/LastUpdatedTimeSort.h"
#include "sixth_sense/LastUpdatedTimeSortMixingUnreleased.h"
#include "sixth_sense/LevelSort.h"
#include "sixth_sense/LevelSortMixingUnreleased.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"

#include <vector>

namespace jqv::sixth_sense {
namespace {

const std::vector<FilterBuilder>& filterBuilders()
{
    static const std::vector<FilterBuilder> s_builders{FilterBuilder::create<AnythingFilter>(),
                                                       FilterBuilder::create<EquipableFilter>()};
    return s_builders;
}

const std::vector<SortBuilder>& sortBuilders()
{
    static const std::vector<SortBuilder> s_builders{
        SortBuilder::create<LevelSort>(),
        SortBuilder::create<LevelSortMixingUnreleased>(),
        SortBuilder::create<CreatedTimeSort>(),
        SortBuilder::create<CreatedTimeSortMixingUnreleased>(),
        SortBuilder::create<LastUpdatedTimeSort>(),
        SortBuilder::create<LastUpdatedTimeSortMixingUnreleased>(),
    };
    return s_builders;
}

bool isRegion(EquippedRegion region)
{
    // The cast turns a negative region into a huge value, so one comparison covers both ends: -1
    // fails as the largest size_t, and 2 fails because it is not below 2.
    return static_cast<std::size_t>(region) < kEquippedRegionCount;
}

} // namespace

SixthSenseImpl::SixthSenseImpl()
    : m_pItemContainer(ItemContainer::create()), m_pGroupList(std::make_shared<GroupList>()),
      m_pHandBonusTable(std::make_shared<HandBonusTable>()), m_pSrcCache(SrcCache::create())
{
    for (const FilterBuilder& builder : filterBuilders()) {
        // An instance is made here just to read its name. emplace keeps the first entry of a name,
        // so a second builder with the same name would be dropped.
        m_filters.emplace(builder()->getName(), builder);
    }
    for (const SortBuilder& builder : sortBuilders()) {
        m_sorts.emplace(builder()->getName(), builder);
    }
    // During initialize the model is not installed until this constructor returns, so
    // isInitialized() is still false here.
    ui_common::loadSettings();
}

SixthSenseImpl::~SixthSenseImpl()
{
    // Views may still share these parts, so releasing the pointers alone would not stop their
    // pending work.
    m_pItemContainer->cancel();
    m_pSrcCache->cancel();
}

ID SixthSenseImpl::getEquipped(EquippedRegion region) const
{
    if (!isRegion(region)) {
        log::push(log::SixthSense, log::Error, "Unknown EquippedRegion. %d", static_cast<int>(region));
        return 0;
    }
    return m_equipped[static_cast<std::size_t>(region)];
}

void SixthSenseImpl::setEquipped(EquippedRegion region, ID id)
{
    if (isRegion(region)) {
        m_equipped[static_cast<std::size_t>(region)] = id;
    }
}

} // namespace jqv::sixth_sense
