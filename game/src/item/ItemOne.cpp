/*
 * Builds an owned item and answers questions that need its box, its master record or the fusion
 * campaign. Both constructors start from a zero transform status. The box and the master record
 * may be absent, and the methods then fall back to 0 or do nothing.
 */
#include "item/ItemOne.h"

#include "item/ItemBox.h"
#include "item/port/FusionBonusParamPort.h"

namespace jqv {

namespace {

// A fresh item's transform status is all zero, unlike the neutral enhancement's default.
common::gmcl::PassiveSkillStatusEnhancement zeroTransform()
{
    common::gmcl::PassiveSkillStatusEnhancement enhancement;
    enhancement.transformStatus = common::gmcl::BasicStatus();
    return enhancement;
}

void markSlots(std::vector<SkillOne>& skills, std::vector<SkillOne>& listed, SkillSlotKind kind)
{
    // Each listed skill gets the kind, and so does the first skill in `skills` with the same id. A
    // listed skill without a match there changes only itself.
    for (SkillOne& skill : listed) {
        skill.slotKind = kind;
        for (SkillOne& owned : skills) {
            if (owned.skillID.getValue() == skill.skillID.getValue()) {
                owned.slotKind = kind;
                break;
            }
        }
    }
}

} // namespace

ItemOne::ItemOne() : passiveSkillStatusEnhancement(zeroTransform())
{
}

ItemOne::ItemOne(const std::shared_ptr<ItemSrcOne>& pSrc)
    : passiveSkillStatusEnhancement(zeroTransform()), src(pSrc)
{
}

void ItemOne::initSkillSlotKind()
{
    markSlots(skills, nativeSkills, SkillSlotKind::kNative);
    markSlots(skills, distributableSkills, SkillSlotKind::kDistributable);
    markSlots(skills, rewritableSkills, SkillSlotKind::kRewritable);
}

bool ItemOne::equals(const uidItemUID& uid, unsigned group) const
{
    // Read through the virtual getters, so a derived class that overrides them is compared by its
    // own values.
    return getItemUID() == uid && getGroupID() == group;
}

void ItemOne::use()
{
    if (parentBox != nullptr) {
        parentBox->useItem(getItemUID());
    }
}

int ItemOne::getParentBoxType() const
{
    return parentBox != nullptr ? parentBox->getItemBoxType() : 0;
}

std::uint32_t ItemOne::getGrowMaterialExp() const
{
    const std::int32_t rarity = getRarity();
    for (const FusionBonusParamPort::ExpBonus& bonus :
         FeaturePorts::get<FusionBonusParamPort>().getGrowExpBonus()) {
        // The first bonus for the item's rarity decides. Without one, fusedExp is returned
        // unchanged.
        if (bonus.rarelity == rarity) {
            return FusionBonusParamPort::applyRate(fusedExp, bonus.rate);
        }
    }
    return fusedExp;
}

} // namespace jqv
