/*
 * Message object for the opening scene: the quest it belongs to, the time left and the scene's id
 * as text.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

#include <string>

namespace jqv {

// The active quest's opening scene.
class QuestInfoStateBeginEvent : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateBeginEvent* create()
    {
        return engine::finishCreate(new QuestInfoStateBeginEvent(), true);
    }

    GmClProto::t_QuestUID uid;
    unsigned remain_time{};
    std::string scene_id;

private:
    // Private, so outside code has to go through create().
    QuestInfoStateBeginEvent() = default;
    ~QuestInfoStateBeginEvent() override = default;
};

} // namespace jqv
