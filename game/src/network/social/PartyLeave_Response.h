#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_GmPartyUID.h"

namespace jqv {

// The answer to leaving or dissolving a party; the event kind and the type code tell which.
class PartyLeave_Response : public NetworkObject {
public:
    // Autoreleased.
    static PartyLeave_Response* create() { return engine::finishCreate(new PartyLeave_Response(), true); }

    int result{};
    GmClProto::t_GmPartyUID partyUID;

private:
    PartyLeave_Response() = default;
    ~PartyLeave_Response() override = default;
};

} // namespace jqv
