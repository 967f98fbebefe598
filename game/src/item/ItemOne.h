#pragma once

#include "item/CoreDetail.h"
#include "item/CoreInfo.h"
#include "item/ItemModel.h"
#include "item/ItemSrcOne.h"
#include "item/ItemUID.h"
#include "item/SkillOne.h"
#include "item/SpecificAntiBuff.h"
#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/PassiveSkillStatusEnhancement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

class ItemBox;

// One owned item: its own state plus the master record every copy of it shares.
class ItemOne {
public:
    ItemOne();
    explicit ItemOne(const std::shared_ptr<ItemSrcOne>& pSrc);
    ItemOne(const ItemOne& other) = default;
    ItemOne& operator=(const ItemOne& other) = default;
    virtual ~ItemOne() = default;

    virtual uidItemUID getItemUID() const { return itemUID; }
    virtual std::uint32_t getGroupID() const { return groupID; }
    virtual std::uint32_t getFusionGroupID() const { return fusionGroupID; }
    virtual std::uint32_t getStackCount() const { return stackCount; }
    virtual std::int32_t getLevel() const { return level; }
    virtual std::uint32_t getLevelCap() const { return levelCap; }
    virtual std::uint32_t getLevelCapStep() const { return levelCapStep; }
    virtual std::uint32_t getExp() const { return exp; }
    virtual std::uint32_t getAbsoluteExp() const { return absoluteExp; }
    virtual std::uint32_t getNextLevelRequiredExp() const { return nextLevelRequiredExp; }
    virtual std::int32_t getLastUpdate() const { return lastUpdate; }
    virtual bool getEarlyEvolve() const { return earlyEvolve; }
    virtual std::uint32_t getAvailableLotcoreCount() const { return availableLotcoreCount; }
    virtual std::uint32_t getMaxLotcoreCount() const { return maxLotcoreCount; }
    virtual const common::gmcl::BasicStatus& getStatus() const { return status; }
    virtual const common::gmcl::BasicStatusRatio& getAuxiliaryRatio() const { return auxiliaryRatio; }
    virtual const common::gmcl::PassiveSkillStatusEnhancement& getPassiveSkillStatusEnhancement() const
    {
        return passiveSkillStatusEnhancement;
    }
    virtual const std::vector<SkillOne>& getSkills() const { return skills; }
    virtual const std::vector<SkillOne>& getNativeSkills() const { return nativeSkills; }
    virtual const std::vector<SkillOne>& getDistributableSkills() const { return distributableSkills; }
    virtual const std::vector<SkillOne>& getRewritableSkills() const { return rewritableSkills; }
    virtual const std::vector<CoreDetail>& getCoreDetails() const { return coreDetails; }

    // The slot lists name the slot kind of the matching skills in `skills`; a later list wins.
    void initSkillSlotKind();
    // true when both the id and the group match, false otherwise.
    bool equals(const uidItemUID& uid, unsigned group) const;
    bool operator==(const ItemOne& other) const { return equals(other.getItemUID(), other.getGroupID()); }
    bool operator==(const uidItemUID& uid) const { return getItemUID() == uid; }
    // Asks the parent box to use the item; an item outside a box sends nothing.
    void use();
    // The parent box's type, 0 outside a box.
    int getParentBoxType() const;
    // The experience the item gives as grow material, with the running fusion campaign's rate.
    std::uint32_t getGrowMaterialExp() const;

    // Read from the master record; 0 without one.
    std::int32_t getRarity() const { return src ? src->rarity : 0; }
    std::int32_t getElement() const { return src ? src->element : 0; }
    std::uint32_t getEquipCost() const { return src ? src->cost : 0; }

    uidItemUID itemUID = 0;
    std::uint32_t groupID = 0;
    std::uint32_t fusionGroupID = 0;
    // 0 means the item is gone.
    std::uint32_t stackCount = 0;
    std::int32_t level = 0;
    std::uint32_t levelCap = 0;
    std::uint32_t levelCapStep = 0;
    std::uint32_t exp = 0;
    std::uint32_t absoluteExp = 0;
    std::uint32_t nextLevelRequiredExp = 0;
    std::int32_t lastUpdate = 0;
    bool earlyEvolve = false;
    std::uint32_t availableLotcoreCount = 0;
    std::uint32_t maxLotcoreCount = 0;
    common::gmcl::BasicStatus status;
    common::gmcl::BasicStatusRatio auxiliaryRatio;
    common::gmcl::PassiveSkillStatusEnhancement passiveSkillStatusEnhancement;
    std::vector<SkillOne> skills;
    std::vector<SkillOne> nativeSkills;
    std::vector<SkillOne> distributableSkills;
    std::vector<SkillOne> rewritableSkills;
    std::vector<CoreDetail> coreDetails;
    CoreInfo coreInfo;
    std::vector<SpecificAntiBuff> specificAntiBuffs;
    bool isProtected = false;
    bool availableForFusionTarget = false;
    std::uint32_t fusedExp = 0;
    std::vector<ItemModel> models;
    std::uint32_t maleMotionObjectID = 0;
    std::uint32_t femaleMotionObjectID = 0;
    // Not owning: the box that holds the item, set when the box receives it.
    ItemBox* parentBox = nullptr;
    std::shared_ptr<ItemSrcOne> src;
};

} // namespace jqv
