#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The active quest entering its first state.
class QuestInfoStateInit : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateInit* create() { return engine::finishCreate(new QuestInfoStateInit(), true); }

    GmClProto::t_QuestUID uid;
    int warp_image{};

private:
    QuestInfoStateInit() = default;
    ~QuestInfoStateInit() override = default;
};

} // namespace jqv
