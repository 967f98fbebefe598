/*
 * Describes one chapter of the issued quest list with its period, marks and community flags.
 * QuestIssueManager creates and fills the objects; one that is still listed after a new list is
 * kept, and its community flags with it.
 */
#pragma once

#include "quest/QuestSrcChapterOne.h"

#include <cstdint>
#include <memory>

namespace jqv {

// A chapter holding at least one issued quest.
class QuestIssueChapterOne {
public:
    explicit QuestIssueChapterOne(int chapterID) : m_chapterID(chapterID) {}
    virtual ~QuestIssueChapterOne() = default;

    int getID() const { return m_chapterID; }
    std::shared_ptr<QuestSrcChapterOne> getSrcChapterOne() const;
    bool isStillListed() const { return m_isStillListed; }
    void setStillListed(bool listed) { m_isStillListed = listed; }
    void initCommunityFlg();
    // Only sets flags; a chapter's flag is the OR over its issues.
    void setCommunityFlg(unsigned bits);
    bool isFriend() const { return m_isFriend; }
    bool isClan() const { return m_isClan; }
    bool isParty() const { return m_isParty; }
    // The new and clear marks are stored, not computed here; they are as current as the last
    // QuestIssueManager::setupIssueClearState.
    void setIsNew(bool isNew) { m_isNew = isNew; }
    bool isNew() const { return m_isNew; }
    void setIsClear(bool isClear) { m_isClear = isClear; }
    bool isClear() const { return m_isClear; }
    // Called for each issue of the chapter while the list is rebuilt, so the last call decides the
    // period.
    void setPeriodTime(std::int64_t start, std::int64_t end)
    {
        m_periodStart = start;
        m_periodEnd = end;
    }
    std::int64_t getPeriodStartTime() const { return m_periodStart; }
    std::int64_t getPeriodEndTime() const { return m_periodEnd; }
    std::int64_t getPeriodRestTime() const;
    // Both ends included; a start of 0 counts as begun.
    bool isEventInSession() const;
    bool isEventInPreparation() const;

private:
    int m_chapterID = 0;
    // Working mark of the rebuild: taken from all chapters, given back to those with an issue, and
    // the others are dropped.
    bool m_isStillListed = true;
    std::int64_t m_periodStart = 0;
    std::int64_t m_periodEnd = 0;
    bool m_isNew = false;
    bool m_isClear = false;
    bool m_isFriend = false;
    bool m_isClan = false;
    bool m_isParty = false;
};

} // namespace jqv
