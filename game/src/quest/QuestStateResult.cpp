/*
 * Holds the quest's outcome and the list of trophy items, whose entries are marked as the player
 * collects them. Entries are identified by item id and collect flag together, so one item can have
 * a collected and an uncollected entry at once. initFrom() does not touch the trophy list.
 */
#include "quest/QuestStateResult.h"

#include "network/quest/QuestInfoStateResult.h"

#include <algorithm>

namespace jqv {

QuestStateResult* QuestStateResult::create(const QuestInfoStateResult* info)
{
    auto* pState = new QuestStateResult();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

void QuestStateResult::initFrom(const QuestInfoStateResult* info)
{
    m_reason = info->reason;
    m_clearNum = static_cast<int>(info->clear_num);
    m_tips = info->info;
    m_rewards = QuestRewardRecord::fromReward(info->reward);
    init(info->remain_time);
}

const QuestTrophyBaseItem* QuestStateResult::getItem(int itemID, int collect) const
{
    for (const QuestTrophyBaseItem& item : m_trophyItems) {
        if (item.itemID == itemID && item.collect == collect) {
            // Points into the list, so it must not be kept across deleteItem() or updateTrophy().
            return &item;
        }
    }
    return nullptr;
}

void QuestStateResult::deleteItem(int itemID, int collect)
{
    m_trophyItems.erase(std::remove_if(m_trophyItems.begin(), m_trophyItems.end(),
                                       [itemID, collect](const QuestTrophyBaseItem& item) {
                                           return item.itemID == itemID && item.collect == collect;
                                       }),
                        m_trophyItems.end());
}

void QuestStateResult::updateTrophy(int kind, int itemID, int itemCount, int result)
{
    // A result of 0 leaves the list unchanged.
    if (result == 0) {
        return;
    }
    for (auto pItem = m_trophyItems.begin(); pItem != m_trophyItems.end(); ++pItem) {
        if (pItem->itemID != itemID || pItem->collect != 0) {
            continue;
        }
        if (kind == kCollectAll) {
            // No return here: the loop goes on and marks each uncollected entry of this item.
            pItem->collect = 1;
        } else if (kind == kCollectChoice) {
            const long long remaining = static_cast<long long>(pItem->itemCount) - itemCount;
            pItem->collect = 1;
            pItem->itemCount = itemCount;
            // Choosing 2 of 5 turns the entry into a collected 2 and inserts an uncollected 3
            // before it; choosing all 5 leaves no rest to insert.
            if (remaining >= 1) {
                QuestTrophyBaseItem rest = *pItem;
                rest.itemCount = static_cast<int>(remaining);
                rest.collect = 0;
                m_trophyItems.insert(pItem, rest);
            }
            // Only the first uncollected entry is split. Leaving at once also matters because the
            // insertion may have invalidated the iterator.
            return;
        }
    }
}

} // namespace jqv
