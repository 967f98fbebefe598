/*
 * Message object for the start of a quest's progress, holding both the fixed description and the
 * first progress strings and enchant bits.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestStringArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

#include <string>

namespace jqv {

// The active quest under way: its time span, title and aims.
class QuestInfoStateProgressStart : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateProgressStart* create()
    {
        return engine::finishCreate(new QuestInfoStateProgressStart(), true);
    }

    GmClProto::t_QuestUID uid;
    // Both times are unsigned, so compare them before subtracting: a start of 8 taken from an end
    // of 5 wraps instead of giving -3.
    unsigned start_time{};
    unsigned end_time{};
    std::string title;
    int image_id{};
    GmClProto::t_QuestStringArray purpose;
    GmClProto::t_QuestStringArray progress;
    int using_enchant_bit{};
    int using_free_enchant_bit{};

private:
    QuestInfoStateProgressStart() = default;
    ~QuestInfoStateProgressStart() override = default;
};

} // namespace jqv
