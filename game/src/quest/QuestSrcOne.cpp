/*
 * Converts a received quest record into the fields of QuestSrcOne and chooses the reward source
 * for a clear count. init() copies the data and sorts both source lists by priority, and the
 * lookups depend on that order because they stop at the first source that fits. Normal rewards
 * fall back to a default source at any count, stamp rewards only while the stamp card is still
 * running. When nothing fits, a static empty source is returned, so callers get a valid reference.
 */
#include "quest/QuestSrcOne.h"

#include "base/utility/StringUtility.h"
#include "quest/QuestStrings.h"

#include "protocol/battle_quest/t_QuestSrcData.h"

#include <algorithm>

namespace jqv {

namespace {

std::string text(const tavol::string& value)
{
    return std::string(value.begin(), value.end());
}

std::vector<QuestRewardSrc> sortedSources(const GmClProto::t_QuestRewardSrcData& data)
{
    std::vector<QuestRewardSrc> sources;
    for (const auto& src : data.rewards.get()) {
        sources.push_back(QuestRewardSrc::from(src));
    }
    // Lower priority values come first. The sort is not stable, so sources of equal priority may
    // end up in either order.
    std::sort(sources.begin(), sources.end(),
              [](const QuestRewardSrc& a, const QuestRewardSrc& b) { return a.priority < b.priority; });
    return sources;
}

const QuestRewardSrc* firstMatching(const std::vector<QuestRewardSrc>& sources, int count)
{
    for (const QuestRewardSrc& src : sources) {
        if (src.matches(count)) {
            // Points into the caller's vector, so it holds only until that vector is changed.
            return &src;
        }
    }
    return nullptr;
}

const QuestRewardSrc* firstDefault(const std::vector<QuestRewardSrc>& sources)
{
    for (const QuestRewardSrc& src : sources) {
        // A source without a rule serves as the default; only the first in priority order is used.
        if (src.ruleKind == common::gmcl::quest::reward::kRuleNone) {
            return &src;
        }
    }
    return nullptr;
}

QuestRewardSrc makeEmpty()
{
    QuestRewardSrc empty;
    // -1 replaces the default rule kind, so the placeholder can be told apart from a source built
    // from a record.
    empty.ruleKind = -1;
    return empty;
}

} // namespace

void QuestSrcOne::init(const GmClProto::t_QuestSrcData& data)
{
    // Each assignment replaces the old value, lists included, so nothing from an earlier record is
    // merged in when this runs as an update.
    m_questID = data.id;
    m_name = text(data.name);
    m_kind = data.kind;
    m_chapterID = data.category_id;
    m_priority = data.priority;
    m_difficulty = data.difficulty;
    m_imageID = data.image_id;
    m_energyPoint = data.energy_point;
    m_purpose = text(data.purpose);
    m_release = quest::toStrings(data.release_condition);
    m_accept = quest::toStrings(data.accept_condition);
    m_achieve = quest::toStrings(data.achieve_condition);
    m_failure = quest::toStrings(data.failure_condition);
    // Rebuilding this list and the next one invalidates references that getReward() and
    // getStampReward() returned earlier.
    m_rewards = sortedSources(data.rewards);
    m_stampRewards = sortedSources(data.stamp_rewards);
    m_detailExplain = text(data.detail_str);
    m_showDetail = data.showDetail;
    m_skipMercenarySelect = data.skip_mercenary_select;
    m_startTips = replaceNewLineString(text(data.start_tips));
    m_achievedTips = replaceNewLineString(text(data.achieved_tips));
    m_failedTips = replaceNewLineString(text(data.failed_tips));
    m_startWarpAnime = data.start_warp_anim;
    m_returnWarpAnime = data.return_warp_anim;
    m_fieldID = data.field_id;
    m_conditionMinMax.assign(data.condition_min_max.get().begin(), data.condition_min_max.get().end());
    m_availableEnchant = data.available_enchant_bit;
    m_clearLimit = data.clear_limit;
    m_stampIconID = MultiID(data.stamp_icon_id);
    m_specialRule.assign(data.special_rule.get().begin(), data.special_rule.get().end());
    m_summary = quest::toStrings(data.summary);
    m_disableRoomSelect = data.disable_room_select;
}

int QuestSrcOne::getConditionMin(int kind) const
{
    for (const auto& condition : m_conditionMinMax) {
        if (condition.kind == kind) {
            return condition.condition_min;
        }
    }
    return 0;
}

const QuestRewardSrc& QuestSrcOne::getReward(int count) const
{
    // Rules are tried over the whole list before a default is considered, so a default with a
    // better priority does not hide a matching rule.
    if (const QuestRewardSrc* pSrc = firstMatching(m_rewards, count)) {
        return *pSrc;
    }
    if (const QuestRewardSrc* pSrc = firstDefault(m_rewards)) {
        return *pSrc;
    }
    return emptyReward();
}

int QuestSrcOne::getStampRewardEndCount() const
{
    int endCount = 0;
    for (const QuestRewardSrc& src : m_stampRewards) {
        if (src.ruleKind != common::gmcl::quest::reward::kRuleNone && !src.ruleValues.empty()) {
            // Takes the last value of each rule, not its largest, and keeps the highest of these.
            // Rules with the values 3, 5 and 10 alone give 10.
            endCount = std::max(endCount, src.ruleValues.back());
        }
    }
    return endCount;
}

const QuestRewardSrc& QuestSrcOne::getStampReward(int count) const
{
    if (const QuestRewardSrc* pSrc = firstMatching(m_stampRewards, count)) {
        return *pSrc;
    }
    // Past the end of the card the default no longer pays. With an end count of 10 and no matching
    // rule, a count of 9 gets the default and a count of 10 gets the empty source. Without stamp
    // rules the end is 0, so no count from 0 up reaches the default.
    if (count < getStampRewardEndCount()) {
        if (const QuestRewardSrc* pSrc = firstDefault(m_stampRewards)) {
            return *pSrc;
        }
    }
    return emptyStampReward();
}

const QuestRewardSrc& QuestSrcOne::emptyReward()
{
    static const QuestRewardSrc s_empty = makeEmpty();
    return s_empty;
}

const QuestRewardSrc& QuestSrcOne::emptyStampReward()
{
    static const QuestRewardSrc s_empty = makeEmpty();
    return s_empty;
}

} // namespace jqv
