/*
 * Message object that pairs a quest with the trophies it opened and the time left in this state.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestTrophyOpenDataArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The trophies the active quest opened.
class QuestInfoStateResultTrophy : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateResultTrophy* create()
    {
        return engine::finishCreate(new QuestInfoStateResultTrophy(), true);
    }

    GmClProto::t_QuestUID uid;
    unsigned remain_time{};
    // Holds opened-trophy data, a different type from the base items in QuestTrophyInfo.
    GmClProto::t_QuestTrophyOpenDataArray items;

private:
    QuestInfoStateResultTrophy() = default;
    ~QuestInfoStateResultTrophy() override = default;
};

} // namespace jqv
