/*
 * Message object for the reply to a quest acceptance check: the quest issue it concerns, a result
 * number and a list of message strings.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestIssueUID.h"
#include "protocol/battle_quest/t_QuestString.h"

#include <vector>

namespace jqv {

// Whether a quest may be accepted, and why not.
class QuestAcceptConditionCheckResponse : public NetworkObject {
public:
    // Autoreleased.
    static QuestAcceptConditionCheckResponse* create()
    {
        return engine::finishCreate(new QuestAcceptConditionCheckResponse(), true);
    }

    GmClProto::t_QuestIssueUID uid;
    // Starts at 0, so an unfilled object looks the same as a received 0.
    int result{};
    std::vector<GmClProto::t_QuestString> result_message;

private:
    QuestAcceptConditionCheckResponse() = default;
    ~QuestAcceptConditionCheckResponse() override = default;
};

} // namespace jqv
