/*
 * Supplies the conditions the fusion lists and the price confirmation work with. Every tab
 * predicate joins an equipment kind with a set of accepted uses through `growOf` or `extendOf`, so
 * a change to what growing or extending accepts belongs in those two helpers and reaches all three
 * kinds.
 */
#include "item_fusion/FusionRules.h"

#include "base/logging/Log.h"

namespace jqv::fusion {
namespace {

namespace filter = item::category::filter;

item::category::Predicate growOf(const item::category::Predicate& kind)
{
    // An item must be of the kind and also pass at least one of the inner filters; a grow material
    // of another kind is therefore left out.
    return filter::And(
        {kind, filter::Or({filter::Equipable, filter::FusionMaterialGrow, filter::FusionMaterialSkillGrow})});
}

item::category::Predicate extendOf(const item::category::Predicate& kind)
{
    return filter::And({kind, filter::Or({filter::Equipable, filter::FusionMaterialExtend})});
}

} // namespace

bool acceptEstimatedPrice(std::uint32_t computed, std::uint32_t estimated)
{
    // There is no tolerance: a computed 1000 against an estimated 1001 is refused.
    if (computed == estimated) {
        return true;
    }
    log::push(log::Fusion, log::Warning, "[Fusion] the estimate's price %u differs from the computed %u",
              estimated, computed);
    return false;
}

const std::vector<e_ItemBoxType>& getSearchBoxTypes()
{
    // Built on the first call and returned by reference, so callers share one list and its order.
    static const std::vector<e_ItemBoxType> s_types{
        ITEM_BOX_TYPE_INVENTORY,          ITEM_BOX_TYPE_SHAPE,     ITEM_BOX_TYPE_WEAPON,
        ITEM_BOX_TYPE_PROTECTOR,          ITEM_BOX_TYPE_AUXILIARY, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
        ITEM_BOX_TYPE_ACCESSORY_AUXILIARY};
    return s_types;
}

item::category::Predicate targetGrowSelectWeapon()
{
    return growOf(filter::Weapon);
}

item::category::Predicate targetGrowSelectProtector()
{
    return growOf(filter::Protector);
}

item::category::Predicate targetGrowSelectAccessory()
{
    return growOf(filter::Accessory);
}

item::category::Predicate targetExtendSelectWeapon()
{
    return extendOf(filter::Weapon);
}

item::category::Predicate targetExtendSelectProtector()
{
    return extendOf(filter::Protector);
}

item::category::Predicate targetExtendSelectAccessory()
{
    return extendOf(filter::Accessory);
}

} // namespace jqv::fusion
