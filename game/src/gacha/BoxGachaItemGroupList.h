#pragma once

#include "gacha/BoxGachaItemGroupOne.h"

#include "protocol/shop_gift_avatar/box_gacha_item_groups_t.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace jqv {

// The item groups of one box gacha, by group index and by category. Sums over the groups are taken in
// 64 bits and given saturated to the int range.
class BoxGachaItemGroupList {
public:
    using GroupVector = std::vector<std::shared_ptr<BoxGachaItemGroupOne>>;

    virtual ~BoxGachaItemGroupList() = default;

    static std::unique_ptr<BoxGachaItemGroupList> create(int gachaID,
                                                         const GmClProto::box_gacha_item_groups_t& groups);

    bool init(int gachaID, const GmClProto::box_gacha_item_groups_t& groups);

    int getGachaID() const { return m_gachaID; }
    std::vector<std::uint32_t> getCategories() const { return m_categories; }
    std::shared_ptr<BoxGachaItemGroupOne> getItemGroupByIndex(std::uint32_t index) const;
    // The category's groups, higher order first and, for equal order, higher index first.
    std::optional<std::reference_wrapper<const GroupVector>>
    getItemGroupListByCategory(std::uint32_t category) const;
    std::optional<std::reference_wrapper<const GroupVector>> getPickupItemGroupList() const
    {
        return getItemGroupListByCategory(0);
    }
    const GroupVector& getItemGroups() const { return m_groups; }
    std::int32_t getTotalCount() const { return m_totalCount; }
    std::int32_t getTotalCount(std::uint32_t category) const;
    std::int32_t getRemainCount() const { return saturate(m_remainSum); }
    std::int32_t getRemainCount(std::uint32_t category) const;
    bool isAllAcquired() const { return m_remainSum == 0; }
    // false for a category without groups.
    bool isAllAcquired(std::uint32_t category) const;
    void updateRemainCount();
    // One item of the group drawn; an index that names no group changes nothing.
    void acquiredItemGroup(std::uint32_t index);

    static std::int32_t saturate(std::int64_t value);

private:
    BoxGachaItemGroupList();

    int m_gachaID = 0;
    std::int32_t m_totalCount = 0;
    // Kept by subtraction after a draw, so a draw costs no walk over the groups.
    std::int64_t m_remainSum = 0;
    GroupVector m_groups;
    std::unordered_map<std::uint32_t, std::shared_ptr<BoxGachaItemGroupOne>> m_groupsByIndex;
    std::vector<std::uint32_t> m_categories;
    std::unordered_map<std::uint32_t, GroupVector> m_groupsByCategory;
};

} // namespace jqv
