/*
 * Works out what a PvP favourite window shows for a stored set, its name and its status sum, from
 * the set's data and a workbench, without keeping state or changing either argument.
 */
#include "item_favorite/pvp/PvPFavoriteSetDisplay.h"

#include "item/EquipmentBuilder.h"
#include "item/EquipmentBuilderDataSet.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/pvp/PvPEquipmentSetData.h"

namespace jqv::pvp_favorite {

std::string displayName(const item::PvPEquipmentSetData& data)
{
    return data.m_name.empty() ? FavoriteEquipments::createSetName(data.m_id.m_index) : data.m_name;
}

common::gmcl::BasicStatus calcDisplayedStatus(const EquipmentBuilder::DataSet& dataSet,
                                              const item::PvPEquipmentSetData& data)
{
    common::gmcl::BasicStatus status;
    common::gmcl::BasicStatus sixthSenseItemStatus;
    common::gmcl::SixthSenseJobAbilityStatusEnhancement sixthSenseEnhancement;
    // The call fills status through its output arguments, so it comes before the set's own total
    // is added. The two sixth-sense outputs are needed by the call but do not enter the returned
    // sum.
    EquipmentBuilder::calcCharacterBaseStatus(data.m_jobID, dataSet.workbench, status, sixthSenseItemStatus,
                                              sixthSenseEnhancement);
    status += data.getTotalStatus();
    return status;
}

} // namespace jqv::pvp_favorite
