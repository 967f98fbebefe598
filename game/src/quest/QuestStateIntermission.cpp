/*
 * Sets up the pause after play: its texts, telops, sound and a deadline that the player can
 * shorten. Taps leave the stored deadline alone and are subtracted in getRestTime() and
 * isTimeOut(), which must apply the same shift to stay in agreement.
 */
#include "quest/QuestStateIntermission.h"

#include "network/quest/QuestInfoStateIntermission.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStrings.h"

#include <algorithm>

namespace jqv {

QuestStateIntermission* QuestStateIntermission::create(const QuestInfoStateIntermission* info,
                                                       const QuestTelops& quest)
{
    auto* pState = new QuestStateIntermission();
    pState->initFrom(info, quest);
    return engine::finishCreate(pState, true);
}

void QuestStateIntermission::initFrom(const QuestInfoStateIntermission* info, const QuestTelops& quest)
{
    m_skipCount = 0;
    m_reason = info->reason;
    m_progress = quest::toStrings(info->progress);
    m_successTelopID = quest.success;
    m_failureTelopID = quest.failure;
    // Needs m_reason to be set already, because the choice depends on success or failure.
    m_soundID = chooseSound(quest.questID);
    // The server's own unsigned minimum: a remain_time below 4 wraps and gives now + count.
    const unsigned int byCount = static_cast<unsigned int>(now()) + info->count;
    // At second 1000 with a count of 10 and a remain_time of 1012, the candidates are 1010 and
    // 1008, so the deadline is 1008. After two taps, second 1003 leaves 3 seconds.
    init(std::min(byCount, info->remain_time - 4U));
}

std::int64_t QuestStateIntermission::getRestTime() const
{
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(getDeadline()) - now() - m_skipCount);
}

bool QuestStateIntermission::isTimeOut() const
{
    return now() >= static_cast<std::int64_t>(getDeadline()) - m_skipCount;
}

MultiID QuestStateIntermission::chooseSound(int questID) const
{
    const auto pQuest = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pQuest) {
        return MultiID();
    }
    const auto pChapter = QuestSrcManager::getInstance().getSrcChapterOne(pQuest->getChapterID());
    if (!pChapter) {
        return MultiID();
    }
    // Checked after the lookups, so a missing quest or chapter gives the default id even for a
    // failure. On success, the chapter's end quest has a sound of its own.
    if (!isReasonSuccess()) {
        return MultiID(100, 1, 6);
    }
    return pChapter->getEndQuestID() == questID ? MultiID(100, 1, 4) : MultiID(100, 1, 1);
}

} // namespace jqv
