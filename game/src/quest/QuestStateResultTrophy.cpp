/*
 * Turns the result trophy message into a quest state: create allocates the object, initFrom
 * converts each item and then starts the base with the remaining time.
 */
#include "quest/QuestStateResultTrophy.h"

#include "network/quest/QuestInfoStateResultTrophy.h"

namespace jqv {

QuestStateResultTrophy* QuestStateResultTrophy::create(const QuestInfoStateResultTrophy* info)
{
    auto* pState = new QuestStateResultTrophy();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

void QuestStateResultTrophy::initFrom(const QuestInfoStateResultTrophy* info)
{
    // Emptied first, so filling the same object again replaces the list.
    m_items.clear();
    for (const auto& item : info->items.get()) {
        m_items.push_back(QuestTrophyOpenData::from(item));
    }
    init(info->remain_time);
}

} // namespace jqv
