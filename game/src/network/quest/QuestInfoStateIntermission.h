/*
 * Message object for a pause: the quest, the time left, a reason number, progress strings and a
 * count.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestStringArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// A pause in the active quest.
class QuestInfoStateIntermission : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateIntermission* create()
    {
        return engine::finishCreate(new QuestInfoStateIntermission(), true);
    }

    GmClProto::t_QuestUID uid;
    // Unsigned, so counting down past 0 would wrap to a huge value.
    unsigned remain_time{};
    int reason{};
    GmClProto::t_QuestStringArray progress;
    unsigned count{};

private:
    QuestInfoStateIntermission() = default;
    ~QuestInfoStateIntermission() override = default;
};

} // namespace jqv
