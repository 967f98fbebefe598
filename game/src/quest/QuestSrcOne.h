/*
 * Keeps one quest record's fields in the client's own types and offers them through getters,
 * together with the choice of reward for a clear count. Construction and updateInfo() both run
 * init(), which rewrites the fields in place, so holders of the same object see new values without
 * fetching it again. The string and list getters return references into the object, so elements,
 * iterators or pointers taken from them must not be kept across an update. The emptiness checks
 * build on getReward() and getStampReward(), which return a reference even when no source applies.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "quest/QuestRewardSrc.h"

#include "protocol/battle_quest/t_QuestConditionMinMax.h"

#include <string>
#include <vector>

namespace GmClProto {
class t_QuestSrcData;
}

namespace jqv {

// One quest master record. Windows share it; an update of its id changes it in place.
class QuestSrcOne {
public:
    // The record is copied field by field, so the object does not refer to the protocol data
    // afterwards. init() is not virtual, so a derived class cannot change what construction fills
    // in.
    explicit QuestSrcOne(const GmClProto::t_QuestSrcData& data) { init(data); }
    virtual ~QuestSrcOne() = default;

    virtual int getQuestID() const { return m_questID; }
    virtual int getKind() const { return m_kind; }
    virtual int getChapterID() const { return m_chapterID; }
    virtual int getPriority() const { return m_priority; }
    virtual int getImageID() const { return m_imageID; }
    virtual unsigned getEnergyPoint() const { return m_energyPoint; }
    virtual int getStartWarpAnime() const { return m_startWarpAnime; }
    virtual int getReturnWarpAnime() const { return m_returnWarpAnime; }
    virtual int getQuestFieldID() const { return m_fieldID; }
    virtual bool getShowDetail() const { return m_showDetail; }
    virtual bool getSkipMercenarySelect() const { return m_skipMercenarySelect; }
    virtual int getAvailableEnchant() const { return m_availableEnchant; }
    virtual int getClearCntUpperLimit() const { return m_clearLimit; }
    virtual int getDifficulty() const { return m_difficulty; }
    virtual bool getDisableRoomSelect() const { return m_disableRoomSelect; }
    virtual const std::vector<GmClProto::t_QuestConditionMinMax>& getConditionMinMax() const
    {
        return m_conditionMinMax;
    }
    virtual const std::vector<int>& getSpecialRule() const { return m_specialRule; }
    virtual MultiID getStampIconID() const { return m_stampIconID; }
    virtual const std::string& getName() const { return m_name; }
    virtual const std::string& getPurpose() const { return m_purpose; }
    virtual const std::string& getDetailExplain() const { return m_detailExplain; }
    virtual const std::string& getStartTips() const { return m_startTips; }
    virtual const std::string& getAchievedTips() const { return m_achievedTips; }
    virtual const std::string& getFailedTips() const { return m_failedTips; }
    virtual const std::vector<std::string>& getAccept() const { return m_accept; }
    virtual const std::vector<std::string>& getRelease() const { return m_release; }
    virtual const std::vector<std::string>& getAchieve() const { return m_achieve; }
    virtual const std::vector<std::string>& getFailure() const { return m_failure; }
    virtual const std::vector<std::string>& getSummary() const { return m_summary; }
    // In ascending priority, the order in which getReward() tries the sources.
    virtual const std::vector<QuestRewardSrc>& getRewards() const { return m_rewards; }
    virtual const std::vector<QuestRewardSrc>& getStampRewards() const { return m_stampRewards; }

    // The minimum of the first condition of that kind, 0 when there is none.
    int getConditionMin(int kind) const;
    // Tells only that the record has sources; a particular count may still pay nothing, which
    // isRewardEmpty() answers.
    bool isReward() const { return !m_rewards.empty(); }
    bool isStampReward() const { return !m_stampRewards.empty(); }

    // The source that a clear at that count pays: the first matching rule, else the first
    // default source, else the shared empty source.
    const QuestRewardSrc& getReward(int count) const;
    // True when no source applies to the count, and also when the chosen source has an empty
    // reward list.
    bool isRewardEmpty(int count) const { return getReward(count).rewards.empty(); }
    // The clear count at which the stamp card ends; 0 without stamp rules.
    int getStampRewardEndCount() const;
    // A matching rule wins at any count. Otherwise the first default source applies, but only
    // below getStampRewardEndCount(); from there on the shared empty stamp source is returned.
    const QuestRewardSrc& getStampReward(int count) const;
    bool isStampRewardEmpty(int count) const { return getStampReward(count).rewards.empty(); }

    void init(const GmClProto::t_QuestSrcData& data);
    // A full rewrite, not a merge. The object stays at the same address, so shared pointers to it
    // remain valid, while references to single reward sources may not.
    void updateInfo(const GmClProto::t_QuestSrcData& data) { init(data); }

    // Static objects that outlive the records, so a reference to one survives an update, unlike a
    // reference to a source held in m_rewards or m_stampRewards.
    static const QuestRewardSrc& emptyReward();
    static const QuestRewardSrc& emptyStampReward();

private:
    int m_questID = 0;
    std::string m_name;
    int m_kind = 0;
    int m_chapterID = 0;
    int m_priority = 0;
    int m_difficulty = 0;
    int m_imageID = 0;
    unsigned m_energyPoint = 0;
    std::string m_purpose;
    std::vector<std::string> m_release;
    std::vector<std::string> m_accept;
    std::vector<std::string> m_achieve;
    std::vector<std::string> m_failure;
    // Sorted by init(). Code that adds sources must sort again, as the lookups take the first that
    // fits.
    std::vector<QuestRewardSrc> m_rewards;
    std::vector<QuestRewardSrc> m_stampRewards;
    std::string m_detailExplain;
    bool m_showDetail = false;
    bool m_skipMercenarySelect = false;
    std::string m_startTips;
    std::string m_achievedTips;
    std::string m_failedTips;
    int m_startWarpAnime = 0;
    int m_returnWarpAnime = 0;
    int m_fieldID = 0;
    // Kept in the order received; getConditionMin() uses the first entry of a kind and ignores
    // later ones.
    std::vector<GmClProto::t_QuestConditionMinMax> m_conditionMinMax;
    int m_availableEnchant = 0;
    int m_clearLimit = 0;
    MultiID m_stampIconID;
    std::vector<int> m_specialRule;
    std::vector<std::string> m_summary;
    bool m_disableRoomSelect = false;
};

} // namespace jqv
