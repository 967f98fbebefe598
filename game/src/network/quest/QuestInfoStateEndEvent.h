/*
 * Message object for the closing scene, with the same fields as QuestInfoStateBeginEvent but a
 * separate type.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

#include <string>

namespace jqv {

// The active quest's closing scene.
class QuestInfoStateEndEvent : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateEndEvent* create()
    {
        return engine::finishCreate(new QuestInfoStateEndEvent(), true);
    }

    GmClProto::t_QuestUID uid;
    unsigned remain_time{};
    std::string scene_id;

private:
    // Private, so an instance cannot be placed on the stack by outside code.
    QuestInfoStateEndEvent() = default;
    ~QuestInfoStateEndEvent() override = default;
};

} // namespace jqv
