#pragma once

#include "quest/QuestSrcOne.h"

#include <cstdint>
#include <memory>

namespace GmClProto {
class t_AcceptableQuest;
class t_QuestIssueUID;
} // namespace GmClProto

namespace jqv {

// One quest the character may accept now.
class QuestIssueOne {
public:
    static constexpr int kConditionMoney = 3;

    explicit QuestIssueOne(const GmClProto::t_AcceptableQuest& record);
    virtual ~QuestIssueOne() = default;

    // Takes the acceptable flag and the period from a newer record.
    void updateInfo(const GmClProto::t_AcceptableQuest& record);
    int getQuestID() const { return m_questID; }
    std::uint64_t getIssueUID() const { return m_issueUID; }
    // Empty once the master data dropped the record.
    std::shared_ptr<QuestSrcOne> getSrcOne() const { return m_pSrc.lock(); }
    void initCommunityFlg() { setCommunityFlg(0); }
    void setCommunityFlg(unsigned bits);
    bool isFriend() const { return m_isFriend; }
    bool isClan() const { return m_isClan; }
    bool isParty() const { return m_isParty; }
    // Acceptable and the own money reaches the quest's money minimum.
    bool isAcceptable() const;
    std::int64_t getPeriodStartTime() const { return m_periodStart; }
    std::int64_t getPeriodEndTime() const { return m_periodEnd; }
    std::int64_t getPeriodRestTime() const;
    bool isEventInPreparation() const;

    // The high word is the upper half.
    static std::uint64_t toIssueUID(const GmClProto::t_QuestIssueUID& uid);

private:
    std::weak_ptr<QuestSrcOne> m_pSrc;
    std::uint64_t m_issueUID = 0;
    int m_questID = 0;
    bool m_isAcceptable = false;
    bool m_isFriend = false;
    bool m_isClan = false;
    bool m_isParty = false;
    std::int64_t m_periodStart = 0;
    std::int64_t m_periodEnd = 0;
};

} // namespace jqv
