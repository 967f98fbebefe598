/*
 * Keeps item values as plain members that applyInfo fills in one pass and virtual getters read
 * back. An object is either built from an item or default-constructed and filled later; until then
 * the getters return the member defaults.
 */
#pragma once

#include "item/CoreDetail.h"
#include "item/CoreInfo.h"
#include "item/PotentialPower.h"
#include "item/SkillOne.h"
#include "item/category/ID.h"
#include "item/status/BasicStatus.h"
#include "quest/port/ItemElementType.h"

#include <vector>

namespace jqv {

// A forward declaration is enough here because the item is only taken by reference; the source
// file includes the full type.
class ItemOne;

// A self-contained copy of what the fusion windows draw of an item: taken before a fusion, it keeps
// the item's values while the owned item is replaced by the server's result.
class FusionItemOne {
public:
    FusionItemOne() = default;
    explicit FusionItemOne(const ItemOne& item);
    // Declaring the copy operations and the destructor suppresses the implicit moves, so std::move
    // on a snapshot still copies its vectors.
    FusionItemOne(const FusionItemOne& other) = default;
    FusionItemOne& operator=(const FusionItemOne& other) = default;
    // Virtual so that a derived snapshot can be destroyed through a pointer to this class.
    virtual ~FusionItemOne() = default;

    // Overwrites every field from the item and its master record.
    void applyInfo(const ItemOne& item);

    virtual int getIconID() const { return m_iconID; }
    virtual item::category::ID getCategoryId() const { return m_categoryId; }
    virtual ItemElementType getElementType() const { return m_elementType; }
    virtual int getRarity() const { return m_rarity; }
    // The getters that return a reference expose the member itself: it is valid only as long as
    // this object, and a later applyInfo changes what it refers to. Copy the value to keep it
    // longer.
    virtual const std::vector<CoreDetail>& getCoreDetails() const { return m_coreDetails; }
    virtual const CoreInfo& getCoreInfo() const { return m_coreInfo; }
    virtual const std::vector<PotentialPower>& getPotentialPowerTable() const
    {
        return m_potentialPowerTable;
    }
    virtual int getLevel() const { return m_level; }
    virtual int getLevelCap() const { return m_levelCap; }
    virtual int getLevelCapStep() const { return m_levelCapStep; }
    virtual int getEquipCost() const { return m_equipCost; }
    virtual int getExp() const { return m_exp; }
    virtual int getExpRequiredNext() const { return m_expRequiredNext; }
    virtual int getAbsoluteExp() const { return m_absoluteExp; }
    virtual const common::gmcl::BasicStatus& getStatus() const { return m_status; }
    virtual const std::vector<SkillOne>& getSkills() const { return m_skills; }
    virtual const std::vector<SkillOne>& getNativeSkills() const { return m_nativeSkills; }
    virtual const std::vector<SkillOne>& getDistributableSkills() const { return m_distributableSkills; }
    virtual const std::vector<SkillOne>& getRewritableSkills() const { return m_rewritableSkills; }

private:
    int m_iconID = 0;
    // The invalid category until an item is applied.
    item::category::ID m_categoryId = 0;
    // The scalar members have initializers because default construction would otherwise leave them
    // indeterminate.
    ItemElementType m_elementType = ItemElementType::kNeutral;
    int m_rarity = 0;
    std::vector<CoreDetail> m_coreDetails;
    CoreInfo m_coreInfo;
    std::vector<PotentialPower> m_potentialPowerTable;
    int m_level = 0;
    int m_levelCap = 0;
    int m_levelCapStep = 0;
    int m_equipCost = 0;
    int m_exp = 0;
    int m_expRequiredNext = 0;
    int m_absoluteExp = 0;
    common::gmcl::BasicStatus m_status;
    std::vector<SkillOne> m_skills;
    std::vector<SkillOne> m_nativeSkills;
    std::vector<SkillOne> m_distributableSkills;
    std::vector<SkillOne> m_rewritableSkills;
};

} // namespace jqv
