#pragma once

#include "base/utility/MultiID.h"
#include "item/CoreInfo.h"
#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemStatusCalculator.h"
#include "item/ItemUID.h"
#include "item/SkillOne.h"
#include "item/SkillSlotKind.h"
#include "item/category/ID.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace jqv {

// The working copy of one owned item as the editing screens see it: a snapshot of what lists show,
// filter and sort by, with the status the current calculator derives. It names the item by its box
// type and UID and never points at it; always held by shared pointer.
class ShallowItemInfo {
public:
    ShallowItemInfo(const ItemOne& item, const ItemStatusCalculator& calculator);
    ShallowItemInfo(const ItemOne& item, e_ItemBoxType workingBoxType,
                    const ItemStatusCalculator& calculator);
    virtual ~ShallowItemInfo() = default;

    // Takes the snapshot again and recalculates; the new overall power.
    int updateInfo(const ItemOne& item, const ItemStatusCalculator& calculator);
    // The calculated status and its overall power; the overall power.
    int calculateStatus(const ItemStatusCalculator& calculator);
    // The owned item, null when its box no longer holds it.
    std::shared_ptr<ItemOne> getItemOne() const;

    MultiID id;
    uidItemUID uid = 0;
    std::int32_t groupID = 0;
    std::int32_t fusionGroupID = 0;
    int parentBoxType = 0;
    // 0 while no working box holds the info.
    int workingBoxType = 0;
    item::category::ID category = 0;
    std::uint32_t equipRegion = 0;
    std::uint32_t jobMask = 0;
    std::int32_t cost = 0;
    std::int32_t level = 0;
    std::int32_t levelCap = 0;
    std::int32_t levelCapStep = 0;
    std::int32_t rarity = 0;
    std::int32_t raritySortPriority = 0;
    std::int32_t lastUpdate = 0;
    std::int32_t exp = 0;
    std::int32_t element = 0;
    bool availableForFusionTarget = false;
    bool availableForPvp = false;
    // Screens write it too: the protection chosen in the detail window until it is sent.
    bool isProtected = false;
    std::uint32_t sellPrice = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sixthSenseCoinsSold;
    std::int32_t overallPower = 0;
    CoreInfo coreInfo;
    common::gmcl::BasicStatus baseStatus;
    common::gmcl::BasicStatus status;
    common::gmcl::BasicStatus calculatedStatus;
    common::gmcl::BasicStatusRatio auxiliaryRatio;
    common::gmcl::PassiveSkillStatusEnhancement passiveSkillEnhancement;
    std::vector<SkillOne> skills;
    std::vector<SkillOne> distributableSkills;
    std::vector<SkillOne> nativeSkills;
    std::vector<item::category::ID> fusionTargetCategories;
    std::vector<SkillSlotKind> skillMaterialTargets;
    std::int32_t skillMaterialLevelRestriction = 0;
    std::int32_t skillMaterialLevelingRatio = 0;
    std::int32_t extendStepRestriction = 0;
    std::int32_t skillMaterialRarityRestriction = 0;
};

} // namespace jqv
