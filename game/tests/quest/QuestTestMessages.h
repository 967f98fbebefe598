/*
 * Builds the inputs of the quest tests with fixed, recognisable values: network messages for each
 * quest state, and master records for quests, chapters and reward sources. Messages are tied
 * together by the uid, so a state message concerns the quest made by base when both are given the
 * same low number. Messages come back as pointers from their create functions, while records and
 * arrays are returned by value and can be changed further before a test sends them.
 */
#pragma once

#include "network/quest/QuestInfoBase.h"
#include "network/quest/QuestInfoStateBeginEvent.h"
#include "network/quest/QuestInfoStateEnd.h"
#include "network/quest/QuestInfoStateEndEvent.h"
#include "network/quest/QuestInfoStateInit.h"
#include "network/quest/QuestInfoStateIntermission.h"
#include "network/quest/QuestInfoStateProgressStart.h"
#include "network/quest/QuestInfoStateProgressUpdate.h"
#include "network/quest/QuestInfoStateResult.h"
#include "network/quest/QuestInfoStateResultTrophy.h"
#include "network/quest/QuestInfoStateReturn.h"
#include "network/quest/QuestInfoStateStampReward.h"

#include "protocol/battle_quest.h"

#include <string>
#include <vector>

// Quest messages as the network session builds them (autoreleased), and master records.
namespace questtest {

// The high half stays 0, so two uids are equal exactly when their low numbers are.
inline GmClProto::t_QuestUID uid(int low)
{
    return GmClProto::t_QuestUID(0, low);
}

inline GmClProto::t_QuestStringArray strings(const std::vector<std::string>& texts)
{
    GmClProto::t_QuestStringArray array;
    for (const std::string& text : texts) {
        GmClProto::t_QuestString string;
        // The protocol has its own string type, so the text is copied over by its character range.
        string.data = tavol::string(text.begin(), text.end());
        array.add(string);
    }
    return array;
}

inline jqv::QuestInfoBase* base(int low, int questID)
{
    jqv::QuestInfoBase* pInfo = jqv::QuestInfoBase::create();
    pInfo->uid = uid(low);
    pInfo->id = questID;
    // The three signs differ in their last digit, so a test can tell which one was shown.
    pInfo->begin_sign = 0x01010001;
    pInfo->complete_sign = 0x01010002;
    pInfo->fail_sign = 0x01010003;
    return pInfo;
}

// The message of a state with the given deadline, for the active quest `low`.
inline jqv::NetworkObject* stateMessage(int state, int low, unsigned deadline)
{
    // Init, Return and End have no time field, so the deadline is ignored for states 1, 8 and 9.
    switch (state) {
    case 1: {
        auto* pInfo = jqv::QuestInfoStateInit::create();
        pInfo->uid = uid(low);
        return pInfo;
    }
    case 2: {
        auto* pInfo = jqv::QuestInfoStateBeginEvent::create();
        pInfo->uid = uid(low);
        // remain_time receives the deadline itself, a point in time, and not the seconds left
        // until it.
        pInfo->remain_time = deadline;
        pInfo->scene_id = "sc001";
        return pInfo;
    }
    case 3: {
        auto* pInfo = jqv::QuestInfoStateProgressStart::create();
        pInfo->uid = uid(low);
        // The quest runs for 300 seconds up to the deadline. The subtraction is unsigned, so the
        // deadline must be at least 300: 100 would wrap round to 4294967096.
        pInfo->start_time = deadline - 300;
        pInfo->end_time = deadline;
        pInfo->progress = strings({"0/3"});
        // A bit set with one bit per enchant index: 2 lights index 1 alone.
        pInfo->using_enchant_bit = 2;
        return pInfo;
    }
    case 4: {
        auto* pInfo = jqv::QuestInfoStateEndEvent::create();
        pInfo->uid = uid(low);
        pInfo->remain_time = deadline;
        pInfo->scene_id = "sc002";
        return pInfo;
    }
    case 5: {
        auto* pInfo = jqv::QuestInfoStateIntermission::create();
        pInfo->uid = uid(low);
        pInfo->remain_time = deadline;
        pInfo->reason = 1;
        pInfo->count = 12;
        return pInfo;
    }
    case 6: {
        auto* pInfo = jqv::QuestInfoStateResult::create();
        pInfo->uid = uid(low);
        pInfo->remain_time = deadline;
        pInfo->reason = 1;
        pInfo->clear_num = 1;
        return pInfo;
    }
    case 7: {
        auto* pInfo = jqv::QuestInfoStateResultTrophy::create();
        pInfo->uid = uid(low);
        pInfo->remain_time = deadline;
        return pInfo;
    }
    case 8: {
        auto* pInfo = jqv::QuestInfoStateReturn::create();
        pInfo->uid = uid(low);
        return pInfo;
    }
    case 9: {
        auto* pInfo = jqv::QuestInfoStateEnd::create();
        pInfo->uid = uid(low);
        return pInfo;
    }
    // State 10 lands here, and so does any other number outside 1 to 9, so a mistyped state yields
    // a stamp message instead of an error.
    default: {
        auto* pInfo = jqv::QuestInfoStateStampReward::create();
        pInfo->uid = uid(low);
        pInfo->remain_time = deadline;
        pInfo->clear_num = 1;
        return pInfo;
    }
    }
}

// Makes a source with exactly one reward. Tests recognise the chosen source by its priority or by
// the kind of that reward. An empty values list leaves the rule without values, as a default
// source has.
inline GmClProto::t_QuestRewardSrc rewardSource(int priority, bool special, int kind,
                                                const std::vector<int>& values, int rewardKind)
{
    GmClProto::t_QuestRewardSrc src;
    src.priority = priority;
    src.is_special = special;
    src.rule.kind = kind;
    for (int value : values) {
        src.rule.values.add(value);
    }
    GmClProto::t_QuestRewardSrcBase reward;
    reward.kind = rewardKind;
    src.rewards.add(reward);
    return src;
}

// Fields not set here keep the defaults of the protocol type. The chapter goes into category_id,
// by which getSrcOneFromChapter finds the quest.
inline GmClProto::t_QuestSrcData quest(int id, int chapter, const std::string& name = "Quest")
{
    GmClProto::t_QuestSrcData data;
    data.id = id;
    data.category_id = chapter;
    data.name = tavol::string(name.begin(), name.end());
    return data;
}

inline GmClProto::t_QuestCategorySrcData chapter(int id, int endQuest)
{
    GmClProto::t_QuestCategorySrcData data;
    data.id = id;
    data.end_quest_id = endQuest;
    return data;
}

} // namespace questtest
