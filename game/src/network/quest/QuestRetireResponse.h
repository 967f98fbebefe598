#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The answer to retiring from a quest.
class QuestRetireResponse : public NetworkObject {
public:
    // Autoreleased.
    static QuestRetireResponse* create() { return engine::finishCreate(new QuestRetireResponse(), true); }

    GmClProto::t_QuestUID uid;
    int result{};

private:
    QuestRetireResponse() = default;
    ~QuestRetireResponse() override = default;
};

} // namespace jqv
