/*
 * A data-only message whose two numbers start at zero, while the party id is left to its own
 * type's default. Private construction makes create() the way to obtain one.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_GmPartyUID.h"

namespace jqv {

// The answer to changing a party's member limit.
class PartyChangeMaxMember_Response : public NetworkObject {
public:
    // Autoreleased.
    static PartyChangeMaxMember_Response* create()
    {
        return engine::finishCreate(new PartyChangeMaxMember_Response(), true);
    }

    int result{};
    unsigned uCurrentMemberMaxNum{};
    GmClProto::t_GmPartyUID partyUID;

private:
    PartyChangeMaxMember_Response() = default;
    ~PartyChangeMaxMember_Response() override = default;
};

} // namespace jqv
