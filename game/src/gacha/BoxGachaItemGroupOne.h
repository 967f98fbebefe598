#pragma once

#include "base/utility/MultiID.h"

#include "protocol/shop_gift_avatar/box_gacha_item_group_t.h"

#include <cstdint>
#include <vector>

namespace jqv {

// One prize kind of a box gacha with its maximum and remaining counts; shared by every holder, so a
// lowered count is seen everywhere at once.
class BoxGachaItemGroupOne {
public:
    explicit BoxGachaItemGroupOne(const GmClProto::box_gacha_item_group_t& group);
    virtual ~BoxGachaItemGroupOne() = default;

    std::uint32_t getIndex() const { return m_index; }
    std::int32_t getMaxCount() const { return m_maxCount; }
    std::int32_t getRemainCount() const { return m_remainCount; }
    std::uint32_t getCategory() const { return m_category; }
    std::uint32_t getOrder() const { return m_order; }
    const std::vector<MultiID>& getItemIDs() const { return m_itemIDs; }

    // One item drawn: true when the remaining count fell, false when it was already 0 or below.
    bool acquired();
    // Exactly at 0: a negative count from the server is not all acquired.
    bool isAllAcquired() const { return m_remainCount == 0; }
    bool isPickupCategory() const { return m_category == 0; }

private:
    std::uint32_t m_index = 0;
    std::int32_t m_maxCount = 0;
    std::int32_t m_remainCount = 0;
    std::uint32_t m_category = 0;
    std::uint32_t m_order = 0;
    std::vector<MultiID> m_itemIDs;
};

} // namespace jqv
