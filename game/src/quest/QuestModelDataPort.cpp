/*
 * Routes received quest data to the manager or table responsible for each kind. It keeps nothing
 * itself and passes the arguments on unchanged.
 */
#include "quest/QuestModelDataPort.h"

#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestRecommendManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"

namespace jqv {

void QuestModelDataPort::setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data)
{
    QuestSrcEnchantTable::getInstance().setSrc(data);
}

void QuestModelDataPort::recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data)
{
    QuestSrcManager::getInstance().recvSrcChapter(paramBit, data);
}

void QuestModelDataPort::recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data)
{
    QuestSrcManager::getInstance().recvSrc(paramBit, data);
}

// The array type alone tells this overload from the history one below, so the caller's argument
// decides which manager receives the data.
void QuestModelDataPort::recv(int paramBit, const GmClProto::t_AcceptableQuestArray& data)
{
    QuestIssueManager::getInstance().recv(paramBit, data);
}

void QuestModelDataPort::recv(int paramBit, const GmClProto::t_QuestHistoryArray& data)
{
    QuestHistoryManager::getInstance().recv(paramBit, data);
}

void QuestModelDataPort::recvRecommendQuestList(const GmClProto::t_RecommendedQuestArray& scenarioQuests,
                                                const GmClProto::t_RecommendedQuestArray& hunter1Quests,
                                                const GmClProto::t_RecommendedQuestArray& hunter2Quests)
{
    // A static call, so no instance is fetched. The three lists share one type, so swapping them
    // would still compile; their order has to be kept.
    QuestRecommendManager::recvRecommendQuestList(scenarioQuests, hunter1Quests, hunter2Quests);
}

} // namespace jqv
