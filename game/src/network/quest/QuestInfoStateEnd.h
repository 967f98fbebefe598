#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The end of the active quest.
class QuestInfoStateEnd : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateEnd* create() { return engine::finishCreate(new QuestInfoStateEnd(), true); }

    GmClProto::t_QuestUID uid;

private:
    QuestInfoStateEnd() = default;
    ~QuestInfoStateEnd() override = default;
};

} // namespace jqv
