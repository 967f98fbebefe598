/*
 * Holds the source data of one sixth sense, filled once and only read afterwards. makeSrcItem
 * gathers a Fields value, the constructor moves it in and computes the status enhancement from it,
 * and several getters return references into the item, which stay valid only while someone holds
 * the item.
 */
#pragma once

#include "sixth_sense/AbilityStatus.h"
#include "sixth_sense/AbilityTable.h"
#include "sixth_sense/AssociatedItemInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GmClProto {
class sixth_sense_t;
}

namespace jqv::sixth_sense {

// The source data of one sixth sense as the server sent it.
class SrcItem {
public:
    // Gathers the constructor's input, so that a record can be converted step by step before the
    // item exists.
    struct Fields {
        ID id = 0;
        std::string name;
        GroupID groupId;
        std::vector<AssociatedItemInfo> associatedItems;
        std::vector<AbilityStatus> abilityStatuses;
        // Workbench compares both bounds with the game time in seconds; the start lies inside the
        // period, the end outside.
        std::uint64_t unveiledSince = 0;
        std::uint64_t unveiledUntil = 0;
        AbilityTable abilityTable;
        std::uint32_t iconId = 0;
    };

    explicit SrcItem(Fields&& fields);
    virtual ~SrcItem() = default;
    SrcItem(const SrcItem&) = delete;
    SrcItem& operator=(const SrcItem&) = delete;

    // The exact match, else the first default of the rarity, else the first default, else none.
    std::optional<AssociatedItemInfo> findAssociatedItem(Rarity rarity, Element element) const;

    ID getId() const { return m_fields.id; }
    const std::string& getName() const { return m_fields.name; }
    GroupID getGroupId() const { return m_fields.groupId; }
    const std::vector<AssociatedItemInfo>& getAssociatedItems() const { return m_fields.associatedItems; }
    const std::vector<AbilityStatus>& getAbilityStatuses() const { return m_fields.abilityStatuses; }
    const common::gmcl::SixthSenseJobAbilityStatusEnhancement& getStatusEnhancement() const
    {
        return m_statusEnhancement;
    }
    // 0 means no bound.
    std::uint64_t getUnveiledSince() const { return m_fields.unveiledSince; }
    std::uint64_t getUnveiledUntil() const { return m_fields.unveiledUntil; }
    const AbilityTable& getAbilityTable() const { return m_fields.abilityTable; }
    // The coin picture's number.
    std::uint32_t getIconId() const { return m_fields.iconId; }

private:
    Fields m_fields;
    // Must stay declared after m_fields: members initialise in declaration order, and the
    // constructor computes this one from the statuses already moved in there.
    common::gmcl::SixthSenseJobAbilityStatusEnhancement m_statusEnhancement;
};

std::shared_ptr<SrcItem> makeSrcItem(const GmClProto::sixth_sense_t& record);

} // namespace jqv::sixth_sense
