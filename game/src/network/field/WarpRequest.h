#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_AreaUID.h"
#include "protocol/login_social_field/e_WarpReason.h"
#include "protocol/login_social_field/t_WarpUID.h"

#include <string>

namespace jqv {

// A warp to another area; switched when it needs a connection to another game server.
class WarpRequest : public NetworkObject {
public:
    // Autoreleased.
    static WarpRequest* create() { return engine::finishCreate(new WarpRequest(), true); }

    GmClProto::t_WarpUID wuid;
    std::string strIPAddr;
    int iPort{};
    GmClProto::e_WarpReason reason;
    int iAreaID{};
    GmClProto::t_AreaUID AreaUID;
    bool switched{};
    std::string animation_id;

private:
    WarpRequest() = default;
    ~WarpRequest() override = default;
};

} // namespace jqv
