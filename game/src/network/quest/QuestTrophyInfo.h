/*
 * Message object that ties a list of trophy base items to the quest they belong to.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestTrophyBaseItemArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The trophies a quest can give.
class QuestTrophyInfo : public NetworkObject {
public:
    // Autoreleased.
    static QuestTrophyInfo* create() { return engine::finishCreate(new QuestTrophyInfo(), true); }

    GmClProto::t_QuestUID uid;
    GmClProto::t_QuestTrophyBaseItemArray data;

private:
    // Both are private, so outside code can neither construct nor directly delete one.
    QuestTrophyInfo() = default;
    ~QuestTrophyInfo() override = default;
};

} // namespace jqv
