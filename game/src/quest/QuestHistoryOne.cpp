/*
 * Takes over the id and the three counts of a received record, replacing the old values, not
 * adding to them.
 */
#include "quest/QuestHistoryOne.h"

#include "protocol/battle_quest/t_QuestHistory.h"

namespace jqv {

void QuestHistoryOne::updateInfo(const GmClProto::t_QuestHistory& record)
{
    m_questID = record.id;
    m_playedCnt = record.played_cnt;
    m_clearedCnt = record.cleared_cnt;
    m_failedCnt = record.failed_cnt;
}

} // namespace jqv
