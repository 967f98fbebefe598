/*
 * Looks up a chapter's master record by id on each request, gathers its community flags and leaves
 * the period questions to the shared quest period functions. A new round of flags has to begin
 * with initCommunityFlg, since setting never takes a flag back.
 */
#include "quest/QuestIssueChapterOne.h"

#include "quest/QuestIssuePeriod.h"
#include "quest/QuestSrcManager.h"

namespace jqv {

std::shared_ptr<QuestSrcChapterOne> QuestIssueChapterOne::getSrcChapterOne() const
{
    return QuestSrcManager::getInstance().getSrcChapterOne(m_chapterID);
}

void QuestIssueChapterOne::initCommunityFlg()
{
    m_isFriend = false;
    m_isClan = false;
    m_isParty = false;
}

void QuestIssueChapterOne::setCommunityFlg(unsigned bits)
{
    // Bits 1, 2 and 4 are friend, clan and party; a call with 1 and then one with 4 leave friend
    // and party set.
    m_isFriend = m_isFriend || (bits & 1U) != 0;
    m_isClan = m_isClan || (bits & 2U) != 0;
    m_isParty = m_isParty || (bits & 4U) != 0;
}

std::int64_t QuestIssueChapterOne::getPeriodRestTime() const
{
    return quest::periodRestTime(m_periodEnd);
}

bool QuestIssueChapterOne::isEventInSession() const
{
    return quest::isInSession(m_periodStart, m_periodEnd);
}

bool QuestIssueChapterOne::isEventInPreparation() const
{
    return quest::isInPreparation(m_periodStart);
}

} // namespace jqv
