#pragma once

#include "sixth_sense/ItemSet.h"
#include "sixth_sense/ListSharedData.h"
#include "sixth_sense/SrcItem.h"

#include <functional>
#include <memory>
#include <optional>

namespace jqv::sixth_sense {

// One entry of a sixth-sense list: an item set joined with its source data and the list's context.
class ListItem {
public:
    // What `equipable()` answers.
    static constexpr int kEquipable = 0;
    static constexpr int kNotOwned = 1;
    static constexpr int kOtherRarity = 2;
    static constexpr int kOtherElement = 3;
    static constexpr int kUnknown = -1;

    ListItem() = default;
    explicit ListItem(std::shared_ptr<ItemSet> pSet) : m_pSet(std::move(pSet)) {}

    void join(std::shared_ptr<SrcItem> pSrc, std::shared_ptr<ListSharedData> pShared)
    {
        m_pSrc = std::move(pSrc);
        m_pShared = std::move(pShared);
    }

    // The set's item for the list's rarity and element, if any.
    std::optional<std::reference_wrapper<const Item>> item() const;
    unsigned getAvailableSkillCount() const;
    common::gmcl::SixthSenseJobAbilityStatusEnhancement getAbilityStatusEnhancement() const;
    bool isSelected() const;
    int equipable() const;

    const std::shared_ptr<ItemSet>& getItemSet() const { return m_pSet; }
    const std::shared_ptr<SrcItem>& getSrcItem() const { return m_pSrc; }
    const std::shared_ptr<ListSharedData>& getSharedData() const { return m_pShared; }

private:
    std::shared_ptr<ItemSet> m_pSet;
    std::shared_ptr<SrcItem> m_pSrc;
    std::shared_ptr<ListSharedData> m_pShared;
};

} // namespace jqv::sixth_sense
