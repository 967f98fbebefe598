/*
 * Builds one acceptable quest from a server record and tells whether it can be taken now. The
 * constructor fixes the quest ID, the issue UID and a weak link to the master record, then leaves
 * the replaceable fields to updateInfo.
 */
#include "quest/QuestIssueOne.h"

#include "quest/QuestIssuePeriod.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"

#include "protocol/battle_quest/t_AcceptableQuest.h"

namespace jqv {

QuestIssueOne::QuestIssueOne(const GmClProto::t_AcceptableQuest& record)
    : m_pSrc(QuestSrcManager::getInstance().getSrcOne(record.quest_id)),
      m_issueUID(toIssueUID(record.issued_uid)), m_questID(record.quest_id)
{
    updateInfo(record);
}

void QuestIssueOne::updateInfo(const GmClProto::t_AcceptableQuest& record)
{
    m_isAcceptable = record.is_acceptable;
    m_periodStart = record.next_period_start_time;
    m_periodEnd = record.expite_time;
}

// Each call rewrites all three flags: 5 sets friend and party and clears clan.
void QuestIssueOne::setCommunityFlg(unsigned bits)
{
    m_isFriend = (bits & 1U) != 0;
    m_isClan = (bits & 2U) != 0;
    m_isParty = (bits & 4U) != 0;
}

bool QuestIssueOne::isAcceptable() const
{
    const auto pSrc = getSrcOne();
    if (!m_isAcceptable || !pSrc) {
        return false;
    }
    const std::int64_t money = FeaturePorts::get<QuestOwnerPort>().getMoney();
    return money >= static_cast<std::int64_t>(pSrc->getConditionMin(kConditionMoney));
}

// Each word passes through 32 unsigned bits first, so a negative low word cannot sign-extend over
// the upper half: high 1 and low -1 give 0x1FFFFFFFF.
std::uint64_t QuestIssueOne::toIssueUID(const GmClProto::t_QuestIssueUID& uid)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(uid.high)) << 32U) |
           static_cast<std::uint32_t>(uid.low);
}

std::int64_t QuestIssueOne::getPeriodRestTime() const
{
    return quest::periodRestTime(m_periodEnd);
}

bool QuestIssueOne::isEventInPreparation() const
{
    return quest::isInPreparation(m_periodStart);
}

} // namespace jqv
