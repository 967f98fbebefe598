/*
 * Message object for the reply to a quest acceptance: the kind of request, the issued quest,
 * result bits and message strings.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_QuestIssueUID.h"
#include "protocol/battle_quest/t_QuestStringArray.h"

namespace jqv {

// The answer to accepting a quest.
class QuestAcceptResponse : public NetworkObject {
public:
    // Autoreleased.
    static QuestAcceptResponse* create() { return engine::finishCreate(new QuestAcceptResponse(), true); }

    int request_kind{};
    GmClProto::t_QuestIssueUID issued_uid;
    // Held as a bit set by its name, unlike the plain result of QuestAcceptConditionCheckResponse.
    int result_bit{};
    GmClProto::t_QuestStringArray result_message;

private:
    QuestAcceptResponse() = default;
    ~QuestAcceptResponse() override = default;
};

} // namespace jqv
