/*
 * Builds two lookups, by index and by category, over one set of group objects made from a protocol
 * record. Both share the objects, so an acquisition made through the index also shows in the
 * category sums. The overall remainder is kept as a running sum, while category figures are added
 * up on request. Sums are formed in 64 bits and clamped when handed out as 32.
 */
#include "gacha/BoxGachaItemGroupList.h"

#include <algorithm>
#include <limits>

namespace jqv {

BoxGachaItemGroupList::BoxGachaItemGroupList() : m_groupsByIndex(10), m_groupsByCategory(10)
{
    m_groupsByIndex.max_load_factor(1.0F);
    m_groupsByCategory.max_load_factor(1.0F);
}

std::unique_ptr<BoxGachaItemGroupList>
BoxGachaItemGroupList::create(int gachaID, const GmClProto::box_gacha_item_groups_t& groups)
{
    std::unique_ptr<BoxGachaItemGroupList> pList(new BoxGachaItemGroupList());
    if (!pList->init(gachaID, groups)) {
        return nullptr;
    }
    return pList;
}

bool BoxGachaItemGroupList::init(int gachaID, const GmClProto::box_gacha_item_groups_t& groups)
{
    m_gachaID = gachaID;
    // Appends without clearing first, so init expects the fresh list that create gives it.
    m_groups.reserve(groups.get().size());
    for (const GmClProto::box_gacha_item_group_t& record : groups.get()) {
        m_groups.push_back(std::make_shared<BoxGachaItemGroupOne>(record));
    }
    m_groupsByIndex.reserve(m_groups.size());
    std::int64_t total = 0;
    for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : m_groups) {
        // emplace keeps the first group of a repeated index. Later ones cannot be found by index
        // but still count in their category and in the totals.
        m_groupsByIndex.emplace(pGroup->getIndex(), pGroup);
        m_groupsByCategory[pGroup->getCategory()].push_back(pGroup);
        total += pGroup->getMaxCount();
    }
    m_categories.reserve(m_groupsByCategory.size());
    for (auto& entry : m_groupsByCategory) {
        // Stable, so groups equal in order and index keep the order they came in.
        std::stable_sort(entry.second.begin(), entry.second.end(),
                         [](const std::shared_ptr<BoxGachaItemGroupOne>& pA,
                            const std::shared_ptr<BoxGachaItemGroupOne>& pB) {
                             // Both keys descend: order 2 index 1 comes first, then order 1 index
                             // 9, then order 1 index 4.
                             if (pA->getOrder() != pB->getOrder()) {
                                 return pA->getOrder() > pB->getOrder();
                             }
                             return pA->getIndex() > pB->getIndex();
                         });
        m_categories.push_back(entry.first);
    }
    // The hash map yields its keys in no fixed order, so the categories are sorted afterwards.
    std::sort(m_categories.begin(), m_categories.end());
    m_totalCount = saturate(total);
    updateRemainCount();
    return true;
}

std::shared_ptr<BoxGachaItemGroupOne> BoxGachaItemGroupList::getItemGroupByIndex(std::uint32_t index) const
{
    const auto found = m_groupsByIndex.find(index);
    return found == m_groupsByIndex.end() ? nullptr : found->second;
}

std::optional<std::reference_wrapper<const BoxGachaItemGroupList::GroupVector>>
BoxGachaItemGroupList::getItemGroupListByCategory(std::uint32_t category) const
{
    const auto found = m_groupsByCategory.find(category);
    if (found == m_groupsByCategory.end()) {
        return std::nullopt;
    }
    // Refers to the list's own vector, so it must not outlive this object.
    return std::cref(found->second);
}

std::int32_t BoxGachaItemGroupList::getTotalCount(std::uint32_t category) const
{
    std::int64_t sum = 0;
    if (const auto groups = getItemGroupListByCategory(category)) {
        for (const auto& pGroup : groups->get()) {
            sum += pGroup->getMaxCount();
        }
    }
    return saturate(sum);
}

std::int32_t BoxGachaItemGroupList::getRemainCount(std::uint32_t category) const
{
    std::int64_t sum = 0;
    if (const auto groups = getItemGroupListByCategory(category)) {
        for (const auto& pGroup : groups->get()) {
            sum += pGroup->getRemainCount();
        }
    }
    return saturate(sum);
}

bool BoxGachaItemGroupList::isAllAcquired(std::uint32_t category) const
{
    const auto groups = getItemGroupListByCategory(category);
    if (!groups) {
        // Needed because all_of over nothing is true, which would report an unknown category as
        // fully acquired.
        return false;
    }
    return std::all_of(
        groups->get().begin(), groups->get().end(),
        [](const std::shared_ptr<BoxGachaItemGroupOne>& pGroup) { return pGroup->isAllAcquired(); });
}

void BoxGachaItemGroupList::updateRemainCount()
{
    // Recounts from the groups, whereas acquiredItemGroup only takes one off the sum.
    m_remainSum = 0;
    for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : m_groups) {
        m_remainSum += pGroup->getRemainCount();
    }
}

void BoxGachaItemGroupList::acquiredItemGroup(std::uint32_t index)
{
    // Looked up in place: a draw of 32 results should cost little more than 32 look-ups.
    const auto found = m_groupsByIndex.find(index);
    // The sum drops only if the group reports the acquisition; an unknown index or a refusal
    // leaves it alone.
    if (found != m_groupsByIndex.end() && found->second->acquired()) {
        --m_remainSum;
    }
}

std::int32_t BoxGachaItemGroupList::saturate(std::int64_t value)
{
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    // 3,000,000,000 becomes 2,147,483,647 here, where a plain cast would give a negative count.
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

} // namespace jqv
