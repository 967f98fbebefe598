#include "item/job/JobAbilityItemStatusEnhancement.h"

#include "protocol/item_fusion_garage/t_arrJobAbilityItemStatusEnhancement.h"

namespace jqv {

JobAbilityItemStatusEnhancement::JobAbilityItemStatusEnhancement(
    const GmClProto::t_arrJobAbilityItemStatusEnhancement& items)
{
    m_elements.reserve(items.get().size());
    for (const auto& item : items.get()) {
        m_elements.emplace_back(static_cast<item::category::ID>(item.enhancedItemCategory),
                                common::gmcl::JobAbilityStatusEnhancement(item.statusEnhancement));
    }
}

const JobAbilityItemStatusEnhancement::ItemStatusEnhancement*
JobAbilityItemStatusEnhancement::find(item::category::ID category) const
{
    for (const ItemStatusEnhancement& element : m_elements) {
        if (element.category == category) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace jqv
