/*
 * Copies one owned item into a flat snapshot and derives its status and overall power from that
 * copy. The constructors fix the identity and hand over to updateInfo, which refreshes the fields
 * and ends in calculateStatus. That last step reads only the snapshot, so it can be repeated with
 * another calculator without the item at hand. The way back to the live item is a fresh lookup by
 * box type and UID.
 */
#include "item/ShallowItemInfo.h"

#include "base/debug/AssertLog.h"
#include "base/utility/NumberConversion.h"
#include "item/ItemBoxManager.h"

namespace jqv {

ShallowItemInfo::ShallowItemInfo(const ItemOne& item, const ItemStatusCalculator& calculator)
    : ShallowItemInfo(item, static_cast<e_ItemBoxType>(0), calculator)
{
}

// The uid must be set before the body runs, because updateInfo compares it with the item's. It and
// the working box type are set only here; updateInfo refreshes neither.
ShallowItemInfo::ShallowItemInfo(const ItemOne& item, e_ItemBoxType workingBoxType,
                                 const ItemStatusCalculator& calculator)
    : id(item.src ? item.src->id : MultiID()), uid(item.getItemUID()), parentBoxType(item.getParentBoxType()),
      workingBoxType(workingBoxType)
{
    updateInfo(item, calculator);
}

int ShallowItemInfo::updateInfo(const ItemOne& item, const ItemStatusCalculator& calculator)
{
    if (item.getItemUID() != uid) {
        debug::logAssertFailure("UID must be the same.");
    }
    // Stands in for the catalogue record of an item that has none, so the copies below get default
    // values instead of dereferencing null. It is built once and shared by all calls.
    static const ItemSrcOne kNoRecord;
    const ItemSrcOne& record = item.src ? *item.src : kNoRecord;
    id = record.id;
    groupID = static_cast<std::int32_t>(item.getGroupID());
    fusionGroupID = static_cast<std::int32_t>(item.getFusionGroupID());
    parentBoxType = item.getParentBoxType();
    category = record.category;
    equipRegion = record.equipRegion;
    jobMask = record.job;
    cost = static_cast<std::int32_t>(record.cost);
    level = item.getLevel();
    levelCap = static_cast<std::int32_t>(item.getLevelCap());
    levelCapStep = static_cast<std::int32_t>(item.getLevelCapStep());
    rarity = record.rarity;
    raritySortPriority = record.raritySortPriority;
    lastUpdate = item.getLastUpdate();
    exp = static_cast<std::int32_t>(item.getExp());
    element = record.element;
    availableForFusionTarget = item.availableForFusionTarget;
    availableForPvp = record.availableForPvp;
    // Overwrites a protection choice a screen has written but not yet sent.
    isProtected = item.isProtected;
    sellPrice = record.npcShopBuy;
    sixthSenseCoinsSold = record.sixthSenseCoinsWhenSold;
    skills = item.getSkills();
    distributableSkills = item.getDistributableSkills();
    nativeSkills = item.getNativeSkills();
    baseStatus = record.baseStatus;
    status = item.getStatus();
    coreInfo = item.coreInfo;
    auxiliaryRatio = item.getAuxiliaryRatio();
    passiveSkillEnhancement = item.getPassiveSkillStatusEnhancement();
    fusionTargetCategories = record.fusionTargetCategoryRestrictions;
    skillMaterialTargets = record.skillMaterialTargetRestrictions;
    skillMaterialLevelRestriction = static_cast<std::int32_t>(record.skillMaterialLevelRestriction);
    // A server ratio beyond the integer range saturates.
    skillMaterialLevelingRatio =
        saturatingCast<std::int32_t>(static_cast<double>(record.skillMaterialLevelingRatio), 0);
    extendStepRestriction = static_cast<std::int32_t>(record.extendStepRestriction);
    skillMaterialRarityRestriction = static_cast<std::int32_t>(record.skillMaterialRarityRestriction);
    // Must come last: the calculation takes its input from the fields assigned above and would
    // otherwise use the previous snapshot.
    return calculateStatus(calculator);
}

int ShallowItemInfo::calculateStatus(const ItemStatusCalculator& calculator)
{
    calculatedStatus =
        calculator.calculate(baseStatus, status, coreInfo, auxiliaryRatio, passiveSkillEnhancement, category);
    overallPower = calculatedStatus.calcOverallPower();
    return overallPower;
}

// Searches the box recorded at the last snapshot, not the working box. An item that has since
// moved to another box is not found until updateInfo records the new one. An unknown box gives
// null as well, so callers must test the result.
std::shared_ptr<ItemOne> ShallowItemInfo::getItemOne() const
{
    const ItemBox* pBox = ItemBoxManager::getItemBox(static_cast<e_ItemBoxType>(parentBoxType));
    return pBox != nullptr ? pBox->getItemByUID(uid) : nullptr;
}

} // namespace jqv
