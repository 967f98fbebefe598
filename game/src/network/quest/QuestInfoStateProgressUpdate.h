/*
 * Message object that repeats the changing part of QuestInfoStateProgressStart: progress strings
 * and the two enchant bit fields.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestStringArray.h"
#include "protocol/battle_quest/t_QuestUID.h"

namespace jqv {

// New progress of the active quest within its state.
class QuestInfoStateProgressUpdate : public NetworkObject {
public:
    // Autoreleased.
    static QuestInfoStateProgressUpdate* create()
    {
        return engine::finishCreate(new QuestInfoStateProgressUpdate(), true);
    }

    GmClProto::t_QuestUID uid;
    // A remaining time, where QuestInfoStateProgressStart carries a start and an end, so the two
    // are not interchangeable.
    unsigned remain_time{};
    GmClProto::t_QuestStringArray progress;
    int using_enchant_bit{};
    int using_free_enchant_bit{};

private:
    QuestInfoStateProgressUpdate() = default;
    ~QuestInfoStateProgressUpdate() override = default;
};

} // namespace jqv
