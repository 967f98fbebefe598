/*
 * Declares the quest feature's side of QuestDataPort, so that network code can hand over decoded
 * master data, acceptable quests, history and recommendations through the base interface alone.
 * The class declares no data members, so what arrives has to be kept elsewhere.
 */
#pragma once

#include "network/port/QuestDataPort.h"

namespace jqv {

// The master data, lists and recommendations behind the network layer's quest data port.
class QuestModelDataPort : public QuestDataPort {
public:
    void setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data) override;
    void recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data) override;
    void recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data) override;
    // This overload and the next differ only in the array type, which alone selects between them.
    void recv(int paramBit, const GmClProto::t_AcceptableQuestArray& data) override;
    void recv(int paramBit, const GmClProto::t_QuestHistoryArray& data) override;
    void recvRecommendQuestList(const GmClProto::t_RecommendedQuestArray& scenarioQuests,
                                const GmClProto::t_RecommendedQuestArray& hunter1Quests,
                                const GmClProto::t_RecommendedQuestArray& hunter2Quests) override;
};

} // namespace jqv
