#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class t_AcceptableQuestArray;
class t_QuestCategorySrcDataArray;
class t_QuestEnchantSrcDataArray;
class t_QuestHistoryArray;
class t_QuestSrcDataArray;
class t_RecommendedQuestArray;
} // namespace GmClProto

namespace jqv {

// The quest master data and lists: the enchant table, chapters and quests, the acceptable quests,
// the history and the recommendations. The lists arrive in parts; the flag word's bits (1 restart,
// 2 add, 4 last part) pass through unread.
class QuestDataPort {
public:
    static constexpr const char* kName = "QuestDataPort";

    virtual ~QuestDataPort() = default;

    virtual void setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The acceptable quests.
    virtual void recv(int paramBit, const GmClProto::t_AcceptableQuestArray& data)
    {
        FeaturePorts::logNotWired(kName, "recv acceptable quests");
    }
    // The quest history.
    virtual void recv(int paramBit, const GmClProto::t_QuestHistoryArray& data)
    {
        FeaturePorts::logNotWired(kName, "recv quest history");
    }
    virtual void recvRecommendQuestList(const GmClProto::t_RecommendedQuestArray& scenarioQuests,
                                        const GmClProto::t_RecommendedQuestArray& hunter1Quests,
                                        const GmClProto::t_RecommendedQuestArray& hunter2Quests)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
