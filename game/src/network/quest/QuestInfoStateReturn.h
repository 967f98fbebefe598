#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The return from the active quest.
class QuestInfoStateReturn : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateReturn* create() { return engine::finishCreate(new QuestInfoStateReturn(), true); }

    GmClProto::t_QuestUID uid;

private:
    QuestInfoStateReturn() = default;
    ~QuestInfoStateReturn() override = default;
};

} // namespace jqv
