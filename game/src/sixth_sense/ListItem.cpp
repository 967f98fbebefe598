/*
 * Answers questions about an entry from its item set, its source data and the shared list data.
 * Until join() supplies the last two, the answers are neutral ones such as no item, zero or
 * kUnknown.
 */
#include "sixth_sense/ListItem.h"

namespace jqv::sixth_sense {

std::optional<std::reference_wrapper<const Item>> ListItem::item() const
{
    if (!m_pSet || !m_pSrc || !m_pShared) {
        return std::nullopt;
    }
    const auto associated = m_pSrc->findAssociatedItem(m_pShared->rarity, m_pShared->element);
    if (!associated) {
        return std::nullopt;
    }
    // The set may still lack the associated item, so this too can give nothing.
    return m_pSet->find(associated->itemId);
}

unsigned ListItem::getAvailableSkillCount() const
{
    if (!m_pSet || !m_pSrc || !m_pShared) {
        return 0;
    }
    return m_pSrc->getAbilityTable().calculateAvailableSkillCount(m_pShared->availableSkillCount,
                                                                  m_pSet->getLevel());
}

common::gmcl::SixthSenseJobAbilityStatusEnhancement ListItem::getAbilityStatusEnhancement() const
{
    if (m_pSet && m_pSrc &&
        m_pSrc->getAbilityTable().hasReached(AbilityType::JobAbility, m_pSet->getLevel())) {
        return m_pSrc->getStatusEnhancement();
    }
    return {};
}

bool ListItem::isSelected() const
{
    return m_pShared && m_pSet && m_pShared->selectedId == m_pSet->getId();
}

int ListItem::equipable() const
{
    if (!m_pSet || !m_pSrc || !m_pShared) {
        return kUnknown;
    }
    if (m_pSet->getLevel() == 0) {
        return kNotOwned;
    }
    const auto associated = m_pSrc->findAssociatedItem(m_pShared->rarity, m_pShared->element);
    if (!associated) {
        return kUnknown;
    }
    // Rarity is tested before element: an associated item of rarity 4 and element 2 in a list with
    // rarity 3 and element 1 gives kOtherRarity.
    if (associated->rarity != m_pShared->rarity) {
        return kOtherRarity;
    }
    return associated->element == m_pShared->element ? kEquipable : kOtherElement;
}

} // namespace jqv::sixth_sense
