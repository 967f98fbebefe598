/*
 * Message object that describes the active quest: its identity, three sign numbers for begin,
 * completion and failure, and the markers and target symbols.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestMarkerArray.h"
#include "protocol/battle_quest/t_QuestTargetSymbolArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// The active quest's identity and its map markers.
class QuestInfoBase : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoBase* create() { return engine::finishCreate(new QuestInfoBase(), true); }

    GmClProto::t_QuestUID uid;
    int id{};
    // The three signs start at 0, as does the id, until the message is filled in.
    int begin_sign{};
    int complete_sign{};
    int fail_sign{};
    GmClProto::t_QuestMarkerArray markers;
    GmClProto::t_QuestTargetSymbolArray target_symbols;

private:
    QuestInfoBase() = default;
    ~QuestInfoBase() override = default;
};

} // namespace jqv
