/*
 * Collects the character's quest records from partial messages and answers questions about them by
 * quest or by chapter. Parts gather in m_buffer and reach m_history only with the last one. The
 * chapter questions join this history with the master quests of QuestSrcManager or the issues of
 * QuestIssueManager. A completed reception in turn makes QuestIssueManager refresh its chapter
 * marks, which depend on this history.
 */
#include "quest/QuestHistoryManager.h"

#include "quest/QuestIssueManager.h"
#include "quest/QuestSrcManager.h"

#include "protocol/battle_quest/t_QuestHistoryArray.h"

#include <algorithm>
#include <cmath>

namespace jqv {

QuestHistoryManager& QuestHistoryManager::getInstance()
{
    static QuestHistoryManager s_instance;
    return s_instance;
}

void QuestHistoryManager::release()
{
    m_history.clear();
    m_buffer.clear();
}

void QuestHistoryManager::addHistory(const GmClProto::t_QuestHistoryArray& data)
{
    m_buffer.insert(m_buffer.end(), data.get().begin(), data.get().end());
}

// Bit 1 empties the buffer, bit 2 appends the records and bit 4 commits. They are tested in this
// order, so one message with flags 7 can carry a whole history.
void QuestHistoryManager::recv(int flags, const GmClProto::t_QuestHistoryArray& data)
{
    if ((flags & 1) != 0) {
        m_buffer.clear();
    }
    if ((flags & 2) != 0) {
        addHistory(data);
    }
    if ((flags & 4) == 0) {
        return;
    }
    for (const GmClProto::t_QuestHistory& record : m_buffer) {
        // Held entries are updated in place, so pointers handed out earlier see the new counts. A
        // quest that is twice in the buffer ends as one entry with the later values.
        if (auto pHeld = getHistoryOne(record.id)) {
            pHeld->updateInfo(record);
        } else {
            m_history.push_back(std::make_shared<QuestHistoryOne>(record));
        }
    }
    m_buffer.clear();
    // The marks are computed from m_history, so this has to follow the merge.
    QuestIssueManager::getInstance().setupIssueClearState();
}

std::shared_ptr<QuestHistoryOne> QuestHistoryManager::getHistoryOne(int questID) const
{
    for (const auto& pHistory : m_history) {
        if (pHistory->getQuestID() == questID) {
            return pHistory;
        }
    }
    return nullptr;
}

int QuestHistoryManager::getHistoryClearCnt(int questID) const
{
    const auto pHistory = getHistoryOne(questID);
    return pHistory ? pHistory->getClearedCnt() : 0;
}

bool QuestHistoryManager::isStampComplete(int questID) const
{
    const auto pHistory = getHistoryOne(questID);
    if (!pHistory) {
        return false;
    }
    const auto pQuest = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pQuest || !pQuest->isStampReward()) {
        return false;
    }
    // Compared as unsigned, so a negative end count turns into a huge one that ordinary clear
    // counts do not reach.
    return static_cast<unsigned>(pHistory->getClearedCnt()) >=
           static_cast<unsigned>(pQuest->getStampRewardEndCount());
}

// Quests without stamp rewards are passed over; a chapter that has no others answers false, not
// complete.
bool QuestHistoryManager::isStampAllComplete(int chapterID) const
{
    bool any = false;
    for (const auto& pQuest : QuestSrcManager::getInstance().getSrcOneFromChapter(chapterID)) {
        if (!pQuest->isStampReward()) {
            continue;
        }
        if (!isStampComplete(pQuest->getQuestID())) {
            return false;
        }
        any = true;
    }
    return any;
}

bool QuestHistoryManager::isNew(int chapterID) const
{
    for (const auto& pIssue : QuestIssueManager::getInstance().getIssue()) {
        const auto pQuest = pIssue ? pIssue->getSrcOne() : nullptr;
        if (!pQuest || pQuest->getChapterID() != chapterID) {
            continue;
        }
        const auto pHistory = getHistoryOne(pQuest->getQuestID());
        // An issued quest without a record counts as never played.
        if (!pHistory || pHistory->getIsNew()) {
            return true;
        }
    }
    return false;
}

int QuestHistoryManager::getClearedRatio(int chapterID) const
{
    const auto quests = QuestSrcManager::getInstance().getSrcOneFromChapter(chapterID);
    if (quests.empty()) {
        return 0;
    }
    int cleared = 0;
    for (const auto& pQuest : quests) {
        const auto pHistory = getHistoryOne(pQuest->getQuestID());
        cleared += pHistory && pHistory->getIsClear() ? 1 : 0;
    }
    // Rounded down: 2 of 3 gives 66 and 199 of 200 gives 99, while 3 of 3 gives the 100 that
    // isAllClear tests for.
    const float ratio = static_cast<float>(cleared) / static_cast<float>(quests.size()) * 100.0F;
    return std::min(100, static_cast<int>(std::floor(ratio)));
}

} // namespace jqv
