/*
 * Holds one quest's counts and derives from them whether it is new or cleared. The constructor and
 * later updates both go through updateInfo, so a fresh entry and a refreshed one are filled alike.
 */
#pragma once

namespace GmClProto {
class t_QuestHistory;
}

namespace jqv {

// How often the character played, cleared and failed one quest.
class QuestHistoryOne {
public:
    explicit QuestHistoryOne(const GmClProto::t_QuestHistory& record) { updateInfo(record); }
    virtual ~QuestHistoryOne() = default;

    void updateInfo(const GmClProto::t_QuestHistory& record);
    int getQuestID() const { return m_questID; }
    int getPlayedCnt() const { return m_playedCnt; }
    int getClearedCnt() const { return m_clearedCnt; }
    int getFailedCnt() const { return m_failedCnt; }
    // A record alone does not end this state: with a played count of 0 the quest is still new.
    bool getIsNew() const { return m_playedCnt <= 0; }
    bool getIsClear() const { return m_clearedCnt > 0; }

private:
    int m_questID = 0;
    int m_playedCnt = 0;
    int m_clearedCnt = 0;
    int m_failedCnt = 0;
};

} // namespace jqv
