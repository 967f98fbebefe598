#pragma once

#include "item/FilterBase.h"
#include "item/ItemUID.h"
#include "item/SkillOne.h"
#include "item/category/ID.h"
#include "quest/port/ItemElementType.h"

#include <cstdint>
#include <vector>

namespace jqv {

class WorkingItemInventory;

class FilterFusionGrowMaterialCategory : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterFusionSkillGrowMaterialCategory : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterFusionExtendMaterialCategory : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterUnFusionSkillGrowMaterialCategory : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

// A grow, extend or skill-grow material.
class FilterFusionMaterialCategory : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

// The item has one of the (non-zero) skills.
class FilterSkill : public FilterBase {
public:
    explicit FilterSkill(std::vector<SkillOne> skills) : m_skills(std::move(skills)) {}
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

protected:
    std::vector<SkillOne> m_skills;
};

// The item can level up one of the base item's skills that is not at its maximum.
class FilterSkillLevelUp : public FilterSkill {
public:
    FilterSkillLevelUp(std::vector<SkillOne> skills, std::int32_t baseRarity, item::category::ID baseCategory,
                       ItemElementType baseElement)
        : FilterSkill(std::move(skills)), m_baseRarity(baseRarity), m_baseCategory(baseCategory),
          m_baseElement(baseElement)
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

protected:
    std::int32_t m_baseRarity;
    item::category::ID m_baseCategory;
    ItemElementType m_baseElement;
};

// The item is a skill-grow material that fits one of the base item's skills.
class FilterSkillGrowMaterialLevelUp : public FilterSkillLevelUp {
public:
    using FilterSkillLevelUp::FilterSkillLevelUp;
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    bool fits(const ShallowItemInfo& info, const SkillOne& skill) const;
};

// The item can extend the base item's level cap.
class FilterExtendMaterial : public FilterBase {
public:
    FilterExtendMaterial(std::uint32_t baseFusionGroupID, std::int32_t baseRarity,
                         ItemElementType baseElement, item::category::ID baseCategory,
                         std::int32_t baseLevelCapStep)
        : m_baseFusionGroupID(baseFusionGroupID), m_baseRarity(baseRarity), m_baseElement(baseElement),
          m_baseCategory(baseCategory), m_baseLevelCapStep(baseLevelCapStep)
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

    static bool isExtendFusionMaterial(const std::shared_ptr<ShallowItemInfo>& pMaterial, int baseRarity,
                                       int baseLevelCapStep, ItemElementType baseElement,
                                       item::category::ID baseCategory);
    static bool isExtendStepRestriction(const std::shared_ptr<ShallowItemInfo>& pMaterial, int baseRarity,
                                        int baseLevelCapStep);

private:
    std::uint32_t m_baseFusionGroupID;
    std::int32_t m_baseRarity;
    ItemElementType m_baseElement;
    item::category::ID m_baseCategory;
    std::int32_t m_baseLevelCapStep;
};

// The items of an inventory whose level cap can be extended with what the inventory holds.
class FilterExtendBase : public FilterBase {
public:
    explicit FilterExtendBase(std::shared_ptr<WorkingItemInventory> pInventory)
        : m_pInventory(std::move(pInventory))
    {
    }
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

    void setupExtendBaseInfoTable();
    const std::vector<uidItemUID>& getBaseUIDs() const { return m_baseUIDs; }

private:
    std::shared_ptr<WorkingItemInventory> m_pInventory;
    std::vector<uidItemUID> m_baseUIDs;
    // The same UIDs in order, so that a list build asks each item in logarithmic time.
    std::vector<uidItemUID> m_sortedBaseUIDs;
};

} // namespace jqv
